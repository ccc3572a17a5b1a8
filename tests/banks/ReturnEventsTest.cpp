// A return says what the bank did: the event's code as the file wrote it, and the words of the bank's own table.

#include <algorithm>

#include "support/Returns.h"

namespace pelmo {
namespace {

struct Reader {
    const Sample* sample;
    TOrvoLayoutRemessa layout;
};

std::vector<Reader> EveryReader() {
    std::vector<Reader> readers;
    for (const Sample& sample : Samples()) {
        for (const auto layout : {c400, c240}) {
            if (ReadsReturn(sample, layout)) readers.push_back({&sample, layout});
        }
    }
    return readers;
}

class EveryReaderEvent : public ::testing::TestWithParam<Reader>, public BankRun {
protected:
    EveryReaderEvent() : BankRun(GetParam().sample->Tipo), layout(GetParam().layout) {}

    /// The good return with the payment's event code replaced: a CNAB 400 detail's 109-110, segment T's 16-17.
    Lines WithEvent(TextView code) {
        Lines file = GoodReturn(*this, layout);
        const bool sicoob = sample.Tipo == cobBancoDoBrasilSICOOB;
        Text& line = file[layout == c400 ? 1 : sicoob ? 1 : 2];
        const bool credisis = sample.Tipo == cobCrediSIS && layout == c400;  // its detail's event is in 77-78
        line.replace(layout == c240 ? 15 : credisis ? 76 : 108, 2, code);
        return file;
    }

    const TOrvoLayoutRemessa layout;
};

// Codes that share a type are different events to the bank, and one that the table lacks is still the bank's code.
TEST_P(EveryReaderEvent, GivesTheFilesOwnCode) {
    for (const TextView code : {u"06", u"47", u"98"}) {
        SCOPED_TRACE(ToUtf8(code));
        LerRetorno(WithEvent(code));
        ASSERT_EQ(boleto.ListadeBoletos.Count(), 1);
        EXPECT_EQ(Title(0).OcorrenciaOriginal.CodigoBanco(), code);
    }
}

/// What a host does with an event: a payment settles the title; a refusal sends the host back to its remittance.
bool IsPayment(TOrvoTipoOcorrencia tipo) {
    constexpr TOrvoTipoOcorrencia kPayments[] = {toRetornoLiquidado,
                                                 toRetornoLiquidadoPorConta,
                                                 toRetornoLiquidadoEmCartorio,
                                                 toRetornoLiquidadoSemRegistro,
                                                 toRetornoLiquidadoAposBaixaOuNaoRegistro,
                                                 toRetornoTituloPagoEmCheque,
                                                 toRetornoChequeCompensado,
                                                 toRetornoLiquidadoOnLine,
                                                 toRetornoLiquidadoParcialmente};
    return std::ranges::find(kPayments, tipo) != std::end(kPayments);
}

bool IsRefusal(TOrvoTipoOcorrencia tipo) {
    constexpr TOrvoTipoOcorrencia kRefusals[] = {
        toRetornoRegistroRecusado,         toRetornoComandoRecusado,
        toRetornoInstrucaoRejeitada,       toRetornoBaixaRejeitada,
        toRetornoAlteracaoDadosRejeitados, toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente,
        toRetornoEmailSMSRejeitado,        toRetornoTituloDDARecusadoCIP};
    return std::ranges::find(kRefusals, tipo) != std::end(kRefusals);
}

/// Codes as two-digit words separated by blanks.
bool Lists(TextView codes, TextView code) {
    for (std::size_t at = 0; at + 2 <= codes.size(); at += 3) {
        if (codes.substr(at, 2) == code) return true;
    }
    return false;
}

// Each bank's own table, from its manual: the codes it defines, those that pay and those that refuse. A code of another
// bank's table reads as the file's code without words.
struct OwnTable {
    TOrvoTipoCobranca banco;
    TOrvoLayoutRemessa layout;
    TextView defined;
    TextView payments;
    TextView refusals;
};

constexpr OwnTable kOwnTables[] = {
    {cobHSBC, c400,
     u"02 03 06 07 09 10 11 12 13 14 15 16 17 18 21 22 23 27 31 32 33 36 37 38 39 49 51 52 69 70 71 72 73 74",
     u"06 07 15 16 31 32 33 36 38 39", u"03 71"},
    {cobBancoDoNordeste, c400, u"02 04 06 07 08 09 10 11 12 13 14 15 18 19 20 21 22 51 52 54 55 56 58 59 68 69 81",
     u"06 07 08", u"51 52 54 55 56 58 59 68 69 81"},
    {cobBancoob, c240,
     u"02 03 04 05 06 07 08 09 11 12 13 14 15 17 19 20 23 24 25 26 27 28 29 30 33 34 35 36 37 38 39 44 45 50 51 52 53",
     u"06 17 45", u"03 26 30 37 53"},
};

class OwnTableOf : public ::testing::TestWithParam<OwnTable>, public BankRun {
protected:
    OwnTableOf() : BankRun(GetParam().banco) {}
};

TEST_P(OwnTableOf, ReadsEveryCodeAsItsManualMeansIt) {
    const OwnTable& table = GetParam();
    for (int number = 0; number <= 99; ++number) {
        const Text code = ZeroPadInt(number, 2);
        SCOPED_TRACE(ToUtf8(code));
        Lines file = GoodReturn(*this, table.layout);
        file[table.layout == c400 ? 1 : 2].replace(table.layout == c400 ? 108 : 15, 2, code);
        LerRetorno(file);
        ASSERT_EQ(boleto.ListadeBoletos.Count(), 1);
        const TOrvoOcorrencia& evento = Title(0).OcorrenciaOriginal;
        EXPECT_EQ(evento.CodigoBanco(), code);
        EXPECT_EQ(IsPayment(evento.Tipo), Lists(table.payments, code));
        EXPECT_EQ(IsRefusal(evento.Tipo), Lists(table.refusals, code));
        if (Lists(table.defined, code)) {
            EXPECT_TRUE(evento.Descricao().starts_with(code + u"-")) << ToUtf8(evento.Descricao());
        } else {
            EXPECT_EQ(evento.Descricao(), u"");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Banks, OwnTableOf, ::testing::ValuesIn(kOwnTables));

// Payments that banks' manuals name and a reader once took for nothing, or for a transfer.
TEST(Payments, ReadAsPayments) {
    const struct {
        TOrvoTipoCobranca banco;
        TOrvoLayoutRemessa layout;
        TextView code;
    } cases[] = {
        {cobCaixaEconomica, c400, u"35"},  // liquidação on-line
        {cobBancoCECRED, c240, u"76"},     // liquidação CEE
        {cobBancoCECRED, c240, u"77"},     // liquidação após baixa CEE
        {cobBancoob, c400, u"05"},         // liquidação sem registro
    };
    for (const auto& [banco, layout, code] : cases) {
        SCOPED_TRACE(ToUtf8(code));
        BankRun run(banco);
        Lines file = GoodReturn(run, layout);
        file[layout == c400 ? 1 : 2].replace(layout == c400 ? 108 : 15, 2, code);
        run.LerRetorno(file);
        ASSERT_EQ(run.boleto.ListadeBoletos.Count(), 1);
        EXPECT_TRUE(IsPayment(run.Title(0).OcorrenciaOriginal.Tipo));
        EXPECT_TRUE(run.Title(0).OcorrenciaOriginal.Descricao().starts_with(code + u"-"));
    }
}

// Caixa's CNAB 400 reason has three digits (NE032), and one that the table lacks keeps its code without words.
TEST(CaixaReasons, HaveThreeDigits) {
    BankRun run(cobCaixaEconomica);
    const auto refused = [&](TextView code) {
        Lines file = GoodReturn(run, c400);
        file[1].replace(108, 2, u"99");
        file[1].replace(79, 3, code);
        return file;
    };
    for (const auto& [code, words] : {std::pair{u"012", u"012-Movimento duplicado"}, {u"097", u""}}) {
        run.LerRetorno(refused(code));
        EXPECT_EQ(run.Title(0).MotivoRejeicaoComando, Lines{code});
        EXPECT_EQ(run.Title(0).DescricaoMotivoRejeicaoComando, Lines{words});
    }
    run.LerRetorno(refused(u"   "));
    EXPECT_EQ(run.Title(0).MotivoRejeicaoComando, Lines{});
    EXPECT_TRUE(Contains(ErrorOf([&] { run.LerRetorno(refused(u"A12")); }), u"colunas 80-82"));
}

// HSBC's reasons are its own codes: the refusal's of 302-303 first, then those of 319-328, none with Bradesco's words.
TEST(HSBCReasons, AreTheBanksCodesWithoutAnotherBanksWords) {
    BankRun run(cobHSBC);
    Lines file = GoodReturn(run, c400);
    file[1].replace(108, 2, u"03");
    file[1].replace(301, 2, u"12");
    file[1].replace(318, 10, u"0102000000");
    run.LerRetorno(file);
    EXPECT_EQ(run.Title(0).MotivoRejeicaoComando, (Lines{u"12", u"01", u"02"}));
    EXPECT_EQ(run.Title(0).DescricaoMotivoRejeicaoComando, (Lines{u"", u"", u""}));
    file[1].replace(108, 2, u"06");
    file[1].replace(318, 10, u"0000000000");
    run.LerRetorno(file);
    EXPECT_EQ(run.Title(0).MotivoRejeicaoComando, Lines{});
}

// A code written with a blank for its zero is the same code, with the width of its field.
TEST(EventCodes, KeepTheWidthOfTheirField) {
    BankRun run(cobBradesco);
    Lines file = GoodReturn(run, c400);
    file[1].replace(108, 2, u" 6");
    run.LerRetorno(file);
    EXPECT_EQ(run.Title(0).OcorrenciaOriginal.CodigoBanco(), u"06");
    EXPECT_EQ(run.Title(0).OcorrenciaOriginal.Tipo, toRetornoLiquidado);
}

std::string NameOf(const ::testing::TestParamInfo<Reader>& reader) {
    return std::string(reader.param.sample->Name) + (reader.param.layout == c400 ? "_400" : "_240");
}

INSTANTIATE_TEST_SUITE_P(Readers, EveryReaderEvent, ::testing::ValuesIn(EveryReader()), NameOf);

}  // namespace
}  // namespace pelmo
