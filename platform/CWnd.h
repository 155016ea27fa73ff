#pragma once
/// @file CWnd.h
/// What the plot core needs of a window: mouse capture, repaint and the next
/// input message, so that a drag can run its own message loop.

#include "CPoint.h"
#include "CRect.h"
#include "WinTypes.h"

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;

constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_QUIT = 0x0012;
constexpr int VK_LBUTTON = 0x01;
constexpr int VK_ESCAPE = 0x1B;

/// A window message; mouse messages carry the client position in lParam as
/// two signed 16-bit values, x low and y high.
struct MSG {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

constexpr LPARAM MAKELPARAM_XY(int x, int y)
{
    return static_cast<LPARAM>((static_cast<std::uint32_t>(static_cast<std::uint16_t>(x))) |
                               (static_cast<std::uint32_t>(static_cast<std::uint16_t>(y)) << 16));
}
constexpr int GET_X_LPARAM(LPARAM lp)
{
    return static_cast<std::int16_t>(lp & 0xFFFF);
}
constexpr int GET_Y_LPARAM(LPARAM lp)
{
    return static_cast<std::int16_t>((lp >> 16) & 0xFFFF);
}

class CWnd {
public:
    virtual ~CWnd() = default;
    virtual void SetCapture() = 0;
    virtual void ReleaseCapture() = 0;
    /// Paints any pending update now.
    virtual void UpdateWindow() = 0;
    virtual void Invalidate(BOOL erase = TRUE) = 0;
    /// Waits for the next message for this window; false when the
    /// application is quitting (the drag must end).
    virtual bool GetMessage(MSG& msg) = 0;
    /// Hands a message the caller does not take back to normal processing.
    virtual void DispatchMessage(const MSG& msg) = 0;
    /// Whether the left mouse button is down now.
    virtual bool IsLButtonDown() const = 0;
    virtual CRect GetClientRect() const = 0;
};
