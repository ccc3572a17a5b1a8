/*
 * Makes a callback that shows how far a long job has come and answers whether to go on. No dialog
 * appears until 300 ms have passed; after that it is refreshed at most once in 50 ms. The job runs
 * on the same thread, so each refresh also handles the waiting messages, and that is when a click
 * on Cancel is noticed.
 */
#include <chrono>
#include <memory>

#include "platform/report/Desktop.h"
#include "platform/windows/Wide.h"
#include "platform/windows/Window.h"

// After windows.h.
#include <commctrl.h>

namespace pelmo::report {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Most runs are over before a window could be read.
constexpr auto kDelay = 300ms;
constexpr auto kInterval = 50ms;

// modal_ is built from window_, so it is declared after it and destroyed before it.
class ProgressDialog {
public:
    explicit ProgressDialog(TextView caption)
        : window_(GetActiveWindow(), WS_POPUP | WS_CAPTION | WS_SYSMENU, caption, {320, 108}), modal_(window_) {
        InitCommonControls();
        count_ = window_.AddControl(L"STATIC", SS_LEFT, {}, -1, {12, 12, 308, 30});
        bar_ = window_.AddControl(PROGRESS_CLASSW, PBS_SMOOTH, {}, -1, {12, 36, 308, 56});
        const HWND cancel = window_.AddControl(L"BUTTON", WS_TABSTOP, u"Cancelar", IDCANCEL, {220, 70, 308, 96});
        window_.SetHandler([this](UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
            if (message != WM_CLOSE && !(message == WM_COMMAND && LOWORD(wParam) == IDCANCEL)) return std::nullopt;
            cancelled_ = true;
            return 0;
        });
        ShowWindow(window_, SW_SHOW);
        SetFocus(cancel);
    }

    // Shows the item in progress, while the bar shows what is finished: 4 done of 10 reads "5 de
    // 10" with the bar at 40. The total must not be 0, as it divides.
    bool Update(size_t done, size_t total) {
        SetWindowTextW(count_, os::ToWide(IntToStr(done + 1) + u" de " + IntToStr(total)).c_str());
        SendMessageW(bar_, PBM_SETPOS, done * 100 / total, 0);
        for (MSG message; !cancelled_ && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
            if (!os::Dispatch(window_, message)) cancelled_ = true;
        }
        return !cancelled_;
    }

private:
    os::Window window_;
    os::ModalScope modal_;
    HWND count_;
    HWND bar_;
    bool cancelled_ = false;
};

}  // namespace

Progress ProgressWindow(bool shown, TextView caption) {
    // The shared pointer keeps the closure copyable, and the dialog goes away with the last copy
    // that holds it.
    return [shown, caption = Text(caption), dialog = std::shared_ptr<ProgressDialog>(), next = Clock::now() + kDelay](
               size_t done, size_t total) mutable {
        if (!shown || Clock::now() < next) return true;
        if (!dialog) dialog = std::make_shared<ProgressDialog>(caption);
        const bool goOn = dialog->Update(done, total);
        // Counted from the end of the refresh, so slow message handling does not eat up the
        // interval.
        next = Clock::now() + kInterval;
        return goOn;
    };
}

}  // namespace pelmo::report
