#pragma once
/// @file CxLogDrawMgr2.h

#include "host/tree/CVDFile.h"
#include "host/tree/CVDisk.h"

#include "platform/CRect.h"
#include "platform/CString.h"
#include "platform/LogFont.h"

class CWellLog;
class CxLogCurve;

/// A plot manager whose members are curves held directly, without tracks.
/// It is registered so stored plots and hosts can create it by name; its
/// drawing and interaction are not built yet.
class CxLogDrawMgr2 : public CVDFile {
public:
    CxLogDrawMgr2();
    ~CxLogDrawMgr2() override;

    CVDClassInfo* GetClass() override;
    static CVDClassInfo sClassInfo;
    static const char* const classCxLogDrawMgr2;
    static CVDFile* CreateObject();
    static CVDClassInfo* GetBaseClass();

    CWellLog* m_pLog = nullptr;
    CxLogCurve* m_pSelCurve = nullptr;
    CString m_strTitle;
    int m_nTitleHeight = 20;
    LOGFONT m_lfTitle{};
    COLORREF m_clrTitle = 0;
    CRect m_rect{10, 10, 200, 800};
    CVDisk m_curves;
    DWORD m_dwFlags = 1;
    bool m_bFixedWidth = false;
    bool m_bUpdateViewSize = false;
    short m_nPlotWidth = 300;
    float m_fGrid1 = 1.0f;
    float m_fGrid2 = 5.0f;
    float m_fGrid3 = 10.0f;
    float m_fStartPlotDepth = 1000.0f;
    float m_fEndPlotDepth = 1500.0f;
    float m_fScale = 500.0f;
    BOOL m_bDrawTitle = 1;
};
