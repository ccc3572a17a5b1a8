// Banestes, and Banese where it differs.

#include <tuple>

#include "banks/asbace/OrvoBancoBanestes.h"
#include "support/BankRun.h"

namespace pelmo {
namespace {

// GoogleTest builds a new fixture for each test, so beneficiary, titles and settings changed in
// one test do not reach the next.
struct Banestes : ::testing::Test, BankRun {
    Banestes() : BankRun(cobBanestes) {}
};

struct Banese : ::testing::Test, BankRun {
    Banese() : BankRun(cobBanese) {}
};

// A 400-column return with one paid title, for either bank. It holds reasons in both places where
// they are looked for: Banestes reads five pairs from 319, Banese four from 378. The account fills
// 27-37, so a test can name a foreign one. The title was paid 1230,00, at 254, and charged a fee
// of 2,01, at 176.
Lines Return400(const Text& bank, const Text& account = u"00000067890") {
    return {MakeLine(400, {{1, u"02RETORNO"}, {27, account}, {47, u"NOME NO BANCO"}, {77, bank}, {95, u"160424"}}),
            MakeLine(400, {{1, u"10211222333000181"},
                           {63, u"0001234552"},
                           {83, u"03"},
                           {108, u"106150424NF-1001"},
                           {147, u"1404249990000123456"},
                           {174, u"310000000000201"},
                           {254, u"0000000123000"},
                           {319, u"04  16"},
                           {378, u"0009"}}),
            MakeLine(400, {{1, u"9"}})};
}

// A 240-column return whose segment T is left to the caller, since number, event and reasons
// change from test to test. Segment U is fixed at 1230,00 paid and 1220,00 received, with zeros
// for the date at 138, and segment W adds reason 69. The account takes the twelve places 59-70 and
// is followed by a fixed digit 1.
Lines Return240(const Text& bank, const Fields& segmentT, const Text& account = u"000000067890") {
    return {MakeLine(240, {{1, bank + u"00000"},
                           {18, u"211222333000181"},
                           {53, u"00012 " + account + u"1"},
                           {73, u"NOME NO BANCO"},
                           {143, u"216042024"}}),
            MakeLine(240, {{1, bank + u"00011T"}, {18, u"2011222333000181"}, {192, u"1604202417042024"}}),
            MakeLine(240, segmentT),
            MakeLine(240, {{8, u"300002U"}, {78, u"000000000123000000000000122000"}, {138, u"0000000017042024"}}),
            MakeLine(240, {{8, u"300003W 03"}, {29, u"69"}}),
            MakeLine(240, {{1, bank + u"99999"}})};
}

TEST_F(Banestes, PrintedFields) {
    TOrvoTitulo& titulo = AddTitle();
    // Two check digits, each a modulo 11. Weights 9 down to 2 over 00012345 sum to 50, remainder
    // 6, digit 5. Weights 10 down to 2 over 000123455 sum to 75, remainder 9, digit 2.
    EXPECT_EQ(banco.MontarCampoNossoNumero(titulo), u"00012345-52");
    // The agency prints with three digits, and the account with its check digit in eleven places.
    EXPECT_EQ(banco.MontarCampoCodigoCedente(titulo), u"123/00000678901");
    const TOrvoBancoBanestes layout(banco);
    // ASBACE() takes no title and gives the key of the barcode built last, so this call has to
    // come first. The key is the number 00012345, the account 00000678901, a 4, the bank 021 and
    // two check digits, 15.
    layout.MontarCodigoBarras(titulo);
    EXPECT_EQ(layout.ASBACE(), u"0001 2345 0000 0678 9014 0211 5");
}

// The bank's own worked slip: agency 274, account 1454204-7, nosso número 69240101, due 26/06/2015, R$ 1.278,90. The
// key carries the account with its digit in eleven places, whether the digit was typed apart or as the account's
// last; slip and files are the same either way.
TEST_F(Banestes, TheAccountGoesWithItsDigitHoweverItWasTyped) {
    // Works on a BankRun of its own, so that each way of typing starts from the same state, and
    // returns slip and files together for a single comparison.
    const auto run = [](TextView conta, TextView digito) {
        BankRun banestes(cobBanestes);
        banestes.cedente.SetAgencia(u"274");
        banestes.cedente.SetConta(conta);
        banestes.cedente.ContaDigito = digito;
        banestes.cedente.Modalidade = u"2";
        TOrvoTitulo& titulo = banestes.AddTitle();
        titulo.SetVencimento(EncodeDate(2015, 6, 26));
        titulo.SetValorDocumento(1278.90_brl);
        titulo.SetNossoNumero(u"69240101");
        return std::tuple{banestes.banco.MontarCodigoBarras(titulo), banestes.banco.MontarCampoCodigoCedente(titulo),
                          banestes.Remessa(c400), banestes.Remessa(c240)};
    };
    const auto apart = run(u"1454204", u"7");
    const auto [barcode, printed, file400, file240] = apart;
    // In pieces: bank 021, currency 9, check digit 9, due factor 6471, value 0000127890. Then
    // comes the key: number 69240101, account with digit 00014542047, a 2, bank 021 and check
    // digits 93.
    EXPECT_EQ(barcode, u"02199647100001278906924010100014542047202193");
    EXPECT_EQ(printed, u"274/00014542047");
    EXPECT_TRUE(HasFields(file400[0], {{27, u"00014542047"}}));
    EXPECT_TRUE(HasFields(file400[1], {{18, u"00014542047"}}));
    // The 240 records have twelve places for the account, so the same eleven digits get one more
    // zero in front.
    EXPECT_TRUE(HasFields(file240[0], {{59, u"000014542047"}}));
    EXPECT_TRUE(HasFields(file240[1], {{60, u"000014542047"}}));
    EXPECT_TRUE(HasFields(file240[2], {{24, u"000014542047"}}));
    // With no digit apart, the last digit of the account is taken for it, and zeros typed in front
    // change nothing. The tuple comparison covers barcode, printed code and both whole files.
    EXPECT_EQ(run(u"14542047", u""), apart);
    EXPECT_EQ(run(u"00014542047", u""), apart);
}

TEST_F(Banestes, Remessa400) {
    AddTerms(AddTitle());
    AddGuarantor(Title(0));
    Title(0).Mensagem = {u"aviso"};
    // The command's code depends on the layout: 12 at 109 here, 07 at 16 in the 240 segments.
    Title(0).OcorrenciaOriginal.Tipo = toRemessaConcederDesconto;

    const Lines file = Remessa(c400);
    // The fine has no record of its own. It stands in the detail as 200 at the end of 74-82, so
    // one title takes one line.
    ASSERT_EQ(file.size(), 3u);
    EXPECT_TRUE(IsRecord(file[0], {{1, u"01REMESSA01COBRANCA"},
                                   {27, u"00000678901"},
                                   {47, u"PADARIA SÃO JOÃO LTDA"},
                                   {77, u"021BANESTES"},
                                   {95, u"150324"},
                                   {395, u"000001"}}));
    // P6 at 157 is followed by the 10 days of the protest. The guarantor's document stands at 94,
    // just before the wallet and the command at 108-110.
    EXPECT_TRUE(IsRecord(file[1], {{1, u"1021122233300018100000678901"},
                                   {38, u"PEDIDO 77"},
                                   {63, u"00012345521000000200"},
                                   {89, u"0000211444777000161112NF-1001"},
                                   {121, u"15042400000001234560210050101N100324P6100000000000041"},
                                   {174, u"050424000000000123400000000000890000000000567"},
                                   {219, u"0100052998224725MARIA DA CONCEIÇÃO"},
                                   {275, u"AV. PAULISTA1578"},
                                   {315, u"BELA VISTA  01310100SÃO PAULO"},
                                   {350, u"SPAVISO"},
                                   {392, u"000000002"}}));

    // Remessa writes from the current data each time, so the beneficiary can be changed between
    // two files. A CPF turns the kind at 2 into 01 and is filled with zeros to fourteen digits;
    // with the bank issuing, 143-149 go from 0050101 to 0000021.
    cedente.TipoInscricao = pFisica;
    cedente.SetCNPJCPF(u"52998224725");
    cedente.ResponEmissao = tbBancoEmite;
    EXPECT_TRUE(HasFields(Remessa(c400)[1], {{2, u"0100052998224725"}, {143, u"0000021"}}));
}

TEST_F(Banestes, Remessa240) {
    TOrvoTitulo& titulo = AddTitle();
    AddTerms(titulo);
    AddGuarantor(titulo);
    titulo.OcorrenciaOriginal.Tipo = toRemessaConcederDesconto;
    titulo.SetCodigoMora(u"1");
    titulo.TipoDesconto = titulo.TipoDesconto2 = tdValorFixoAteDataInformada;
    // The second discount has a kind and a value but no date. Segment R writes it from 18 as 1,
    // eight zeros and 300 for R$ 3,00.
    titulo.ValorDesconto2 = 3_brl;
    titulo.CodigoMulta = cmPercentual;
    titulo.CodigoNegativacao = cnProtestarCorrido;
    // Segment R holds the first two messages, while segment S holds all five, one in every forty
    // columns from 19.
    titulo.Mensagem = {u"um", u"dois", u"três", u"quatro", u"cinco"};
    // Three more titles, to spread them over the wallets. Each title takes four segments, which
    // puts these segments P at file[6], file[10] and file[14].
    for (const auto* carteira : {u"3", u"13", u"1"}) AddTitle().SetCarteira(carteira);

    const Lines file = Remessa(c240);
    // 2 headers + 4 titles x 4 segments + 2 trailers.
    ASSERT_EQ(file.size(), 20u);
    EXPECT_TRUE(IsRecord(file[0], {{1, u"02100000"},
                                   {18, u"211222333000181"},
                                   {53, u"00000 00000067890100Padaria São João Ltda"},
                                   {103, u"BANESTES"},
                                   {143, u"11503202410203000004204000000REMESSA"}}));
    EXPECT_TRUE(IsRecord(file[1], {{1, u"02100011R01  040 2011222333000181"},
                                   {54, u"00000 0000006789010 Padaria São João Ltda"},
                                   {184, u"000000421503202400000000"}}));
    EXPECT_TRUE(IsRecord(file[2], {{1, u"0210001300001P 0700000 0000006789010 0001234552"},
                                   {58, u"11 22NF-1001"},
                                   {78, u"15042024000000000123456"},
                                   {101, u"00000002N10032024"},
                                   {118, u"116042024000000000000041"},
                                   {142, u"105042024000000000001234"},
                                   {166, u"000000000000089000000000000567pedido 77"},
                                   {221, u"1102000090000000000"}}));
    EXPECT_TRUE(IsRecord(file[3], {{1, u"0210001300002Q 071000052998224725Maria da Conceição"},
                                   {74, u"Av. Paulista"},
                                   {114, u"Bela Vista"},
                                   {129, u"01310100São Paulo"},
                                   {152, u"SP2011444777000161Fiança Certa SA"},
                                   {210, u"000      0000"}}));
    EXPECT_TRUE(IsRecord(file[4], {{1, u"0210001300003R 07100000000000000000000300"},
                                   {42, Zeros(24)},
                                   {66, u"217042024000000000000200"},
                                   {100, u"um"},
                                   {140, u"dois"},
                                   {200, Zeros(16)},
                                   {217, Zeros(15)}}));
    EXPECT_TRUE(IsRecord(
        file[5], {{1, u"0210001300004S 073um"}, {59, u"dois"}, {99, u"três"}, {139, u"quatro"}, {179, u"cinco"}}));
    // Index 57 is column 58. Wallets 3 and 13 both give code 3 there, and wallet 1 gives 1.
    EXPECT_EQ((Text{file[6][57], file[10][57], file[14][57]}), u"331");
    // The 18 records are the sixteen segments with the batch header and trailer. The titles are
    // totalled in groups of one, two and one, and the pair comes to 2469,12.
    EXPECT_TRUE(IsRecord(file[18], {{1, u"02100015"},
                                    {18, u"00001800000100000000000123456" + Zeros(29)},
                                    {76, u"00000200000000000246912000"},
                                    {102, u"00000100000000000123456000"}}));
    EXPECT_TRUE(IsRecord(file[19], {{1, u"02199999"}, {18, Zeros(18)}}));
}

// Segment P 221-223: a title that names no instruction is protested when it has a protest, "1" in calendar days or
// "2" in working days, with its days; without one it is "3", do not protest, with "00". A named instruction stands.
TEST_F(Banestes, Segment240TakesTheProtestFromTheTitle) {
    const struct {
        const char* Caso;
        TOrvoCodigoNegativacao Codigo;
        int Dias;
        TOrvoTipoDiasIntrucao TipoDias;
        TextView Protesto;
    } cases[] = {
        {"no protest", cnNenhum, 0, diCorridos, u"300"},
        {"10 calendar days", cnNenhum, 10, diCorridos, u"110"},
        {"5 working days", cnNenhum, 5, diUteis, u"205"},
        {"do not protest, named", cnNaoProtestar, 0, diCorridos, u"300"},
        {"protest, named", cnProtestarCorrido, 10, diCorridos, u"110"},
    };
    for (const auto& c : cases) {
        // A BankRun for each row keeps the protest and the instruction of one row out of the next.
        BankRun run(cobBanestes);
        TOrvoTitulo& titulo = run.AddTitle();
        titulo.CodigoNegativacao = c.Codigo;
        titulo.SetTipoDiasProtesto(c.TipoDias);
        titulo.SetDiasDeProtesto(c.Dias);
        // Column 221 is the code and 222-223 are the days, so five working days read 205.
        EXPECT_TRUE(HasFields(run.Remessa(c240)[2], {{221, Text(c.Protesto)}})) << c.Caso;
    }
}

TEST_F(Banestes, Retorno400) {
    Lines file = Return400(u"021");
    LerRetorno(file);
    // The name is taken over from the file even though LeCedenteRetorno was not turned on.
    EXPECT_EQ(cedente.Nome, u"NOME NO BANCO");
    const TOrvoTitulo& titulo = Title(0);
    // The file has 0001234552; the title keeps the number without its two check digits.
    EXPECT_EQ(titulo.NossoNumero(), u"00012345");
    EXPECT_EQ(titulo.ValorDocumento(), 1234.56_brl);
    EXPECT_EQ(titulo.ValorPago, 1230_brl);
    // What was paid less the fee: 1230,00 - 2,01.
    EXPECT_EQ(titulo.ValorRecebido, 1227.99_brl);
    EXPECT_EQ(titulo.EspecieDoc, u"DS");
    // This is the date of the event at 111, not the one at 147.
    EXPECT_EQ(titulo.DataCredito, EncodeDate(2024, 4, 15));
    // Five pairs are read whatever they hold, and a blank pair counts as 00.
    EXPECT_EQ(titulo.MotivoRejeicaoComando, (Lines{u"04", u"00", u"16", u"00", u"00"}));
    // "00" has no text, but keeps its place beside its code.
    EXPECT_EQ(titulo.DescricaoMotivoRejeicaoComando,
              (Lines{u"COMPENSAÇÃO ELETRONICA", u"", u"16 - Outros Motivos", u"", u""}));

    EXPECT_EQ(ErrorOf([&] { LerRetorno(Return400(u"021", u"00000067891")); }), u"Agencia\\Conta do arquivo inválido");
    // Header and trailer alone are accepted as a return without titles, and no title of an earlier
    // read stays in the list.
    file.erase(file.begin() + 1);
    LerRetorno(file);
    EXPECT_TRUE(boleto.ListadeBoletos.IsEmpty());
}

// The fee is taken from what was paid: an entry confirmed, charged its fee and paid nothing, brings nothing in.
TEST_F(Banestes, AnEntryWithAFeeAndNothingPaidReceivesNothing) {
    Lines file = Return400(u"021");
    // replace counts from 0, so 108 is column 109, where the event stands, and 253 is column 254,
    // the amount paid.
    file[1].replace(108, 2, u"02");
    file[1].replace(253, 13, Zeros(13));
    LerRetorno(file);
    const TOrvoTitulo& titulo = Title(0);
    EXPECT_EQ(titulo.OcorrenciaOriginal.Tipo, toRetornoRegistroConfirmado);
    EXPECT_EQ(titulo.ValorDespesaCobranca, 2.01_brl);
    EXPECT_EQ(titulo.ValorPago, 0_brl);
    EXPECT_EQ(titulo.ValorRecebido, 0_brl);
}

TEST_F(Banestes, Retorno240) {
    // The zeros from 74 to 81 are a due date left out; the value follows them.
    const Fields segmentT{{8, u"300001T 45"},
                          {38, u"0001234552"},
                          {58, u"3NF-1001"},
                          {74, u"00000000000000000123456"},
                          {214, u"01  20  32"}};
    Lines file = Return240(u"021", segmentT);
    LerRetorno(file);
    const TOrvoTitulo& titulo = Title(0);
    // Three values joined for one comparison: number 00012345, wallet 03 and kind BDP.
    EXPECT_EQ(titulo.NossoNumero() + titulo.Carteira() + titulo.EspecieDoc, u"0001234503BDP");
    EXPECT_EQ(titulo.Vencimento(), EncodeDate(2024, 4, 16));  // the file's date stands in for a missing one
    // Segment U has zeros at 138, so this date falls back on the file's date as well.
    EXPECT_EQ(titulo.DataOcorrencia, EncodeDate(2024, 4, 16));
    // Segment U does have a date at 146, but with this event, 45, it sets no credit date.
    EXPECT_FALSE(titulo.DataCredito.IsSet());
    EXPECT_EQ(titulo.ValorRecebido, 1220_brl);
    EXPECT_EQ(titulo.DescricaoMotivoRejeicaoComando, (Lines{u"REMESSA EM DUPLICIDADE", u""}));

    // Index 8 is column 9, the operation, which is T in a return. An R gets a message that names
    // line, batch and column; the blank further down gets just the general one.
    file[1][8] = u'R';  // a remittance's batch
    EXPECT_EQ(ErrorOf([&] { LerRetorno(file); }),
              u"Linha 2, lote 1: operação R na coluna 9 não é de retorno de cobrança");
    file[1][8] = u' ';
    EXPECT_EQ(ErrorOf([&] { LerRetorno(file); }), u" não é um arquivo de retorno.");
    // Building the file anew brings the T back, so the account is the one thing left to refuse.
    file = Return240(u"021", segmentT, u"009876543210");
    EXPECT_EQ(ErrorOf([&] { LerRetorno(file); }), u"Conta do arquivo inválida.");
    boleto.LeCedenteRetorno = true;
    LerRetorno(file);
    // Twelve places in the file, of which the beneficiary keeps eleven.
    EXPECT_EQ(cedente.Conta(), u"09876543210");
}

// The remittance names the account with its digit: the bank's return file may name it so too, or as it was stored.
TEST(BanestesReturn, NamesTheAccountWithItsDigitOrWithout) {
    const Fields segmentT{{8, u"300001T 06"}, {38, u"0001234552"}};
    // Reads each file into a new BankRun, because a read changes the beneficiary, its name for
    // one. Returns the error text, or "(no error)" when the file was accepted.
    const auto read = [&](const Lines& file, bool typedWhole = false) {
        BankRun run(cobBanestes);
        if (typedWhole) {  // "678901", the digit typed as the account's last one
            run.cedente.SetConta(u"678901");
            run.cedente.ContaDigito = u"";
        }
        return ErrorOf([&] { run.LerRetorno(file); });
    };
    for (const bool typedWhole : {false, true}) {
        // Both spellings are tried against both ways of typing, in both layouts. The 240 field is
        // one place wider, hence the zero put in front.
        for (const Text conta : {u"00000678901", u"00000067890"}) {
            EXPECT_EQ(read(Return400(u"021", conta), typedWhole), u"(no error)") << ToUtf8(conta) << typedWhole;
            EXPECT_EQ(read(Return240(u"021", segmentT, u"0" + conta), typedWhole), u"(no error)") << ToUtf8(conta);
        }
    }
    // Accepting either spelling does not mean that the digit is ignored: 678902 is neither 678901
    // nor 67890.
    EXPECT_EQ(read(Return400(u"021", u"00000678902")), u"Agencia\\Conta do arquivo inválido");
    EXPECT_EQ(read(Return240(u"021", segmentT, u"000000678902")), u"Conta do arquivo inválida.");
}

TEST_F(Banestes, APaymentIsReadFromLongerLinesButNotFromCutOnes) {
    const Lines whole = Return240(u"021", {{8, u"300001T 06"}, {38, u"0001234552"}, {82, u"000000000123456"}});
    Lines file = whole;
    // Starts at the third line, so the segments and the file trailer grow to 241 columns while the
    // two headers stay at 240.
    for (std::size_t i = 2; i < file.size(); ++i) file[i] += u' ';
    LerRetorno(file);
    ASSERT_EQ(boleto.ListadeBoletos.Count(), 1);
    EXPECT_EQ(Title(0).ValorPago, 1230_brl);

    // Cut through the fee of segment T, a line is no payment to read.
    for (std::size_t i = 2; i < file.size(); ++i) file[i] = PadRightText(file[i], 153);
    EXPECT_EQ(ErrorOf([&] { LerRetorno(file); }),
              u"Arquivo de retorno danificado: a linha 3 termina na coluna 153, antes do campo das colunas 199-213");
    // The title from the read before is gone too, so a failed read leaves nothing that could pass
    // for a result.
    EXPECT_EQ(boleto.ListadeBoletos.Count(), 0);
}

TEST_F(Banese, PrintedFields) {
    TOrvoTitulo& titulo = AddTitle();
    // The agency prints with two digits here, and the account with its check digit in nine places.
    EXPECT_EQ(banco.MontarCampoCodigoCedente(titulo), u"12/000678901");
    // Up to eight digits get a check digit, and the agency takes part in it. Weights 2 to 9 from
    // the right, starting over after 9, give 50 for 00012345 and 7 more for agency 12; 57 leaves
    // 2, and 11 - 2 = 9. Nine digits count as a number that already has its digit and stay as they
    // are.
    for (const auto& [numero, impresso] :
         {std::pair{u"12345", u"000123459"}, {u"23456789", u"234567892"}, {u"987654321", u"987654321"}}) {
        titulo.SetNossoNumero(numero);
        EXPECT_EQ(banco.MontarCampoNossoNumero(titulo), impresso);
    }
}

TEST_F(Banese, Remessa400) {
    AddTitle().OcorrenciaOriginal.Tipo = toRemessaOutrasOcorrencias;
    const Lines file = Remessa(c400);
    // The account goes without its check digit here, 00000067890, where the Banestes file writes
    // 00000678901.
    EXPECT_TRUE(HasFields(file[0], {{27, u"00000067890"}, {77, u"047BANESE  "}}));
    EXPECT_TRUE(
        HasFields(file[1], {{18, u"00000067890"}, {63, u"0000123459"}, {109, u"31"}, {140, u"047"}, {157, u"00009"}}));
}

TEST_F(Banese, Remessa240) {
    // An empty agency digit is written as 0, at column 58.
    cedente.AgenciaDigito.clear();
    // Marks the file itself as a test: REMESSA-TESTE at 199 of the header.
    boleto.Homologacao = true;
    AddTerms(AddTitle());
    AddGuarantor(Title(0));
    // Nine digits, so nothing is appended; segment P fills the number with zeros to twenty places,
    // 38-57.
    Title(0).SetNossoNumero(u"987654321");
    Title(0).OcorrenciaOriginal.Tipo = toRemessaBaixar;

    const Lines file = Remessa(c240);
    // The title has no messages and takes three segments, P, Q and R, between the headers and the
    // trailers.
    ASSERT_EQ(file.size(), 7u);
    EXPECT_TRUE(IsRecord(file[0], {{1, u"04700000"},
                                   {18, u"211222333000181" + Zeros(17)},
                                   {50, u"7770001200000000678901 Padaria São João Ltda"},
                                   {103, u"BANESE"},
                                   {143, u"11503202410203000004210100000"},
                                   {199, u"REMESSA-TESTE"}}));
    EXPECT_TRUE(IsRecord(file[1], {{1, u"04700011R01  060 2011222333000181" + Zeros(17)},
                                   {51, u"7770001200000000678901"},
                                   {74, u"Padaria São João Ltda"},
                                   {184, u"000000421503202400000000"}}));
    // The title's own reference is right-aligned in 196-220, sixteen zeros and then pedido 77. The
    // Banestes segment starts it at 196.
    EXPECT_TRUE(IsRecord(file[2], {{1, u"0470001300001P 020001200000000678901 00000000000987654321"},
                                   {58, u"11122NF-1001"},
                                   {78, u"15042024000000000123456"},
                                   {101, u"00000 02N10032024"},
                                   {118, u"116042024000000000000041"},
                                   {142, u"105042024000000000001234"},
                                   {166, u"000000000000089000000000000567" + Zeros(16)},
                                   {212, u"pedido 7711020600900000000001"}}));
    // Text fields are left-aligned, blank-filled.
    EXPECT_TRUE(IsRecord(file[3], {{1, u"0470001300001Q 021000052998224725Maria da Conceição"},
                                   {74, u"Av. Paulista 1578 ap 12"},
                                   {114, u"Bela Vista"},
                                   {129, u"01310100São Paulo"},
                                   {152, u"SP2011444777000161Fiança Certa SA"},
                                   {210, Zeros(23)}}));
    EXPECT_TRUE(IsRecord(
        file[4],
        {{1, u"0470001300001R 02" + Zeros(48)}, {66, u"217042024000000000000200"}, {200, Zeros(29)}, {231, u"0"}}));
    // Five records: batch header, three segments and this trailer. One title follows, with its
    // value.
    EXPECT_TRUE(IsRecord(file[5], {{1, u"04700015"}, {18, u"00000500000100000000000123456" + Zeros(69)}}));
}

TEST_F(Banese, Retorno400) {
    LerRetorno(Return400(u"047"));
    // The file gives the account eleven places, and the beneficiary keeps nine.
    EXPECT_EQ(cedente.Conta(), u"000067890");
    // Nine of the ten digits at 63 make the number here, where Banestes reads eight and two check
    // digits from the same columns.
    EXPECT_EQ(Title(0).NossoNumero(), u"000123455");
    // The fee of 2,01 in the same record is not taken off, unlike in the Banestes test.
    EXPECT_EQ(Title(0).ValorRecebido, 1230_brl);
    // These are the four pairs from 378; the codes at 319, which Banestes reads, play no part.
    EXPECT_EQ(Title(0).MotivoRejeicaoComando, (Lines{u"00", u"09", u"00", u"00"}));
    EXPECT_EQ(Title(0).DescricaoMotivoRejeicaoComando, (Lines{u"", u"09 - Outros Motivos", u"", u""}));
    // The meaning of 33 depends on the layout: after a 240 return the same call gives another
    // type, as the next test checks.
    EXPECT_EQ(banco.CodOcorrenciaToTipo(33), toRetornoOutrasOcorrencias);
}

TEST_F(Banese, Retorno240) {
    // Bank, reference and account are chosen to show the fallbacks: zeros at 97 for the receiving
    // bank and at 106 for the title's own reference.
    const auto file = [](const Text& event, const Text& account = u"000000067890") {
        return Return240(
            u"047",
            {{8, u"300001T " + event}, {40, u"01000000000012345"}, {97, u"000"}, {106, Zeros(25)}, {214, u"0502"}},
            account);
    };
    LerRetorno(file(u"06"));
    EXPECT_EQ(boleto.DataCreditoLanc, EncodeDate(2024, 4, 17));
    // With zeros at 106, the reference is made from the last nine digits of the number at 40.
    EXPECT_EQ(Title(0).SeuNumero, u"000012345");
    // For a payment, the 0502 at 214 is read as two things: 05 says how it was settled, and 02
    // gives the form of payment below, a cheque.
    EXPECT_EQ(Title(0).CodigoLiquidacaoDescricao, u"Compensação Convencional");
    EXPECT_EQ(Title(0).Liquidacao.FormaPagto, u"Cheque");
    // The file has 000 for the receiving bank, and 104 takes its place.
    EXPECT_EQ(Title(0).Liquidacao.Banco, 104);
    EXPECT_EQ(Title(0).ValorRecebido, 1220_brl);
    EXPECT_EQ(banco.CodOcorrenciaToTipo(33), toRetornoAcertoDadosRateioCredito);

    LerRetorno(file(u"03"));
    // For a refusal the same 05 becomes a reason, without its zero, and the 02 is not listed. The
    // 69 comes from segment W.
    EXPECT_EQ(Title(0).MotivoRejeicaoComando, (Lines{u"5", u"69"}));
    EXPECT_EQ(Title(0).DescricaoMotivoRejeicaoComando,
              (Lines{u"CODIGO DE MOVIMENTO INVALIDO", u"69 - Outros Motivos"}));
    EXPECT_TRUE(Contains(ErrorOf([&] { LerRetorno(file(u"06", u"000000067891")); }), u"não correspondem"));
}

}  // namespace
}  // namespace pelmo
