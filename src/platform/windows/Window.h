#pragma once

#include <windows.h>

#include <exception>
#include <functional>
#include <optional>
#include <vector>

#include "platform/text/Text.h"

namespace pelmo::os {

/// From pixels at 96 an inch to the screen's.
int ToScreen(int pixels);

/// A window of ours. It lives as long as the object: closing it is only a message to the handler.
class Window {
public:
    /// Answers nothing for a message that is left to Windows.
    using Handler = std::function<std::optional<LRESULT>(UINT message, WPARAM, LPARAM)>;

    /// Hidden, and centred on the screen unless it is a child. The size is the client area's, at 96 pixels an inch.
    Window(HWND parent, DWORD style, TextView caption, SIZE size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    operator HWND() const { return handle_; }
    SIZE ClientSize() const;

    void SetHandler(Handler handler) { handler_ = std::move(handler); }
    /// Nothing can be thrown through Windows, so what the handler raised waits here.
    void RethrowFailure();

    /// One of Windows' own controls, in the system's dialog font. `place` is at 96 pixels an inch.
    HWND AddControl(const wchar_t* type, DWORD style, TextView text, int id, RECT place);

private:
    static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);

    HWND handle_;
    HFONT font_;
    Handler handler_;
    std::exception_ptr failure_;
};

/// Disables every other window of the thread while one is modal. Let it end before that window does, or Windows
/// gives the focus to another program.
class ModalScope {
public:
    explicit ModalScope(HWND modal);
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
    ~ModalScope();

private:
    HWND modal_;
    std::vector<HWND> disabled_;
};

/// Delivers a message of a modal loop, with a dialog's keyboard for `window`. False when the host is quitting.
bool Dispatch(HWND window, MSG& message);

}  // namespace pelmo::os
