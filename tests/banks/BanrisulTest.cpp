// Banrisul, and through it the ASBACE check digits.

#include "banks/asbace/ChaveASBACE.h"
#include "support/BankRun.h"

namespace pelmo {
namespace {

// googletest builds a new fixture for each TEST_F, so what a test changes in cedente, boleto or
// the title list ends with that test. Within one test those changes pile up, and the order of its
// calls matters.
struct Banrisul : ::testing::Test, BankRun {
    Banrisul() : BankRun(cobBanrisul) {}
};

// Builds a whole CNAB 400 return: header, one detail and trailer, with pairs of column (counted
// from 1) and text. The event fills columns 109-110 and pushes the date 150424 to 111, so it must
// have two characters. Amounts take thirteen digits with two implied decimals: 0000000000302 in
// 189-201 is 3.02. The amounts differ from one another, so a reader that took a neighbouring
// column would show it in the value.
Lines Return400(const Text& beneficiary, const Text& event) {
    return {MakeLine(400, {{1, u"02RETORNO"},
                           {27, beneficiary},
                           {47, u"NOME NO BANCO"},
                           {77, u"041"},
                           {95, u"160424"},
                           {386, u"000000017"}}),
            MakeLine(400, {{1, u"1"},
                           {38, u"pedido 77"},
                           {63, u"0001234552"},
                           {109, event + u"150424NF-1001"},
                           {147, u"1404240000000123456"},
                           {176, u"00000000002010000000000302"},
                           {215, u"000000000040300000000005040000000000605"},
                           {254, u"000000012300000000000007060000000000807"},
                           {296, u"170424"},
                           {383, u"01  86"}}),
            MakeLine(400, {{1, u"9"}})};
}

// Builds a CNAB 240 return with one title in segments T and U. The account sits in the batch
// header, after agency 01234 and its digit 5, and must have twelve digits to leave the final "1"
// in the column of the account's digit. The event lands in columns 16-17 of segment T.
Lines Return240(const Text& account, const Text& event) {
    return {
        MakeLine(240, {{1, u"04100000"}, {18, u"1"}, {73, u"NOME NO BANCO"}, {143, u"216042024"}, {158, u"000017"}}),
        MakeLine(240,
                 {{1, u"04100011T"}, {19, u"000052998224725"}, {54, u"012345" + account + u"1"}, {200, u"17042024"}}),
        MakeLine(240, {{1, u"0410001300001T " + event},
                       {38, u"0001234552"},
                       {58, u"1NF-1001"},
                       {74, u"14042024000000000123456"},
                       {133, u"2011444777000161PAGADOR"},
                       {199, u"000000000000201AA  09"}}),
        MakeLine(240, {{1, u"0410001300002U"}, {78, u"000000000123000000000000122000"}, {138, u"1504202417042024"}}),
        MakeLine(240, {{1, u"04100015"}}),
        MakeLine(240, {{1, u"04199999"}})};
}

// The expected digits can be worked by hand. For 12345678, weights 2 and 1 from the right, with 9
// taken off products above 9, add up to 38, so the first digit is 2. Then 123456782 with weights 2
// to 7 from the right gives 160, remainder 6 by 11, and the second digit is 5.
TEST(ASBACE, CheckDigits) {
    // 16 and 137 meet remainder 1, the second with a first digit of 9; 6 meets remainder 10.
    for (const auto& [key, digits] : {std::pair{u"12345678", u"25"},
                                      {u"00000016", u"78"},
                                      {u"00000137", u"06"},
                                      {u"00000006", u"71"},
                                      {u"", u"00"}}) {
        EXPECT_EQ(DigitosASBACE(key), digits);
    }
    // A letter inside the key must raise an error; digits computed over it would look as valid as
    // real ones.
    EXPECT_THROW(DigitosASBACE(u"12A4"), Exception);
}

// The number 12345 is padded to eight places before its digits are added: 00012345 gives 52. In
// the beneficiary's code, 13 is likewise the pair that belongs to 4567890.
TEST_F(Banrisul, PrintedFields) {
    TOrvoTitulo& titulo = AddTitle();
    EXPECT_EQ(banco.MontarCampoNossoNumero(titulo), u"00012345.52");
    EXPECT_EQ(banco.MontarCampoCodigoCedente(titulo), u"1234-5/456789.0.13");
    // Who issues the slip must not disturb the barcode's free field, which starts at column 20.
    cedente.ResponEmissao = tbBancoEmite;
    EXPECT_TRUE(HasFields(banco.MontarCodigoBarras(titulo), {{20, u"111234"}}));
}

// A code of nine digits is the seven of the key followed by their two check digits. Nine digits of any other form
// would put into the barcode a code other than the one that the records carry.
TEST_F(Banrisul, ANineDigitCodeEndsInItsOwnCheckDigits) {
    TOrvoTitulo& titulo = AddTitle();
    int accepted = 0;
    // Tries the hundred possible endings of one seven-digit base and counts those that pass
    // without an error. By the arithmetic of the CheckDigits test, the pair for 7385926 is 62. A
    // count of 0 would mean that valid codes are refused, and one above 1 that wrong pairs slip
    // through.
    for (int digits = 0; digits <= 99; ++digits) {
        cedente.CodigoCedente = u"7385926" + ZeroPadInt(digits, 2);
        if (ErrorOf([&] { banco.MontarCodigoBarras(titulo); }) == u"(no error)") ++accepted;
    }
    EXPECT_EQ(accepted, 1);
}

// The first title carries a full set of terms and the second next to none, so one file shows both
// the filled and the empty form of the same columns.
TEST_F(Banrisul, Remessa400) {
    AddTerms(AddTitle());
    Title(0).Mensagem = {u"aviso"};
    AddTitle().Instrucao1 = u"15";
    Title(1).OcorrenciaOriginal.Tipo = toRemessaSustarProtesto;

    const Lines file = Remessa(c400);
    ASSERT_EQ(file.size(), 4u);
    EXPECT_TRUE(IsRecord(file[0], {{1, u"01REMESSA"},
                                   {27, u"1234456789013"},
                                   {47, u"PADARIA SÃO JOÃO LTDA"},
                                   {77, u"041BANRISUL"},
                                   {95, u"150324"},
                                   {395, u"000001"}}));
    // Columns 322-326 join two values: 020 is a fine of 2.0% with one decimal, and 02 the days
    // from the due date, 15 April, to the fine's first day, 17 April. The postal code follows at
    // once in 327, so a wrong width here would shift it.
    EXPECT_TRUE(IsRecord(file[1], {{1, u"1"},
                                   {18, u"1234456789013"},
                                   {38, u"PEDIDO 77"},
                                   {63, u"0001234552AVISO"},
                                   {108, u"101NF-1001"},
                                   {121, u"1504240000000123456041"},
                                   {148, u"08N10032409180000000000041"},
                                   {174, u"050424000000000123400000000000890000000000567"},
                                   {219, u"0100052998224725MARIA DA CONCEIÇÃO"},
                                   {275, u"AV. PAULISTA 1578 AP 12"},
                                   {322, u"0200201310100SÃO PAULO"},
                                   {350, u"SP"},
                                   {370, u"10"},
                                   {395, u"000002"}}));
    // The Instrucao1 of "15" set above does not reach the record, which carries 23 in 157-158.
    // Without terms, the 57 columns from 162 to 218 stay blank instead of being filled with zeros.
    EXPECT_TRUE(HasFields(file[2], {{109, u"10"}, {157, u"23  0" + SpaceString(57)}, {322, u"   00"}, {370, u"  "}}));
    // The trailer adds up the titles: twice 1234.56 is 2469.12, written without a decimal point.
    EXPECT_TRUE(IsRecord(file[3], {{1, u"9"}, {28, u"0000000246912"}, {395, u"000004"}}));
}

TEST_F(Banrisul, Remessa240) {
    AddTerms(AddTitle());
    Title(0).PercentualMulta = 3;  // 37.0368, which is cut
    Title(0).DataBaixa = EncodeDate(2024, 5, 15);
    AddTitle().OcorrenciaOriginal.Tipo = toRemessaCancelarInstrucaoProtesto;
    Title(1).Sacado.Pessoa = pOutras;  // which decides only for a payer without a document
    Title(1).Sacado.CNPJCPF.clear();

    const Lines file = Remessa(c240);
    // Nine records are the file's two, the batch's two, segments P, Q and R for the first title,
    // and P and Q alone for the second, which has no fine to put into an R.
    ASSERT_EQ(file.size(), 9u);
    EXPECT_TRUE(IsRecord(file[0], {{1, u"04100000"},
                                   {18, u"2112223330001811234456789012"},
                                   {53, u"0123450000000678901 Padaria São João Ltda"},
                                   {103, u"BANRISUL"},
                                   {143, u"11503202410203000004204000000"}}));
    EXPECT_TRUE(IsRecord(file[1], {{1, u"04100011R0100020 20112223330001811234456789012"},
                                   {54, u"0123450000000678901"},
                                   {74, u"Padaria São João Ltda"},
                                   {184, u"000000421503202400000000"}}));
    // The write-off's days in 225-227 come from dates: 15 May is 30 days after the due date of 15
    // April, hence 030 after the code 1.
    EXPECT_TRUE(IsRecord(file[2], {{1, u"0410001300001P 010123450000000678901 0001234552"},
                                   {58, u"11020NF-1001"},
                                   {78, u"15042024000000000123456"},
                                   {101, u"00000002N15032024"},
                                   {118, u"116042024000000000000041"},
                                   {142, u"105042024000000000001234"},
                                   {166, u"000000000000089000000000000567NF-1001"},
                                   {221, u"1101030090000000000"}}));
    EXPECT_TRUE(IsRecord(file[3], {{1, u"0410001300002Q 011000052998224725Maria da Conceição"},
                                   {74, u"Av. Paulista"},
                                   {114, u"Bela Vista"},
                                   {129, u"01310100São Paulo"},
                                   {152, u"SP" + Zeros(16)},
                                   {210, u"000"}}));
    // The percentage is sent as an amount of kind 1: 3% of 1234.56 is 37.0368, written as 37.03.
    // Rounding would give 37.04.
    EXPECT_TRUE(IsRecord(file[4],
                         {{1, u"0410001300003R 01" + Zeros(48)}, {66, u"117042024000000000003703"}, {180, Zeros(28)}}));
    EXPECT_TRUE(HasFields(file[5], {{16, u"19"}, {118, Zeros(78)}, {221, u"300    09"}}));
    EXPECT_TRUE(HasFields(file[6], {{18, u"9"}}));
    // The batch counts its own header and trailer: five segments and those two make 000007,
    // followed by 000002 titles and their total of 2469.12. The file trailer's 000009 counts the
    // file's header and trailer as well.
    EXPECT_TRUE(IsRecord(file[7], {{1, u"04100015"}, {18, u"00000700000200000000000246912" + Zeros(77)}}));
    EXPECT_TRUE(IsRecord(file[8], {{1, u"04199999"}, {18, u"000001000009000000"}}));
}

// FEBRABAN's segment Q, which Banrisul's CNAB 240 keeps: 154 the guarantor's kind, 155-169 its document, 170-209
// its name.
TEST_F(Banrisul, Remessa240SendsTheGuarantor) {
    TOrvoTitulo& titulo = AddTitle();
    AddGuarantor(titulo);
    EXPECT_TRUE(HasFields(Remessa(c240)[3], {{152, u"SP2011444777000161Fiança Certa SA"}, {210, u"000"}}));
    // The file is built anew from the title at every call, so a change made between two calls
    // shows in the second. The person's kind becomes 1, and the CPF loses its punctuation and is
    // padded to fifteen digits.
    titulo.Sacado.SacadoAvalista.Edit().Pessoa = pFisica;
    titulo.Sacado.SacadoAvalista.Edit().CNPJCPF = u"529.982.247-25";
    EXPECT_TRUE(HasFields(Remessa(c240)[3], {{152, u"SP1000052998224725Fiança Certa SA"}}));
}

// The same title through the DLL and through the INI form: the interest's kind in 161 is the same, "0" a daily
// amount; and the fine's days in 325-326 count from the due date to the fine's first day.
TEST_F(Banrisul, Remessa400TakesTheInterestsKindAndTheFinesDaysFromTheTitle) {
    TOrvoTitulo& titulo = AddTitle();
    titulo.ValorMoraJuros = 0.41_brl;
    titulo.PercentualMulta = 2;
    titulo.DataMulta = EncodeDate(2024, 4, 20);
    // The INI text adds its title after the one already in the list, so one file holds both, as
    // its records 1 and 2.
    boleto.LerArqIni(
        u"[Titulo1]\nNumeroDocumento=NF-1002\nNossoNumero=12346\nVencimento=15/04/2024\n"
        u"ValorDocumento=1234,56\nValorMoraJuros=0,41\nPercentualMulta=2\nDataMulta=20/04/2024");
    const Lines file = Remessa(c400);
    ASSERT_EQ(file.size(), 4u);
    // From 15 to 20 April there are five days: 020 for the 2% and then 05.
    for (const int i : {1, 2}) EXPECT_TRUE(HasFields(file[i], {{161, u"0"}, {322, u"02005"}})) << i;
}

TEST_F(Banrisul, AFixedFineAndTheInstructionThatItLeaves) {
    AddTitle().PercentualMulta = 10;
    Title(0).MultaValorFixo = true;
    // With no date given for the fine, it starts on 16 April, the day after the due date.
    EXPECT_TRUE(HasFields(Remessa(c240)[4], {{66, u"116042024000000000001000"}}));
    // CNAB 400 has room for a percentage only, so the fixed 10.00 is converted: 10 over 1234.56 is
    // 0.81%, which one decimal holds as 008. This call must come after the CNAB 240 one above,
    // because it leaves its instruction in the title.
    EXPECT_TRUE(HasFields(Remessa(c400)[1], {{159, u"18"}, {322, u"008"}}));
    // The title, the parameter and what it holds: "18", the fine's instruction that the CNAB 400 record left there.
    EXPECT_EQ(ErrorOf([&] { Remessa(c240); }),
              u"Título NF-1001 (nosso número 00012345): Código de Baixa/Devolução informado incorretamente! "
              u"Instrucao2: \"18\" deve ser 0, 1 ou 2");
}

TEST_F(Banrisul, Retorno400) {
    LerRetorno(Return400(u"1234456789013", u"06"));
    EXPECT_EQ(boleto.NumeroArquivo, 17);
    EXPECT_EQ(cedente.Conta(), u"000000067890");
    // Eight remains the size of the number that a host may give, although the value read from the
    // file has ten places, its two check digits included.
    EXPECT_EQ(banco.TamanhoMaximoNossoNum(), 8);
    const TOrvoTitulo& titulo = Title(0);
    EXPECT_EQ(titulo.NossoNumero(), u"0001234552");
    EXPECT_EQ(titulo.OcorrenciaOriginal.Descricao(), u"06-Liquidação Normal");
    EXPECT_EQ(titulo.ValorRecebido, 1230_brl);
    EXPECT_EQ(titulo.ValorOutrasDespesas, 3.02_brl);
    // The detail does hold 4.03 in columns 215-227, but Banrisul's reader must not take it for
    // IOF.
    EXPECT_EQ(titulo.ValorIOF, 0_brl);
    EXPECT_EQ(titulo.DataCredito, EncodeDate(2024, 4, 17));
    // Reason codes 01 and 86 stand in the record, yet for a settlement (06) they are not taken as
    // reasons. The same columns do give reasons for event 03 below.
    EXPECT_TRUE(titulo.MotivoRejeicaoComando.empty());
    Title(0).OcorrenciaOriginal.Tipo = toRemessaBaixar;  // a paid title, written off
    // The number that came back already ends in 52. Sent again, it must not get a second pair of
    // check digits.
    EXPECT_TRUE(HasFields(Remessa(c400)[1], {{63, u"0001234552"}, {109, u"02"}}));

    const Lines other = Return400(u"987111222333", u"03");  // an agency of three digits
    EXPECT_EQ(ErrorOf([&] { LerRetorno(other); }), u"Agência\\Conta do arquivo inválido");
    boleto.LeCedenteRetorno = true;
    LerRetorno(other);
    // With a three-digit agency, 987111222333 splits into 987 and 111222333, which are padded to
    // four and twelve places. The last "1" is the account digit that the beneficiary had before,
    // since this header brings none.
    EXPECT_EQ(cedente.Agencia() + cedente.Conta() + cedente.ContaDigito, u"09870001112223331");
    EXPECT_EQ(Title(0).DescricaoMotivoRejeicaoComando,
              (Lines{u"01-Código do Banco inválido", u"86-Seu número inválido (para retorno de alteração)"}));
}

// Column 108 is the kind of wallet: "1" simple collection, "C" linked, "R" discounted trade bills.
TEST_F(Banrisul, Retorno400ReadsTheWalletOfColumn108) {
    for (const TextView carteira : {u"1", u"C", u"R"}) {
        Lines file = Return400(u"1234456789013", u"06");
        // Columns count from 1 and the text's indexes from 0, so column 108 is index 107.
        file[1][107] = carteira[0];
        LerRetorno(file);
        EXPECT_EQ(Title(0).Carteira(), carteira);
    }
}

TEST_F(Banrisul, Retorno240) {
    // The batch header carries a CPF, so the beneficiary must become that person first, or the
    // file would belong to someone else.
    cedente.TipoInscricao = pFisica;
    cedente.SetCNPJCPF(u"52998224725");
    LerRetorno(Return240(u"000000067890", u"09"));
    EXPECT_EQ(cedente.Nome, u"NOME NO BANCO");
    EXPECT_EQ(boleto.DataCreditoLanc, EncodeDate(2024, 4, 17));
    const TOrvoTitulo& titulo = Title(0);
    // From CNAB 240 the number comes without its two check digits, unlike the ten places that the
    // CNAB 400 reader keeps for the same 0001234552.
    EXPECT_EQ(titulo.NossoNumero(), u"00012345");
    EXPECT_EQ(titulo.SeuNumero, u"NF-1001");
    EXPECT_EQ(titulo.Sacado.CNPJCPF, u"11444777000161");
    EXPECT_EQ(titulo.ValorPago, 1230_brl);
    // Banrisul tells the two amounts of segment U apart: 1230.00 is what the payer paid and
    // 1220.00 what was credited.
    EXPECT_EQ(titulo.ValorRecebido, 1220_brl);
    EXPECT_EQ(titulo.DescricaoMotivoRejeicaoComando, (Lines{u"Baixa por pagamento", u"Comandado Banco"}));

    // CNAB 240 events may be letters, so an event cannot be handled as a number alone.
    for (const auto& [event, text] :
         {std::pair{u"AB", u"AB – Cobrança a Creditar (em trânsito)*"}, {u"07", u"07–Liquidação Parcial"}}) {
        LerRetorno(Return240(u"000000067890", event));
        EXPECT_EQ(Title(0).OcorrenciaOriginal.Descricao(), text);
    }
    // The account differs in its last digit, 67891 against 67890, and that is enough to refuse the
    // whole file.
    EXPECT_EQ(ErrorOf([&] { LerRetorno(Return240(u"000000067891", u"06")); }),
              u"Não foi possível realizar a leitura do arquivo de retorno \"\" do(a) BANRISUL");
}

// Type and wording are checked separately: the host acts on Tipo, while the description keeps the
// bank's own text for code 09.
TEST_F(Banrisul, AnAutomaticWriteOffIsNoConfirmedEntry) {
    LerRetorno(Return400(u"1234456789013", u"09"));
    EXPECT_EQ(Title(0).OcorrenciaOriginal.Tipo, toRetornoBaixado);
    EXPECT_EQ(Title(0).OcorrenciaOriginal.Descricao(), u"09-Devolução Automática");
}

}  // namespace
}  // namespace pelmo
