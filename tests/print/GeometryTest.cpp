// Where things land on the page.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/files/Files.h"
#include "platform/report/Desktop.h"
#include "platform/report/Drawing.h"
#include "print/PrintRun.h"

namespace pelmo {
namespace {

using report::Mark;

// A rectangle in millimetres from the paper's top left corner, with y growing downwards.
struct Ink {
    double left, top, right, bottom;

    // The comparisons are strict, so boxes that only share an edge do not touch: one that ends at
    // 10 and one that begins at 10 are fine side by side.
    bool Touches(const Ink& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

// A text from the top of its capitals to its descenders; a barcode with the banks' 5 mm of quiet zone each side.
Ink InkOf(const Mark& mark) {
    Ink ink{mark.x, mark.y, mark.x + mark.width, mark.y + mark.height};
    // The share cut off grows with the text: one 10 mm high at y 20 counts as ink from 21.8 to
    // 28.8, so lines set close together do not pass for overlapping.
    if (mark.kind == Mark::kText)
        return {ink.left, ink.top + 0.18 * mark.height, ink.right, ink.bottom - 0.12 * mark.height};
    // Through this widening, anything that comes within 5 mm of the bars' sides counts as touching
    // them, and so does the paper's edge, where `left` turns negative.
    if (mark.kind == Mark::kBarcode) return {ink.left - 5, ink.top - 0.5, ink.right + 5, ink.bottom + 0.3};
    return ink;
}

std::string Describe(const report::Document& document, const Mark& mark) {
    // `content` is used as an index into the texts only after HasText() has said that the mark has
    // one.
    return std::string(mark.name) + " at " + std::to_string(mark.x) + ", " + std::to_string(mark.y) + " " +
           (mark.HasText() ? ToUtf8(document.texts[mark.content]) : "");
}

// Checks each page by itself: all ink lies on the paper, and no two marks touch unless both are
// lines.
void ExpectTidy(const report::Document& document) {
    const auto isLine = [](const Mark& mark) { return mark.IsRule() || mark.kind == Mark::kRing; };
    for (const report::Page& page : document.pages) {
        for (auto mark = page.begin(); mark != page.end(); ++mark) {
            const Ink ink = InkOf(*mark);
            EXPECT_TRUE(ink.left >= 0 && ink.top >= 0 && ink.right <= document.paper.width &&
                        ink.bottom <= document.paper.height)
                << Describe(document, *mark);
            // Stopping at `mark` compares each pair once and no mark with itself.
            for (auto other = page.begin(); other != mark; ++other) {
                // Rules and rings may cross one another, as the corners of a box do, but a line
                // through a text or a barcode is a failure.
                if ((isLine(*mark) && isLine(*other)) || !ink.Touches(InkOf(*other))) continue;
                ADD_FAILURE() << Describe(document, *mark) << " touches " << Describe(document, *other);
            }
        }
    }
}

// A text that ends in an ellipsis counts as shortened. Tests that overfill the fields on purpose
// leave this check out.
void ExpectNothingCut(const report::Document& document) {
    for (const Text& text : document.texts) EXPECT_FALSE(text.ends_with(u'…')) << ToUtf8(text);
}

// The first mark of that name. If there is none, the index equals the page's size and at() throws,
// so the test fails instead of reading past the end. The reference points into `page` and must not
// outlive it.
const Mark& Find(const report::Page& page, std::string_view name) {
    return page.at(std::ranges::find(page, name, &Mark::name) - page.begin());
}

// A page as a printer of 300 dots per inch puts it on paper, where a narrow bar is three dots. Every figure below is
// read from its dots, not from the marks that the page was drawn from.
class Sheet {
public:
    static constexpr int kDotsPerInch = 300;

    Sheet(const report::Document& document, size_t page)
        : bitmap_(report::RenderPage(document, page, {kDotsPerInch, kDotsPerInch}, Dots(document.paper.width),
                                     Dots(document.paper.height))) {}

    // Rounds to the nearest dot: a width of 103 mm is 1216.5 dots and becomes 1217. A single edge
    // is thus off by at most half a dot, about 0.04 mm.
    static int Dots(double millimetres) { return static_cast<int>(std::lround(millimetres / kDot)); }
    static double Millimetres(double dots) { return dots * kDot; }

    int Width() const { return bitmap_.width; }
    int Height() const { return bitmap_.height; }
    bool Ink(int x, int y) const {
        // Reads the lowest byte of the pixel alone, the same one that Pgm() writes, so the
        // measurements and the scanner see the same picture. The caller keeps x and y inside the
        // bitmap.
        return (bitmap_.pixels[static_cast<size_t>(y) * bitmap_.width + x] & 0xFF) < 0x80;  // darker than mid grey
    }
    /// The rows between two heights that hold ink between two columns.
    std::pair<int, int> InkRows(int left, int right, int top, int bottom) const {
        // With no ink at all these starting values come back as {bottom, top}, a height of zero or
        // less, which fails any check for a minimum height.
        int first = bottom;
        int last = top - 1;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                if (!Ink(x, y)) continue;
                first = std::min(first, y);
                // Rows are visited downwards, so the latest inked row is also the lowest, and one
                // inked dot settles a row.
                last = y;
                break;
            }
        }
        // The second value is one past the last inked row: ink in rows 12 to 17 gives {12, 18}, a
        // height of 6.
        return {first, last + 1};
    }
    /// Grey, as zbarimg reads it.
    std::string Pgm() const {
        // A binary PGM has its kind, width, height and greatest value as text, then one whitespace
        // character, then the pixels at one byte each. Another byte after the newline would shift
        // the whole image.
        const std::string header = "P5 " + std::to_string(Width()) + " " + std::to_string(Height()) + " 255\n";
        std::string image(header.size() + bitmap_.pixels.size(), '\0');
        std::ranges::copy(header, image.begin());
        std::ranges::transform(bitmap_.pixels, image.begin() + static_cast<std::ptrdiff_t>(header.size()),
                               [](std::uint32_t pixel) { return static_cast<char>(pixel & 0xFF); });
        return image;
    }

private:
    static constexpr double kDot = 25.4 / kDotsPerInch;
    Bitmap bitmap_;
};

// The bars as they came out, found from the middle of their mark; edges in dots, the right and bottom ones past.
struct Bars {
    int left, top, right, bottom;

    Bars(const Sheet& sheet, const Mark& mark) {
        // The middle row is the furthest from texts above and below the bars. It must hold ink,
        // since ink is what ends the two scans that follow.
        const int row = Sheet::Dots(mark.y + mark.height / 2);
        // The scans start 1 mm outside the mark, about 12 dots, and move inwards, so bars that
        // came out slightly wider than their mark are still measured whole.
        left = Sheet::Dots(mark.x - 1);
        right = Sheet::Dots(mark.x + mark.width + 1);
        while (!sheet.Ink(left, row)) ++left;
        while (!sheet.Ink(right - 1, row)) --right;
        // Up and down the climb follows the column `left + 1`, the middle dot of a first bar three
        // dots wide, where a ragged edge does not cut it short.
        top = bottom = row;
        while (top > 0 && sheet.Ink(left + 1, top - 1)) --top;
        while (bottom < sheet.Height() && sheet.Ink(left + 1, bottom)) ++bottom;
    }

    double Width() const { return Sheet::Millimetres(right - left); }
    double Height() const { return Sheet::Millimetres(bottom - top); }
    double Top() const { return Sheet::Millimetres(top); }
    double Bottom() const { return Sheet::Millimetres(bottom); }

    // Across the height of the bars, the blank paper beside them up to the nearest ink or the paper's edge.
    double QuietZone(const Sheet& sheet, int step) const {
        // Only the sign of `step` matters: negative looks to the left, positive to the right. The
        // search begins with all the paper up to the edge, which is the answer if no ink turns up.
        int clear = step < 0 ? left : sheet.Width() - right;
        for (int y = top; y < bottom; ++y) {
            // `clear` shrinks as ink is found, which ends this row and narrows the search for the
            // rows after it. With `left` at 100 and ink in column 60, d reaches 40 and 39 clear
            // dots remain, or 3.3 mm.
            for (int d = 1; d <= clear; ++d) {
                if (sheet.Ink(step < 0 ? left - d : right - 1 + d, y)) clear = d - 1;
            }
        }
        return Sheet::Millimetres(clear);
    }

    // The ficha ends at the first line under the bars, which a scissors or a tear follows, or at the paper's edge.
    double CentreAboveFoot(const Sheet& sheet) const {
        int foot = bottom;
        for (; foot < sheet.Height(); ++foot) {
            int inked = 0;
            for (int x = left; x < right; ++x) inked += sheet.Ink(x, foot);
            // A row is taken for a line once more than a quarter of the bars' width is inked. For
            // bars 1217 dots wide that means 305 dots or more, so a dashed line can count while
            // sparse small print is passed over.
            if (4 * inked > right - left) break;
        }
        // Dividing by 2.0 keeps the half dot. Bars from 1000 to 1154 have their centre at 1077,
        // and a foot at 1250 is 173 dots lower, or 14.6 mm.
        return Sheet::Millimetres(foot - (top + bottom) / 2.0);
    }
};

// From the tops of the digits to their feet: the line holds neither descenders nor capitals.
double DigitHeight(const Sheet& sheet, const Mark& mark) {
    // The window ends a twentieth of the font size past the ascent, so digits that dip slightly
    // under the baseline are measured whole, while whatever is printed further down stays out.
    const auto [first, last] = sheet.InkRows(Sheet::Dots(mark.x), Sheet::Dots(mark.x + mark.width), Sheet::Dots(mark.y),
                                             Sheet::Dots(mark.y + (report::kAscent + 0.05) * mark.FontSize()));
    return Sheet::Millimetres(last - first);
}

// For the figures that the test's report keeps.
std::string Where(const Mark& mark, size_t page) {
    // Pages count from 1 here and the height is rounded to whole millimetres, so a mark on the
    // first page at y 250.4 gives "name@1,250:". The position keeps the keys of several slips
    // apart.
    return std::string(mark.name) + "@" + std::to_string(page + 1) + "," + std::to_string(std::lround(mark.y)) + ":";
}

// Ten long instruction lines, a payer of 120 characters at an address of 200, and a guarantor with a CNPJ.
void CrowdToTheBrim(TOrvoTitulo& titulo) {
    // Call it after Crowd(), which sets the same name, street and instructions and would overwrite
    // these. The district that Crowd() fills in is also part of the 200 characters.
    titulo.Mensagem.Edit().clear();
    for (int i = 1; i <= 10; ++i) {
        titulo.Mensagem.Edit().push_back(
            u"Instrução " + IntToStr(i) +
            u": após o vencimento cobrar multa de 2% e juros de mora de 0,033% ao dia corrido");
    }
    TOrvoSacado& sacado = titulo.Sacado;
    sacado.NomeSacado =
        u"MARIA DA CONCEIÇÃO APARECIDA DE ALBUQUERQUE WANDERLEY CAVALCANTI E ÁVILA DOS SANTOS "
        u"FERREIRA DE MORAES DA SILVA SOBRINHA";
    sacado.Logradouro =
        u"Rodovia Governador Doutor Aluízio Alves de Albuquerque Wanderley, quilômetro 127, "
        u"acesso pela marginal esquerda após o posto";
    sacado.Complemento = u"Bloco C";
    AddGuarantor(titulo);
}

TEST_P(EveryLayout, NothingOverlapsOrIsCutOnACrowdedSlip) {
    // With the fixture's own title this makes three, the first with its own short texts, so a
    // plain slip and crowded ones are laid out in the same document.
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
        // The bank's expected code must be among the texts exactly once: neither missing nor drawn
        // twice.
        EXPECT_EQ(std::ranges::count(document.texts, bank.CodigoBarras), 1);
    }
}

// Texts that cannot fit may be shortened here, so ExpectNothingCut() is not called. Boxes must
// still hold, and the typed line must survive whole.
TEST_P(EveryLayout, AbsurdTextsStayInTheirBoxes) {
    Crowd(titulo);
    const Text endless(600, u'W');
    boleto.Cedente.Nome = boleto.Cedente.Logradouro = boleto.Cedente.FantasiaCedente = printer.SoftwareHouse = endless;
    titulo.Sacado.NomeSacado = titulo.Sacado.Bairro = titulo.Sacado.SacadoAvalista.Edit().NomeAvalista = endless;
    titulo.NumeroDocumento = titulo.EspecieDoc = titulo.UsoBanco = titulo.LocalPagamento = endless;
    // A null character, a line break, half of a surrogate pair and a code point that is no
    // character: none of them may upset the layout.
    titulo.Competencia = Text{u'a', 0, u'\n', 0xD800, 0xFFFF};
    titulo.Mensagem = boleto.Banco.OrientacoesBanco() = NumberedLines(120);
    const report::Document document = Prepare(GetParam());
    ExpectTidy(document);
    // Worked out after the fields were overfilled, from the same title that is laid out next.
    const Text typedLine = boleto.Banco.MontarLinhaDigitavel(boleto.Banco.MontarCodigoBarras(titulo), titulo);
    EXPECT_EQ(std::ranges::count(document.texts, typedLine), 1);
}

TEST_P(EveryLayout, BarsAndTypedLineKeepTheBanksMeasures) {
    Crowd(titulo);
    CrowdToTheBrim(titulo);
    // A plain title between two crowded ones, so slips of different lengths follow each other.
    AddTitle();
    TOrvoTitulo& last = AddTitle();
    Crowd(last);
    CrowdToTheBrim(last);
    // These two assertions guard the test's own data: if someone shortens a name or an address in
    // the setup, the test stops rather than measuring an easier slip.
    ASSERT_EQ(titulo.Sacado.NomeSacado.size(), 120u);
    const TOrvoSacado& sacado = titulo.Sacado;
    const Text address = sacado.Logradouro + u" " + sacado.Numero + u" " + sacado.Complemento + u" - " + sacado.Bairro +
                         u", " + sacado.Cidade + u" / " + sacado.UF + u" - " + sacado.CEP;
    ASSERT_EQ(address.size(), 200u);
    const Text typedLine = boleto.Banco.MontarLinhaDigitavel(boleto.Banco.MontarCodigoBarras(titulo), titulo);
    const report::Document document = Prepare(GetParam());
    ExpectTidy(document);
    ExpectNothingCut(document);
    const bool thermal = GetParam() == lTermica80mm;
    // Recognises a typed line by its length and its 47 digits rather than by its content, so the
    // lines of the other titles are measured too.
    const auto isTypedLine = [&](const Mark& mark) {
        const Text& text = document.texts[mark.content];
        return mark.kind == Mark::kText && text.size() == typedLine.size() && DigitsOnly(text).size() == 47;
    };
    int barsSeen = 0;
    for (size_t page = 0; page < document.pages.size(); ++page) {
        const auto measured = [&](const Mark& mark) { return mark.kind == Mark::kBarcode || isTypedLine(mark); };
        if (std::ranges::none_of(document.pages[page], measured)) continue;  // what a long slip pushed overleaf
        const Sheet sheet(document, page);
        std::vector<Text> codes;
        for (const Mark& mark : document.pages[page]) {
            SCOPED_TRACE(Describe(document, mark) + " on page " + std::to_string(page + 1));
            if (isTypedLine(mark)) {
                const double height = DigitHeight(sheet, mark);
                RecordProperty(Where(mark, page) + "digits", std::to_string(height));
                EXPECT_GE(height, 3.5);  // Banco do Brasil 2.3.5, Itaú 8.4.2
                EXPECT_LE(height, 4.0);  // Caixa 4.2.10.2, the strictest
            }
            if (mark.kind != Mark::kBarcode) continue;
            ++barsSeen;
            codes.push_back(document.texts[mark.content]);
            const Bars bars(sheet, mark);
            const double left = bars.QuietZone(sheet, -1);
            const double right = bars.QuietZone(sheet, +1);
            const double centre = bars.CentreAboveFoot(sheet);
            RecordProperty(Where(mark, page) + "left", std::to_string(left));
            RecordProperty(Where(mark, page) + "right", std::to_string(right));
            RecordProperty(Where(mark, page) + "centre", std::to_string(centre));
            // The tolerance of 0.2 mm is a little over two dots at this resolution, enough for the
            // rounding of both edges.
            EXPECT_NEAR(bars.Width(), 103, 0.2);
            EXPECT_NEAR(bars.Height(), 13, 0.2);
            EXPECT_GE(left, 5);  // Banco do Brasil 2.3.3 b, Itaú 8.3.4, Caixa 4.2.10.1
            EXPECT_GE(right, 5);
            EXPECT_GE(centre, 12);
            if (thermal) {  // an 80 mm printer reaches 72 mm of its roll, 4 mm in from each edge
                EXPECT_GE(bars.Top(), 4);
                EXPECT_LE(bars.Bottom(), document.paper.height - 4);
            }
        }
#ifndef _WIN32
        const Text image = directory / u"sheet.pgm";
        WriteAllBytes(image, sheet.Pgm());
        // With every other symbology disabled, only Interleaved 2 of 5 is read. LC_ALL=C sorts by
        // bytes, which for digits is the order that std::ranges::sort gives the expected codes.
        const std::string command =
            "zbarimg --nodbus -q --raw -Sdisable -Si25.enable '" + ToUtf8(image) + "' | LC_ALL=C sort";
        FILE* pipe = popen(command.c_str(), "r");
        std::string output;
        // `c` is an int so that EOF stays distinct from a byte of 0xFF.
        for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
        pclose(pipe);
        std::ranges::sort(codes);
        std::string expected;
        for (const Text& code : codes) expected += ToUtf8(code) + "\n";
        EXPECT_EQ(output, expected) << "page " << page + 1;
#endif
    }
    // One barcode for each of the three titles. Without this count, a document with no barcodes
    // would pass every check in the loop.
    EXPECT_EQ(barsSeen, 3);
}

// However long the receipt and the form grow, the bars never come nearer the sheet's edge than the banks allow.
TEST_F(PrintRun, PushedDownTheBarsKeepTwelveMillimetresAboveTheSheetsEdge) {
    for (const TOrvoBolLayOut layout : {lPadrao, lPadraoEntrega, lPadraoEntrega2}) {
        // 297 mm is the height of the sheet, so the minimum starts at a value that any barcode on
        // the page undercuts.
        double nearest = 297;
        // Both texts grow one line at a time, 17 by 31 combinations for each layout, because the
        // worst case is the last slip that still fits before something moves to another sheet.
        for (int orientations = 0; orientations <= 16; ++orientations) {
            boleto.Banco.OrientacoesBanco() = NumberedLines(orientations);
            for (int lines = 0; lines <= 30; ++lines) {
                titulo.Mensagem = NumberedLines(lines);
                for (const report::Page& page : Prepare(layout).pages) {
                    for (const Mark& mark : page) {
                        // Measured from the middle of the bars: a mark 13 mm high at y 270 is 297
                        // - 270 - 6.5 = 20.5 mm from the edge.
                        if (mark.kind == Mark::kBarcode) nearest = std::min(nearest, 297.0 - mark.y - mark.height / 2);
                    }
                }
            }
        }
        EXPECT_GE(nearest, 12) << int{layout};
        EXPECT_LT(nearest, 14) << int{layout} << ": no slip came near the foot, so none was tried";
    }
}

TEST_F(PrintRun, TitlesShareSheetsOnlyInTheBookletAndTheReceiptOnTop) {
    // Five titles in all, so a count of 3 means that sheets are shared. Only the first title has
    // Verso set.
    for (int i = 0; i < 4; ++i) AddTitle();
    titulo.Verso = true;
    const std::pair<TOrvoBolLayOut, size_t> pages[] = {{lPadrao, 5},     {lPadraoEntrega, 5}, {lPadraoEntrega2, 5},
                                                       {lCarne, 3},      {lReciboTopo, 3},    {lFaturaDetal, 6},
                                                       {lTermica80mm, 5}};
    for (const auto& [layout, count] : pages) EXPECT_EQ(Prepare(layout).pages.size(), count) << int{layout};
}

TEST_F(PrintRun, StandardBarsHaveTheBanksSizeAndFollowTheScale) {
    // Copied, not bound to a reference: the document from Prepare() is gone at the end of this
    // statement.
    const Mark bars = Find(Prepare(lPadrao).pages[0], "imgCodigoBarra");
    EXPECT_NEAR(bars.x, 4 + 5, 0.01);
    EXPECT_NEAR(bars.width, 103, 0.01);
    EXPECT_NEAR(bars.height, 13, 0.01);

    printer.NovaEscala = 72;
    // NovaEscala has no effect until AlterarEscalaPadrao is on, so the width stays at 103.
    EXPECT_NEAR(Find(Prepare(lPadrao).pages[0], "imgCodigoBarra").width, 103, 0.01);
    printer.AlterarEscalaPadrao = true;
    // 103 x 72 / 96 = 77.25.
    EXPECT_NEAR(Find(Prepare(lPadrao).pages[0], "imgCodigoBarra").width, 77.25, 0.01);
    printer.NovaEscala = 0;
    EXPECT_EQ(ErrorOf([&] { Prepare(lPadrao); }), u"NovaEscala inválida: 0");
}

TEST_F(PrintRun, TheCutBetweenTwoShrunkenSlipsMissesTheBars) {
    AddTitle();
    printer.AlterarEscalaPadrao = true;
    // The multiplication has to come first: 2 / 3 on its own is zero in whole numbers, a scale
    // that is refused.
    printer.NovaEscala = report::ScreenPixelsPerInch() * 2 / 3;
    const report::Page page = Prepare(lReciboTopo).pages.at(0);
    // InkOf() adds the quiet zones, so a cut line that ends beside the bars but closer than 5 mm
    // fails as well.
    const Ink bars = InkOf(Find(page, "imgBarrasRecTop1"));
    for (const Mark& mark : page) EXPECT_FALSE(mark.IsRule() && bars.Touches(InkOf(mark))) << mark.y;
}

TEST_F(PrintRun, InvoiceDetailGoesOnOverleafAndTheSlipStaysAtTheFoot) {
    // Pairs of detail lines and expected pages. Two of them stand on either side of the first
    // overflow: 33 lines still fit on one page, 40 need a second.
    for (const auto& [lines, pages] : {std::pair{0, 1u}, {33, 1u}, {40, 2u}, {250, 4u}}) {
        titulo.Detalhamento = NumberedLines(lines);
        const report::Document document = Prepare(lFaturaDetal);
        ASSERT_EQ(document.pages.size(), pages) << lines;
        // Field() joins the pieces of all pages with "|". Split again, they must equal the
        // original lines, so none is lost, repeated or out of order at a page break.
        EXPECT_EQ(SplitLines(ReplaceAll(Field(document, "txtDetalhamento"), u"|", u"\n")), *titulo.Detalhamento);
        // The sum is 194.2 mm, the same on the last page however many pages come before it.
        EXPECT_NEAR(Find(document.pages.back(), "txtLinhaDigitavelDet").y, 297 - 5 - 101.6 + 3.8, 0.01);
        ExpectTidy(document);
    }
}

TEST_F(PrintRun, ThermalSlipKeepsEveryInstructionOnItsOnePage) {
    titulo.Mensagem = NumberedLines(30);
    const report::Document document = Prepare(lTermica80mm);
    EXPECT_EQ(document.pages.size(), 1u);
    // Only digits are compared, since wrapping may change spaces and Field() adds its separators.
    // Both sides must read 1234 and so on up to 282930, which also proves the order.
    EXPECT_EQ(DigitsOnly(Field(document, "lTertxtInstrucoes")), DigitsOnly(JoinLines(*titulo.Mensagem)));
}

}  // namespace
}  // namespace pelmo
