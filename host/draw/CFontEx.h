#pragma once
/// @file CFontEx.h

#include "platform/CDC.h"
#include "platform/LogFont.h"

/// A font selected into a DC for the object's lifetime; the previous font
/// is put back when it is destroyed.
class CFontEx {
public:
    CFontEx(CDC* pDC, const LOGFONT& lf);
    ~CFontEx();
    CFontEx(const CFontEx&) = delete;
    CFontEx& operator=(const CFontEx&) = delete;

    /// Replaces the selected font.
    void SetFont(const LOGFONT& lf);

private:
    CDC* m_pDC;
    CFont m_font;
    CFont* m_pOld = nullptr;
    bool m_selected = false;
};
