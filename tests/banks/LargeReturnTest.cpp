// A return of 100,000 titles reads as each of its lines says, however the reader is made quick: a sample of its titles
// is compared, field by field, with the columns read here one by one.

#include <fstream>
#include <string>
#include <thread>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "platform/files/Files.h"
#include "support/BankRun.h"

namespace pelmo {
namespace {

// Read expects exactly this many titles. The last detail of the CNAB 400 return gets the sequence
// number 100,001, which still fits its six columns.
constexpr int kTitles = 100'000;

/// Puts the digits of `value` in the columns `first`-`last`, zero-filled.
void Put(Text& line, int first, int last, std::int64_t value) {
    // Columns count from 1 and include both ends, while the text counts from 0: columns 71-81 are
    // 11 characters from offset 70. The value must fit its columns, or the columns after it would
    // shift.
    line.replace(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1),
                 ZeroPadInt(value, last - first + 1));
}

// Only as many columns as the text has are overwritten, with no padding. What the template holds
// after them stays, and the line keeps its length as long as the text ends within it.
void Put(Text& line, int first, TextView text) {
    line.replace(static_cast<std::size_t>(first - 1), text.size(), text);
}

/// The columns, as the bank's layout places them.
TextView Columns(TextView line, int first, int last) {
    return line.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
}

// Leading zeros are harmless, as stoll reads base 10. Blank columns make it throw instead of
// giving 0, so a template must have digits wherever a number is read back.
std::int64_t Number(TextView line, int first, int last) {
    return std::stoll(ToUtf8(Columns(line, first, last)));
}

Currency Cents(TextView line, int first, int last) {
    return Currency::FromCents(Number(line, first, last));
}

/// "ddmmyy", of this century.
TDateTime ShortDate(TextView line, int first) {
    // The first title's occurrence date is "020224", read as 20224: the remainder by 100 gives 24,
    // the middle digits month 2, and the division by 10,000 day 2, so 2 February 2024.
    const std::int64_t date = Number(line, first, first + 5);
    // Zeros mean that there is no date. The default TDateTime is then what the reader is expected
    // to give too, as for the credit date of each fifth title.
    if (date == 0) return {};
    return EncodeDate(2000 + static_cast<int>(date % 100), static_cast<int>(date / 100 % 100),
                      static_cast<int>(date / 10'000));
}

/// "ddmmyyyy".
TDateTime LongDate(TextView line, int first) {
    // The year has four digits here, so the divisors grow: "02022025" is read as 2022025, giving
    // year 2025, month 2 and day 2.
    const std::int64_t date = Number(line, first, first + 7);
    if (date == 0) return {};
    return EncodeDate(static_cast<int>(date % 10'000), static_cast<int>(date / 10'000 % 100),
                      static_cast<int>(date / 1'000'000));
}

/// No two titles alike: every field that a reader takes varies with the title's number.
Lines Cnab400(int count) {
    // The header takes index 0, so the detail made with number i is at index i, and the title that
    // the reader counts from 0 is one line further on.
    Lines lines{MakeLine(400, {{1, u"02RETORNO"}, {27, Zeros(13) + u"4567890"}, {77, u"237"}})};
    const Text detail = MakeLine(400, {{1, u"10211222333000181"}, {22, u"0090123400678901"}, {395, u"000000"}});
    const int occurrences[] = {2, 6, 9, 10, 17, 6, 3};
    for (int i = 1; i <= count; ++i) {
        Text line = detail;
        Put(line, 38, u"PEDIDO " + IntToStr(i));
        Put(line, 71, 81, i * 7LL);
        Put(line, 109, 110, occurrences[i % 7]);
        // Days stay within 1-28 and months within 1-12, so each date exists. The due date below
        // uses cycles of 27 and 11 and another year, so that the two dates cannot be taken for
        // each other.
        Put(line, 111, 116, (1 + i % 28) * 10'000 + (1 + i % 12) * 100 + 24);
        Put(line, 117, u"NF" + IntToStr(i));
        Put(line, 147, 152, (1 + i % 27) * 10'000 + (1 + i % 11) * 100 + 25);
        // Adding the first column makes the nine amounts of one title differ, so an amount taken
        // from a neighbour's columns shows. Title 1 has 31 + 153 = 184 cents in 153-165 and 31 +
        // 176 = 207 cents in 176-188.
        for (const int first : {153, 176, 189, 215, 228, 241, 254, 267, 280}) {
            Put(line, first, first + 12, i * 31LL + first);
        }
        Put(line, 166, 168, 237 - i % 3);
        Put(line, 169, 172, i % 10'000);
        // Each fifth title has no credit date. The others have a day of April 2024: title 1 gives
        // 20,000 + 424, written "020424".
        Put(line, 296, 301, i % 5 == 0 ? 0 : (1 + i % 28) * 10'000 + 424);
        // The header is record 1, so detail i is record i + 1. This replaces the zeros of the
        // template.
        Put(line, 395, 400, i + 1);
        lines.push_back(std::move(line));
    }
    lines.push_back(MakeLine(400, {{1, u"9"}}));
    return lines;
}

Lines Cnab240(int count) {
    Lines lines{MakeLine(240, {{1, u"23700000"}, {18, u"211222333000181"}, {143, u"2"}})};
    const Text t = MakeLine(240, {{1, u"2370001300001T 06"}, {38, u"009"}});
    const Text u = MakeLine(240, {{1, u"2370001300002U 06"}});
    // A title is two lines, segment T and then segment U. The test finds them by this order, so
    // nothing may be put between them.
    for (int i = 1; i <= count; ++i) {
        Text segmentT = t;
        Put(segmentT, 16, 17, i % 2 == 0 ? 6 : 2);
        // Sixteen columns are filled but the test compares only the last eleven, 46-56. The
        // largest value, 700,000, has six digits, so the columns before them hold zeros.
        Put(segmentT, 41, 56, i * 7LL);
        Put(segmentT, 59, u"NF" + IntToStr(i));
        Put(segmentT, 74, 81, (1 + i % 28) * 1'000'000 + (1 + i % 12) * 10'000 + 2025);
        Put(segmentT, 82, 96, i * 13LL);
        Put(segmentT, 106, u"PEDIDO " + IntToStr(i));
        Put(segmentT, 199, 213, i % 1'000);
        Text segmentU = u;
        // Eight amounts of 15 columns follow one another from 18 to 137, told apart by their first
        // column: title 1 has 29 + 18 = 47 cents in 18-32 and 29 + 33 = 62 cents in 33-47.
        for (int first = 18; first <= 123; first += 15) Put(segmentU, first, first + 14, i * 29LL + first);
        Put(segmentU, 138, 145, (1 + i % 27) * 1'000'000 + (1 + i % 11) * 10'000 + 2024);
        Put(segmentU, 146, 153, i % 5 == 0 ? 0 : (1 + i % 26) * 1'000'000 + 42'024);
        lines.push_back(std::move(segmentT));
        lines.push_back(std::move(segmentU));
    }
    lines.push_back(MakeLine(240, {{1, u"23799999"}}));
    return lines;
}

// GoogleTest makes a new fixture for each test, so the titles and the beneficiary that one test
// leaves in boleto do not reach the next.
struct LargeReturn : ::testing::Test, BankRun {
    LargeReturn() : BankRun(cobBradesco) {}

    void Read(const Lines& lines) {
        // The lines go in as the bytes of a file, through the same entry as a return held in
        // memory. The count is checked first, because the samples are found by their index.
        boleto.LerRetornoBytes(ToAnsi(JoinLines(lines)));
        ASSERT_EQ(boleto.ListadeBoletos.Count(), kTitles);
    }
};

TEST_F(LargeReturn, EveryCnab400TitleIsItsDetail) {
    const Lines lines = Cnab400(kTitles);
    Read(lines);
    // 997 is a prime, so the steps do not fall in with the short cycles of the generator (3, 5, 7,
    // 11, 12, 27, 28): the 101 titles sampled meet different occurrences, dates, banks and missing
    // credit dates.
    for (int i = 0; i < kTitles; i += 997) {
        const TextView line = lines[static_cast<std::size_t>(i + 1)];
        const TOrvoTitulo& titulo = Title(i);
        SCOPED_TRACE("title " + std::to_string(i));
        // The whole width is compared, trailing blanks included: the reader is expected to keep
        // them, not to trim them.
        EXPECT_EQ(titulo.SeuNumero, Columns(line, 38, 62));
        EXPECT_EQ(titulo.NossoNumero(), Columns(line, 71, 81));
        EXPECT_EQ(titulo.Carteira(), u"09");  // columns 22-24, in Bradesco's two digits
        EXPECT_EQ(titulo.OcorrenciaOriginal.CodigoBanco(), ZeroPadInt(Number(line, 109, 110), 2));
        EXPECT_EQ(titulo.DataOcorrencia, ShortDate(line, 111));
        EXPECT_EQ(titulo.NumeroDocumento, Columns(line, 117, 126));
        EXPECT_EQ(titulo.Vencimento(), ShortDate(line, 147));
        EXPECT_EQ(titulo.ValorDocumento(), Cents(line, 153, 165));
        EXPECT_EQ(titulo.Liquidacao.Banco, Number(line, 166, 168));
        EXPECT_EQ(titulo.Liquidacao.Agencia, Columns(line, 169, 172));
        EXPECT_EQ(titulo.ValorDespesaCobranca, Cents(line, 176, 188));
        EXPECT_EQ(titulo.ValorOutrasDespesas, Cents(line, 189, 201));
        EXPECT_EQ(titulo.ValorIOF, Cents(line, 215, 227));
        EXPECT_EQ(titulo.ValorAbatimento, Cents(line, 228, 240));
        EXPECT_EQ(titulo.ValorDesconto, Cents(line, 241, 253));
        EXPECT_EQ(titulo.ValorRecebido, Cents(line, 254, 266));
        // The amount paid and the amount received are both expected from columns 254-266; the
        // layout used here has no separate column for either.
        EXPECT_EQ(titulo.ValorPago, Cents(line, 254, 266));
        EXPECT_EQ(titulo.ValorMoraJuros, Cents(line, 267, 279));
        EXPECT_EQ(titulo.ValorOutrosCreditos, Cents(line, 280, 292));
        EXPECT_EQ(titulo.DataCredito, ShortDate(line, 296));
        EXPECT_EQ(titulo.MotivoRejeicaoComando, Lines{u"00"});  // columns 319-328 are blank
    }
}

TEST_F(LargeReturn, EveryCnab240TitleIsItsSegments) {
    const Lines lines = Cnab240(kTitles);
    Read(lines);
    for (int i = 0; i < kTitles; i += 991) {
        const TextView t = lines[static_cast<std::size_t>(2 * i + 1)];
        const TextView u = lines[static_cast<std::size_t>(2 * i + 2)];
        const TOrvoTitulo& titulo = Title(i);
        SCOPED_TRACE("title " + std::to_string(i));
        EXPECT_EQ(titulo.OcorrenciaOriginal.CodigoBanco(), ZeroPadInt(Number(t, 16, 17), 2));
        EXPECT_EQ(titulo.NossoNumero(), Columns(t, 46, 56));
        EXPECT_EQ(titulo.NumeroDocumento, Columns(t, 59, 73));
        EXPECT_EQ(titulo.Vencimento(), LongDate(t, 74));
        EXPECT_EQ(titulo.ValorDocumento(), Cents(t, 82, 96));
        EXPECT_EQ(titulo.SeuNumero, Columns(t, 106, 130));
        EXPECT_EQ(titulo.ValorDespesaCobranca, Cents(t, 199, 213));
        EXPECT_EQ(titulo.ValorMoraJuros, Cents(u, 18, 32));
        EXPECT_EQ(titulo.ValorDesconto, Cents(u, 33, 47));
        EXPECT_EQ(titulo.ValorAbatimento, Cents(u, 48, 62));
        EXPECT_EQ(titulo.ValorIOF, Cents(u, 63, 77));
        EXPECT_EQ(titulo.ValorRecebido, Cents(u, 78, 92));
        EXPECT_EQ(titulo.ValorOutrasDespesas, Cents(u, 108, 122));
        EXPECT_EQ(titulo.ValorOutrosCreditos, Cents(u, 123, 137));
        EXPECT_EQ(titulo.DataOcorrencia, LongDate(u, 138));
        EXPECT_EQ(titulo.DataCredito, LongDate(u, 146));
    }
}

/// What a reading gave: every title's fields that its lines carry, or the refusal.
Lines Outcome(TOrvoBoleto& boleto, const std::function<void()>& read) {
    // ErrorOf gives a fixed text when nothing was thrown. A refusal becomes a list of one line,
    // its message, so two readings can be compared whether they succeeded or not.
    const Text error = ErrorOf(read);
    if (error != u"(no error)") return {error};
    Lines titles;
    for (const TOrvoTitulo& t : boleto.ListadeBoletos) {
        titles.push_back(t.SeuNumero + u"|" + t.NossoNumero() + u"|" + t.NumeroDocumento + u"|" +
                         IntToStr(t.ValorDocumento().Cents()) + u"|" + IntToStr(t.ValorRecebido.Cents()) + u"|" +
                         IntToStr(t.ValorMoraJuros.Cents()) + u"|" + DateToStr(t.DataCredito) + u"|" +
                         DateToStr(t.Vencimento()) + u"|" + t.Liquidacao.Agencia);
    }
    return titles;
}

// A named file is read a block at a time, and its lines cross the blocks at every column: it must read as its bytes
// do, with each line break, and be refused with the same words wherever its damage lies.
TEST_F(LargeReturn, AFileReadInBlocksReadsAsItsBytes) {
    const TempDirectory directory;
    const Text path = directory / u"retorno.ret";
    const auto joined = [](const Lines& lines, std::string_view lineBreak) {
        std::string bytes;
        for (const Text& line : lines) bytes.append(ToAnsi(line)).append(lineBreak);
        return bytes;
    };
    // The lines are taken by value, so `whole` stays intact for the next case. Index 0 is the
    // header, 20,000 the last title and 20,001 the trailer.
    const auto damaged = [](Lines lines, std::size_t at, TextView line) {
        lines[at] = line;
        return lines;
    };
    const Lines whole = Cnab400(20'000);
    Lines cut = whole;
    // The header and 14,999 titles remain. The trailer is gone, and that is what must make the
    // reading fail.
    cut.resize(15'000);
    // With CR LF a line takes 402 bytes, so 20,002 lines less the last two bytes end right after
    // the trailer. Offset 253 in the damaged amount is column 254, where the amount received
    // begins.
    const struct {
        const char* name;
        std::string bytes;
        std::size_t titles;  // or 1 for the refusal
    } files[] = {
        {"CR LF", joined(whole, "\r\n"), 20'000},
        {"LF", joined(whole, "\n"), 20'000},
        {"CR CR LF", joined(whole, "\r\r\n"), 20'000},
        {"no break after the trailer", joined(whole, "\r\n").substr(0, whole.size() * 402 - 2), 20'000},
        {"cut short", joined(cut, "\r\n"), 1},
        {"an empty line near the end", joined(damaged(whole, 19'990, u""), "\r\n"), 1},
        {"letters in the last amount",
         joined(damaged(whole, 20'000, Text(whole[20'000]).replace(253, 3, u"1X2")), "\n"), 1},
        {"a short line in the middle", joined(damaged(whole, 10'000, u"1021122"), "\r\n"), 1},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        WriteAllBytes(path, file.bytes);
        const Lines fromBytes = Outcome(boleto, [&] { boleto.LerRetornoBytes(file.bytes); });
        // Without this count, the comparison below would also pass if both readings refused a good
        // file with the same words.
        EXPECT_EQ(fromBytes.size(), file.titles);
        EXPECT_EQ(Outcome(boleto, [&] { boleto.LerRetornoArquivo(path); }), fromBytes);
    }
}

/// The bytes of a file that someone writes to while it is read: a block that cannot be read whole, or the file's time
/// of last write once all was read, tells.
class ChangedFile final : public ByteWindow {
public:
    // A negative count lets each block be read, which leaves CheckUnchanged to tell of the change.
    // The bytes are only viewed, so they must outlive this object.
    ChangedFile(std::string_view bytes, int blocksBeforeFailure)
        : bytes_(bytes), blocksBeforeFailure_(blocksBeforeFailure) {}
    std::uint64_t Size() const override { return bytes_.size(); }
    std::string_view At(std::uint64_t offset, std::size_t count) override {
        // Only requests beyond offset 40,000 are counted, so fewer than a hundred lines lie wholly
        // before the failure can come. With 0 the first such request throws; with 9,000 that many
        // succeed first, if the reader makes so many.
        if (offset > 40'000 && blocksBeforeFailure_ >= 0 && blocksBeforeFailure_-- == 0) {
            throw EFileChanged(u"Arquivo de retorno x.ret encolheu");
        }
        return bytes_.substr(static_cast<std::size_t>(offset), count);
    }
    void CheckUnchanged() const override { throw EFileChanged(u"Arquivo de retorno x.ret mudou"); }

private:
    std::string_view bytes_;
    int blocksBeforeFailure_;
};

// Titles that may be of two files are none, wherever the change is seen: the list is emptied and the beneficiary that
// the file gave is undone.
TEST_F(LargeReturn, AFileThatChangedWhileItWasReadLeavesNoTitle) {
    boleto.LeCedenteRetorno = true;
    const std::string bytes = ToAnsi(JoinLines(Cnab400(1'000)));
    // Kept before the loop overwrites it: the last reading must bring this agency back from the
    // file.
    const Text agencia = boleto.Cedente.Agencia();
    for (const int blocks : {-1, 0, 9'000}) {
        SCOPED_TRACE(blocks);
        // The file carries the fixture's own agency, so another one is set before each reading.
        // Otherwise an agency taken from the file and one put back would look the same.
        boleto.Cedente.SetAgencia(u"9999");
        // The count is used up by a reading, so each turn needs a new object.
        ChangedFile file(bytes, blocks);
        // Only the start that both messages share is compared, since the change may be told by a
        // block or by the final check.
        EXPECT_TRUE(
            Contains(ErrorOf([&] { boleto.Banco.LerRetorno400(FileLines(file)); }), u"Arquivo de retorno x.ret"));
        EXPECT_TRUE(boleto.ListadeBoletos.IsEmpty());
        EXPECT_EQ(boleto.Cedente.Agencia(), u"9999");
    }
    boleto.Banco.LerRetorno400(FileLines(bytes));  // the same bytes, unchanged, give their titles and beneficiary
    EXPECT_EQ(boleto.ListadeBoletos.Count(), 1'000);
    EXPECT_EQ(boleto.Cedente.Agencia(), agencia);
}

#ifndef _WIN32
// A pipe tells no size, and can be read only once: it is read as it comes.
TEST_F(LargeReturn, APipeIsReadWhole) {
    const TempDirectory directory;
    const Text path = directory / u"retorno.ret";
    ASSERT_EQ(::mkfifo(ToUtf8(path).c_str(), 0600), 0);
    const std::string bytes = ToAnsi(JoinLines(Cnab400(50)));
    // Opening a pipe waits until its other end is opened too, so the writer needs a thread of its
    // own: in a single thread, the first open would never return.
    std::thread writer([&] { std::ofstream(ToUtf8(path), std::ios::binary) << bytes; });
    boleto.LerRetornoArquivo(path);
    writer.join();
    EXPECT_EQ(boleto.ListadeBoletos.Count(), 50);
    // Index 49 is the title made with number 50. Its document number fills ten columns, blanks
    // included.
    EXPECT_EQ(Title(49).NumeroDocumento, u"NF50      ");
}
#endif

}  // namespace
}  // namespace pelmo
