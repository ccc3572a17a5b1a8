/*
 * Carries out one print run: the base class goes first, then all pages are prepared in memory, and
 * only then does Filtro decide where they go. Without a filter they go to the preview or the
 * printer, otherwise to files named after NomeArquivo.
 */
#include "print/OrvoBoletoFCRelatorio.h"

#include "platform/files/Files.h"
#include "platform/report/Desktop.h"
#include "platform/report/Export.h"
#include "print/OrvoBoletoFCRelatorioFr.h"

namespace pelmo {
namespace {

void PrintOrPreview(const TOrvoBoletoFCClass& printer, report::Document& document) {
    const report::PrintOptions options{printer.PrinterName, printer.NumCopias(), printer.MostrarSetup,
                                       printer.MostrarProgresso};
    if (printer.MostrarPreview) {
        document.title.clear();
        report::Preview(document, {printer.TituloPreview, printer.NomeArquivo(), options});
    } else {
        report::Print(document, options);
    }
}

void SavePageImages(TOrvoBoletoFCClass& printer, const report::Document& document) {
    // The printer itself loses the extension, and keeps the shortened name after the run. From
    // out.jpg, two pages become out001.bmp and out002.bmp.
    printer.SetNomeArquivo(ChangeFileExt(printer.NomeArquivo(), u""));
    for (size_t page = 0; page < document.pages.size(); ++page) {
        report::SaveBmp(document, page, printer.NomeArquivo() + ThreeDigits(static_cast<int>(page) + 1) + u".bmp");
    }
}

}  // namespace

void TOrvoBoletoFCRelatorio::Imprimir() {
    TOrvoBoletoFCClass::Imprimir();
    const auto progress = [this](TextView caption) { return report::ProgressWindow(MostrarProgresso, caption); };
    // The report object is a temporary, so the logos it has kept go with it once the pages exist.
    std::optional<report::Document> document = TOrvoBoletoFCRelatorioFr(*this).Prepare(progress(u"Preparando"));
    if (!document) return;
    switch (Filtro) {
        case fiNenhum: PrintOrPreview(*this, *document); break;
        case fiPDF: report::SavePdf(*document, NomeArquivo(), progress(u"Salvando")); break;
        case fiHTML: report::SaveHtml(*document, NomeArquivo(), progress(u"Salvando")); break;
        case fiJPG: SavePageImages(*this, *document); break;
    }
}

}  // namespace pelmo
