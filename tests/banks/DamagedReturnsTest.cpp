// A damaged return is refused whole, in every layout's reader; a CNAB 240 one that only lost its trailing blanks is
// read as before.

#include <functional>

#include "support/Returns.h"

namespace pelmo {
namespace {

struct Case {
    const Sample* sample;
    TOrvoLayoutRemessa layout;
};

std::vector<Case> EveryReader(std::initializer_list<TOrvoLayoutRemessa> layouts = {c400, c240}) {
    std::vector<Case> cases;
    for (const Sample& sample : Samples()) {
        for (const auto layout : layouts) {
            if (ReadsReturn(sample, layout)) cases.push_back({&sample, layout});
        }
    }
    return cases;
}

std::string NameOf(const ::testing::TestParamInfo<Case>& info) {
    return std::string(info.param.sample->Name) + (info.param.layout == c400 ? "_400" : "_240");
}

/// What a host takes from a title read from a return.
auto Read(const TOrvoTitulo& t) {
    return std::tuple(t.NossoNumero(), t.NumeroDocumento, t.SeuNumero, t.OcorrenciaOriginal.Tipo, t.Vencimento(),
                      t.DataOcorrencia, t.DataCredito, t.ValorDocumento(), t.ValorRecebido, t.ValorPago,
                      t.ValorDespesaCobranca, t.ValorOutrasDespesas, t.ValorMoraJuros, t.ValorDesconto,
                      t.ValorAbatimento, t.ValorIOF, t.ValorOutrosCreditos, t.MotivoRejeicaoComando,
                      t.DescricaoMotivoRejeicaoComando);
}

auto Beneficiary(const TOrvoCedente& c) {
    return std::tuple(c.Nome, c.TipoInscricao, c.CNPJCPF(), c.Agencia(), c.AgenciaDigito, c.Conta(), c.ContaDigito,
                      c.CodigoCedente, c.Convenio);
}

Text Cut(const Text& line, int length) {
    return line.substr(0, static_cast<std::size_t>(length));
}

class EveryReturnReader : public ::testing::TestWithParam<Case>, public BankRun {
protected:
    EveryReturnReader()
        : BankRun(GetParam().sample->Tipo), layout(GetParam().layout), good(GoodReturn(*this, layout)) {}

    /// The line of the payment whose amounts are cut: the detail, or segment U.
    std::size_t Payment() const {
        if (layout == c400) return 1;
        return sample.Tipo == cobBancoDoBrasilSICOOB ? 2 : 3;
    }

    /// The columns of the payment's amount received: the detail's, or segment U's amount paid.
    std::pair<int, int> AmountReceived() const {
        if (layout == c400) return sample.Tipo == cobBRB ? std::pair(258, 270) : std::pair(254, 266);
        return sample.Tipo == cobBancoDoBrasilSICOOB ? std::pair(63, 77) : std::pair(78, 92);
    }

    /// The columns of a date on the payment's line: the due date of a CNAB 400 detail, the event's of segment U.
    std::pair<int, int> ADate() const {
        if (layout == c240) return {138, 145};
        return sample.Tipo == cobBRB ? std::pair(149, 156) : std::pair(147, 152);
    }

    /// Where segment T's first reason code is.
    int FirstReason() const {
        if (sample.Tipo == cobSantander) return 209;
        return sample.Tipo == cobBancoDoBrasilSICOOB ? 215 : 214;
    }

    /// Reads the file, and expects it refused as damaged with nothing read from it.
    void ExpectRefused(const Lines& file, TextView message) {
        AddTitle();  // of an earlier run, which must not survive either
        const auto before = Beneficiary(cedente);
        EXPECT_EQ(ErrorOf([&] { LerRetorno(file); }), message);
        EXPECT_EQ(boleto.ListadeBoletos.Count(), 0);
        EXPECT_EQ(Beneficiary(cedente), before);
    }

    const TOrvoLayoutRemessa layout;
    const Lines good;
};

TEST_P(EveryReturnReader, ReadsItsGoodReturn) {
    LerRetorno(good);
    ASSERT_EQ(boleto.ListadeBoletos.Count(), 1);
    EXPECT_EQ(Title(0).ValorDocumento(), 1234.56_brl);
    // A return names no guarantor, messages or invoices, and its titles keep no room for them.
    const TOrvoTitulo& titulo = Title(0);
    EXPECT_FALSE(titulo.Sacado.SacadoAvalista.Held() || titulo.Mensagem.Held() || titulo.Informativo.Held() ||
                 titulo.Detalhamento.Held() || titulo.ListaDadosNFe.Held());
}

// The cut names the first field that it reaches: here the amount received, which ends after the cut.
TEST_P(EveryReturnReader, RefusesAPaymentCutThroughItsAmountReceived) {
    Lines file = good;
    const auto [first, last] = AmountReceived();
    const int end = first + 5;
    file[Payment()] = Cut(file[Payment()], end);
    ExpectRefused(file, u"Arquivo de retorno danificado: a linha " + IntToStr(static_cast<int>(Payment()) + 1) +
                            u" termina na coluna " + IntToStr(end) + u", dentro do campo das colunas " +
                            IntToStr(first) + u"-" + IntToStr(last));
}

// A letter or a NUL keeps the line's length: read as a number, the amount would be 0, or a part of itself.
TEST_P(EveryReturnReader, RefusesAnAmountThatHoldsAnythingButDigits) {
    const auto [first, last] = AmountReceived();
    const Text line = IntToStr(static_cast<int>(Payment()) + 1);
    const Text columns = IntToStr(first) + u"-" + IntToStr(last);
    for (const Text& damage : {Text(u"X"), Text(1, u'\0'), Text(u"-"), Text(u" ")}) {
        Lines file = good;
        file[Payment()].replace(static_cast<std::size_t>(last - 3), 1, damage);
        ExpectRefused(file,
                      u"Arquivo de retorno danificado: a linha " + line + u" não tem um valor nas colunas " + columns);
    }
}

// Blanks in front of the digits only align them; blanks alone are no amount, as zeros are.
TEST_P(EveryReturnReader, ReadsAnAmountWithBlanksInFrontOrOfBlanksAlone) {
    const auto [first, last] = AmountReceived();
    const auto width = static_cast<std::size_t>(last - first + 1);
    const auto readWith = [&](const Text& amount) {
        Lines file = good;
        file[Payment()].replace(static_cast<std::size_t>(first - 1), width, amount);
        LerRetorno(file);
        EXPECT_EQ(boleto.ListadeBoletos.Count(), 1) << ToUtf8(amount);
        return Read(Title(0));
    };
    const Text digits = good[Payment()].substr(static_cast<std::size_t>(first - 1), width);
    ASSERT_EQ(digits.find_first_not_of(u'0'), width - 6);  // R$ 1.230,00, which has room for six blanks in front
    LerRetorno(good);
    EXPECT_EQ(readWith(Text(6, u' ') + digits.substr(6)), Read(Title(0)));
    EXPECT_EQ(readWith(Text(width, u' ')), readWith(Text(width, u'0')));
}

// A date of digits that is no day is damage; zeros and blanks are no date.
TEST_P(EveryReturnReader, RefusesADateThatIsNoDay) {
    const auto [first, last] = ADate();
    const bool longYear = last - first == 7;
    const Text line = IntToStr(static_cast<int>(Payment()) + 1);
    for (const TextView day : {u"3204", u"0013", u"2902", u"0004", u"1A04", u"15 4"}) {
        Lines file = good;
        file[Payment()].replace(static_cast<std::size_t>(first - 1), 4, day);
        file[Payment()].replace(static_cast<std::size_t>(first + 3), longYear ? 4 : 2, longYear ? u"2023" : u"23");
        ExpectRefused(file, u"Arquivo de retorno danificado: a linha " + line + u" não tem uma data nas colunas " +
                                IntToStr(first) + u"-" + IntToStr(last));
    }
    for (const char16_t none : {u'0', u' '}) {
        Lines file = good;
        file[Payment()].replace(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1),
                                Text(static_cast<std::size_t>(last - first + 1), none));
        LerRetorno(file);
        EXPECT_EQ(boleto.ListadeBoletos.Count(), 1);
    }
}

// An empty line in place of a detail would drop its title; in place of segment U, what was paid on it.
TEST_P(EveryReturnReader, RefusesAnEmptyLineBeforeTheTrailer) {
    for (const Text& empty : {Text(), Text(layout == c400 ? 400 : 240, u' ')}) {
        Lines file = good;
        file[Payment()] = empty;
        ExpectRefused(file, u"Arquivo de retorno danificado: a linha " + IntToStr(static_cast<int>(Payment()) + 1) +
                                u" está vazia");
    }
    // After the trailer, blank lines are only the end of the file.
    Lines file = good;
    file.insert(file.end(), {Text(), Text(10, u' '), Text()});
    LerRetorno(file);
    EXPECT_EQ(boleto.ListadeBoletos.Count(), 1);
}

// A file sent twice through a text-mode transfer ends its lines in CR CR LF: one line break, as the others.
TEST_P(EveryReturnReader, ReadsTheSameWhateverItsLineBreaks) {
    boleto.LeCedenteRetorno = true;
    LerRetorno(good);
    ASSERT_EQ(boleto.ListadeBoletos.Count(), 1);
    const auto whole = std::tuple(Read(Title(0)), Beneficiary(cedente), boleto.DataArquivo, boleto.NumeroArquivo);
    for (const char* lineBreak : {"\r\r\n", "\n", "\r"}) {
        std::string bytes;
        for (const Text& line : good) bytes += ToAnsi(line) + lineBreak;
        boleto.LerRetornoBytes(bytes);
        ASSERT_EQ(boleto.ListadeBoletos.Count(), 1) << lineBreak;
        EXPECT_EQ(std::tuple(Read(Title(0)), Beneficiary(cedente), boleto.DataArquivo, boleto.NumeroArquivo), whole);
    }
    // Each CR CR LF is one break: an empty line after the trailer is still the end of the file, one before it damage.
    std::string bytes;
    for (const Text& line : good) bytes += ToAnsi(line) + "\r\r\n\r\r\n";
    EXPECT_EQ(ErrorOf([&] { boleto.LerRetornoBytes(bytes); }), u"Arquivo de retorno danificado: a linha 2 está vazia");
}

// A header alone is a file cut short after its first line: its payments are missing.
TEST_P(EveryReturnReader, RefusesAHeaderAlone) {
    ExpectRefused({good.front()}, u"Arquivo de retorno incompleto: termina sem o registro trailer");
    ExpectRefused({good.front(), Text()}, u"Arquivo de retorno incompleto: termina sem o registro trailer");
}

TEST_P(EveryReturnReader, PutsBackTheBeneficiaryThatItTookFromADamagedFile) {
    boleto.LeCedenteRetorno = true;
    Lines file = good;
    file[Payment()] = Cut(file[Payment()], 100);
    AddTitle();
    const auto before = Beneficiary(cedente);
    EXPECT_TRUE(Contains(ErrorOf([&] { LerRetorno(file); }), u"Arquivo de retorno danificado: a linha " +
                                                                 IntToStr(static_cast<int>(Payment()) + 1) +
                                                                 u" termina na coluna 100, "));
    EXPECT_EQ(boleto.ListadeBoletos.Count(), 0);
    EXPECT_EQ(Beneficiary(cedente), before);
}

// A day without movement has no detail, and in CNAB 240 perhaps no batch either.
// A beneficiary registered since July 2026 may have a CNPJ of letters and digits, which its bank's files carry in the
// same columns: they are read, compared and adopted with their letters, and are the only columns where letters are
// no damage. Another CNPJ of letters is another beneficiary's.
TEST_P(EveryReturnReader, ReadsAndComparesABeneficiarysCNPJOfLetters) {
    const auto withCnpj = [&](TextView cnpj) {
        Lines file = good;
        for (Text& line : file) line = ReplaceAll(line, u"11222333000181", cnpj);
        return file;
    };
    LerRetorno(good);
    ASSERT_EQ(boleto.ListadeBoletos.Count(), 1);
    const auto numeric = Read(Title(0));

    cedente.SetCNPJCPF(u"12.ABC.345/01DE-35");
    LerRetorno(withCnpj(u"12ABC34501DE35"));
    ASSERT_EQ(boleto.ListadeBoletos.Count(), 1);
    EXPECT_EQ(Read(Title(0)), numeric);

    // Another's CNPJ of letters is refused wherever another's numeric CNPJ is, and with the same words.
    const Text otherLetters = ErrorOf([&] { LerRetorno(withCnpj(u"12ABC34501DF16")); });
    cedente.SetCNPJCPF(u"11.222.333/0001-81");
    const Text otherNumeric = ErrorOf([&] { LerRetorno(withCnpj(u"11444777000161")); });
    EXPECT_EQ(ReplaceAll(otherLetters, u"12ABC34501DF16", u"11444777000161"), otherNumeric);

    boleto.LeCedenteRetorno = true;
    cedente.SetCNPJCPF(u"11.222.333/0001-81");
    LerRetorno(withCnpj(u"12ABC34501DE35"));
    ASSERT_EQ(boleto.ListadeBoletos.Count(), 1);
    const Text adopted = cedente.CNPJCPF();
    EXPECT_TRUE(adopted == u"12.ABC.345/01DE-35" || adopted == u"11.222.333/0001-81") << ToUtf8(adopted);
}

TEST_P(EveryReturnReader, ReadsAFileOfOnlyAHeaderAndATrailer) {
    AddTitle();
    // The trailer counts what is left: its sequence number is the second, or it counts two records and no batch.
    Text trailer = good.back();
    trailer.replace(layout == c400 ? 394 : 17, layout == c400 ? 6 : 12, layout == c400 ? u"000002" : u"000000000002");
    LerRetorno({good.front(), trailer});
    EXPECT_EQ(boleto.ListadeBoletos.Count(), 0);
}

// Each record of the good file removed, doubled or retyped to a type that no layout has: a title lost, counted twice or
// paid with another's money. The file is refused whole, and a record between the first and the last is named by its
// line: in CNAB 400 the line whose sequence number is out of step, or whose type is unknown.
TEST_P(EveryReturnReader, RefusesAFileThatLostGainedOrRetypedARecord) {
    const auto refused = [&](const Lines& file, const std::string& what) {
        AddTitle();  // of an earlier run, which must not survive either
        const auto before = Beneficiary(cedente);
        const Text error = ErrorOf([&] { LerRetorno(file); });
        EXPECT_NE(error, u"(no error)") << what;
        EXPECT_EQ(boleto.ListadeBoletos.Count(), 0) << what;
        EXPECT_EQ(Beneficiary(cedente), before) << what;
        return error;
    };
    const std::size_t last = good.size() - 1;
    for (std::size_t i = 0; i < good.size(); ++i) {
        const std::string record = "record " + std::to_string(i + 1);
        Lines lost = good;
        lost.erase(lost.begin() + static_cast<std::ptrdiff_t>(i));
        Lines twice = good;
        twice.insert(twice.begin() + static_cast<std::ptrdiff_t>(i), good[i]);
        Lines retyped = good;
        retyped[i][layout == c400 ? 0 : 7] = u'8';

        const Text lostError = refused(lost, record + " lost");
        const Text twiceError = refused(twice, record + " twice");
        const Text retypedError = refused(retyped, record + " retyped");
        if (i == 0 || i == last) continue;
        const auto line = [](std::size_t index) { return u"Linha " + IntToStr(static_cast<int>(index) + 1); };
        if (layout == c400) {
            EXPECT_TRUE(lostError.starts_with(line(i) + u", colunas 395-400: ")) << ToUtf8(lostError);
            EXPECT_TRUE(twiceError.starts_with(line(i + 1) + u", colunas 395-400: ")) << ToUtf8(twiceError);
            EXPECT_EQ(retypedError.substr(0, retypedError.find(u", que")),
                      line(i) + u", coluna 1: registro do tipo \"8\"");
        } else {
            for (const Text& error : {lostError, twiceError, retypedError}) {
                EXPECT_TRUE(error.starts_with(u"Linha ")) << record << ": " << ToUtf8(error);
            }
            EXPECT_EQ(retypedError.substr(0, retypedError.find(u", que")),
                      line(i) + u", coluna 8: registro do tipo \"8\"");
        }
        if (layout == c240 && good[i][7] == u'3') {  // a segment of another letter
            Lines lettered = good;
            lettered[i][13] = u'X';
            EXPECT_TRUE(refused(lettered, record + " lettered").starts_with(line(i) + u", coluna 14: segmento \"X\""));
        }
    }
}

// The beneficiary that a reading takes from the file is the file's: a second reading of it, taking it again or checking
// the file against it, gives the same titles and leaves it as it was.
TEST_P(EveryReturnReader, ReadsAFileAgainAsItReadItFirst) {
    for (const bool again : {true, false}) {
        BankRun fresh(GetParam().sample->Tipo);
        // Another beneficiary's data, which the file replaces.
        fresh.cedente.SetCNPJCPF(u"11.444.777/0001-61");
        fresh.cedente.SetAgencia(u"98");
        fresh.cedente.AgenciaDigito = u"5";
        fresh.cedente.SetConta(u"54321");
        fresh.cedente.ContaDigito = u"4";
        fresh.cedente.CodigoCedente = u"7654321";
        fresh.boleto.LeCedenteRetorno = true;
        fresh.LerRetorno(good);
        ASSERT_EQ(fresh.boleto.ListadeBoletos.Count(), 1);
        const auto first = std::tuple(Read(fresh.Title(0)), Beneficiary(fresh.cedente));
        fresh.boleto.LeCedenteRetorno = again;
        EXPECT_EQ(ErrorOf([&] { fresh.LerRetorno(good); }), u"(no error)") << "LeCedenteRetorno " << again;
        ASSERT_EQ(fresh.boleto.ListadeBoletos.Count(), 1);
        EXPECT_EQ(std::tuple(Read(fresh.Title(0)), Beneficiary(fresh.cedente)), first) << "LeCedenteRetorno " << again;
    }
}

class EveryCnab400Reader : public EveryReturnReader {};
class EveryCnab240Reader : public EveryReturnReader {};

// CNAB 240 lines may lose their trailing blanks, but a CNAB 400 record always ends with its sequence number.
TEST_P(EveryCnab400Reader, RefusesADetailOfOneColumnLess) {
    Lines file = good;
    file[1] = Cut(file[1], 399);
    ExpectRefused(
        file, u"Arquivo de retorno danificado: a linha 2 termina na coluna 399, dentro do campo das colunas 395-400");
}

// A CNAB 400 header whose sequence number and trailing blanks were lost is still the header that it was.
TEST_P(EveryCnab400Reader, ReadsTheSameWhenItsFirstLineLosesItsEnd) {
    boleto.LeCedenteRetorno = true;
    LerRetorno(good);
    ASSERT_EQ(boleto.ListadeBoletos.Count(), 1);
    const auto whole = std::tuple(Read(Title(0)), Beneficiary(cedente), boleto.DataArquivo, boleto.NumeroArquivo);

    Lines file = good;
    file[0] = TrimRight(Cut(file[0], 394));
    ASSERT_LT(file[0].size(), 200u);
    LerRetorno(file);
    ASSERT_EQ(boleto.ListadeBoletos.Count(), 1);
    EXPECT_EQ(std::tuple(Read(Title(0)), Beneficiary(cedente), boleto.DataArquivo, boleto.NumeroArquivo), whole);
}

TEST_P(EveryCnab240Reader, ReadsTheSameWhenItsLinesLoseTheirTrailingBlanks) {
    boleto.LeCedenteRetorno = true;
    LerRetorno(good);
    ASSERT_EQ(boleto.ListadeBoletos.Count(), 1);
    const auto whole = std::tuple(Read(Title(0)), Beneficiary(cedente), boleto.DataArquivo, boleto.NumeroArquivo,
                                  boleto.DataCreditoLanc);

    // The first line too: it is recognised by what it holds, not by its length.
    Lines file = good;
    for (Text& line : file) line = TrimRight(line);
    ASSERT_LT(file[0].size(), 200u);
    ASSERT_LT(file[Payment()].size(), 160u);
    LerRetorno(file);
    ASSERT_EQ(boleto.ListadeBoletos.Count(), 1);
    EXPECT_EQ(std::tuple(Read(Title(0)), Beneficiary(cedente), boleto.DataArquivo, boleto.NumeroArquivo,
                         boleto.DataCreditoLanc),
              whole);
}

// Banks leave the dates that a title lacks blank, such as the credit date of an entry: a segment U that ends before
// them, having lost its blanks, reads as the whole one, with no date.
TEST_P(EveryCnab240Reader, ReadsNoDateWhereASegmentLostItsBlankDates) {
    constexpr std::size_t kCreditDate = 146 - 1;  // and all that follows it
    Lines file = good;
    Text& u = file[Payment()];
    u.replace(kCreditDate, u.size() - kCreditDate, u.size() - kCreditDate, u' ');
    LerRetorno(file);
    ASSERT_EQ(boleto.ListadeBoletos.Count(), 1);
    const auto whole = Read(Title(0));

    u = TrimRight(u);
    ASSERT_LE(u.size(), kCreditDate);
    LerRetorno(file);
    ASSERT_EQ(boleto.ListadeBoletos.Count(), 1);
    EXPECT_EQ(Read(Title(0)), whole);
}

// A file that ends on a batch's trailer lost its own trailer, and with it any batch that came after.
TEST_P(EveryCnab240Reader, RefusesAFileCutAfterABatchTrailer) {
    Lines file = good;
    file.pop_back();
    ExpectRefused(file, u"Arquivo de retorno incompleto: termina sem o registro trailer");
}

// A reason code that the end cuts inside was cut; one wholly past it is one that lost its blanks.
TEST_P(EveryCnab240Reader, RefusesAReasonCodeCutInside) {
    const int reason = FirstReason();
    Lines file = good;
    Text& t = file[Payment() - 1];
    t.replace(static_cast<std::size_t>(reason - 1), 4, u"0102");
    t = Cut(t, reason + 1);
    LerRetorno(file);  // the second code wholly past the end
    ASSERT_EQ(boleto.ListadeBoletos.Count(), 1);

    t = Cut(t, reason);
    ExpectRefused(file, u"Arquivo de retorno danificado: a linha " + IntToStr(static_cast<int>(Payment())) +
                            u" termina na coluna " + IntToStr(reason) + u", dentro do campo das colunas " +
                            IntToStr(reason) + u"-" + IntToStr(reason + 1));
}

// A segment cut before its letter in column 14, or before the title's kind in column 58 that comes ahead of its
// amounts, is as damaged as one cut through an amount: skipping it, or failing on the blank kind, would answer with a
// payment of nothing, or with a title half read.
TEST_P(EveryCnab240Reader, RefusesASegmentCutBeforeItsLetterOrItsKind) {
    const struct {
        std::size_t Line;
        int End;
    } cuts[] = {{Payment(), 10}, {Payment() - 1, 10}, {Payment() - 1, 57}};
    for (const auto& cut : cuts) {
        Lines file = good;
        file[cut.Line] = Cut(file[cut.Line], cut.End);
        AddTitle();
        const auto before = Beneficiary(cedente);
        EXPECT_TRUE(Contains(ErrorOf([&] { LerRetorno(file); }),
                             u"Arquivo de retorno danificado: a linha " + IntToStr(static_cast<int>(cut.Line) + 1) +
                                 u" termina na coluna " + IntToStr(cut.End) + u", "))
            << "line " << cut.Line + 1 << " cut at " << cut.End;
        EXPECT_EQ(boleto.ListadeBoletos.Count(), 0) << "line " << cut.Line + 1 << " cut at " << cut.End;
        EXPECT_EQ(Beneficiary(cedente), before);
    }
}

// What a detail's or a segment's columns raise names its line, in the usual readers and in a bank's own, and takes the
// title that the line was read into out of the list.
TEST(ReturnErrors, NameTheLine) {
    const auto damaged = [](TextView what) { return u"Arquivo de retorno danificado: a linha " + Text(what); };
    const struct {
        TOrvoTipoCobranca Tipo;
        TOrvoLayoutRemessa Layout;
        std::size_t Line;
        Field Change;
        Text Error;
    } cases[] = {
        {cobBradesco, c400, 1, {319, u"A1"}, damaged(u"2 não tem um código nas colunas 319-320")},
        {cobHSBC, c400, 1, {109, u"0A"}, damaged(u"2 não tem um código nas colunas 109-110")},
        {cobBancoDaAmazonia, c400, 1, {81, u"AB"}, damaged(u"2 não tem um código nas colunas 81-82")},
        {cobBancoDoNordeste, c400, 0, {95, u"00AB27"}, damaged(u"1 não tem uma data nas colunas 95-100")},
        // A registered title's number has nine digits, in fifteen columns.
        {cobSicred, c400, 1, {48, u"123456789012345"}, u"Linha 2: Tamanho Máximo do Nosso Número é: 9"},
        {cobBradesco, c240, 2, {58, u"X"}, damaged(u"3 não tem um código nas colunas 58-58")},
    };
    for (const auto& c : cases) {
        BankRun run(c.Tipo);
        Lines file = GoodReturn(run, c.Layout);
        file[c.Line].replace(static_cast<std::size_t>(c.Change.Column - 1), c.Change.Value.size(), c.Change.Value);
        EXPECT_EQ(ErrorOf([&] { run.LerRetorno(file); }), c.Error) << run.sample.Name;
        EXPECT_EQ(run.boleto.ListadeBoletos.Count(), 0) << "a title half read, of " << run.sample.Name;
    }
}

/// Reads a good return of the layout with its lines changed, and gives the refusal or "(no error)"; a refusal leaves no
/// title and the beneficiary as it was, whatever `LeCedenteRetorno` says.
Text ReadChanged(TOrvoTipoCobranca tipo, TOrvoLayoutRemessa layout, const std::function<void(Lines&)>& change,
                 bool leCedente = false) {
    BankRun run(tipo);
    run.boleto.LeCedenteRetorno = leCedente;
    Lines file = GoodReturn(run, layout);
    change(file);
    run.cedente.Nome = u"O BENEFICIÁRIO";
    const Text error = ErrorOf([&] { run.LerRetorno(file); });
    if (error != u"(no error)") {
        EXPECT_EQ(run.boleto.ListadeBoletos.Count(), 0) << ToUtf8(error);
        EXPECT_EQ(run.cedente.Nome, u"O BENEFICIÁRIO") << ToUtf8(error);
    }
    return error;
}

void Put(Text& line, int first, TextView value) {
    line.replace(static_cast<std::size_t>(first - 1), value.size(), value);
}

// CNAB 400: every record ends with its sequence number, 000001 on the header; a file of zeros there is not checked.
TEST(ReturnRecords, Cnab400SequenceNumbersTypesAndService) {
    const auto read = [](const std::function<void(Lines&)>& change) { return ReadChanged(cobBradesco, c400, change); };
    EXPECT_EQ(read([](Lines& f) { f.erase(f.begin() + 1); }),
              u"Linha 2, colunas 395-400: número sequencial \"000003\" em lugar de \"000002\"");
    EXPECT_EQ(read([](Lines& f) { f.insert(f.begin() + 1, f[1]); }),
              u"Linha 3, colunas 395-400: número sequencial \"000002\" em lugar de \"000003\"");
    EXPECT_EQ(read([](Lines& f) { Put(f[1], 395, u"00000A"); }),
              u"Linha 2, colunas 395-400: número sequencial \"00000A\" em lugar de \"000002\"");
    // In a numbered file a detail of zeros is one put in another's place, a copy of another title perhaps.
    for (const TextView none : {u"000000", u"      "}) {
        EXPECT_EQ(read([&](Lines& f) { Put(f[1], 395, none); }),
                  u"Linha 2, colunas 395-400: número sequencial \"" + Text(none) + u"\" em lugar de \"000002\"");
    }
    EXPECT_EQ(read([](Lines& f) { f[1][0] = u'2'; }),
              u"Linha 2, coluna 1: registro do tipo \"2\", que o layout CNAB 400 do BRADESCO não tem");
    EXPECT_EQ(read([](Lines& f) { f[1][0] = u'0'; }), u"Linha 2, coluna 1: header do arquivo depois da primeira linha");
    EXPECT_EQ(read([](Lines& f) {
                  for (Text& line : f) Put(line, 395, u"000000");
                  f.insert(f.begin() + 1, f[2]);
              }),
              u"Linha 3: registro depois do trailer da linha 2");
    EXPECT_EQ(read([](Lines& f) { Put(f[0], 10, u"05"); }), u"Linha 1, colunas 10-11: serviço 05 não é de cobrança");
    // Bradesco's apportionment of a credit, record 3, is skipped as before.
    EXPECT_EQ(read([](Lines& f) {
                  f.insert(f.begin() + 2, MakeLine(400, {{1, u"3"}, {395, u"000003"}}));
                  Put(f[3], 395, u"000004");
              }),
              u"(no error)");
    EXPECT_EQ(read([](Lines& f) {
                  for (Text& line : f) Put(line, 395, u"000000");
                  f.insert(f.begin() + 1, f[1]);
              }),
              u"(no error)");
}

// CNAB 240: each segment U belongs to the T before it, and the trailers count the batch's records and the file's.
TEST(ReturnRecords, Cnab240SegmentsAndCounts) {
    const auto read = [](const std::function<void(Lines&)>& change) { return ReadChanged(cobBradesco, c240, change); };
    EXPECT_EQ(read([](Lines& f) { f.erase(f.begin() + 2); }),
              u"Linha 3, coluna 14: segmento U sem o segmento T antes dele");
    EXPECT_EQ(read([](Lines& f) { f.erase(f.begin() + 3); }), u"Linha 3, coluna 14: segmento T sem o seu segmento U");
    EXPECT_EQ(read([](Lines& f) { f.insert(f.begin() + 3, f[3]); }),
              u"Linha 5, coluna 14: segmento U depois de outro segmento U");
    EXPECT_EQ(read([](Lines& f) { Put(f[3], 9, u"00003"); }),
              u"Linha 4, colunas 9-13: segmento U de número \"00003\" em lugar de \"00002\": não é do título do "
              u"segmento T da linha 3");
    EXPECT_EQ(read([](Lines& f) { Put(f[3], 4, u"0002"); }),
              u"Linha 4, colunas 4-7: segmento U do lote \"0002\", e o seu segmento T, da linha 3, do lote \"0001\"");
    EXPECT_EQ(read([](Lines& f) { f[3][13] = u'X'; }),
              u"Linha 4, coluna 14: segmento \"X\", que o layout CNAB 240 do BRADESCO não tem");
    EXPECT_EQ(read([](Lines& f) { f[3][7] = u'4'; }),
              u"Linha 4, coluna 8: registro do tipo \"4\", que o layout CNAB 240 não tem");
    EXPECT_EQ(read([](Lines& f) { Put(f[4], 18, u"000005"); }),
              u"Linha 5, colunas 18-23: quantidade de registros do lote \"000005\", e o lote tem 4");
    EXPECT_EQ(read([](Lines& f) { Put(f[5], 18, u"000002"); }),
              u"Linha 6, colunas 18-23: quantidade de lotes \"000002\", e o arquivo tem 1");
    EXPECT_EQ(read([](Lines& f) { Put(f[5], 24, u"000007"); }),
              u"Linha 6, colunas 24-29: quantidade de registros \"000007\", e o arquivo tem 6");
    EXPECT_EQ(read([](Lines& f) { Put(f[4], 18, u"00000X"); }),
              u"Linha 5, colunas 18-23: quantidade de registros do lote \"00000X\" não é um número");
    EXPECT_EQ(read([](Lines& f) { f.erase(f.begin() + 4); }),
              u"Linha 5, colunas 24-29: quantidade de registros \"000006\", e o arquivo tem 5");
    // Counts of zeros or blanks are none: a pair of segments lost then is not seen.
    EXPECT_EQ(read([](Lines& f) {
                  Put(f[4], 18, u"      ");
                  Put(f[5], 18, Zeros(12));
                  f.insert(f.begin() + 4, {f[2], f[3]});
              }),
              u"(no error)");
}

// A payments batch, or another service's, is refused before the beneficiary is taken from it.
TEST(ReturnRecords, ABatchOfAnotherServiceIsRefusedBeforeAnythingChanges) {
    const auto read = [](TextView operacao, TextView servico) {
        return ReadChanged(
            cobBradesco, c240,
            [&](Lines& f) {
                Put(f[1], 9, operacao);
                Put(f[1], 10, servico);
            },
            true);
    };
    EXPECT_EQ(read(u"C", u"98"), u"Linha 2, lote 1: operação C na coluna 9 não é de retorno de cobrança");
    EXPECT_EQ(read(u"T", u"98"), u"Linha 2, lote 1: serviço 98 nas colunas 10-11 não é de cobrança");
    EXPECT_EQ(read(u"T", u"01"), u"(no error)");
}

// Banese numbers a title's segments as one, as its remittance does; one by one reads too.
TEST(ReturnRecords, BaneseSegmentsMayShareTheirTitlesNumber) {
    const auto read = [](TextView numero) {
        return ReadChanged(cobBanese, c240, [&](Lines& f) { Put(f[3], 9, numero); });
    };
    EXPECT_EQ(read(u"00001"), u"(no error)");
    EXPECT_EQ(read(u"00002"), u"(no error)");
    EXPECT_EQ(read(u"00003"),
              u"Linha 4, colunas 9-13: segmento U de número \"00003\" em lugar de \"00002\": não é do "
              u"título do segmento T da linha 3");
    EXPECT_EQ(ReadChanged(cobBradesco, c240, [&](Lines& f) { Put(f[3], 9, u"00001"); }),
              u"Linha 4, colunas 9-13: segmento U de número \"00001\" em lugar de \"00002\": não é do título do "
              u"segmento T da linha 3");
}

// A line that runs on past any record is refused by its start, in either layout.
TEST(ReturnRecords, ALineLongerThanAnyRecordIsRefused) {
    for (const auto layout : {c400, c240}) {
        EXPECT_EQ(ReadChanged(cobBradesco, layout, [](Lines& f) { f[1] += Text(100'000, u'7'); }),
                  u"Arquivo de retorno danificado: a linha 2 tem mais de 512 caracteres: não é um registro de retorno");
        EXPECT_EQ(ReadChanged(cobBradesco, layout, [](Lines& f) { f[1] += Text(112, u' '); }), u"(no error)");
    }
}

TEST(ReturnErrors, NameTheLineOfASegmentAfterTheTitlesU) {
    BankRun run(cobBancoob);
    Lines file = GoodReturn(run, c240);
    file.insert(file.begin() + 4, MakeLine(240, {{1, u"7560001300003W 06"}, {29, u"X1"}}));
    file[5].replace(17, 6, u"000005");  // the trailers count it
    file[6].replace(23, 6, u"000007");
    EXPECT_EQ(ErrorOf([&] { run.LerRetorno(file); }),
              u"Arquivo de retorno danificado: a linha 5 não tem um código nas colunas 29-30");
    EXPECT_EQ(run.boleto.ListadeBoletos.Count(), 0);
}

// A CNAB 400 record always reaches its sequence number in 395-400. One cut short names the first field that the cut
// reaches among those that its reader takes: dates, amounts, the title's numbers, and codes that the cut splits.
TEST(ReturnErrors, NameTheFirstFieldThatACnab400CutReaches) {
    const struct {
        int End;
        TextView Field;
    } cuts[] = {
        {100, u"antes do campo das colunas 111-116"},   // the event's date, after the payer's number of 38-62
        {150, u"dentro do campo das colunas 147-152"},  // the due date
        {167, u"dentro do campo das colunas 166-168"},  // the paying bank's code, cut inside
        {170, u"antes do campo das colunas 176-188"},   // the fee, though read after the face value of 153-165
        {319, u"dentro do campo das colunas 319-320"},  // the first reason code, cut inside
        {330, u"antes do campo das colunas 395-400"},   // past the last field that the reader takes
    };
    for (const auto& cut : cuts) {
        BankRun run(cobBradesco);
        Lines file = GoodReturn(run, c400);
        file[1] = Cut(file[1], cut.End);
        EXPECT_EQ(
            ErrorOf([&] { run.LerRetorno(file); }),
            u"Arquivo de retorno danificado: a linha 2 termina na coluna " + IntToStr(cut.End) + u", " + cut.Field);
        EXPECT_EQ(run.boleto.ListadeBoletos.Count(), 0);
    }
}

// A face value read as 0 would let a reader take the amount paid in its place.
TEST(ReturnErrors, RefuseAFaceValueThatHoldsALetter) {
    const struct {
        TOrvoTipoCobranca Tipo;
        TOrvoLayoutRemessa Layout;
        std::size_t Line;
        int First, Last;
    } cases[] = {
        {cobBradesco, c400, 1, 153, 165},
        {cobSantander, c400, 1, 153, 165},
        {cobBradesco, c240, 2, 82, 96},
        {cobSantander, c240, 2, 78, 92},  // its segment T is FEBRABAN's, four columns to the left
    };
    for (const auto& c : cases) {
        BankRun run(c.Tipo);
        Lines file = GoodReturn(run, c.Layout);
        file[c.Line][static_cast<std::size_t>(c.First + 1)] = u'O';
        EXPECT_EQ(ErrorOf([&] { run.LerRetorno(file); }),
                  u"Arquivo de retorno danificado: a linha " + IntToStr(static_cast<int>(c.Line) + 1) +
                      u" não tem um valor nas colunas " + IntToStr(c.First) + u"-" + IntToStr(c.Last))
            << run.sample.Name;
        EXPECT_EQ(run.boleto.ListadeBoletos.Count(), 0) << run.sample.Name;
    }
}

// A title's number that the line's end cuts is named, rather than the amount or date that follows it.
TEST(ReturnErrors, NameTheNumberThatTheEndCuts) {
    BankRun run(cobBradesco);
    Lines file = GoodReturn(run, c240);
    file[2] = Cut(file[2], 50);
    EXPECT_EQ(ErrorOf([&] { run.LerRetorno(file); }),
              u"Arquivo de retorno danificado: a linha 3 termina na coluna 50, dentro do campo das colunas 46-56");
}

// Under LeCedenteRetorno a reader takes the beneficiary's CNPJ from the first detail: a document that is no number
// there is that line's fault, and the message says so. (The usual reader passes over a document it cannot take.)
TEST(ReturnErrors, NameTheLineOfTheDocumentThatTheBeneficiaryTakes) {
    for (const TOrvoTipoCobranca tipo :
         {cobItau, cobSantander, cobBancoob, cobBanestes, cobBanese, cobBancoDoNordeste, cobBradescoSICOOB,
          cobBancoSafra, cobSafraBradesco, cobDaycoval, cobBancoPine, cobBancoPineBradesco, cobHSBC}) {
        BankRun run(tipo);
        run.boleto.LeCedenteRetorno = true;
        Lines file = GoodReturn(run, c400);
        file[1].replace(4, 1, u"X");  // column 5, inside the CNPJ of columns 4-17
        const Text error = ErrorOf([&] { run.LerRetorno(file); });
        EXPECT_TRUE(error.starts_with(u"Linha 2, colunas 4-17: CNPJCPF: \"1X222333000181\" "))
            << run.sample.Name << ToUtf8(error);
        EXPECT_EQ(run.boleto.ListadeBoletos.Count(), 0) << run.sample.Name;
    }
}

INSTANTIATE_TEST_SUITE_P(Banks, EveryReturnReader, ::testing::ValuesIn(EveryReader()), NameOf);
INSTANTIATE_TEST_SUITE_P(Banks, EveryCnab400Reader, ::testing::ValuesIn(EveryReader({c400})), NameOf);
INSTANTIATE_TEST_SUITE_P(Banks, EveryCnab240Reader, ::testing::ValuesIn(EveryReader({c240})), NameOf);

}  // namespace
}  // namespace pelmo
