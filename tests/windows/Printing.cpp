// The preview, the dialogs and the spooler, worked by a second thread that plays the user. printing.sh supplies the
// printers, and afterwards scans what these tests leave in the current folder and in the queues.
#include <windows.h>

#include <dlgs.h>

#include <thread>

#include "interface/PelmoBoleto.h"
#include "platform/files/Files.h"
#include "platform/report/ImageFormats.h"
#include "platform/windows/Wide.h"
#include "print/OrvoBoletoFCRelatorio.h"
#include "support/Samples.h"
#include "support/Support.h"

namespace pelmo {
namespace {

// Drives the printing windows from a second thread, because the test's own thread is blocked
// inside the printing call until they close. That thread finds windows by class, caption or
// control text and posts them commands and keys, and each std::jthread is joined when its test
// ends. Since windows appear and change in their own time, steps wait by polling: a probe is tried
// 900 times, 100 ms apart, and its first true result is returned. After about 90 seconds the whole
// process is ended, as a failed expectation could not release the blocked thread.
template <typename Probe>
auto WaitFor(const char* what, Probe probe) {
    for (int i = 0; i < 900; ++i, Sleep(100)) {
        if (const auto found = probe()) return found;
    }
    std::fprintf(stderr, "Timed out waiting for %s.\n", what);
    ExitProcess(1);
}

HWND WaitForWindow(const wchar_t* type, const wchar_t* caption) {
    return WaitFor("a window", [&] {
        const HWND window = FindWindowW(type, caption);
        // A window that exists but is still hidden counts as not found, so the polling goes on.
        return IsWindowVisible(window) ? window : nullptr;
    });
}

// Restored to a known size. Besides, emulated Wine can die on closing a window that fills the screen.
HWND WaitForPreview(const wchar_t* caption) {
    const HWND preview = WaitForWindow(nullptr, caption);
    SendMessageW(preview, WM_SYSCOMMAND, SC_RESTORE, 0);
    return preview;
}

// Answers a dialog once it has had time to fill itself in.
void Confirm(HWND dialog) {
    // A sent message returns only when the dialog's thread has handled it, which shows that the
    // dialog is already processing messages.
    SendMessageW(dialog, WM_NULL, 0, 0);
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    // Waiting for the dialog to vanish keeps a later search for the same window class from finding
    // this one.
    WaitFor("a dialog to close", [&] { return !IsWindow(dialog); });
}

// Also serves as a check: waiting for a label such as "125%" succeeds only once the preview shows
// that text.
HWND Control(HWND window, const wchar_t* text) {
    return WaitFor(ToUtf8(os::FromWide(text)).c_str(), [&] { return FindWindowExW(window, nullptr, nullptr, text); });
}

void Click(HWND window, const wchar_t* button) {
    // While a modal dialog is open its owner is disabled; a command posted then would reach the
    // preview too early.
    WaitFor("a window to take input", [&] { return IsWindowEnabled(window); });
    PostMessageW(window, WM_COMMAND, GetDlgCtrlID(Control(window, button)), 0);
}

void Press(HWND window, WPARAM key) {
    PostMessageW(window, WM_KEYDOWN, key, 0);
}

void Photograph(HWND window, TextView file) {
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    Sleep(1000);  // Wine passes a drawing to the screen a moment later
    RECT area;
    GetClientRect(window, &area);
    Bitmap photograph{area.right, area.bottom, std::vector<std::uint32_t>(area.right * area.bottom)};
    // A negative height asks for rows from top to bottom, the order in which `photograph` is then
    // encoded.
    BITMAPINFO info{.bmiHeader = {sizeof info.bmiHeader, area.right, -area.bottom, 1, 32}};
    POINT corner{};
    ClientToScreen(window, &corner);
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, area.right, area.bottom);
    SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, area.right, area.bottom, screen, corner.x, corner.y, SRCCOPY);
    // GetDIBits requires a bitmap that is not selected into a device context, so the context goes
    // first.
    DeleteDC(memory);
    GetDIBits(screen, bitmap, 0, area.bottom, photograph.pixels.data(), &info, DIB_RGB_COLORS);
    for (std::uint32_t& pixel : photograph.pixels) pixel |= 0xFF000000;  // some readers take it for opacity
    WriteAllBytes(file, report::EncodeBmp(photograph));
}

Text Here(TextView name) {
    wchar_t path[MAX_PATH];
    GetFullPathNameW(os::ToWide(name).c_str(), MAX_PATH, path, nullptr);
    return os::FromWide(path);
}

void SaveAs(HWND preview, TextView name) {
    const Text path = Here(name);  // the dialog moves the current folder while it is open
    Click(preview, L"&Salvar...");
    const HWND dialog = WaitForWindow(L"#32770", L"Salvar como");
    // Depending on the dialog's style, the file name is typed into a combo box or a plain edit
    // field; the combo box is preferred where it exists.
    const HWND field = GetDlgItem(dialog, cmb13) ? GetDlgItem(dialog, cmb13) : GetDlgItem(dialog, edt1);
    SetWindowTextW(field, os::ToWide(path).c_str());
    Confirm(dialog);
}

// Gives each test a visible owner window and a configured component with its printer. The
// destructor checks after every test that the owner has been enabled again, so no modal window
// leaves it locked.
class Host : public ::testing::Test {
protected:
    Host() {
        SetActiveWindow(window);
        SampleOf(cobBradesco).Configure(boleto);
        printer.SetOrvoBoleto(&boleto);
        printer.SetNomeArquivo(Here(u"cancelled"));
    }
    ~Host() override {
        EXPECT_TRUE(IsWindowEnabled(window));
        DestroyWindow(window);
    }

    const HWND window = CreateWindowW(L"STATIC", L"Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                                      nullptr, nullptr, nullptr);
    TOrvoBoleto boleto;
    // Declared after `boleto`, hence destroyed before it: the printer is given that object's
    // address.
    TOrvoBoletoFCRelatorio printer;
};

void DescribeRunToDll() {
    BOL_Banco("cobBradesco", "", "", 0, 0, 0);
    BOL_Cedente("1234", "5", "Centro", "tcSimples", "80010-000", "Curitiba", "11222333000181", "4567890", "", "",
                "67890", "1", "", "Rua das Flores", "", "Padaria S\343o Jo\343o Ltda", "100", "tbCliEmite", "",
                "tctRegistrada", "pJuridica", "PR");
    // Two titles give the two pages that Browse expects. In ten-thousandths the amounts are
    // 1234.56 and 98765432.10, the second too large for 32 bits.
    for (const BOL_Currency valor : {12345600LL, 987654321000LL}) {
        const char* none = "30/12/1899";
        EXPECT_EQ(Text(BOL_NovoTitulo("10/03/2024", "15/04/2024", "NF-1", "DM", "atNao", "10/03/2024", "09", "12345",
                                      "Maria da Concei\347\343o", "52998224725", "Av. Paulista", "1578", "Bela Vista",
                                      "S\343o Paulo", "SP", "01310-100", "Qualquer banco", none, none, "", none,
                                      "Pedido 77", "", "", "", "pFisica", valor, 0, 0, 0, 0)),
                  u"OK");
    }
}

// Waits for the label that each action should change before going on, so a later key or click
// cannot overtake an earlier one.
void Browse(HWND preview) {
    Control(preview, L"Página 1 de 2");
    Press(preview, VK_NEXT);
    Control(preview, L"Página 2 de 2");
    Press(preview, VK_ADD);
    Control(preview, L"125%");
    for (int i = 0; i < 10; ++i) Press(preview, VK_DOWN);  // to the bars
    // With Ctrl held, one wheel step down undoes the zoom step made by the plus key.
    PostMessageW(preview, WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, -WHEEL_DELTA), 0);
    Control(preview, L"100%");
    Photograph(preview, u"preview.bmp");
    Click(preview, L"< &Anterior");
    Control(preview, L"Página 1 de 2");
    Click(preview, L"Página i&nteira");
    PostMessageW(preview, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);  // nothing to scroll, so it turns the page
    Control(preview, L"Página 2 de 2");
}

TEST_F(Host, TheDllsPreviewIsModalAndSavesAndPrints) {
    DescribeRunToDll();
    // Must be started before BOL_Imprimir, which returns only after this thread has closed the
    // preview.
    const std::jthread user([&] {
        const HWND preview = WaitForPreview(L"Visualizar impressão");
        EXPECT_FALSE(IsWindowEnabled(window));
        Browse(preview);
        SaveAs(preview, u"saved");
        // The name was typed without an extension, so the dialog or the preview has to add .pdf.
        WaitFor("the PDF", [] { return FileExists(u"saved.pdf"); });
        SaveAs(preview, u"saved.html");
        WaitFor("the HTML", [] { return FileExists(u"saved.html"); });

        Click(preview, L"&Imprimir...");
        // Any dialog will do here, as SaveAs has already waited for its own to close.
        const HWND setup = WaitForWindow(L"#32770", nullptr);
        SendDlgItemMessageW(setup, rad3, BM_CLICK, 0, 0);  // a range of pages
        SetDlgItemInt(setup, edt1, 2, FALSE);
        SetDlgItemInt(setup, edt3, 3, FALSE);  // copies
        Confirm(setup);
        // Closing the preview is what lets the blocked call return its answer.
        PostMessageW(preview, WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(Text(BOL_Imprimir()), u"OK");
}

TEST_F(Host, PrintsStraightToTheNamedPrinter) {
    SampleOf(cobBradesco).AddTitle(boleto);
    printer.OnObterLogo = [](TPicture& logo, int) {
        logo.LoadFromBytes(report::EncodeBmp({18, 4, std::vector<std::uint32_t>(18 * 4, 0x2060C0)}));
    };
    // With neither preview nor setup there is nothing to answer, so this test needs no second
    // thread.
    printer.MostrarPreview = printer.MostrarSetup = false;
    printer.SoftwareHouse = u"Sistemas Exemplo";
    printer.PrinterName = u"Second";
    printer.SetNumCopias(2);
    boleto.Imprimir();

    printer.PrinterName = u"No such printer";  // keeps the current one
    printer.LayOut = lTermica80mm;
    printer.SetNumCopias(1);
    boleto.Imprimir();
}

TEST_F(Host, ThePreviewTakesItsCaptionAndClosesOnEscape) {
    SampleOf(cobBradesco).AddTitle(boleto);
    printer.TituloPreview = u"Cobrança";
    const std::jthread user([] { Press(WaitForPreview(L"Cobrança"), VK_ESCAPE); });
    boleto.Imprimir();
}

TEST_F(Host, CancellingInTheProgressWindowLeavesNoFile) {
    for (int i = 0; i < 2000; ++i) SampleOf(cobBradesco).AddTitle(boleto);
    printer.OnObterLogo = [](TPicture&, int) { Sleep(50); };  // a run that is long on any machine
    const std::jthread user([&] {
        // The owner must be disabled during the run, although this window is no dialog of the
        // system.
        const HWND progress = WaitForWindow(nullptr, L"Preparando");
        EXPECT_FALSE(IsWindowEnabled(window));
        Click(progress, L"Cancelar");
    });
    boleto.GerarPDF();
    // The fixture set this name in its constructor; a file abandoned halfway would be found here.
    EXPECT_FALSE(FileExists(u"cancelled.pdf"));
}

}  // namespace
}  // namespace pelmo
