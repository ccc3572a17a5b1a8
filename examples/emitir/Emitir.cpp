// A host of the component: loads a run, prints each title's typed line and writes the remittance and the slips.

#include <iostream>

#include "model/OrvoBoleto.h"
#include "platform/files/Files.h"
#include "print/OrvoBoletoFCRelatorio.h"

#ifdef _WIN32
#include <windows.h>
#endif

using namespace pelmo;

namespace {

// Any step may throw, and the exception goes up to Run; what was printed or written before it
// stays.
void Emitir(TextView run, TextView outDirectory) {
    TOrvoBoleto boleto;
    TOrvoBoletoFCRelatorio printer;
    boleto.SetOrvoBoletoFC(&printer);  // before the run, whose LAYOUTBOL is a setting of the printer
    boleto.LerArqIni(run);

    for (const TOrvoTitulo& titulo : boleto.ListadeBoletos) {
        const Text barcode = boleto.Banco.MontarCodigoBarras(titulo);
        std::cout << ToUtf8(boleto.Banco.MontarLinhaDigitavel(barcode, titulo)) << '\n';
    }

    // Set after the run is loaded, so that the folder from the command line is the one in force.
    boleto.DirArqRemessa = outDirectory;
    const Text remessa = boleto.GerarRemessa(1);
    std::cout << "Remessa: " << ToUtf8(remessa) << '\n';

    printer.MostrarProgresso = false;
    printer.SetNomeArquivo(IncludeTrailingSeparator(outDirectory) + u"boletos.pdf");
    boleto.GerarPDF();
    std::cout << "Boletos: " << ToUtf8(printer.NomeArquivo()) << '\n';
}

// Exit status: 0 when all was written, 1 when a step threw, 2 when the two arguments are not
// there.
int Run(const std::vector<Text>& arguments) {
    if (arguments.size() != 2) {
        std::cerr << "Usage: emitir RUN.ini OUT_DIR\n";
        return 2;
    }
    try {
        Emitir(arguments[0], arguments[1]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

}  // namespace

#ifdef _WIN32
// Takes the arguments as UTF-16, so that paths keep characters outside the system's code page.
int wmain(int argc, wchar_t** argv) {
    std::vector<Text> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i], argv[i] + wcslen(argv[i]));

    // The code page belongs to the console, which outlives this program, so the old one is kept
    // and put back.
    const UINT consoleCodePage = GetConsoleOutputCP();
    SetConsoleOutputCP(CP_UTF8);
    const int status = Run(arguments);
    // Text still buffered would otherwise reach the console after the old code page is back, and
    // its accents would be garbled.
    std::cout.flush();
    SetConsoleOutputCP(consoleCodePage);
    return status;
}
#else
int main(int argc, char** argv) {
    std::vector<Text> arguments;
    // Skips the program's name, so that Run sees only the run and the folder.
    for (int i = 1; i < argc; ++i) arguments.push_back(FromUtf8(argv[i]));
    return Run(arguments);
}
#endif
