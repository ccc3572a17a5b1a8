#include "model/OrvoBoletoFCClass.h"
#include "platform/ScopedValue.h"
#include "platform/values/FormatSettings.h"
#include "support/BankRun.h"

namespace pelmo {
namespace {

struct Titulo : ::testing::Test, BankRun {
    Titulo() : BankRun(cobBradesco) {}

    Lines Instructions() const {
        Lines lines;
        boleto.AdicionarMensagensPadroes(titulo, lines);
        return lines;
    }

    ScopedValue<FormatSettings> brazilian{Formats(), {}};
    TOrvoTitulo& titulo = AddTitle();
};

TEST_F(Titulo, SettersFitTheBank) {
    titulo.SetNossoNumero(u" 123456 ");
    EXPECT_EQ(ErrorOf([&] { titulo.SetNossoNumero(u"123456789012"); }), u"Tamanho Máximo do Nosso Número é: 11");
    EXPECT_EQ(titulo.NossoNumero(), u"00000123456");

    for (const auto& [given, stored] :
         {std::pair{u" 9", u"09"}, {u"09", u"09"}, {u" 12 ", u"12"}, {u"0012", u"12"}, {u"0", u"0"}}) {
        titulo.SetCarteira(given);
        EXPECT_EQ(titulo.Carteira(), stored);
    }
    // Bradesco's records write the wallet as a number: "RG" would go out as wallet 0.
    EXPECT_EQ(ErrorOf([&] { titulo.SetCarteira(u"RG"); }), u"Carteira: \"RG\" deve ter só dígitos");
    EXPECT_EQ(titulo.Carteira(), u"0");
    titulo.SetValorDocumento(10.125_brl);
    EXPECT_EQ(titulo.ValorDocumento(), 10.12_brl);

    titulo.SetCodigoMora(u"");
    titulo.SetCodigoMora(u"2");
    EXPECT_THROW(titulo.SetCodigoMora(u"3"), Exception);
    EXPECT_THROW(titulo.SetCodigoMora(u""), Exception);
    EXPECT_EQ(ErrorOf([&] { titulo.SetCodigoGeracao(u"X"); }), u"Código de Geração Inválido!");
}

TEST_F(Titulo, InstalmentsAreCheckedOnlyForABooklet) {
    titulo.SetParcela(3);
    TOrvoBoletoFCClass printer;
    printer.LayOut = lCarne;
    boleto.SetOrvoBoletoFC(&printer);
    EXPECT_THROW(titulo.SetTotalParcelas(2), Exception);
    titulo.SetTotalParcelas(3);
    EXPECT_THROW(titulo.SetParcela(4), Exception);
}

TEST_F(Titulo, ProtestDateAndDaysFollowEachOther) {
    titulo.SetVencimento(EncodeDate(2020, 1, 10));  // a Friday
    titulo.SetDiasDeProtesto(5);
    EXPECT_EQ(titulo.DataProtesto(), EncodeDate(2020, 1, 15));
    titulo.SetTipoDiasProtesto(diUteis);
    EXPECT_EQ(titulo.DataProtesto(), EncodeDate(2020, 1, 17));

    titulo.SetDataProtesto(EncodeDate(2020, 1, 18));  // a Saturday
    EXPECT_EQ(titulo.DataProtesto(), EncodeDate(2020, 1, 20));
    EXPECT_EQ(titulo.DiasDeProtesto(), 6);
    titulo.SetVencimento(EncodeDate(2020, 1, 14));
    EXPECT_EQ(titulo.DiasDeProtesto(), 4);

    titulo.SetDataProtesto({});
    EXPECT_FALSE(titulo.DataProtesto().IsSet());
    EXPECT_FALSE(titulo.DataNegativacao().IsSet());
}

TEST_F(Titulo, InstructionsWithDates) {
    AddTerms(titulo);
    titulo.SetTipoDiasNegativacao(diUteis);
    titulo.SetDiasDeNegativacao(3);
    titulo.DataAbatimento = EncodeDate(2024, 4, 1);
    titulo.DataMulta = titulo.Vencimento();
    titulo.DataLimitePagto = titulo.Vencimento().AddDays(30);
    EXPECT_EQ(Instructions(),
              (Lines{u"Protestar em 10 dias corridos após o vencimento", u"Negativar no 3º dia útil após o vencimento",
                     u"Conceder abatimento de R$ 5,67 para pagamento ate 01/04/2024",
                     u"Conceder desconto de R$ 12,34 para pagamento até 05/04/2024",
                     u"Cobrar juros de R$ 0,41 por dia de atraso para pagamento a partir de 16/04/2024",
                     u"Cobrar multa de R$ 24,69 para pagamento após o vencimento.", u"Não Receber após 30 dias"}));
    boleto.ImprimirMensagemPadrao = false;
    EXPECT_EQ(Instructions(), Lines{});
}

TEST_F(Titulo, InstructionsWithoutDates) {
    titulo.ValorDesconto2 = 0.1_brl;
    titulo.ValorMoraJuros = 1.5_brl;
    titulo.CodigoMoraJuros = cjTaxaMensal;
    titulo.PercentualMulta = 1500;
    titulo.MultaValorFixo = true;
    titulo.DataLimitePagto = titulo.Vencimento();
    EXPECT_EQ(Instructions(),
              (Lines{u"Conceder desconto de R$ 0,10 por dia de antecipaçao", u"Cobrar juros de 1,5% ao mês de atraso",
                     u"Multa de R$ 1.500,00 após o vencimento.", u"Não Receber após o Vencimento"}));
}

TEST_F(Titulo, TheDueDateFactorStartsAgainIn2025) {
    const std::pair<TDateTime, TextView> cases[] = {
        {{}, u"0000"},
        {EncodeDate(2000, 7, 3), u"1000"},
        {EncodeDate(2025, 2, 21).AtTime(23, 59, 59), u"9999"},
        {EncodeDate(2025, 2, 22), u"1000"},
        {EncodeDate(2049, 10, 13), u"9999"},
    };
    for (const auto& [due, factor] : cases) {
        titulo.SetVencimento(due);
        EXPECT_EQ(banco.MontarCodigoBarras(titulo).substr(5, 4), factor);
    }
    // Before the first cycle, or after the second, a factor would tell the payer's bank another day.
    for (const TDateTime due : {EncodeDate(1997, 10, 6), EncodeDate(2000, 7, 2), EncodeDate(2049, 10, 14),
                                EncodeDate(2070, 1, 1), EncodeDate(1900, 1, 1)}) {
        titulo.SetVencimento(due);
        EXPECT_EQ(ErrorOf([&] { banco.MontarCodigoBarras(titulo); }),
                  u"Título NF-1001 (nosso número 00000012345): Vencimento: \"" + DateToStr(due) +
                      u"\" está fora das datas que o código de barras leva: de 03/07/2000 a 13/10/2049");
    }
}

// A return's wallet is kept as the bank's two digits, whatever zeros the file wrote in front of it; one wider than
// the bank's, of the institution that sent it, loses its zeros only; blanks and zeros alone stay as the file has them.
TEST_F(Titulo, AReturnsWalletIsKeptAtTheBanksWidth) {
    titulo.LidoDeRetorno = true;
    for (const auto& [read, kept] : {std::pair{u"009", u"09"},
                                     {u"9", u"09"},
                                     {u" 9 ", u"09"},
                                     {u"09", u"09"},
                                     {u"0000012", u"12"},
                                     {u"123", u"123"},
                                     {u"000123", u"123"},
                                     {u"1230", u"1230"},
                                     {u"000", u"000"},
                                     {u"   ", u"   "},
                                     {u"0 9", u"0 9"}}) {
        titulo.SetCarteira(read);
        EXPECT_EQ(titulo.Carteira(), kept) << ToUtf8(read);
    }
}

TEST_F(Titulo, ABarcodeIsNeverCutToLookRight) {
    titulo.LidoDeRetorno = true;  // which keeps the wallet as the file has it
    titulo.SetCarteira(u"ABC");
    EXPECT_TRUE(Contains(ErrorOf([&] { banco.MontarCodigoBarras(titulo); }), u"44 dígitos"));
    titulo.SetValorDocumento(100'000'000_brl);
    EXPECT_TRUE(Contains(ErrorOf([&] { banco.MontarCodigoBarras(titulo); }), u"NF-1001"));
}

// Nearly no title has a guarantor, so a payer holds only a pointer for one: reading makes none, writing makes it, and a
// copy of a payer has a guarantor of its own, never one that the other's next write changes.
TEST(SacadoAvalista, IsMadeByAWriteAloneAndCopiedWhole) {
    static_assert(sizeof(HeldApart<TOrvoSacadoAvalista>) == sizeof(void*));
    TOrvoSacado sacado;
    EXPECT_EQ(*sacado.SacadoAvalista, TOrvoSacadoAvalista{});
    EXPECT_TRUE(sacado.Avalista().empty());
    EXPECT_FALSE(sacado.SacadoAvalista->TemInscricao());
    sacado.SetAvalista(u"");
    EXPECT_FALSE(sacado.SacadoAvalista.Held());
    EXPECT_FALSE(TOrvoSacado(sacado).SacadoAvalista.Held());

    sacado.SetAvalista(u"Avalista Ltda");
    sacado.SacadoAvalista.Edit().CNPJCPF = u"11.222.333/0001-81";
    ASSERT_TRUE(sacado.SacadoAvalista.Held());
    TOrvoSacado copia = sacado;
    TOrvoSacado atribuido;
    atribuido = sacado;
    for (TOrvoSacado* outro : {&copia, &atribuido}) {
        EXPECT_EQ(*outro->SacadoAvalista, *sacado.SacadoAvalista);
        outro->SacadoAvalista.Edit().CNPJCPF = u"529.982.247-25";
        outro->SetAvalista(u"Outro");
    }
    EXPECT_EQ(sacado.Avalista(), u"Avalista Ltda");
    EXPECT_EQ(sacado.SacadoAvalista->CNPJCPF, u"11.222.333/0001-81");

    sacado.SacadoAvalista.Reset();
    EXPECT_FALSE(sacado.SacadoAvalista.Held());
    EXPECT_TRUE(sacado.Avalista().empty());
}

// Sums worked out by hand from the rule, across the lengths at which the usual weights start their cycle again (8
// digits) and an odd digit is left for the typed line's rule; a character that is no digit counts as 0.
TEST(CalcDigito, SumsOverEveryLength) {
    struct Case {
        TextView documento;
        int inicial, final, atual;
        DigitoCalculado esperado;
    };
    const Case modulo11[] = {
        {u"", 2, 9, 2, {0, 0, 0}},
        {u"7", 2, 9, 2, {14, 3, 8}},
        {u"12345678", 2, 9, 2, {156, 2, 9}},
        {u"123456789", 2, 9, 2, {202, 4, 7}},
        {u"00000000000000000", 2, 9, 2, {0, 0, 0}},
        {u"12A4-678 90", 2, 9, 2, {197, 10, 1}},
        // A Bradesco barcode without its check digit, 3.
        {u"2379175100000100371234090000000000200678900", 2, 9, 2, {525, 8, 3}},
        {u"0911111111111", 2, 7, 2, {110, 0, 0}},
        {u"111111111", 9, 2, 9, {53, 9, 2}},
        {u"123456789012", 2, 13, 2, {352, 0, 0}},
        {u"111111", 2, 9, 5, {37, 4, 7}},
        {u"111111111", 2, 9, 0, {46, 2, 9}},
        {u"111111111111", 2, 9, 0, {58, 3, 8}},
        // Weights 2 to 7, from the rightmost digit as the banks' nosso número takes them, around whole cycles.
        {u"0900000012345", 2, 7, 0, {113, 3, 8}},
        {u"123456", 2, 7, 2, {77, 0, 0}},
        {u"1234567", 2, 7, 2, {106, 7, 4}},
        {u"12A4-6789012", 2, 7, 0, {196, 9, 2}},
        {u"9876543210", 2, 7, 8, {195, 8, 3}},
    };
    for (const auto& [documento, inicial, final, atual, esperado] : modulo11) {
        const DigitoCalculado calculo = Modulo11(documento, inicial, final, atual);
        EXPECT_EQ(std::tuple(calculo.SomaDigitos, calculo.ModuloFinal, calculo.DigitoFinal),
                  std::tuple(esperado.SomaDigitos, esperado.ModuloFinal, esperado.DigitoFinal))
            << ToUtf8(documento) << " " << inicial << "-" << final;
    }
    // The groups of that barcode's typed line, 23791.23405 90000.000001 02006.789008.
    const std::pair<TextView, DigitoCalculado> modulo10[] = {
        {u"", {0, 0, 0}},           {u"5", {1, 1, 9}},           {u"19", {10, 0, 0}},      {u"237912340", {35, 5, 5}},
        {u"9000000000", {9, 9, 1}}, {u"0200678900", {32, 2, 8}}, {u"12A4 67", {19, 9, 1}},
    };
    for (const auto& [documento, esperado] : modulo10) {
        const DigitoCalculado calculo = Modulo10(documento);
        EXPECT_EQ(std::tuple(calculo.SomaDigitos, calculo.ModuloFinal, calculo.DigitoFinal),
                  std::tuple(esperado.SomaDigitos, esperado.ModuloFinal, esperado.DigitoFinal))
            << ToUtf8(documento);
    }
}

TEST(CalcDigito, Formulas) {
    EXPECT_EQ(Modulo11(u"1A1").DigitoFinal, 5);
    EXPECT_EQ(Modulo11(u"111111111", 9, 2).SomaDigitos, 44 + 9);
    EXPECT_EQ(Modulo10(u"19").SomaDigitos, 9 + 1);

    TOrvoCalcDigito calculator;
    calculator.Documento = u"111111";
    calculator.MultiplicadorAtual = 5;
    EXPECT_EQ(calculator.Calcular().SomaDigitos, 5 + 6 + 7 + 8 + 9 + 2);
}

}  // namespace
}  // namespace pelmo
