/*
 * Checks the CNAB 400 files of three banks whose details are largely alike, and one CNAB 240
 * return. ExpectDetail builds the same title for a bank, compares its detail with the shared
 * columns plus those the caller gives, and hands the whole file back so that a test can go on to
 * the header and message record. Retorno400 does the like for returns, varying the bank and
 * beneficiary codes. A column belongs in the shared list if the three banks agree on it; otherwise
 * it goes to the caller's list.
 */
#include "support/BankRun.h"

namespace pelmo {
namespace {

// Uniprime, Uniprime Norte do Paraná and Cresol.

/// The file of one title with every term and two message lines, and its detail against the columns that all three
/// share.
Lines ExpectDetail(TOrvoTipoCobranca tipo, Fields own) {
    BankRun run(tipo);
    TOrvoTitulo& titulo = run.AddTitle();
    AddTerms(titulo);
    titulo.ValorDescontoAntDia = 0.25_brl;
    titulo.Mensagem = {u"zero", u"um"};
    // Sent as an instruction code in columns 109-110: 19 for both Uniprimes, 11 for Cresol.
    titulo.OcorrenciaOriginal.Tipo = toRemessaCancelarInstrucaoProtesto;
    // The list was taken by value, so the shared columns can be appended without touching the
    // caller's.
    own.insert(own.end(), {{1, u"1"},
                           {21, u"00090123400678901PEDIDO 77"},
                           {66, u"20200000000123458"},
                           {93, u"2"},
                           {111, u"NF-1001   1504240000000123456"},
                           {151, u"100324"},
                           {161, u"00000000000410504240000000001234"},
                           {206, u"00000000005670100052998224725MARIA DA CONCEIÇÃO"},
                           {327, u"01310100"},
                           {395, u"000002"}});
    Lines file = run.Remessa(c400);
    EXPECT_TRUE(IsRecord(file[1], own));
    return file;
}

Lines Retorno400(TextView banco, TextView empresa) {
    // The code is filled with zeros to 20 digits, columns 27-46, so that the name begins at 47:
    // 777 becomes seventeen zeros and 777.
    return {MakeLine(400, {{1, u"02RETORNO"}, {27, ZeroPadText(empresa, 20) + u"NOME NO BANCO"}, {77, Text(banco)}}),
            MakeLine(400, {{1, u"10211222333000181"},
                           {22, u"0090123400678901"},
                           {71, u"00000012345"},
                           {109, u"28"},
                           {176, u"0000000000201"},
                           {319, u"13"}}),
            MakeLine(400, {{1, u"9"}})};
}

// Street, number, district, city and state run together and are cut at 40 characters, columns
// 275-314, which leaves just the S of SP.
const Field kAddressWithCity{275, u"AV. PAULISTA 1578 BELA VISTA SÃO PAULO S"};

TEST(Uniprime, Remessa) {
    const Lines file = ExpectDetail(cobUniprime, {{63, u"000"},
                                                  {83, u"0000000025"},
                                                  {106, u"2  19"},
                                                  {140, u"0000000001N"},
                                                  {157, u"0610"},
                                                  {193, u"0000000000089"},
                                                  kAddressWithCity,
                                                  {335, u"ZERO"}});
    EXPECT_TRUE(HasFields(file[0], {{40, u"4567890PADARIA"}, {77, u"099UNIPRIME "}, {108, u" MX0000042"}}));
    // The message record repeats the beneficiary's wallet, agency and account, then 12345 with its
    // digit 8, and ends with record number 3.
    EXPECT_TRUE(IsRecord(file[2], {{1, u"2UM"}, {367, u"0090123400678901000000123458000003"}}));
}

TEST(UniprimeNortePR, Remessa) {
    // Here the address has its complement, and district, city and state have fields of their own
    // from 335, where Uniprime puts the first message line. Columns 157-160 are zeros in spite of
    // the title's protest terms.
    ExpectDetail(cobUniprimeNortePR, {{63, u"084"},
                                      {109, u"19"},
                                      {148, u"01N"},
                                      {157, u"0000"},
                                      {275, u"AV. PAULISTA 1578 AP 12"},
                                      {335, u"BELA VISTA"},
                                      {355, u"SÃO PAULO"},
                                      {393, u"SP"}});
}

TEST(Cresol, Remessa) {
    const Lines file =
        ExpectDetail(cobBancoCresolSCRS, {{106, u"2  11"}, {148, u"02"}, {193, u"0000000000089"}, kAddressWithCity});
    // The remittance goes out under 237 BRADESCO, while the return read for this bank below
    // carries 133.
    EXPECT_TRUE(HasFields(file[0], {{43, u"0777PADARIA SÃO JOÃO LTDA         237BRADESCO"}, {108, u"   0000042"}}));
    EXPECT_TRUE(HasFields(file[2], {{322, Zeros(38) + u" "}}));
}

TEST(Uniprime, EachReadsItsOwnReturnWithItsOwnWords) {
    const struct {
        TOrvoTipoCobranca tipo;
        Lines file;
        Text reason;
    } cases[] = {
        {cobUniprime, Retorno400(u"099", u"4567890"), u"13-Tarifa titulo pago no Uniprime"},
        {cobUniprimeNortePR, Retorno400(u"084", u"777"), u"13-Tarifa titulo pago no banco cedente"},
        {cobBancoCresolSCRS, Retorno400(u"133", u"4567890"), u"13-Tarifa titulo pago no Bradesco"},
    };
    // The number, wallet and fee must come out the same for the three banks; the wording of reason
    // 13 is what differs.
    for (const auto& [tipo, file, reason] : cases) {
        BankRun run(tipo);
        run.LerRetorno(file);
        EXPECT_EQ(run.banco.MontarCampoNossoNumero(run.Title(0)), u"09/00000012345-8");
        EXPECT_EQ(run.Title(0).ValorDespesaCobranca, 2.01_brl);
        EXPECT_EQ(run.Title(0).DescricaoMotivoRejeicaoComando, Lines{reason});
    }
}

TEST(Uniprime, Retorno240) {
    BankRun run(cobUniprime);
    const Lines file{MakeLine(240, {{1, u"09900000"}, {18, u"100052998224725"}, {143, u"2"}}),
                     MakeLine(240, {{1, u"0990001300001T 06"}, {38, u"00000012345"}, {58, u"9"}, {214, u"00"}}),
                     MakeLine(240, {{1, u"0990001300002U 06"}}), MakeLine(240, {{1, u"09999999"}})};
    // The file names a CPF, kind 1 in column 18, but the beneficiary is a company.
    EXPECT_EQ(ErrorOf([&] { run.LerRetorno(file); }), u"CNPJ\\CPF do arquivo inválido");
    // The refused read has not left the file's kind of person behind.
    EXPECT_EQ(run.cedente.TipoInscricao, pJuridica);

    // Now the same file is accepted, and the beneficiary takes its CPF, formatted as
    // 529.982.247-25.
    run.boleto.LeCedenteRetorno = true;
    run.LerRetorno(file);
    // The wallet is the single digit 9 in column 58, which the title holds as 09.
    EXPECT_EQ((Lines{run.cedente.CNPJCPF(), run.Title(0).Carteira(), run.Title(0).NossoNumero()}),
              (Lines{u"529.982.247-25", u"09", u"00000012345"}));
    EXPECT_EQ(run.Title(0).MotivoRejeicaoComando, Lines{u"00"});
    EXPECT_EQ(run.banco.TamanhoMaximoNossoNum(), 11);
}

}  // namespace
}  // namespace pelmo
