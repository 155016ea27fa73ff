#pragma once
/// @file CxLogCurve.h

#include "host/CVDFile.h"
#include "host/LogNull.h"
#include "host/SPen.h"

#include "platform/CCmdUI.h"
#include "platform/CDC.h"
#include "platform/CPoint.h"
#include "platform/CRect.h"
#include "platform/CString.h"
#include "platform/LogFont.h"

class CxLogDrawMgr;
class CxLogTrack;
class CWellLog;

/// One column of the well log drawn in a track: a header stripe with its
/// title, scale ends and pen sample, and a line in the client band. Its node
/// name is the name of the column it shows.
class CxLogCurve : public CVDFile {
public:
    CxLogCurve();
    ~CxLogCurve() override;

    bool Serialize(CXmlArchive& ar) override;
    bool Serialize(CArchive& ar) override;
    CVDClassInfo* GetClass() override;

    static CVDClassInfo sClassInfo;
    static const char* const classCxLogCurve;
    static CVDFile* CreateObject();
    static CVDClassInfo* GetBaseClass();

    // The curve's own virtual slots, in order.
    virtual void OnInitialize();
    virtual CWellLog* GetLog();
    virtual bool OnLDClik(CDC* pDC, const CPoint& pt);
    virtual bool OnLDown(CDC* pDC, const CPoint& pt);
    virtual bool OnRDown(CDC* pDC, const CPoint& pt);
    virtual bool OnCommand(UINT nID);
    virtual bool OnUpdateCommand(CCmdUI* pCmdUI);
    virtual bool OnProperties();
    virtual void DrawHead(CDC* pDC);
    virtual void DrawClient(CDC* pDC);
    virtual bool GetValueAt(CPoint& span, CString& text);

    bool IsLog() const;
    bool IsSelected() const;
    void SelectThis();
    void SetWidth(int w);
    void SetHeadHeight(int h);
    int GetHeadHeight() const { return m_rcHead.bottom - m_rcHead.top; }

    // Fields, in declaration order.
    CxLogDrawMgr* m_pMgr = nullptr;
    CxLogTrack* m_pTrack = nullptr;
    CxLogCurve* m_pPrev = nullptr;
    CxLogCurve* m_pNext = nullptr;
    CRect m_rcHead{0, 0, 10, 20};
    CRect m_rcClient{0, 0, 20, 20};
    CString m_strAlias;
    CString m_strUnit;
    CString m_strFillCurve;
    float m_fRight = 100.0f;
    float m_fLeft = 0.0f;
    float m_fNullData = LOG_NULL_VALUE;
    bool m_bFill = false;
    bool m_bCut = true;
    bool m_bPattern = false;
    bool m_bHasCurve = true;
    SPen m_pen{PS_SOLID, 2, 0};
    LOGFONT m_lfHead{};
    COLORREF m_clrHead = 0;
    LOGFONT m_lfScale{};
    COLORREF m_clrScale = 0;
};
