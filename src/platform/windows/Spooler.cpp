/*
 * Prints a document through the Windows spooler. A job starts from the default settings of the
 * first installed printer among the candidates and takes the document's paper size; the user may
 * then change the printer, the pages and the copies. The sheets of every copy are drawn one by one
 * on the printer's device context, and the job is aborted if it stops halfway. The printer of an
 * accepted job is remembered for later calls in the same process.
 */
#include <cairo-win32.h>
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "platform/Exception.h"
#include "platform/System.h"
#include "platform/report/Desktop.h"
#include "platform/report/Drawing.h"
#include "platform/windows/Wide.h"

// After windows.h.
#include <commdlg.h>
#include <winspool.h>

namespace pelmo::report {
namespace {

// firstPage counts from 0. Mode() points into settings, so these must not be empty, and a
// reference from it is void once settings is assigned again.
struct Job {
    std::wstring printer;
    std::string settings;  // a DEVMODEW, followed by the driver's own part
    size_t firstPage = 0;
    size_t pageCount = 0;
    size_t copies = 1;
    bool collated = true;

    DEVMODEW& Mode() { return *reinterpret_cast<DEVMODEW*>(settings.data()); }
};

// To be called right after the failed call, before another one replaces the last error.
[[noreturn]] void RaisePrintError() {
    const auto code = static_cast<int>(GetLastError());
    throw Exception(u"Não foi possível imprimir: " + os::ErrorText(code));
}

// Empty when there is no such printer.
std::string DefaultSettings(std::wstring name) {
    HANDLE printer = nullptr;
    if (name.empty() || !OpenPrinterW(name.data(), &printer, nullptr)) return {};
    // Without an output buffer the call answers with the size it needs, the driver's own part
    // included. It is negative on failure, and the buffer below then still holds a plain DEVMODEW.
    const LONG size = DocumentPropertiesW(nullptr, printer, name.data(), nullptr, nullptr, 0);
    std::string settings(std::max<LONG>(size, sizeof(DEVMODEW)), '\0');
    auto* mode = reinterpret_cast<DEVMODEW*>(settings.data());
    if (DocumentPropertiesW(nullptr, printer, name.data(), mode, nullptr, DM_OUT_BUFFER) != IDOK) settings.clear();
    ClosePrinter(printer);
    return settings;
}

std::wstring DefaultPrinter() {
    wchar_t name[1024];
    DWORD size = std::size(name);
    return GetDefaultPrinterW(name, &size) ? name : L"";
}

// The size is always given upright, and the turn goes into dmOrientation: 297 by 210 becomes 210
// across and 297 along, landscape, and so A4. Other sizes are passed in tenths of a millimetre:
// 100.5 becomes 1005.
void SetPaper(DEVMODEW& mode, Paper paper) {
    const auto [across, along] = std::minmax(paper.width, paper.height);
    // A driver heeds only the fields flagged here. A width, length or form name left over from its
    // defaults could contradict the new size.
    mode.dmFields = (mode.dmFields | DM_ORIENTATION | DM_PAPERSIZE) & ~(DM_PAPERWIDTH | DM_PAPERLENGTH | DM_FORMNAME);
    mode.dmOrientation = paper.width > paper.height ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    if (across == Paper().width && along == Paper().height) {
        mode.dmPaperSize = DMPAPER_A4;
        return;
    }
    mode.dmFields |= DM_PAPERWIDTH | DM_PAPERLENGTH;
    mode.dmPaperSize = DMPAPER_USER;
    mode.dmPaperWidth = static_cast<short>(std::lround(across * 10));
    mode.dmPaperLength = static_cast<short>(std::lround(along * 10));
}

// On the first of these printers that is installed.
Job NewJob(const Document& document, std::initializer_list<std::wstring> printers, int copies) {
    // An empty name has no settings either, so an unset option or current printer is simply passed
    // over.
    for (const std::wstring& name : printers) {
        Job job{name, DefaultSettings(name), 0, document.pages.size(), static_cast<size_t>(copies)};
        if (job.settings.empty()) continue;
        SetPaper(job.Mode(), document.paper);
        return job;
    }
    throw Exception(u"Não foi possível imprimir: não há impressora padrão instalada");
}

// The print dialog takes its settings as movable global memory and may replace the block, so the
// handle must be read back from the dialog. FromGlobal frees it.
HGLOBAL ToGlobal(std::string_view bytes) {
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (!memory) throw std::bad_alloc();
    std::memcpy(GlobalLock(memory), bytes.data(), bytes.size());
    GlobalUnlock(memory);
    return memory;
}

// Frees the memory.
std::string FromGlobal(HGLOBAL memory) {
    if (!memory) return {};
    std::string bytes(static_cast<const char*>(GlobalLock(memory)), GlobalSize(memory));
    GlobalUnlock(memory);
    GlobalFree(memory);
    return bytes;
}

// A DEVNAMES is four 16-bit words, then the names that they point to: here the printer's, and an empty one.
HGLOBAL ToDeviceNames(const std::wstring& printer) {
    // The four words take 8 bytes, so the names start at character 4. For "Laser" the words are 9,
    // 4, 9, 0: the printer's name fills 4 to 8, and its closing zero at 9 serves as the empty
    // driver and port names.
    constexpr wchar_t kStart = sizeof(DEVNAMES) / sizeof(wchar_t);
    const auto empty = static_cast<wchar_t>(kStart + printer.size());
    const std::wstring names = std::wstring{empty, kStart, empty, 0} + printer;
    return ToGlobal({reinterpret_cast<const char*>(names.c_str()), (names.size() + 1) * sizeof(wchar_t)});
}

// False when the user gives up.
bool AskUser(Job& job) {
    // The dialog's page fields have 16 bits, so a document of 70,000 pages is offered as 65,534.
    const auto lastPage = static_cast<WORD>(std::min<size_t>(job.pageCount, 0xFFFE));
    job.Mode().dmCopies = static_cast<short>(std::min<size_t>(job.copies, 9999));
    job.Mode().dmCollate = DMCOLLATE_TRUE;
    PRINTDLGW dialog{.lStructSize = sizeof dialog,
                     .hwndOwner = GetActiveWindow(),
                     .hDevMode = ToGlobal(job.settings),
                     .hDevNames = ToDeviceNames(job.printer),
                     .Flags = PD_NOSELECTION | PD_HIDEPRINTTOFILE | PD_COLLATE,
                     .nFromPage = 1,
                     .nToPage = lastPage,
                     .nMinPage = 1,
                     .nMaxPage = lastPage,
                     .nCopies = static_cast<WORD>(job.Mode().dmCopies)};
    const bool accepted = PrintDlgW(&dialog);
    // Both blocks are taken back before the answer is looked at, so they are freed on a cancel
    // too.
    job.settings = FromGlobal(dialog.hDevMode);
    const std::string names = FromGlobal(dialog.hDevNames);
    if (!accepted) {
        const DWORD error = CommDlgExtendedError();
        if (error != 0) throw Exception(u"Não foi possível configurar a impressão: erro " + IntToStr(error));
        return false;
    }
    // wDeviceOffset counts characters from the start of the block, not bytes.
    job.printer =
        reinterpret_cast<const wchar_t*>(names.data()) + reinterpret_cast<const DEVNAMES*>(names.data())->wDeviceOffset;
    // The answer is in one place or the other, by whether the driver could make the copies itself.
    const bool byDriver = job.Mode().dmCopies > dialog.nCopies;
    // For three copies, a driver that makes them itself leaves dmCopies 3 and nCopies 1; otherwise
    // dmCopies is 1 and nCopies 3. The collating is read from the same side as the count.
    job.copies = byDriver ? job.Mode().dmCopies : dialog.nCopies;
    job.collated = byDriver ? job.Mode().dmCollate == DMCOLLATE_TRUE : (dialog.Flags & PD_COLLATE) != 0;
    // Without a page range the job keeps all its pages, even those beyond what the dialog could
    // show. A range typed backwards is turned round: 5 to 2 gives firstPage 1 and pageCount 4.
    if (dialog.Flags & PD_PAGENUMS) {
        const auto [from, to] = std::minmax(dialog.nFromPage, dialog.nToPage);
        job.firstPage = from - 1;
        job.pageCount = to - from + 1;
    }
    return true;
}

// A printer's own origin is the corner of what it can print, not of the paper.
Viewport PaperViewport(HDC device) {
    // The offsets are negative to move the drawing back from the printable corner to the paper's:
    // with a margin of 100 dots, the paper's edge lies at -100.
    const auto measure = [&](int index) { return static_cast<double>(GetDeviceCaps(device, index)); };
    return {measure(LOGPIXELSX), measure(LOGPIXELSY), -measure(PHYSICALOFFSETX), -measure(PHYSICALOFFSETY)};
}

void Spool(const Document& document, Job& job, const Progress& progress) {
    job.Mode().dmCopies = 1;  // not every driver makes copies, so they are all sent
    const std::unique_ptr<HDC__, decltype(&DeleteDC)> device(
        CreateDCW(nullptr, job.printer.c_str(), nullptr, &job.Mode()), DeleteDC);
    const std::wstring title = document.title.empty() ? L"Documento" : os::ToWide(document.title);
    const DOCINFOW info{.cbSize = sizeof info, .lpszDocName = title.c_str()};
    if (!device) RaisePrintError();
    if (StartDocW(device.get(), &info) <= 0) {
        if (GetLastError() == ERROR_CANCELLED) return;  // in the driver's own dialog
        RaisePrintError();
    }
    // From here on, a cancel or an exception aborts the document. It is declared after device, so
    // AbortDoc runs before DeleteDC.
    std::unique_ptr<HDC__, decltype(&AbortDoc)> unfinished(device.get(), AbortDoc);

    PagedSurface surface(cairo_win32_printing_surface_create(device.get()), PagedSurface::kDots,
                         PaperViewport(device.get()), document);
    const size_t total = job.pageCount * job.copies;
    for (size_t sheet = 0; sheet < total; ++sheet) {
        // Asked between sheets, so that a cancel leaves no page open.
        if (!progress(sheet, total)) return;
        if (StartPage(device.get()) <= 0) RaisePrintError();
        // With 3 pages and 2 copies, collated sheets run 0, 1, 2, 0, 1, 2 and the others 0, 0, 1,
        // 1, 2, 2.
        surface.AddPage(job.firstPage + (job.collated ? sheet % job.pageCount : sheet / job.copies));
        if (EndPage(device.get()) <= 0) RaisePrintError();
    }
    // The surface draws on the device, so it is finished while the document is still open.
    surface.Finish();
    // release() gives up the guard first, so AbortDoc does not follow, even when EndDoc fails.
    if (EndDoc(unfinished.release()) <= 0) RaisePrintError();
}

}  // namespace

void Print(const Document& document, const PrintOptions& options) {
    static std::wstring currentPrinter;
    Job job = NewJob(document, {os::ToWide(options.printerName), currentPrinter, DefaultPrinter()}, options.copies);
    // A cancelled dialog returns before the current printer is changed.
    if (options.showSetup && !AskUser(job)) return;
    // Until another is chosen, the current printer follows the user's default.
    currentPrinter = job.printer == DefaultPrinter() ? L"" : job.printer;
    Spool(document, job, ProgressWindow(options.showProgress, u"Imprimindo"));
}

}  // namespace pelmo::report
