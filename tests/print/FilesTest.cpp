// Which files a run leaves, and which it does not.
#include "platform/files/Files.h"

#include "platform/report/Export.h"
#include "print/OrvoBoletoFCRelatorioFr.h"
#include "print/PrintRun.h"

namespace pelmo {
namespace {

TEST_F(PrintRun, PageImagesAreNumberedBitmaps) {
    AddTitle();
    boleto.GerarJPG();
    EXPECT_EQ(directory.Entries(), (Lines{u"boletos001.bmp", u"boletos002.bmp"}));
    EXPECT_EQ(printer.NomeArquivo(), directory / u"boletos");

    TPicture page;
    page.LoadFromFile(directory / u"boletos002.bmp");
    // A4 at 96 dots an inch; the pixel index below needs exactly this width.
    ASSERT_EQ(page.Pixels().width, 794);
    ASSERT_EQ(page.Pixels().height, 1123);
    std::string row;  // through the bars, 216 mm down
    for (int x = 0; x < 794; ++x) {
        const std::uint32_t pixel = page.Pixels().pixels[816 * 794 + x];
        row += pixel == 0 ? '#' : pixel == 0xFFFFFF ? ' ' : '?';
    }
    EXPECT_EQ(row.find('?'), std::string::npos) << "bars are whole pixels";
    // Interleaved 2 of 5: the bars of 2 alternate with the spaces of 3, wide ones three pixels and
    // narrow ones one. The start takes 4 pixels and each pair of digits 18; 4 + 22 × 18 for 44
    // digits, and 5 for the stop, make 405, so the last bar ends at offset 404.
    EXPECT_EQ(row.substr(0, 34 + 22), std::string(34, ' ') + "# # " + "#   ###   # # ### ") << "start, then 23";
    EXPECT_EQ(row.rfind('#'), 34u + 404);
}

// The first title is good and the second bad, so an empty directory shows that the titles are
// checked before the first is written.
TEST_F(PrintRun, AnUnpayableTitleIsNamedBeforeAnythingIsWritten) {
    TOrvoTitulo& bad = AddTitle();
    bad.NumeroDocumento = u"NF-2";
    bad.LidoDeRetorno = true;  // which keeps the wallet as the file has it
    for (const TextView carteira : {u"", u"AB"}) {
        bad.SetCarteira(carteira);
        for (const auto run : {&TOrvoBoleto::GerarPDF, &TOrvoBoleto::GerarHTML, &TOrvoBoleto::GerarJPG}) {
            const Text error = ErrorOf([&] { (boleto.*run)(); });
            EXPECT_TRUE(Contains(error, u"Título NF-2"));
            EXPECT_TRUE(Contains(error, u"44 dígitos"));
        }
    }
    EXPECT_EQ(directory.Entries(), Lines{});
}

TEST_F(PrintRun, AFailedWriteIsAnError) {
    printer.SetNomeArquivo(directory / u"missing" + os::kPathSeparator + u"boletos");
    for (const auto run : {&TOrvoBoleto::GerarPDF, &TOrvoBoleto::GerarHTML, &TOrvoBoleto::GerarJPG}) {
        const Text error = ErrorOf([&] { (boleto.*run)(); });
        // The extension differs between the three runs, so the text before and after it is
        // compared.
        EXPECT_TRUE(error.starts_with(u"O arquivo \"" + directory / u"missing" + os::kPathSeparator + u"boletos"))
            << ToUtf8(error);
        EXPECT_TRUE(error.ends_with(u"\" não pôde ser criado: a pasta " + directory / u"missing" + u" não existe"))
            << ToUtf8(error);
    }
}

TEST_F(PrintRun, ACancelledRunLeavesNoFile) {
    AddTitle();
    // Returning false cancels: the first step is let through and the next is refused, once work
    // has begun.
    const auto cancelAtSecond = [](size_t done, size_t) { return done == 0; };
    EXPECT_FALSE(TOrvoBoletoFCRelatorioFr(printer).Prepare(cancelAtSecond));
    EXPECT_FALSE(report::SavePdf(Prepare(lPadrao), directory / u"a.pdf", cancelAtSecond));
    EXPECT_FALSE(report::SaveHtml(Prepare(lPadrao), directory / u"a.html", cancelAtSecond));
    EXPECT_EQ(directory.Entries(), Lines{});
}

// The names also carry a closing title tag, which unescaped would end a page's title early. The
// last check covers the whole file, so the page can have no script of its own.
TEST_F(PrintRun, HtmlEscapesEveryText) {
    titulo.Sacado.NomeSacado = titulo.LocalPagamento = printer.SoftwareHouse = u"<script>a&b\"";
    boleto.Cedente.Nome = boleto.Cedente.FantasiaCedente = u"</title><script>";
    boleto.GerarHTML();
    const Text html = FromUtf8(ReadAllBytes(directory / u"boletos.html"));
    EXPECT_TRUE(Contains(html, u"&lt;script&gt;a&amp;b&quot;"));
    EXPECT_FALSE(Contains(html, u"<script"));
}

}  // namespace
}  // namespace pelmo
