// The output as other programs read it: zbar, poppler, Chromium, and stand-ins for `lp` and the viewer.
#ifndef _WIN32

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/files/Files.h"
#include "print/PrintRun.h"

namespace pelmo {
namespace {

// Runs a command inside the test's directory, so commands can use bare file names, and returns
// what it prints. Nothing runs if the change of directory fails.
Text Shell(const TempDirectory& directory, const std::string& command) {
    FILE* pipe = popen(("cd '" + ToUtf8(directory.Path()) + "' && " + command).c_str(), "r");
    std::string output;
    for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    // For a pipeline this is the status of its last command. When an earlier one fails, it shows
    // in the output that the caller compares.
    EXPECT_EQ(pclose(pipe), 0) << command;
    return FromUtf8(output);
}

// Sorted, since zbar reports a page's codes in no set order.
Text Scan(const TempDirectory& directory, const std::string& images) {
    // `images` is left unquoted so that the shell expands its wildcards.
    return Shell(directory, "zbarimg --nodbus -q --raw -Sdisable -Si25.enable " + images + " | sort");
}

Text ScanPdf(const TempDirectory& directory, const std::string& name) {
    // Writes one image per page, name-1.pgm and so on. The pattern below picks up all of them, so
    // a name used again must not yield fewer pages than before, or old images are scanned too.
    Shell(directory, "pdftoppm -r 200 -gray " + name + ".pdf " + name);
    return Scan(directory, name + "-*.pgm");
}

TEST_P(EveryLayout, ScansFromPdfBitmapsAndPrintedHtml) {
    Crowd(AddTitle());
    // Written in sorted order, as Scan() returns it: the fixture's own title, then the one added
    // above.
    const Text expected = sample.CodigoBarras + u"\n23795968798765432101234090000001234500678900\n";
    // Prepare() also sets the layout under test on the printer, so it has to run before the files
    // are generated.
    const Text pages = IntToStr(Prepare(GetParam()).pages.size()) + u"\n";
    boleto.GerarPDF();
    boleto.GerarHTML();
    boleto.GerarJPG();
    // The profile goes into the test's directory, and the browser's own header and footer are left
    // off so that the pages hold only the slips.
    Shell(directory,
          "timeout 120 chromium --headless --no-sandbox --user-data-dir=profile --no-pdf-header-footer "
          "--print-to-pdf=browser.pdf boletos.html 2>chromium.log");
    EXPECT_EQ(ScanPdf(directory, "boletos"), expected);
    // The images from GerarJPG() are looked up here as .bmp files.
    EXPECT_EQ(Scan(directory, "boletos0*.bmp"), expected);
    EXPECT_EQ(ScanPdf(directory, "browser"), expected);
    // Counts the images that the ScanPdf() call above left behind, so it must follow it. The
    // browser has to break the pages just where the layout does.
    EXPECT_EQ(Shell(directory, "ls browser-*.pgm | wc -l"), pages);
}

TEST_F(PrintRun, EveryBanksSlipScans) {
    for (const Sample& bank : Samples()) {
        TOrvoBoleto run;
        bank.Configure(run);
        bank.AddTitle(run);
        // One printer serves every bank in turn, linked to the new run from the boleto's side.
        run.SetOrvoBoletoFC(&printer);
        printer.SetNomeArquivo(directory / u"slip");
        run.GerarPDF();
        EXPECT_EQ(ScanPdf(directory, "slip"), bank.CodigoBarras + u"\n") << bank.Name;
    }
}

TEST_F(PrintRun, PdfIsSearchableAndHoldsItsFontsAndEachLogoOnce) {
    Crowd(titulo);
    Crowd(AddTitle());
    printer.LayOut = lFaturaDetal;
    printer.OnObterLogo = [](TPicture& picture, int) { picture.LoadFromBytes(BmpLogo(0x008000)); };
    boleto.GerarPDF();
    const Text text = Shell(directory, "pdftotext boletos.pdf -");
    EXPECT_TRUE(Contains(text, titulo.Sacado.NomeSacado));
    EXPECT_TRUE(Contains(text, u"Autenticação - Ficha de Compensação"));
    EXPECT_TRUE(Contains(Shell(directory, "pdfinfo boletos.pdf"), u"Ag:1234-5 Conta:0067890-1"));
    // Skips two lines of heading and takes the column that says whether a font is embedded. It is
    // counted from the end of the line, because a font's type may contain spaces. A single "yes"
    // means that all are.
    EXPECT_EQ(Shell(directory, "pdffonts boletos.pdf | awk 'NR > 2 {print $(NF - 4)}' | sort -u"), u"yes\n");
    // Keeps the first line for each object number and prints its encoding. An image used on
    // several slips counts once, while one stored twice would add a line.
    EXPECT_EQ(Shell(directory, "pdfimages -list boletos.pdf | awk 'NR > 2 && !seen[$11]++ {print $9}' | sort"),
              u"image\njpeg\n");
}

// Only the programs that a test installs can be found, so no real printer or viewer is ever reached.
class Desktop : public PrintRun {
protected:
    Desktop() {
        // The old values are already in `path_` and `temporary_`, since members are initialised
        // before this body runs.
        setenv("PATH", ToUtf8(directory.Path()).c_str(), 1);
        // Temporary files now land in the test's directory, where Entries() shows what was left
        // behind.
        setenv("TMPDIR", ToUtf8(directory.Path()).c_str(), 1);
    }
    // Restores the environment for the tests that follow in the same process.
    ~Desktop() override {
        setenv("PATH", path_.c_str(), 1);
        setenv("TMPDIR", temporary_.c_str(), 1);
    }

    void Install(TextView name, const std::string& script) {
        // The script gets the real PATH back, since it needs programs such as head, and moves to
        // the test's directory so that `log` ends up where Log() reads it.
        WriteAllBytes(directory / name, "#!/bin/sh\nPATH='" + path_ + "'\ncd \"$TMPDIR\"\n" + script);
        std::filesystem::permissions(directory / name, std::filesystem::perms::owner_all);
    }
    Text Log() { return FromUtf8(ReadAllBytes(directory / u"log")); }

private:
    const std::string path_ = std::getenv("PATH");
    const std::string temporary_ = std::filesystem::temp_directory_path();
};

TEST_F(Desktop, PrintingHandsThePdfToLp) {
    printer.MostrarPreview = false;
    EXPECT_EQ(ErrorOf([&] { boleto.Imprimir(); }), u"Não foi possível imprimir: o programa \"lp\" não está instalado");
    Install(u"lp", "exit 3");
    EXPECT_TRUE(Contains(ErrorOf([&] { boleto.Imprimir(); }), u"terminou com o código 3"));

    // The second printer's name holds characters that a shell would act on. It must reach lp
    // unchanged, as a single argument.
    Install(u"lpstat", "echo Sala; echo 'Caixa;$(id)'");
    // Logs each argument in its own brackets. The empty loop leaves `file` at the last argument,
    // whose first four bytes are then added to the log.
    Install(u"lp", "printf '[%s]' \"$@\" >log; for file; do :; done; head -c 4 \"$file\" >>log");
    printer.SetNumCopias(2);
    // Both names lead to the same printer: the first is on the list, the second is not and gives
    // way to the last one listed.
    for (const TextView name : {u"Caixa;$(id)", u"unknown, so the last one serves"}) {
        printer.PrinterName = name;
        boleto.Imprimir();
        EXPECT_TRUE(Contains(Log(), u"[-n][2][-t][" + printer.MontarTituloRelatorio() + u"][-d][Caixa;$(id)]"));
        EXPECT_TRUE(Log().ends_with(u"%PDF"));
    }
    // No PDF is left once lp has finished, only the log and the two scripts.
    EXPECT_EQ(directory.Entries(), (Lines{u"log", u"lp", u"lpstat"}));
}

TEST_F(Desktop, PreviewOpensThePdfInTheViewer) {
    EXPECT_TRUE(Contains(ErrorOf([&] { boleto.Imprimir(); }), u"\"xdg-open\" não está instalado"));
    // A viewer that cannot be started leaves no PDF behind either.
    EXPECT_EQ(directory.Entries(), Lines{});
    Install(u"xdg-open", "printf %s \"$1\" >log");
    boleto.Imprimir();
    // The log holds the path that the viewer was given. Unlike after printing, the file must still
    // exist when Imprimir() returns, because a viewer may open it later.
    EXPECT_TRUE(ReadAllBytes(Log()).starts_with("%PDF"));
}

}  // namespace
}  // namespace pelmo

#endif
