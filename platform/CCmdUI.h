#pragma once
/// @file CCmdUI.h
/// Command routing records: the codes a command handler is called with and
/// the state object through which a menu item is enabled or checked.

#include "WinTypes.h"

constexpr int CN_COMMAND = 0;
constexpr int CN_UPDATE_COMMAND_UI = -1;
constexpr int CN_EVENT = -2;
constexpr int CN_OLECOMMAND = -3;

struct AFX_CMDHANDLERINFO;

/// The state of one command's user-interface items.
class CCmdUI {
public:
    explicit CCmdUI(UINT id = 0) : m_nID(id) {}
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL on = TRUE)
    {
        m_bEnabled = on != 0;
        m_bEnableChanged = true;
    }
    virtual void SetCheck(int check = 1) { m_nCheck = check; }

    UINT m_nID;
    bool m_bContinueRouting = false;
    bool m_bEnabled = true;
    bool m_bEnableChanged = false;
    int m_nCheck = 0;
};
