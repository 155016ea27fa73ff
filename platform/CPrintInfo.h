#pragma once
/// @file CPrintInfo.h

#include "CRect.h"

/// What a view learns about the page it prints on.
struct CPrintInfo {
    bool m_bPreview = false;
    int m_nCurPage = 1;
    CRect m_rectDraw; ///< printable area in logical units, set by the caller
};
