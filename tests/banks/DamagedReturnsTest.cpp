// A damaged return is refused whole, in every layout's reader; a CNAB 240 one that only lost its trailing blanks is
// read as before.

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
}

TEST_P(EveryReturnReader, RefusesAPaymentCutThroughItsAmountReceived) {
    Lines file = good;
    // CNAB 400 has it in 254-266 and must reach 400; FEBRABAN's segment U has it in 78-92.
    const int end = layout == c400 ? 259 : 85;
    file[Payment()] = Cut(file[Payment()], end);
    const Text line = IntToStr(static_cast<int>(Payment()) + 1);
    ExpectRefused(
        file, u"Arquivo de retorno danificado: a linha " + line + u" termina na coluna " + IntToStr(end) +
                  (layout == c400 ? u", antes do campo das colunas 395-400" : u", dentro do campo das colunas 78-92"));
}

TEST_P(EveryReturnReader, PutsBackTheBeneficiaryThatItTookFromADamagedFile) {
    boleto.LeCedenteRetorno = true;
    Lines file = good;
    file[Payment()] = Cut(file[Payment()], 100);
    AddTitle();
    const auto before = Beneficiary(cedente);
    EXPECT_TRUE(Contains(ErrorOf([&] { LerRetorno(file); }),
                         u"Arquivo de retorno danificado: a linha " + IntToStr(static_cast<int>(Payment()) + 1) +
                             u" termina na coluna 100, antes do campo das colunas "));
    EXPECT_EQ(boleto.ListadeBoletos.Count(), 0);
    EXPECT_EQ(Beneficiary(cedente), before);
}

// A day without movement has no detail, and in CNAB 240 perhaps no batch either.
TEST_P(EveryReturnReader, ReadsAFileOfOnlyAHeaderAndATrailer) {
    AddTitle();
    LerRetorno({good.front(), good.back()});
    EXPECT_EQ(boleto.ListadeBoletos.Count(), 0);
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

TEST_P(EveryCnab240Reader, ReadsTheSameWhenItsLinesLoseTheirTrailingBlanks) {
    LerRetorno(good);
    ASSERT_EQ(boleto.ListadeBoletos.Count(), 1);
    const auto whole = Read(Title(0));

    // The first line stays whole: its length tells CNAB 240 from CNAB 400.
    Lines file = good;
    for (std::size_t i = 1; i < file.size(); ++i) file[i] = TrimRight(file[i]);
    ASSERT_LT(file[Payment()].size(), 160u);
    LerRetorno(file);
    ASSERT_EQ(boleto.ListadeBoletos.Count(), 1);
    EXPECT_EQ(Read(Title(0)), whole);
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
    const struct {
        TOrvoTipoCobranca Tipo;
        TOrvoLayoutRemessa Layout;
        std::size_t Line;
        Field Change;
        TextView Error;
    } cases[] = {
        {cobBradesco, c400, 1, {319, u"A1"}, u"Linha 2: 'A1' is not a valid integer value"},
        {cobHSBC, c400, 1, {109, u"0A"}, u"Linha 2: '0A' is not a valid integer value"},
        // A registered title's number has nine digits, in fifteen columns.
        {cobSicred, c400, 1, {48, u"123456789012345"}, u"Linha 2: Tamanho Máximo do Nosso Número é: 9"},
        {cobBradesco, c240, 2, {58, u"X"}, u"Linha 3: 'X' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        BankRun run(c.Tipo);
        Lines file = GoodReturn(run, c.Layout);
        file[c.Line].replace(static_cast<std::size_t>(c.Change.Column - 1), c.Change.Value.size(), c.Change.Value);
        EXPECT_EQ(ErrorOf([&] { run.LerRetorno(file); }), c.Error) << run.sample.Name;
        EXPECT_EQ(run.boleto.ListadeBoletos.Count(), 0) << "a title half read, of " << run.sample.Name;
    }
}

TEST(ReturnErrors, NameTheLineOfASegmentAfterTheTitlesU) {
    BankRun run(cobBancoob);
    Lines file = GoodReturn(run, c240);
    file.insert(file.begin() + 4, MakeLine(240, {{1, u"7560001300003W 06"}, {29, u"X1"}}));
    EXPECT_EQ(ErrorOf([&] { run.LerRetorno(file); }), u"Linha 5: 'X1' is not a valid integer value");
    EXPECT_EQ(run.boleto.ListadeBoletos.Count(), 0);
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
        EXPECT_TRUE(Contains(ErrorOf([&] { run.LerRetorno(file); }), u"Linha 2: ")) << run.sample.Name;
        EXPECT_EQ(run.boleto.ListadeBoletos.Count(), 0) << run.sample.Name;
    }
}

INSTANTIATE_TEST_SUITE_P(Banks, EveryReturnReader, ::testing::ValuesIn(EveryReader()), NameOf);
INSTANTIATE_TEST_SUITE_P(Banks, EveryCnab400Reader, ::testing::ValuesIn(EveryReader({c400})), NameOf);
INSTANTIATE_TEST_SUITE_P(Banks, EveryCnab240Reader, ::testing::ValuesIn(EveryReader({c240})), NameOf);

}  // namespace
}  // namespace pelmo
