/*
 * Wraps native windows in C++ objects and supplies the pieces of a modal loop. One window
 * procedure serves every Window: it finds the object through the pointer kept in the window's user
 * data and offers the message to the object's handler. An exception from the handler is parked in
 * the object, so a loop has to call RethrowFailure after delivering messages to see it. Sizes come
 * in at 96 pixels an inch and pass through ToScreen before they reach Windows.
 */
#include "platform/windows/Window.h"

#include <utility>

#include "platform/Exception.h"
#include "platform/System.h"
#include "platform/report/Desktop.h"
#include "platform/windows/Wide.h"

// The linker puts this symbol at the very start of the module being linked, so its address doubles
// as the module handle.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace pelmo::os {
namespace {

constexpr const wchar_t* kClassName = L"PelmoBoletoWindow";

// The module that holds this code, which is not the host's.
HINSTANCE Module() {
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

HFONT CreateDialogFont() {
    NONCLIENTMETRICSW metrics{.cbSize = sizeof metrics};
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

// Works outward from the client size: scale it, add the borders that the style needs, then shift
// the result to the middle of the owner's monitor. Without an owner the primary monitor is taken.
RECT CentredFrame(HWND owner, DWORD style, SIZE size) {
    RECT frame{0, 0, ToScreen(size.cx), ToScreen(size.cy)};
    AdjustWindowRect(&frame, style, FALSE);
    MONITORINFO monitor{.cbSize = sizeof monitor};
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& screen = monitor.rcWork;
    // With a work area from 0 to 1920 and a frame from -8 to 408, the shift is (1920 + 8 - 408) /
    // 2 = 760, which leaves 752 pixels on either side.
    OffsetRect(&frame, (screen.left + screen.right - frame.left - frame.right) / 2,
               (screen.top + screen.bottom - frame.top - frame.bottom) / 2);
    // A frame larger than the work area is cropped to it, so the caption and the borders stay on
    // the screen.
    IntersectRect(&frame, &frame, &screen);
    return frame;
}

}  // namespace

int ToScreen(int pixels) {
    // MulDiv rounds to the nearest: 10 pixels on a screen of 120 an inch are 12.5, and become 13.
    return MulDiv(pixels, report::ScreenPixelsPerInch(), report::kPixelsPerInch);
}

Window::Window(HWND parent, DWORD style, TextView caption, SIZE size) {
    const WNDCLASSW type{.style = CS_HREDRAW | CS_VREDRAW,
                         .lpfnWndProc = Procedure,
                         .hInstance = Module(),
                         .hIcon = LoadIcon(nullptr, IDI_APPLICATION),
                         .hCursor = LoadCursor(nullptr, IDC_ARROW),
                         .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
                         .lpszClassName = kClassName};
    RegisterClassW(&type);  // fails, harmlessly, while another window of ours is open
    // A child starts with an empty rectangle and ignores `size`; whoever creates it has to place
    // it.
    const RECT frame = style & WS_CHILD ? RECT{} : CentredFrame(parent, style, size);
    handle_ = CreateWindowExW(0, kClassName, ToWide(caption).c_str(), style | WS_CLIPCHILDREN, frame.left, frame.top,
                              frame.right - frame.left, frame.bottom - frame.top, parent, nullptr, Module(), nullptr);
    if (!handle_) throw Exception(u"Não foi possível abrir a janela: " + ErrorText(static_cast<int>(GetLastError())));
    // The messages sent during creation found no pointer here and got the default treatment. From
    // now on the window holds this address, so the object must not move.
    SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    font_ = CreateDialogFont();
}

Window::~Window() {
    // DestroyWindow sends its last messages before it returns. With the pointer cleared they no
    // longer reach the handler of an object that is being destroyed.
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    DestroyWindow(handle_);
    // Only after the window, because its controls draw with this font until they are gone.
    DeleteObject(font_);
    // Succeeds with the last window. A class left behind would outlive the DLL if the host unloaded it.
    UnregisterClassW(kClassName, Module());
}

SIZE Window::ClientSize() const {
    RECT client{};
    GetClientRect(handle_, &client);
    return {client.right, client.bottom};
}

void Window::RethrowFailure() {
    // The slot is emptied before the throw, so one failure is raised once.
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

HWND Window::AddControl(const wchar_t* type, DWORD style, TextView text, int id, RECT place) {
    // Width and height are scaled as differences, so controls of equal width stay equal wherever
    // they stand. For a child window the menu argument carries the control's identifier.
    const HWND control =
        CreateWindowExW(0, type, ToWide(text).c_str(), style | WS_CHILD | WS_VISIBLE, ToScreen(place.left),
                        ToScreen(place.top), ToScreen(place.right - place.left), ToScreen(place.bottom - place.top),
                        handle_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), Module(), nullptr);
    // A control does not take ownership of the font it is given; `font_` has to outlive it.
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    return control;
}

LRESULT CALLBACK Window::Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* window = reinterpret_cast<Window*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
    if (window && window->handler_) {
        try {
            if (const std::optional<LRESULT> result = window->handler_(message, wParam, lParam)) return *result;
        } catch (...) {
            window->failure_ = std::current_exception();
            PostMessageW(handle, WM_NULL, 0, 0);  // wakes the loop that rethrows it
        }
    }
    return DefWindowProcW(handle, message, wParam, lParam);
}

ModalScope::ModalScope(HWND modal) : modal_(modal) {
    const auto disable = [](HWND window, LPARAM self) CALLBACK -> BOOL {
        auto& scope = *reinterpret_cast<ModalScope*>(self);
        // Only windows that were enabled are noted. In a nested scope the windows that the outer
        // one disabled are passed over, so the inner destructor leaves them disabled.
        if (window != scope.modal_ && IsWindowVisible(window) && IsWindowEnabled(window)) {
            scope.disabled_.push_back(window);
            EnableWindow(window, FALSE);
        }
        return TRUE;
    };
    EnumThreadWindows(GetCurrentThreadId(), disable, reinterpret_cast<LPARAM>(this));
}

ModalScope::~ModalScope() {
    for (const HWND window : disabled_) EnableWindow(window, TRUE);
}

bool Dispatch(HWND window, MSG& message) {
    // Fetching the quit message took it off the queue, so it is posted again with its exit code.
    // The modal loop must end on false, or it would fetch the same message over and over.
    if (message.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(message.wParam));  // it is meant for the host's own loop
        return false;
    }
    // When this returns true the message has been delivered already; dispatching it again would
    // handle a key twice.
    if (!IsDialogMessageW(window, &message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return true;
}

}  // namespace pelmo::os

int pelmo::report::ScreenPixelsPerInch() {
    const HDC screen = GetDC(nullptr);
    const int pixels = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    // Without a usable answer ToScreen leaves sizes as they are.
    return pixels > 0 ? pixels : kPixelsPerInch;
}
