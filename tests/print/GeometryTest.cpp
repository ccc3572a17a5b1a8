// Where things land on the page.
#include <algorithm>

#include "platform/report/Desktop.h"
#include "print/PrintRun.h"

namespace pelmo {
namespace {

using report::Mark;

struct Ink {
    double left, top, right, bottom;

    bool Touches(const Ink& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

// A text from the top of its capitals to its descenders; a barcode with its quiet zone.
Ink InkOf(const Mark& mark) {
    Ink ink{mark.x, mark.y, mark.x + mark.width, mark.y + mark.height};
    if (mark.kind == Mark::kText)
        return {ink.left, ink.top + 0.18 * mark.height, ink.right, ink.bottom - 0.12 * mark.height};
    if (mark.kind == Mark::kBarcode) return {ink.left - 1, ink.top - 0.5, ink.right + 5, ink.bottom + 0.3};
    return ink;
}

std::string Describe(const report::Document& document, const Mark& mark) {
    return std::string(mark.name) + " at " + std::to_string(mark.x) + ", " + std::to_string(mark.y) + " " +
           (mark.HasText() ? ToUtf8(document.texts[mark.content]) : "");
}

void ExpectTidy(const report::Document& document) {
    const auto isLine = [](const Mark& mark) { return mark.IsRule() || mark.kind == Mark::kRing; };
    for (const report::Page& page : document.pages) {
        for (auto mark = page.begin(); mark != page.end(); ++mark) {
            const Ink ink = InkOf(*mark);
            EXPECT_TRUE(ink.left >= 0 && ink.top >= 0 && ink.right <= document.paper.width &&
                        ink.bottom <= document.paper.height)
                << Describe(document, *mark);
            for (auto other = page.begin(); other != mark; ++other) {
                if ((isLine(*mark) && isLine(*other)) || !ink.Touches(InkOf(*other))) continue;
                ADD_FAILURE() << Describe(document, *mark) << " touches " << Describe(document, *other);
            }
        }
    }
}

void ExpectNothingCut(const report::Document& document) {
    for (const Text& text : document.texts) EXPECT_FALSE(text.ends_with(u'…')) << ToUtf8(text);
}

const Mark& Find(const report::Page& page, std::string_view name) {
    return page.at(std::ranges::find(page, name, &Mark::name) - page.begin());
}

TEST_P(EveryLayout, NothingOverlapsOrIsCutOnACrowdedSlip) {
    Crowd(AddTitle());
    Crowd(AddTitle());
    const report::Document document = Prepare(GetParam());
    ExpectTidy(document);
    ExpectNothingCut(document);
}

TEST_P(EveryLayout, EveryBanksOwnFieldsFit) {
    for (const Sample& bank : Samples()) {
        SCOPED_TRACE(bank.Name);
        TOrvoBoleto run;
        bank.Configure(run);
        bank.AddTitle(run);
        printer.SetOrvoBoleto(&run);
        const report::Document document = Prepare(GetParam());
        ExpectTidy(document);
        ExpectNothingCut(document);
        EXPECT_EQ(std::ranges::count(document.texts, bank.CodigoBarras), 1);
    }
}

TEST_P(EveryLayout, AbsurdTextsStayInTheirBoxes) {
    Crowd(titulo);
    const Text endless(600, u'W');
    boleto.Cedente.Nome = boleto.Cedente.Logradouro = boleto.Cedente.FantasiaCedente = printer.SoftwareHouse = endless;
    titulo.Sacado.NomeSacado = titulo.Sacado.Bairro = titulo.Sacado.SacadoAvalista.NomeAvalista = endless;
    titulo.NumeroDocumento = titulo.EspecieDoc = titulo.UsoBanco = titulo.LocalPagamento = endless;
    titulo.Competencia = Text{u'a', 0, u'\n', 0xD800, 0xFFFF};
    titulo.Mensagem = boleto.Banco.OrientacoesBanco() = NumberedLines(120);
    const report::Document document = Prepare(GetParam());
    ExpectTidy(document);
    const Text typedLine = boleto.Banco.MontarLinhaDigitavel(boleto.Banco.MontarCodigoBarras(titulo), titulo);
    EXPECT_EQ(std::ranges::count(document.texts, typedLine), 1);
}

TEST_F(PrintRun, TitlesShareSheetsOnlyInTheBookletAndTheReceiptOnTop) {
    for (int i = 0; i < 4; ++i) AddTitle();
    titulo.Verso = true;
    const std::pair<TOrvoBolLayOut, size_t> pages[] = {{lPadrao, 5},     {lPadraoEntrega, 5}, {lPadraoEntrega2, 5},
                                                       {lCarne, 3},      {lReciboTopo, 3},    {lFaturaDetal, 6},
                                                       {lTermica80mm, 5}};
    for (const auto& [layout, count] : pages) EXPECT_EQ(Prepare(layout).pages.size(), count) << int{layout};
}

TEST_F(PrintRun, StandardBarsHaveTheBanksSizeAndFollowTheScale) {
    const Mark bars = Find(Prepare(lPadrao).pages[0], "imgCodigoBarra");
    EXPECT_NEAR(bars.x, 4 + 5, 0.01);
    EXPECT_NEAR(bars.width, 103, 0.01);
    EXPECT_NEAR(bars.height, 13, 0.01);

    printer.NovaEscala = 72;
    EXPECT_NEAR(Find(Prepare(lPadrao).pages[0], "imgCodigoBarra").width, 103, 0.01);
    printer.AlterarEscalaPadrao = true;
    EXPECT_NEAR(Find(Prepare(lPadrao).pages[0], "imgCodigoBarra").width, 77.25, 0.01);
    printer.NovaEscala = 0;
    EXPECT_EQ(ErrorOf([&] { Prepare(lPadrao); }), u"NovaEscala inválida: 0");
}

TEST_F(PrintRun, TheCutBetweenTwoShrunkenSlipsMissesTheBars) {
    AddTitle();
    printer.AlterarEscalaPadrao = true;
    printer.NovaEscala = report::ScreenPixelsPerInch() * 2 / 3;
    const report::Page page = Prepare(lReciboTopo).pages.at(0);
    const Ink bars = InkOf(Find(page, "imgBarrasRecTop1"));
    for (const Mark& mark : page) EXPECT_FALSE(mark.IsRule() && bars.Touches(InkOf(mark))) << mark.y;
}

TEST_F(PrintRun, InvoiceDetailGoesOnOverleafAndTheSlipStaysAtTheFoot) {
    for (const auto& [lines, pages] : {std::pair{0, 1u}, {33, 1u}, {40, 2u}, {250, 4u}}) {
        titulo.Detalhamento = NumberedLines(lines);
        const report::Document document = Prepare(lFaturaDetal);
        ASSERT_EQ(document.pages.size(), pages) << lines;
        EXPECT_EQ(SplitLines(ReplaceAll(Field(document, "txtDetalhamento"), u"|", u"\n")), titulo.Detalhamento);
        EXPECT_NEAR(Find(document.pages.back(), "txtLinhaDigitavelDet").y, 297 - 5 - 101.6 + 4.2, 0.01);
        ExpectTidy(document);
    }
}

TEST_F(PrintRun, ThermalSlipKeepsEveryInstructionOnItsOnePage) {
    titulo.Mensagem = NumberedLines(30);
    const report::Document document = Prepare(lTermica80mm);
    EXPECT_EQ(document.pages.size(), 1u);
    EXPECT_EQ(DigitsOnly(Field(document, "lTertxtInstrucoes")), DigitsOnly(JoinLines(titulo.Mensagem)));
}

}  // namespace
}  // namespace pelmo
