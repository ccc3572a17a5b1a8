/*
 * Shows a document in a maximized window, with a toolbar above a scrolling page view, and runs its
 * own message loop until that window closes. Buttons, shortcut keys and the close box all end in
 * one numbered command, which moves the view, prints, saves or closes. After a page or zoom change
 * the view calls back, and the toolbar's texts and buttons are set again from the view's state. An
 * Exception from printing or saving is shown in a message box and leaves the preview open.
 */
#include <algorithm>

#include "platform/Exception.h"
#include "platform/files/Files.h"
#include "platform/report/Desktop.h"
#include "platform/report/Export.h"
#include "platform/windows/PageView.h"
#include "platform/windows/Wide.h"

// After windows.h.
#include <commdlg.h>

namespace pelmo::report {
namespace {

// The numbers serve both as control ids on the toolbar and as the argument of Run, so WM_COMMAND
// needs no translation. kClose is IDCANCEL, the id that Windows' dialog keyboard handling sends
// for Escape. The four scrolling commands have no button and come only from keys.
enum Command {
    kClose = IDCANCEL,
    kPrint = 100,
    kSave,
    kFirst,
    kPrevious,
    kPageText,
    kNext,
    kLast,
    kZoomOut,
    kZoomText,
    kZoomIn,
    kWholePage,
    kUp,
    kDown,
    kLeft,
    kRight
};

// In the units that os::ToScreen turns into pixels. The controls reach from 6 to 32, which leaves
// a margin of 6 above and below.
constexpr int kToolbarHeight = 38;

// Laid out from left to right in this order, each control starting gapBefore after the end of the
// last: Print takes 6 to 86, Save 88 to 160 and First 174 to 202. The wide gaps set the groups
// apart.
constexpr struct {
    Command command;
    TextView caption;  // none for a text that follows the view
    int width;
    int gapBefore = 2;
} kToolbar[] = {
    {kPrint, u"&Imprimir...", 80, 6},
    {kSave, u"&Salvar...", 72},
    {kFirst, u"|<", 28, 14},
    {kPrevious, u"< &Anterior", 76},
    {kPageText, u"", 132},
    {kNext, u"&Próxima >", 76},
    {kLast, u">|", 28},
    {kZoomOut, u"–", 28, 14},
    {kZoomText, u"", 44},
    {kZoomIn, u"+", 28},
    {kWholePage, u"Página i&nteira", 96},
    {kClose, u"&Fechar", 72, 14},
};

// Searched from the top, and the first match wins. An entry without needsControl also matches
// while Ctrl is down; P, S and 0 alone match nothing and go on to the window.
constexpr struct {
    WPARAM key;
    Command command;
    bool needsControl = false;
} kShortcuts[] = {
    {'P', kPrint, true}, {'S', kSave, true},     {'0', kWholePage, true}, {VK_ESCAPE, kClose},
    {VK_HOME, kFirst},   {VK_PRIOR, kPrevious},  {VK_NEXT, kNext},        {VK_END, kLast},
    {VK_ADD, kZoomIn},   {VK_OEM_PLUS, kZoomIn}, {VK_SUBTRACT, kZoomOut}, {VK_OEM_MINUS, kZoomOut},
    {VK_UP, kUp},        {VK_DOWN, kDown},       {VK_LEFT, kLeft},        {VK_RIGHT, kRight},
};

// The dot belongs to the extension that is compared, so "notapdf" does not count as a PDF.
bool HasExtension(TextView name, TextView extension) {
    return SameText(RightText(name, static_cast<int>(extension.size())), extension);
}

bool IsPdf(TextView name) {
    return HasExtension(name, u".pdf");
}

bool IsHtml(TextView name) {
    return HasExtension(name, u".html") || HasExtension(name, u".htm");
}

// Asks for a name until the dialog is accepted or given up, then exports. Giving up returns
// without an error; a dialog that fails, or an export that does, throws to ShowingErrors.
void SaveAs(HWND owner, const Document& document, const PreviewOptions& options) {
    constexpr DWORD kPdfFilter = 1;
    // Offered without an extension, the name takes that of the type which the user picks.
    const Text& offered = options.fileName;
    // Only the endings that this dialog offers are cut, so a name like "Lote 1.5" keeps its ".5".
    std::wstring name =
        os::ToWide(ReplaceAll(IsPdf(offered) || IsHtml(offered) ? ChangeFileExt(offered, u"") : offered, u"/", u"\\"));
    // The dialog writes its answer over the offered name, so the buffer gets 1040 characters more.
    // They are zeros, and the first of them ends the offered name.
    name.resize(name.size() + 4 * MAX_PATH);
    // Filters count from 1, so kPdfFilter is the first pair, and nFilterIndex comes back with the
    // user's choice. OFN_NOCHANGEDIR matters because the current directory belongs to the whole
    // host process.
    OPENFILENAMEW dialog{.lStructSize = sizeof dialog,
                         .hwndOwner = owner,
                         .lpstrFilter = L"Filtro PDF\0*.pdf\0Filtro HTML\0*.html;*.htm\0",
                         .nFilterIndex = kPdfFilter,
                         .lpstrFile = name.data(),
                         .nMaxFile = static_cast<DWORD>(name.size()),
                         .lpstrTitle = L"Salvar como",
                         .Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY,
                         .lpstrDefExt = L"pdf"};
    while (!GetSaveFileNameW(&dialog)) {
        const DWORD error = CommDlgExtendedError();
        if (error == 0) return;
        // An error of 0 above means that the user cancelled. A refused name is cleared and the
        // dialog opened again; were it refused while already empty, this throws, so the loop
        // cannot go on by itself for ever.
        if (error != FNERR_INVALIDFILENAME || name[0] == 0) {
            throw Exception(u"Não foi possível escolher o arquivo: erro " + IntToStr(error));
        }
        name[0] = 0;  // Windows refuses to offer it, so the user types one
    }
    // Reading up to the first zero drops the unused tail of the buffer.
    const Text path = os::FromWide(name.c_str());
    // The extension goes before the filter: "a.htm" is saved as HTML even under the PDF filter,
    // while "a.txt" follows the filter that was picked.
    const bool pdf = IsPdf(path) || (!IsHtml(path) && dialog.nFilterIndex == kPdfFilter);
    (pdf ? SavePdf : SaveHtml)(document, path, ProgressWindow(options.print.showProgress, u"Salvando"));
}

// The members' order matters: caption_ is needed to build window_, and window_ is the parent of
// view_. The document and the options are held by reference and must outlive the window. The
// handlers capture this, so the object has to stay where it was built.
class PreviewWindow {
public:
    PreviewWindow(const Document& document, const PreviewOptions& options)
        : document_(document),
          options_(options),
          caption_(options.caption.empty() ? u"Visualizar impressão" : options.caption),
          window_(GetActiveWindow(), WS_OVERLAPPEDWINDOW, caption_, {880, 680}),
          view_(window_, document, [this] { ShowPosition(); }) {
        int x = 0;
        for (const auto& item : kToolbar) {
            x += item.gapBefore;
            const bool text = item.caption.empty();
            // An empty caption marks a text, which becomes a centred label that Tab passes by;
            // ShowPosition fills it in.
            window_.AddControl(text ? L"STATIC" : L"BUTTON", text ? SS_CENTER | SS_CENTERIMAGE : WS_TABSTOP,
                               item.caption, item.command, {x, 6, x + item.width, kToolbarHeight - 6});
            x += item.width;
        }
        window_.SetHandler([this](UINT message, WPARAM wParam, LPARAM) { return Handle(message, wParam); });
        // Comes last, because it writes to the labels and buttons made above.
        ShowPosition();
    }

    void RunModal() {
        const os::ModalScope modal(window_);
        // The view gets its place below the toolbar only in WM_SIZE, which comes with the
        // maximizing.
        ShowWindow(window_, SW_SHOWMAXIMIZED);
        // A host that is shutting down may destroy its window, and ours with it.
        for (MSG message; !closed_ && IsWindow(window_) && GetMessageW(&message, nullptr, 0, 0) != -1;) {
            // Shortcuts go first, or the arrow keys would move between the buttons instead of
            // scrolling the page. GetMessageW's 0 for WM_QUIT does not end the loop by itself: the
            // message still goes to os::Dispatch, whose false does.
            if (!RunShortcut(message) && !os::Dispatch(window_, message)) break;
            window_.RethrowFailure();
            view_.Window().RethrowFailure();
        }
    }

private:
    std::optional<LRESULT> Handle(UINT message, WPARAM wParam) {
        switch (message) {
            case WM_CLOSE: Run(kClose); return 0;
            case WM_COMMAND: Run(LOWORD(wParam)); return 0;
            case WM_MOUSEWHEEL: view_.Wheel(wParam); return 0;
            // The frame has no use for the keyboard, so it hands the focus on to the page.
            case WM_SETFOCUS: SetFocus(view_.Window()); return 0;
            case WM_SIZE: {
                const SIZE size = window_.ClientSize();
                const int top = os::ToScreen(kToolbarHeight);
                // A window lower than its toolbar would give a negative height: 20 pixels less 38
                // is -18, which becomes 0.
                MoveWindow(view_.Window(), 0, top, size.cx, std::max<int>(size.cy - top, 0), TRUE);
                return 0;
            }
            default: return std::nullopt;
        }
    }

    // Shortcuts work whichever button has the focus.
    bool RunShortcut(const MSG& message) {
        // Keys meant for another top-level window are left alone. Alt combinations arrive as
        // WM_SYSKEYDOWN, so they pass by and still reach the buttons' underlined letters.
        if (message.message != WM_KEYDOWN || GetAncestor(message.hwnd, GA_ROOT) != window_) return false;
        const auto* shortcut = std::ranges::find_if(kShortcuts, [&](const auto& candidate) {
            return candidate.key == message.wParam && (!candidate.needsControl || GetKeyState(VK_CONTROL) < 0);
        });
        if (shortcut == std::end(kShortcuts)) return false;
        Run(shortcut->command);
        return true;
    }

    // Ids without a case, such as those of the two labels, do nothing. Previous and Next may ask
    // for a page outside the document, as GoTo stops at either end.
    void Run(int command) {
        switch (command) {
            // Only sets the flag. The loop ends after this message, and the window lives on until
            // the PreviewWindow itself is destroyed.
            case kClose: closed_ = true; break;
            case kPrint: ShowingErrors([&] { Print(document_, options_.print); }); break;
            case kSave: ShowingErrors([&] { SaveAs(window_, document_, options_); }); break;
            case kFirst: view_.GoTo(0); break;
            case kPrevious: view_.GoTo(view_.PageIndex() - 1); break;
            case kNext: view_.GoTo(view_.PageIndex() + 1); break;
            case kLast: view_.GoTo(view_.PageCount() - 1); break;
            case kZoomOut: view_.ZoomOut(); break;
            case kZoomIn: view_.ZoomIn(); break;
            case kWholePage: view_.ZoomToWholePage(); break;
            case kUp: view_.Scroll(SB_VERT, SB_LINEUP); break;
            case kDown: view_.Scroll(SB_VERT, SB_LINEDOWN); break;
            case kLeft: view_.Scroll(SB_HORZ, SB_LINELEFT); break;
            case kRight: view_.Scroll(SB_HORZ, SB_LINERIGHT); break;
        }
    }

    // The preview stays open, so that the user can try another printer or folder.
    void ShowingErrors(const std::function<void()>& action) {
        try {
            action();
        } catch (const Exception& error) {
            MessageBoxW(window_, os::ToWide(error.Message()).c_str(), os::ToWide(caption_).c_str(), MB_ICONERROR);
        }
    }

    // Pages count from 0 in the view and from 1 on screen: index 0 of 3 reads "Página 1 de 3",
    // with First and Previous disabled. With a single page all four buttons are disabled.
    void ShowPosition() {
        const int page = view_.PageIndex() + 1;
        SetText(kPageText, u"Página " + IntToStr(page) + u" de " + IntToStr(view_.PageCount()));
        SetText(kZoomText, IntToStr(view_.ZoomPercent()) + u"%");
        for (const Command command : {kFirst, kPrevious}) Enable(command, page > 1);
        for (const Command command : {kNext, kLast}) Enable(command, page < view_.PageCount());
    }

    void SetText(Command command, TextView text) { SetDlgItemTextW(window_, command, os::ToWide(text).c_str()); }

    void Enable(Command command, bool enabled) {
        const HWND button = GetDlgItem(window_, command);
        if (!enabled && GetFocus() == button) SetFocus(view_.Window());  // or the keyboard would go dead
        EnableWindow(button, enabled);
    }

    const Document& document_;
    const PreviewOptions& options_;
    Text caption_;
    os::Window window_;
    PageView view_;
    bool closed_ = false;
};

}  // namespace

// Returns once the window is closed. The window is a temporary, so it is destroyed here even when
// the loop throws.
void Preview(const Document& document, const PreviewOptions& options) {
    PreviewWindow(document, options).RunModal();
}

}  // namespace pelmo::report
