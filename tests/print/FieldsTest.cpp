// What each field of the five reports says.
#include "platform/ScopedValue.h"
#include "platform/files/Files.h"
#include "platform/values/FormatSettings.h"
#include "print/PrintRun.h"

namespace pelmo {
namespace {

// Starts with the bank, 237, and ends in 0000123456, the 1.234,56 that the fixture's title is for;
// another amount there needs another line here.
constexpr TextView kTypedLine = u"23791.23405 90000.001231 45006.789007 3 96870000123456";
constexpr TextView kBeneficiary = u"Padaria São João Ltda - CNPJ: 11.222.333/0001-81";
constexpr TextView kPayerAddress = u"Av. Paulista 1578 ap 12 - Bela Vista, São Paulo / SP - 01310-100";

// Holds a print run whose boleto and title a test alters between calls; every Expect prepares the
// document again, so it sees the state at that moment.
class Fields : public PrintRun {
protected:
    Fields() { boleto.Cedente.Telefone = u"3333-4444"; }

    // The texts are views, some of them of strings joined in the call itself; those live until the
    // full expression ends, so they may be read here but not kept. A field's several lines arrive
    // joined by "|".
    void Expect(TOrvoBolLayOut layout, std::initializer_list<std::pair<const char*, TextView>> fields) {
        const report::Document document = Prepare(layout);
        for (const auto& [name, text] : fields) EXPECT_EQ(ToUtf8(Field(document, name)), ToUtf8(text)) << name;
    }
};

TEST_F(Fields, StandardSlipSaysTheSameOnReceiptAndCompensationForm) {
    AddGuarantor(titulo);
    // The break inside the first message starts a line of its own, so two messages print as three
    // lines: Um|Dois|Três.
    titulo.Mensagem = {u"Um\r\nDois", u"Três"};
    titulo.EspecieMod = u"  ";
    // The array outlives this statement, so its views may point only at literals and the constants
    // above, not at strings joined on the spot.
    const std::pair<std::string, TextView> fields[] = {
        {"txtNumeroBanco", u"237-2"},
        {"txtDataVencimento", u"15/04/2024"},
        {"txtNomeCedente", kBeneficiary},
        {"txtCodigoCedente", u"1234-5/0067890-1"},
        {"txtDataDocumento", u"10/03/2024"},
        {"txtNumeroDocumento", u"NF-1001"},
        {"txtEspecieDoc", u"DM"},
        {"txtAceite", u"N"},
        {"txtDataProcessamento", u"15/03/2024"},
        {"txtNossoNumero", u"09/00000012345-8"},
        {"txtCarteira", u"09"},
        {"txtEspecie", u"R$"},
        {"txtValorDocumento", u"1.234,56"},
        {"txtInstrucoes", u"Um|Dois|Três"},
        {"txtNomePagador", u"Maria da Conceição"},
        {"txtEndPagador", kPayerAddress},
        {"txtCpfCnpjPagador", u"529.982.247-25"},
        {"txtNomeSacadorAval", u"Fiança Certa SA - CNPJ:  11.444.777/0001-61"},
        {"txtEndSacadorAval", u"Rua da Praia 9  - Centro, Porto Alegre / RS - 90010-123"},
    };
    const report::Document document = Prepare(lPadrao);
    for (const auto& [name, text] : fields) {
        for (const char* band : {"2", "3"})
            EXPECT_EQ(ToUtf8(Field(document, name + band)), ToUtf8(text)) << name + band;
    }
    Expect(lFatura, {{"txtLinhaDigitavel", kTypedLine},
                     {"imgCodigoBarra", sample.CodigoBarras},
                     {"txtEndCedente", u"Rua das Flores,100 Centro, Curitiba/PR 80010000 Fone: 3333-4444"},
                     {"txtNumeroBanco4", u""},
                     {"txtNumeroBanco5", u""}});
}

// A punctuated CPF, 529.982.247-25, has 14 characters, as many as the bare CNPJ 11444777000161, so
// length alone cannot tell them apart; without its punctuation the CPF has 11.
TEST_F(Fields, DeliveryReceiptCallsAPunctuatedCpfACpf) {
    Expect(lPadraoEntrega2, {{"rlmPagador5", u"Maria da Conceição - CPF: 529.982.247-25|" + kPayerAddress},
                             {"rlmCedente5", kBeneficiary + u"|Rua das Flores 100 -  Centro, Curitiba / PR - 80010000"},
                             {"txtLinhaDigitavelComprovanteRec", kTypedLine},
                             {"txtNumeroBanco4", u""}});
    titulo.Sacado.CNPJCPF = u"11444777000161";
    Expect(lPadraoEntrega2, {{"rlmPagador5", u"Maria da Conceição - CNPJ: 11.444.777/0001-61|" + kPayerAddress}});
    titulo.Sacado.CNPJCPF = u"abcdefghijkl80";  // a CNPJ of letters, printed with them
    Expect(lPadraoEntrega2, {{"rlmPagador5", u"Maria da Conceição - CNPJ: AB.CDE.FGH/IJKL-80|" + kPayerAddress}});
}

// An empty date is day zero, 30/12/1899, and an empty amount 0,00. Some parts leave them blank and
// others print them, even within one layout: on lPadraoEntrega parts 2 and 3 are blank where part
// 4 shows the zeros. An unset processing date differs too, 15/03/2024 there but 30/12/1899 on
// lReciboTopo.
TEST_F(Fields, OpenDateAndAmountAreBlankOnlyWhereThePayerFillsThemIn) {
    titulo.SetVencimento({});
    titulo.SetValorDocumento({});
    titulo.DataProcessamento = {};
    Expect(lPadraoEntrega, {{"txtDataVencimento2", u""},
                            {"txtValorDocumento2", u""},
                            {"txtDataVencimento3", u""},
                            {"txtValorDocumento3", u""},
                            {"txtDataVencimento4", u"30/12/1899"},
                            {"txtValorDocumento4", u"0,00"},
                            {"txtDataProcessamento4", u"15/03/2024"}});
    Expect(lCarne, {{"txtVencCanhoto", u"30/12/1899"}, {"txtValorCar", u"0,00"}});
    Expect(lReciboTopo, {{"txtDataProcessamentoRecTop1", u"30/12/1899"}, {"txtValorDocumentoRecTop1", u"0,00"}});
    Expect(lFaturaDetal, {{"txtValorDocumentoTopDet", u"R$ 0,00"},
                          {"txtDataVencimentoTopDet", u"30/12/1899"},
                          {"txtValorDocumentoRecPagDet", u""},
                          {"txtDataVencimentoDet", u""}});
    Expect(lTermica80mm, {{"ltertxtValorDocumento", u""}, {"ltertxtValorDocumento2", u""}});
}

TEST_F(Fields, Booklet) {
    titulo.SetTotalParcelas(12);
    titulo.SetParcela(3);
    Expect(lCarne, {{"txtParcela", u"003 /"},
                    {"txtTotPar", u"012"},
                    {"txtLinhaDigitavelCarne", kTypedLine},
                    {"txtEndCedenteCarne", u"Rua das Flores 100  Centro Curitiba PR 80010000"},
                    {"txtEndSacado", u"Av. Paulista 1578 ap 12 Bela Vista"},
                    {"txtCidadeSacado", u"01310-100 São Paulo SP"},
                    {"txtCPF", u"CPF/CNPJ: 529.982.247-25"},
                    {"txtNomeSacadorAval4", u""}});
}

TEST_F(Fields, ReceiptOnTopShowsTheWalletsVariationForBancoDoBrasilOnly) {
    boleto.Cedente.Modalidade = u"019";
    Expect(lReciboTopo, {{"txtCarteiraRecTop1", u"09"}, {"txtLinhaDigitavelRecTopRecPag", kTypedLine}});
    // Opens two members of the bank class to this test. The using-declaration changes only their
    // access: &Identity::fpNumero is still a pointer to a member of TOrvoBancoClass, so it applies
    // to the boleto's own bank object without a cast.
    struct Identity : TOrvoBancoClass {
        using TOrvoBancoClass::fpDigito, TOrvoBancoClass::fpNumero;
    };
    // From here on the boleto's bank is number 1, and the variation is read as a number: 019 gives
    // 09/19, and 007 between blanks gives 09/7. The check digit 10 is printed as X.
    boleto.Banco.BancoClass().*& Identity::fpNumero = 1;
    boleto.Banco.BancoClass().*& Identity::fpDigito = 10;
    Expect(lReciboTopo, {{"txtCarteiraRecTop1", u"09/19"}, {"txtNumeroBancoRecTop", u"001-X"}});
    boleto.Cedente.Modalidade = u" 007 ";
    Expect(lReciboTopo, {{"txtCarteiraRecTop1", u"09/7"}});
}

TEST_F(Fields, InvoiceWithItsBackPage) {
    titulo.Verso = true;
    // The tab becomes five blanks, which bring the three letters before it to column eight.
    titulo.Detalhamento = {u"Pão\t10,00"};
    boleto.Cedente.FantasiaCedente = u"Pão Quente";
    Expect(lFaturaDetal,
           {{"txtValorDocumentoTopDet", u"R$ 1.234,56"},
            {"txtEnderecoSacadoTopDet", u"Av. Paulista 1578ap 12"},
            {"txtCidadeSacadoTopDet", u"CEP: 01310-100, Bela Vista, São Paulo - SP"},
            {"txtDetalhamento", u"Pão     10,00"},
            {"txtEndCedenteRecPagDet", u"Rua das Flores 100   CEP: 80010000,  Centro, Curitiba PR"},
            {"txtNomePagadorRecPagDet", u"Maria da Conceição  CPF: 529.982.247-25"},
            {"txtEndPagadorRecPagDet", u"Av. Paulista 1578ap 12  CEP: 01310-100, Bela Vista, São Paulo SP"},
            {"txtEndCedenteDet", u"Rua das Flores 100  CEP: 80010000, Centro, Curitiba PR"},
            {"txtLinhaDigitavelDet", kTypedLine},
            {"txtDestinatarioEndereco", u"Av. Paulista  1578  ap 12"},
            {"txtRemententeNome", u"Pão Quente  3333-4444"}});
}

// Name, document and address run into one line on these two layouts. The double blanks belong to
// the expected text, so squeezing them breaks the test. Once the district is empty, "9  - Centro,"
// becomes "9,".
TEST_F(Fields, GuarantorComesWithItsDocumentAndAddress) {
    AddGuarantor(titulo);
    constexpr TextView kGuarantor =
        u"Fiança Certa SA - CNPJ:  11.444.777/0001-61 Rua da Praia 9  - Centro, Porto Alegre / RS - 90010-123";
    Expect(lReciboTopo, {{"txtSacadorAvalistaRecTop1", kGuarantor}});
    Expect(lFaturaDetal, {{"txtSacadorAvalistaDet", kGuarantor}});
    // Without a district the street runs on to the city.
    titulo.Sacado.SacadoAvalista.Edit().Bairro = u"";
    Expect(lReciboTopo,
           {{"txtSacadorAvalistaRecTop1",
             u"Fiança Certa SA - CNPJ:  11.444.777/0001-61 Rua da Praia 9, Porto Alegre / RS - 90010-123"}});
}

// The fixture sets no FantasiaCedente, so Nome stands in for it, on the cover and in the sender's
// line; in InvoiceWithItsBackPage the trade name wins.
TEST_F(Fields, MailingCoverNamesTheBeneficiaryThatHasNoTradeName) {
    titulo.Verso = true;
    Expect(lFaturaDetal, {{"txtEmpNome", u"Padaria São João Ltda"},
                          {"txtEmpNome2", u"Padaria São João Ltda"},
                          {"txtRemententeNome", u"Padaria São João Ltda  3333-4444"}});
}

TEST_F(Fields, ThermalSlipFollowsTheUsersDateSeparator) {
    const ScopedValue separator(Formats().DateSeparator, u'-');
    AddGuarantor(titulo);
    Expect(lTermica80mm,
           {{"lTertxtDataVencimento2", u"15-04-2024"},
            {"lTertxtLinhaDigitavel", kTypedLine},
            {"lTertxtNomeSacado",
             u"Fiança Certa SA - CNPJ:  11.444.777/0001-61 Rua da Praia 9  - Centro, Porto Alegre / RS - 90010-123"}});
}

TEST_F(Fields, StandardMessagesFollowTheTitlesOwnUnlessTurnedOff) {
    titulo.Mensagem = {u"Pedido 77"};
    AddTerms(titulo);
    // Only the start is compared: the title's own message comes first and the standard ones begin
    // right after it.
    EXPECT_TRUE(Field(Prepare(lPadrao), "txtInstrucoes3").starts_with(u"Pedido 77|Protestar"));
    boleto.ImprimirMensagemPadrao = false;
    Expect(lPadrao, {{"txtInstrucoes3", u"Pedido 77"}});
}

TEST_F(Fields, SingleTitleMode) {
    AddTitle().NumeroDocumento = u"B";
    AddTitle().NumeroDocumento = u"C";
    Expect(lPadrao, {{"txtNumeroDocumento3", u"NF-1001|B|C"}});
    // The index counts from zero, so 1 picks B; with three titles 3 is one past the last and must
    // raise rather than print nothing.
    printer.IndiceImprimirIndividual = 1;
    Expect(lPadrao, {{"txtNumeroDocumento3", u"B"}});
    printer.IndiceImprimirIndividual = 3;
    EXPECT_EQ(ErrorOf([&] { Prepare(lPadrao); }), u"Índice 3 fora da lista, que tem 3 itens");
}

// Neither logo may carry over to the second title: its own file is never written, and the callback
// leaves its picture untouched.
TEST_F(Fields, ATitleWithoutALogoDoesNotShowAnEarlierOne) {
    titulo.ArquivoLogoEmp = directory / u"empresa.bmp";
    WriteAllBytes(titulo.ArquivoLogoEmp, BmpLogo(0xFF0000));
    WriteAllBytes(printer.ArquivoLogo(), "not read while the host supplies the logo");
    AddTitle().ArquivoLogoEmp = directory / u"missing.bmp";
    // The captured flag makes the callback load a logo on its first call alone, and mutable lets
    // it change the flag. A second Prepare in this test would therefore start without a bank logo.
    printer.OnObterLogo = [first = true](TPicture& picture, int bank) mutable {
        EXPECT_EQ(bank, 237);
        if (std::exchange(first, false)) picture.LoadFromBytes(JpegLogo());
    };
    const report::Document document = Prepare(lFaturaDetal);
    EXPECT_EQ(std::ranges::count(document.pages.at(0), report::Mark::kImage, &report::Mark::kind), 3);
    EXPECT_EQ(std::ranges::count(document.pages.at(1), report::Mark::kImage, &report::Mark::kind), 0);
}

}  // namespace
}  // namespace pelmo
