/*
 * Checks how a boleto run given as INI text is read into the component by LerArqIni, and how
 * GravarArqIni and GravarIniRetornoWeb write files back. A test hands LerArqIni either the text
 * itself or a file's path, then compares the fields that were set, or the text of the error that
 * ErrorOf caught. The component keeps its bank, beneficiary and titles between calls, so within a
 * test a later run builds on the earlier ones unless the list is cleared or a fresh component is
 * made. Written files are compared whole, as one string, so the order of sections and keys is part
 * of what is checked.
 */
#include "model/OrvoBoleto.h"
#include "model/OrvoBoletoFCClass.h"
#include "platform/files/Files.h"
#include "support/BankRun.h"
#include "support/Samples.h"
#include "support/Support.h"

namespace pelmo {
namespace {

// GoogleTest builds a new fixture for each TEST_F, so what one test leaves in the component or the
// directory does not reach the next. Inside a test they are shared, and several tests lean on
// that: a run without [Banco] uses the bank that an earlier run set.
class IniForm : public ::testing::Test {
protected:
    /// A Bradesco title, in wallet 09 unless the keys name another: without one its slip could not be made.
    TOrvoTitulo& ReadTitle(TextView keys) {
        // The default wallet stands before the caller's keys, and of a repeated key the first one
        // counts, so it would win over a wallet given in keys. It is therefore left out when keys
        // name one.
        const TextView carteira = Contains(keys, u"Carteira=") ? u"" : u"Carteira=09\n";
        // The keys come last, inside [Titulo1], so a caller may pass several lines of that title.
        // The document number is given because a title's section without one is refused.
        boleto.LerArqIni(u"[Banco]\nNumero=237\n[Titulo1]\nNumeroDocumento=1\n" + carteira + keys);
        // The title just read is the last of the list, whatever titles earlier calls left before
        // it. The reference is to the list's own title, so a test can go on changing it and then
        // write the file, but must not use it after the list is cleared.
        return boleto.ListadeBoletos[boleto.ListadeBoletos.Count() - 1];
    }

    /// The file's lines, joined by "|".
    Text Saved(TextView name) const { return ReplaceAll(FromAnsi(ReadAllBytes(directory / name)), kLineBreak, u"|"); }

    // Now() stands still at 15/03/2024 10:20:30, the moment that the expected files below spell
    // out. Without it the default dates of a title could not be compared with Now() or with fixed
    // text.
    StoppedClock clock;
    TempDirectory directory;
    TOrvoBoleto boleto;
};

TEST_F(IniForm, ReadsTheBankBeforeTheAccountAndLeavesMissingKeysAlone) {
    TOrvoBoletoFCClass printer;
    boleto.SetOrvoBoletoFC(&printer);
    boleto.Cedente.Cidade = u"Campinas";
    // The sections stand in the text in another order than they are needed. Agencia 12 and Conta
    // 123 come out as 0012 and 0000123, Bradesco's widths, though [conta] is written before
    // [banco]. IndiceOrvo=5 wins over both Numero=341 and TipoCobranca=6. TipoPessoa=0, though
    // written after the document, is what lets a CPF through, since a beneficiary without it must
    // have a CNPJ of 14 digits.
    EXPECT_TRUE(
        boleto.LerArqIni(u"[conta]\nConta=123\nAgencia=12\nDigitoConta=P\n"
                         u"[banco]\nNumero=341\nTipoCobranca=6\nIndiceOrvo=5\nCNAB=0\nVersaoLote=45\n"
                         u"[cedente]\nCNPJCPF=52998224725\nTipoPessoa=0\nNumero=7\nLayoutBol=1\nRespEmis=4"));

    // Cidade has no key in the run and keeps the value set beforehand. VersaoArquivo is not given
    // either, so the bank's own 84 stays, while VersaoLote=45 replaces the bank's number.
    const TOrvoCedente& cedente = boleto.Cedente;
    EXPECT_EQ((Lines{cedente.CNPJCPF(), cedente.NumeroRes, cedente.Cidade, cedente.Agencia(), cedente.Conta(),
                     cedente.ContaDigito}),
              (Lines{u"529.982.247-25", u"7", u"Campinas", u"0012", u"0000123", u"P"}));
    EXPECT_EQ(cedente.ResponEmissao, tbBancoPreEmite);
    EXPECT_EQ(printer.LayOut, lCarne);
    EXPECT_EQ(boleto.Banco.TipoCobranca(), cobBradesco);
    EXPECT_EQ(boleto.Banco.LayoutVersaoArquivo(), 84);
    EXPECT_EQ(boleto.Banco.LayoutVersaoLote(), 45);

    // Naming the bank again without CNAB leaves the layout at c240, and CNAB=1 changes it without
    // naming a bank, as one is already set. A text with none of the form's sections is no error:
    // LerArqIni answers false.
    boleto.LerArqIni(u"[Banco]\nNumero=237");
    EXPECT_EQ(boleto.LayoutRemessa, c240);
    boleto.LerArqIni(u"[Banco]\nCNAB=1");
    EXPECT_EQ(boleto.LayoutRemessa, c400);
    EXPECT_FALSE(boleto.LerArqIni(u"[Outra]\nNome=x"));
}

// The form answers a mistyped identifier as the DLL does, and the bank, read after the beneficiary, decides what is
// text: ABC Brasil's agreement is a code of letters and digits, Bradesco's is a number. Each refusal names the form's
// own key, which is not always the component's name of the field.
TEST_F(IniForm, RefusesAnIdentifierTypedWithItsDigitByName) {
    EXPECT_TRUE(Contains(ErrorOf([&] { boleto.LerArqIni(u"[Conta]\nConta=5829-4"); }),
                         u"Conta: \"5829-4\" deve ter só dígitos; o dígito vai em DigitoConta"));
    EXPECT_TRUE(Contains(ErrorOf([&] { boleto.LerArqIni(u"[Conta]\nAgencia=0057-1"); }),
                         u"Agencia: \"0057-1\" deve ter só dígitos; o dígito vai em DigitoAgencia"));
    // The text ends in an open TipoCobranca key, so that the same agreement can be tried with two
    // banks. [Cedente] stands first, which shows that the agreement is judged by the bank of this
    // run and not by the one set before it.
    const TextView convenio = u"[Cedente]\nCONVENIO=ABC-4567\n[Banco]\nTipoCobranca=";
    EXPECT_EQ(ErrorOf([&] { boleto.LerArqIni(convenio + IntToStr(cobBradesco)); }),
              u"CONVENIO: \"ABC-4567\" deve ter só dígitos");
    EXPECT_TRUE(boleto.LerArqIni(convenio + IntToStr(cobBancoABCBrasil)));
    EXPECT_EQ(boleto.Cedente.Convenio, u"ABC-4567");
    // ABC Brasil's digits are digits; Banco do Brasil's may be its X.
    EXPECT_EQ(ErrorOf([&] { boleto.LerArqIni(u"[Conta]\nDigitoConta= 6 \nDigitoAgencia=X"); }),
              u"DigitoAgencia: \"X\" deve ser um só dígito; este banco não usa letras");
    // TipoCobranca=1 is Banco do Brasil. The run ends inside [Conta], ready for one more key: X is
    // kept as the agency's digit, while Z is refused, with a message that names the one letter
    // allowed.
    const TextView brasil = u"[Banco]\nTipoCobranca=1\n[Cedente]\nCONVENIO=1234567\n[Conta]\nDigitoConta= 6 \n";
    EXPECT_TRUE(boleto.LerArqIni(brasil + Text(u"DigitoAgencia=X")));
    EXPECT_EQ(boleto.Cedente.ContaDigito + boleto.Cedente.AgenciaDigito, u"6X");
    EXPECT_EQ(ErrorOf([&] { boleto.LerArqIni(brasil + Text(u"DigitoAgencia=Z")); }),
              u"DigitoAgencia: \"Z\" deve ser um só dígito ou a letra X que o banco usa");
}

// A title whose slip the bank could not make is refused as it is read, naming its section, the title and the key, and
// it is not one of the run's titles; the titles before it stay.
TEST_F(IniForm, RefusesATitleWhoseSlipCannotBeMade) {
    // The text ends inside [Titulo2], so whatever a case appends belongs to the second title.
    // Title A is complete and valid, which lets the test tell a refusal of one title from a
    // refusal of the whole run.
    const Text run =
        u"[Banco]\nNumero=341\n[Conta]\nAgencia=1234\nConta=12345\nDigitoConta=6\n"
        u"[Titulo1]\nNumeroDocumento=A\nCarteira=109\nNossoNumero=1\nVencimento=15/03/2027\n"
        u"[Titulo2]\nNumeroDocumento=B\nNossoNumero=2\n";
    EXPECT_TRUE(
        ErrorOf([&] {
            boleto.LerArqIni(run + u"Carteira=107");
        }).starts_with(u"Seção [Titulo2]: Título B (nosso número 00000002): A carteira 107 do Itaú é especial"));
    ASSERT_EQ(boleto.ListadeBoletos.Count(), 1);
    EXPECT_EQ(boleto.ListadeBoletos[0].NumeroDocumento, u"A");

    // Title A of the failed run is still in the list. Clearing it makes the count at the end speak
    // of the second run.
    boleto.ListadeBoletos.Clear();
    // 01/01/1970 is a valid date and passes the reading of its key. It is refused when the title
    // is checked as a whole, so the message names the section and the title, where an error of
    // reading would give the key and value after "chave".
    EXPECT_EQ(
        ErrorOf([&] { boleto.LerArqIni(run + u"Carteira=109\nVencimento=01/01/1970"); }),
        u"Seção [Titulo2]: Título B (nosso número 00000002): Vencimento: \"01/01/1970\" está fora das datas que o "
        u"código de barras leva: de 03/07/2000 a 13/10/2049");
    EXPECT_EQ(boleto.ListadeBoletos.Count(), 1);
}

// A title's wallet with a blank inside is no wallet of the bank: the form took "1 7" for 17.
TEST_F(IniForm, RefusesAWalletWithABlankInside) {
    EXPECT_TRUE(Contains(ErrorOf([&] { ReadTitle(u"Carteira=1 7"); }), u"Carteira: \"1 7\" deve ter só dígitos"));
    // Blanks around the value are trimmed and the 9 is filled to Bradesco's two digits. Only a
    // blank between characters makes the wallet invalid.
    EXPECT_EQ(ReadTitle(u"Carteira= 9 ").Carteira(), u"09");
}

// Every layout's ordinary beneficiary, as a person writes it in the form with blanks around the values, is read and
// gives the layout's own barcode: nothing ordinary is refused.
TEST_F(IniForm, ReadsEveryLayoutsOrdinaryBeneficiary) {
    for (const Sample& sample : Samples()) {
        // Puts a blank on both sides of the value, so "1234" is written as "Agencia= 1234 " and
        // the trimming of each key is tried along with its check.
        const auto key = [](TextView name, TextView value) { return Text(name) + u"= " + value + u" \n"; };
        // Every sample's beneficiary has the same CNPJ, which CrediSIS's nosso número takes.
        const Text ini = u"[Cedente]\n" + key(u"CNPJCPF", u"11222333000181") +
                         key(u"CodigoCedente", sample.CodigoCedente) + key(u"MODALIDADE", sample.Modalidade) +
                         key(u"CODTRANSMISSAO", sample.CodigoTransmissao) + key(u"CONVENIO", sample.Convenio) +
                         u"[Banco]\n" + key(u"TipoCobranca", IntToStr(sample.Tipo)) + u"[Conta]\n" +
                         key(u"Agencia", sample.Agencia) + key(u"DigitoAgencia", sample.AgenciaDigito) +
                         key(u"Conta", sample.Conta) + key(u"DigitoConta", sample.ContaDigito);
        // A new component for each sample keeps one bank's beneficiary from reaching the next,
        // where a key left empty could otherwise hide behind an old value.
        TOrvoBoleto fresh;
        // ErrorOf answers "(no error)" when nothing is thrown, so a failure here prints the
        // refusal itself beside the sample's name.
        EXPECT_EQ(ErrorOf([&] { fresh.LerArqIni(ini); }), u"(no error)") << sample.Name;
        fresh.Cedente.Operacao = sample.Operacao;  // the form has no key for it
        const TOrvoTitulo& titulo = sample.AddTitle(fresh);
        // That the run was accepted does not prove that the values landed in the right fields. The
        // barcode is built from the beneficiary just read, so a value misplaced or cut would
        // change it.
        EXPECT_EQ(fresh.Banco.MontarCodigoBarras(titulo), sample.CodigoBarras) << sample.Name;
    }
}

// A section that gives nothing of a guarantor, not even in keys left empty, leaves the title without one.
TEST_F(IniForm, MakesAGuarantorOnlyForASectionThatGivesOne) {
    // The first element gives the pair's type, two pointers to characters, and the braced ones
    // after it follow that type. This is why nome is wrapped in a TextView before it is asked
    // whether it is empty. In the second case one key is empty and the other holds a blank, and
    // both count as nothing given.
    for (const auto& [keys, nome] : {std::pair{u"", u""},
                                     {u"Sacado.SacadoAvalista.NomeAvalista=\nSacado.SacadoAvalista.CNPJCPF= \n", u""},
                                     {u"Sacado.SacadoAvalista.NomeAvalista= Avalista Ltda \n", u"Avalista Ltda"}}) {
        const TOrvoTitulo& titulo = ReadTitle(keys);
        EXPECT_EQ(titulo.Sacado.SacadoAvalista.Held(), !TextView(nome).empty()) << ToUtf8(keys);
        EXPECT_EQ(titulo.Sacado.Avalista(), nome);
    }
}

TEST_F(IniForm, NormalisesATitleAsItsSettersDo) {
    // The due date is the last key, yet the days of protest and of negativação are counted from
    // it, so the order of keys in the text must not matter. DataProtesto is given as 01/06/2020 to
    // show that it yields to DiasDeProtesto.
    const TOrvoTitulo& titulo = ReadTitle(
        u"NossoNumero=0123456\nCarteira=9\nValorDocumento=10,125\nPercentualMulta=2,12345\nMultaValorFixo=-1\n"
        u"Mensagem=a||c\nInstrucao1=6\nInstrucao2=123\nSacado.CNPJCPF=529.982.247-25\nSacado.CEP=01310-100\n"
        u"Sacado.SacadoAvalista.CEP=01310-100\nOcorrenciaOriginal.TipoOcorrencia=308\nLocalPagamento=Na loja\n"
        u"DiasDeProtesto=5\nDataProtesto=01/06/2020\nTipoDiasProtesto=1\nDataNegativacao=30/01/2020\nVencimento=10/01/2020");

    // Fields are fitted to their widths in different ways: the nosso número is filled with zeros
    // to 11 digits, the wallet to two, Instrucao1 gets a blank on its left, and Instrucao2 is cut
    // from 123 to 12.
    EXPECT_EQ(
        (Lines{titulo.NossoNumero(), titulo.Carteira(), titulo.Instrucao1, titulo.Instrucao2, titulo.LocalPagamento}),
        (Lines{u"00000123456", u"09", u" 6", u"12", u"Na loja"}));
    // The payer's document and CEP lose their punctuation, while the guarantor's CEP stays as
    // typed. A change that treats both alike would fail here.
    EXPECT_EQ((Lines{titulo.Sacado.CNPJCPF, titulo.Sacado.CEP, titulo.Sacado.SacadoAvalista->CEP}),
              (Lines{u"52998224725", u"01310100", u"01310-100"}));
    // "|" parts the lines of the message, and the empty one between two bars is kept, so a||c
    // gives three lines.
    EXPECT_EQ(*titulo.Mensagem, (Lines{u"a", u"", u"c"}));
    // 10,125 becomes 10.12, where rounding a half upwards would give 10.13. The percentage is not
    // cut to cents and keeps its five decimals.
    EXPECT_EQ(titulo.ValorDocumento(), 10.12_brl);
    EXPECT_DOUBLE_EQ(titulo.PercentualMulta, 2.12345);
    // A flag is true for a number other than 0, so -1 counts as yes.
    EXPECT_TRUE(titulo.MultaValorFixo);
    EXPECT_EQ(titulo.OcorrenciaOriginal.Tipo, toRetornoTituloDescontavel);
    // 10/01/2020 is a Friday. TipoDiasProtesto=1 counts working days, so five of them lead over
    // the weekend to Friday the 17th; calendar days would give the 15th.
    EXPECT_EQ(titulo.DataProtesto(), EncodeDate(2020, 1, 17));
    // Here the date is given and the days are derived: from 10/01/2020 to 30/01/2020 are 20.
    EXPECT_EQ(titulo.DiasDeNegativacao(), 20);
}

TEST_F(IniForm, TakesACNPJOfLettersWithItsLetters) {
    // Reads one beneficiary and one payer into a component of its own and returns both documents
    // as stored. The beneficiary's comes back punctuated and the payer's bare, and small letters
    // become capitals in both.
    const auto read = [&](TextView cedente, TextView sacado) {
        TOrvoBoleto fresh;
        fresh.LerArqIni(u"[Cedente]\nCNPJCPF=" + Text(cedente) +
                        u"\n[Banco]\nNumero=237\n[Titulo1]\nNumeroDocumento=1\nCarteira=09\nSacado.CNPJCPF=" +
                        Text(sacado));
        return Lines{fresh.Cedente.CNPJCPF(), fresh.ListadeBoletos[0].Sacado.CNPJCPF};
    };
    EXPECT_EQ(read(u"12abc34501de35", u"ab.cde.fgh/ijkl-80"), (Lines{u"12.ABC.345/01DE-35", u"ABCDEFGHIJKL80"}));
    EXPECT_EQ(read(u"11.222.333/0001-81", u"529.982.247-25"), (Lines{u"11.222.333/0001-81", u"52998224725"}));
}

// The form's default kind of payer is "other", a code that neither Itaú's nor Sicoob's CNAB 400 has: the bank gets the
// document's kind, and a payer without one goes as a person.
TEST_F(IniForm, ThePayersKindIsItsDocuments) {
    for (const TOrvoTipoCobranca tipo : {cobItau, cobBancoob}) {
        BankRun run(tipo);
        // These lines close each of the three titles. The first has a CNPJ and no Pessoa, the
        // second has a CNPJ beside Pessoa=0, and the third has no document at all.
        const Text title = u"Carteira=" + Text(run.sample.Carteira) + u"\nNossoNumero=1\nValorDocumento=10,00\n";
        run.boleto.LerArqIni(u"[Titulo1]\nNumeroDocumento=1\n" + title + u"Sacado.CNPJCPF=11.222.333/0001-81\n" +
                             u"[Titulo2]\nNumeroDocumento=2\nSacado.Pessoa=0\n" + title +
                             u"Sacado.CNPJCPF=11.222.333/0001-81\n[Titulo3]\nNumeroDocumento=3\n" + title);
        Lines kinds;
        for (const Text& record : run.Remessa(c400)) {
            // Records that begin with 1 are the titles' own, and the two characters from position
            // 219 are the payer's kind. The expected 02, 02, 01 show that the document prevails
            // over Pessoa=0 and that a payer without one goes as 01.
            if (record.starts_with(u"1")) kinds.emplace_back(MidText(record, 219, 2));
        }
        EXPECT_EQ(kinds, (Lines{u"02", u"02", u"01"})) << int{tipo};
    }
}

// The form has no key for the guarantor's kind, which its document tells: a CNPJ goes out as a company's.
TEST_F(IniForm, TheGuarantorsKindFollowsItsDocument) {
    // The punctuated CNPJs, one of digits and one with letters, must both give a company. An empty
    // document leaves the title without a guarantor, so the last case also checks that reading
    // through the arrow still answers with pFisica.
    for (const auto& [documento, pessoa] : {std::pair<TextView, TOrvoPessoa>{u"11.444.777/0001-61", pJuridica},
                                            {u"MN.OPQ.RST/UVWX-50", pJuridica},
                                            {u"529.982.247-25", pFisica},
                                            {u"", pFisica}}) {
        const TOrvoTitulo& titulo = ReadTitle(u"Sacado.SacadoAvalista.CNPJCPF=" + Text(documento));
        EXPECT_EQ(titulo.Sacado.SacadoAvalista->Pessoa, pessoa) << ToUtf8(documento);
    }
}

TEST_F(IniForm, AnAbsentOrEmptyKeyGivesTheFormsOwnDefault) {
    // Set to something other than the beneficiary's own issue, so that the tceCedente expected
    // below is seen to be the form's default and not a value taken from this field.
    boleto.Cedente.ResponEmissao = tbBancoEmite;
    const TOrvoTitulo& titulo = ReadTitle(
        u"Vencimento=\nDataDocumento= \nAceite=\nValorDocumento=\nMultaValorFixo=\nDiasDeProtesto=\n"
        u"PercentualMulta=\nCodigoMoraJuros=\nLocalPagamento= ");

    // Both dates fall back to the present moment, while DataMulta, which has no key here, stays
    // unset. Comparing with Now() is exact because the clock is stopped.
    EXPECT_EQ(titulo.Vencimento(), Now());
    EXPECT_EQ(titulo.DataDocumento, Now());
    EXPECT_FALSE(titulo.DataMulta.IsSet());
    EXPECT_EQ(titulo.ValorDocumento(), 0_brl);
    EXPECT_FALSE(titulo.MultaValorFixo);
    EXPECT_EQ(titulo.DiasDeProtesto(), 0);
    EXPECT_EQ(titulo.PercentualMulta, 0);
    EXPECT_EQ(titulo.Aceite, atNao);
    EXPECT_EQ(titulo.Sacado.Pessoa, pOutras);
    EXPECT_EQ(titulo.CarteiraEnvio, tceCedente);
    EXPECT_EQ(titulo.CodigoMoraJuros, cjValorDia) << "as a title given through the DLL";
    EXPECT_EQ((Lines{titulo.CodigoMora(), titulo.EspecieDoc, titulo.LocalPagamento}),
              (Lines{u"", u"DM", boleto.Banco.LocalPagamento()}))
        << "without a CodigoMora the title keeps none, as through the DLL";
    EXPECT_TRUE(titulo.Mensagem->empty());
}

// A run is a file that a host wrote: a value that is there and is not one stops it, rather than becoming a default.
TEST_F(IniForm, AValueThatIsNotOneStopsTheRunAndNamesItsSectionKeyAndValue) {
    // One row is a key with a bad value and the reason expected for it. The first three fields are
    // also what the message must quote, so a row states both the input and the whole error.
    const struct {
        TextView section;
        TextView key;
        TextView value;
        TextView cause;
    } cases[] = {
        {u"Titulo1", u"ValorDocumento", u"100.00", u"não é um valor como 1234,56"},
        {u"Titulo1", u"ValorAbatimento", u"1.234,56", u"não é um valor como 1234,56"},
        {u"Titulo1", u"ValorMoraJuros", u"R$ 0,41", u"não é um valor como 1234,56"},
        {u"Titulo1", u"ValorDocumento", u"1e3", u"não é um valor como 1234,56"},
        {u"Titulo1", u"ValorDesconto", u"2E-2", u"não é um valor como 1234,56"},
        {u"Titulo1", u"PercentualMulta", u"2e1", u"não é um número como 2,5"},
        // A negative amount is refused as such, not at the remittance as too long for its field.
        {u"Titulo1", u"ValorDocumento", u"-150,50", u"não pode ser negativo"},
        {u"Titulo1", u"ValorMoraJuros", u"-0,01", u"não pode ser negativo"},
        {u"Titulo1", u"ValorDesconto", u"-1", u"não pode ser negativo"},
        {u"Titulo1", u"ValorAbatimento", u"-7,07", u"não pode ser negativo"},
        {u"Titulo1", u"PercentualMulta", u"-2", u"não pode ser negativo"},
        {u"Titulo1", u"ValorIOF", u"-0,0001", u"não pode ser negativo"},
        {u"Titulo1", u"ValorOutrasDespesas", u"-3", u"não pode ser negativo"},
        {u"Titulo1", u"Vencimento", u"2027-12-31", u"não é uma data válida como 31/12/2027"},
        {u"Titulo1", u"DataDocumento", u"31/02/2027", u"não é uma data válida como 31/12/2027"},
        {u"Titulo1", u"DataMulta", u"11/02", u"não é uma data válida como 31/12/2027"},
        {u"Titulo1", u"DataProtesto", u"10/13/2027", u"não é uma data válida como 31/12/2027"},  // beside its days
        {u"Titulo1", u"DiasDeProtesto", u"dez", u"não é um número inteiro"},
        {u"Titulo1", u"Parcela", u"1,0", u"não é um número inteiro"},
        {u"Titulo1", u"PercentualMulta", u"2.5", u"não é um número como 2,5"},
        {u"Titulo1", u"MultaValorFixo", u"sim", u"não é um número inteiro: 0 para não, outro para sim"},
        {u"Titulo1", u"Verso", u"True", u"não é um número inteiro: 0 para não, outro para sim"},
        {u"Titulo1", u"Aceite", u"N", u"não é um número inteiro"},
        {u"Titulo1", u"Aceite", u"2", u"não é uma opção de 0 a 1"},
        {u"Titulo1", u"TipoDiasProtesto", u"-1", u"não é uma opção de 0 a 1"},
        {u"Titulo1", u"CodigoMoraJuros", u"0x5", u"não é uma opção de 0 a 4"},
        {u"NFe1", u"ValorNFe", u"7.5", u"não é um valor como 1234,56"},
        {u"NFe1", u"EmissaoNFe", u"2027-01-04", u"não é uma data válida como 31/12/2027"},
        {u"Cedente", u"TipoPessoa", u"J", u"não é um número inteiro"},
        {u"Cedente", u"RespEmis", u"5", u"não é uma opção de 0 a 4"},
        {u"Cedente", u"TipoDocumento", u"258", u"não é um número de 0 a 255"},  // not 2, book-entry
        {u"Cedente", u"LAYOUTBOL", u"carne", u"não é um número inteiro"},       // with no printer to take it
        {u"Banco", u"CNAB", u"400a", u"não é um número inteiro"},
        // Read as "not 0", the number of the other layout would give this one.
        {u"Banco", u"CNAB", u"240", u"não é 0 (CNAB 240) nem 1 (CNAB 400)"},
        {u"Banco", u"CNAB", u"400", u"não é 0 (CNAB 240) nem 1 (CNAB 400)"},
        {u"Banco", u"CNAB", u"-1", u"não é 0 (CNAB 240) nem 1 (CNAB 400)"},
        // A payer's number goes to the bank as it is: a short one would be filled with zeros, a long one cut.
        {u"Titulo1", u"Sacado.CNPJCPF", u"123", u"não é um CPF nem um CNPJ"},
        {u"Titulo1", u"Sacado.CNPJCPF", u"123456789012", u"não é um CPF nem um CNPJ"},
        {u"Titulo1", u"Sacado.CNPJCPF", u"529.982.247-24", u"CPF inválido."},
        {u"Titulo1", u"Sacado.SacadoAvalista.CNPJCPF", u"1234567890123456", u"não é um CPF nem um CNPJ"},
        {u"Titulo1", u"Sacado.SacadoAvalista.CNPJCPF", u"11.444.777/0001-62", u"CNPJ inválido."},
        {u"Banco", u"VersaoLote", u"4.5", u"não é um número inteiro"},
        // A layout's name, as the DLL takes it, is no ordinal; the refusal gives the one it stands for.
        {u"Banco", u"TipoCobranca", u"cobItau", u"não é um número inteiro: cobItau é 6"},
        {u"Banco", u"IndiceOrvo", u"cobcredisis", u"não é um número inteiro: cobCrediSIS é 25"},
        {u"Banco", u"IndiceOrvo", u"cobItaú", u"não é um número inteiro"},
        {u"Banco", u"NumeroCorrespondente", u"x", u"não é um número inteiro"},
    };
    for (const auto& c : cases) {
        // The value comes first in its section, since of a repeated key the first one counts.
        const auto section = [&](TextView name, TextView keys) {
            // The row's key goes in front of the section's ordinary keys. For DiasDeProtesto=dez,
            // [Titulo1] holds DiasDeProtesto=dez, then NumeroDocumento=1, then DiasDeProtesto=5,
            // and the first of the two is the one read. Placed after them, the bad value would be
            // passed over and the case would fail.
            return u"[" + name + u"]\n" + (name == c.section ? c.key + u"=" + c.value + u"\n" : Text()) + keys;
        };
        // An otherwise valid run with a place for each row. ChaveNFe=k is needed because an
        // invoice section without its key ends the list of invoices, and its bad value would then
        // not be read. The title has no wallet, so the expected errors also show that keys are
        // judged before the slip.
        const Text run = section(u"Cedente", u"") + section(u"Banco", u"Numero=237\n") +
                         section(u"Titulo1", u"NumeroDocumento=1\nDiasDeProtesto=5\n") +
                         section(u"NFe1", u"ChaveNFe=k");
        TOrvoBoleto fresh;
        EXPECT_EQ(ErrorOf([&] { fresh.LerArqIni(run); }),
                  u"Seção [" + c.section + u"], chave " + c.key + u", valor \"" + c.value + u"\": " + c.cause)
            << ToUtf8(c.key);
    }
}

TEST_F(IniForm, AnErrorOfASetterNamesTheSectionAndTheKeyItCameFrom) {
    const Text noBank = u"Banco não definido ou não implementado no OrvoBoleto!";
    // Here the values are well formed enough to reach a setter or a check of the component, whose
    // own message must follow the section, key and value. 261 is 256 + 5: cut to one byte it would
    // pass for 5, Bradesco, and so it must be refused. With IndiceOrvo left empty, the error names
    // TipoCobranca, the key that gave the number.
    const std::pair<TextView, Text> cases[] = {
        {u"[Cedente]\nCNPJCPF=11.222.333/0001-80",
         u"Seção [Cedente], chave CNPJCPF, valor \"11.222.333/0001-80\": CNPJ inválido."},
        {u"[Banco]\nNumero=999",
         u"Seção [Banco], chave Numero, valor \"999\": Erro ao configurar o tipo de cobrança.\r\n"
         u"Número do Banco inválido: 999"},
        {u"[Banco]\nNumero=237\nIndiceOrvo=261", u"Seção [Banco], chave IndiceOrvo, valor \"261\": " + noBank},
        {u"[Banco]\nTipoCobranca=261\nIndiceOrvo=", u"Seção [Banco], chave TipoCobranca, valor \"261\": " + noBank},
        {u"[Banco]\nNumero=237\n[Titulo1]\nNumeroDocumento=1\nNossoNumero=123456789012",
         u"Seção [Titulo1], chave NossoNumero, valor \"123456789012\": Tamanho Máximo do Nosso Número é: 11"},
        {u"[Cedente]\nCNPJCPF=12.ABC.345/01DE-36",
         u"Seção [Cedente], chave CNPJCPF, valor \"12.ABC.345/01DE-36\": CNPJ inválido."},
        {u"[Banco]\nNumero=237\n[Titulo1]\nNumeroDocumento=1\nSacado.CNPJCPF=n/d",
         u"Seção [Titulo1], chave Sacado.CNPJCPF, valor \"n/d\": não é um CPF nem um CNPJ"},
        {u"[Banco]\nNumero=237\n[Titulo1]\nNumeroDocumento=1\nSacado.SacadoAvalista.CNPJCPF=11444777000161x",
         u"Seção [Titulo1], chave Sacado.SacadoAvalista.CNPJCPF, valor \"11444777000161x\": não é um CPF nem um CNPJ"},
        {u"[Banco]\nNumero=237\n[Titulo1]\nNumeroDocumento=1\nCodigoMora=3",
         u"Seção [Titulo1], chave CodigoMora, valor \"3\": Código de Mora/Juros informado não é permitido para este "
         u"banco!"},
    };
    for (const auto& [run, error] : cases) {
        TOrvoBoleto fresh;
        EXPECT_EQ(ErrorOf([&] { fresh.LerArqIni(run); }), error);
    }

    // The limit on Parcela belongs to the booklet layout, so a printer with lCarne is attached
    // first. Instalment 3 of 2 is then refused under the key Parcela.
    TOrvoBoletoFCClass printer;
    printer.LayOut = lCarne;
    boleto.SetOrvoBoletoFC(&printer);
    EXPECT_EQ(ErrorOf([&] { ReadTitle(u"TotalParcelas=2\nParcela=3"); }),
              u"Seção [Titulo1], chave Parcela, valor \"3\": Numero da Parcela Atual deve ser menor que o Total de "
              u"Parcelas do Carnê");
}

// What the writer writes, a run reads as it was: written again, it is the same file.
TEST_F(IniForm, WhatTheWriterWritesReadsBackAsItWas) {
    boleto.LerArqIni(
        u"[Cedente]\nNome=Ipê\nCNPJCPF=11222333000181\nCodigoCedente=1234567\nModalidade=2\nCodTransmissao=3\n"
        u"Convenio=4\n[Banco]\nIndiceOrvo=5\nVersaoArquivo=89\nVersaoLote=41\n"
        u"[Conta]\nConta=56789\nDigitoConta=2\nAgencia=1234\nDigitoAgencia=3");
    // Adds a title straight to the component, with amounts at the edges of what must survive the
    // trip: 0.0001 with its four decimals, 1234567.89 without a thousands separator, and a 29th of
    // February. With an unset due date, DataMoraJuros becomes day 1, a date that must also read
    // back.
    const auto add = [&](TDateTime vencimento, Currency valor, Currency pequeno) {
        TOrvoTitulo& titulo = boleto.CriarTituloNaLista();
        titulo.NumeroDocumento = u"N" + IntToStr(boleto.ListadeBoletos.Count());
        titulo.SetVencimento(vencimento);
        titulo.DataDocumento = EncodeDate(2000, 1, 1);
        titulo.DataProcessamento = EncodeDate(2028, 2, 29);
        titulo.DataMoraJuros = vencimento.AddDays(1);
        titulo.SetCarteira(u"9");
        titulo.SetNossoNumero(u"12345678901");
        titulo.SetValorDocumento(valor);
        titulo.ValorAbatimento = pequeno;
        titulo.ValorDesconto = 0.1_brl;
        titulo.ValorMoraJuros = 0.07_brl;
        titulo.ValorIOF = 0.0001_brl;
        titulo.ValorOutrasDespesas = 1234567.89_brl;
        titulo.SeuNumero = u"PED-1";
        titulo.Sacado.CNPJCPF = u"52998224725";  // the name goes out as Sacado.Nome, which a run does not read
    };
    add(EncodeDate(2027, 12, 31), 99'999'999.99_brl, 0.01_brl);  // the most that a barcode carries
    add(TDateTime{}, 1234.5_brl, 0_brl);  // a title without a due date is written with day 0, and read as day 0
    boleto.GravarArqIni(directory.Path(), u"first.ini");

    // A second component, since the first would still hold the values and could hide a key that
    // was not read.
    TOrvoBoleto again;
    ASSERT_TRUE(again.LerArqIni(directory / u"first.ini"));
    again.GravarArqIni(directory.Path(), u"second.ini");
    // Equal files alone would also result if a value were lost in the first writing and stayed
    // lost, so the amounts and the unset date are checked against the originals as well.
    EXPECT_EQ(Saved(u"second.ini"), Saved(u"first.ini"));
    ASSERT_EQ(again.ListadeBoletos.Count(), 2);
    EXPECT_EQ(again.ListadeBoletos[0].ValorDocumento(), 99'999'999.99_brl);
    EXPECT_EQ(again.ListadeBoletos[0].ValorIOF, 0.0001_brl);
    EXPECT_FALSE(again.ListadeBoletos[1].Vencimento().IsSet());
}

TEST_F(IniForm, NumberedSectionsRunFromOneAndEveryTitleGetsTheInvoices) {
    // [Titulo] without a number stands for the first title, though it comes after [Titulo2] in the
    // text. NumeroDocumento=FIM ends the list at the third section. [TitulosDoCliente] is not
    // taken for a title and is passed over. [NFe3] with an empty key ends the invoices, so k4 is
    // not read and both titles get k1 and k2.
    boleto.LerArqIni(
        u"[Banco]\nNumero=237\n[Titulo2]\nNumeroDocumento=B\nCarteira=9\n[Titulo]\nNumeroDocumento=A\nCarteira=9\n"
        u"[Titulo3]\nNumeroDocumento=FIM\n[TitulosDoCliente]\nNumeroDocumento=Z\n"
        u"[NFe1]\nChaveNFe=k1\n[NFe2]\nChaveNFe=k2\nValorNFe=7,5\n[NFe3]\nChaveNFe=\n[NFe4]\nChaveNFe=k4");

    ASSERT_EQ(boleto.ListadeBoletos.Count(), 2);
    EXPECT_EQ(boleto.ListadeBoletos[0].NumeroDocumento, u"A");
    for (const TOrvoTitulo& titulo : boleto.ListadeBoletos) {
        ASSERT_EQ(titulo.ListaDadosNFe->Count(), 2);
        EXPECT_EQ((*titulo.ListaDadosNFe)[1].ValorNFe, 7.5_brl);
    }
}

// A title's section that the list does not reach, after a gap or past its end, or one without a document number,
// would be a title lost while the run answers success: the run is refused, naming the section, with no title added.
TEST_F(IniForm, RefusesATitlesSectionThatTheListDoesNotReach) {
    const Text gap = u"os títulos são numerados de 1 em diante, sem lacuna";
    // A number with a leading zero, as in [titulo02], is not the second title. When both [Titulo]
    // and [Titulo1] exist, the numbered one is the first title and the plain one is refused.
    const std::pair<TextView, Text> cases[] = {
        {u"[Titulo1]\nNumeroDocumento=A\n[Titulo3]\nNumeroDocumento=C",
         u"Seção [Titulo3]: não é um título da lista, pois a lista termina em [Titulo1]; " + gap},
        {u"[Titulo2]\nNumeroDocumento=B",
         u"Seção [Titulo2]: não é um título da lista, pois a lista não tem nenhum título; " + gap},
        {u"[Titulo1]\nNumeroDocumento=A\n[Titulo2]\nNumeroDocumento=FIM\n[Titulo3]\nNumeroDocumento=C",
         u"Seção [Titulo3]: não é um título da lista, pois a lista termina em [Titulo1]; " + gap},
        {u"[Titulo1]\nNumeroDocumento=A\n[titulo02]\nNumeroDocumento=B",
         u"Seção [titulo02]: não é um título da lista, pois a lista termina em [Titulo1]; " + gap},
        {u"[Titulo]\nNumeroDocumento=A\n[Titulo1]\nNumeroDocumento=B",
         u"Seção [Titulo]: não é um título da lista, pois a lista termina em [Titulo1]; " + gap},
        {u"[Titulo1]\nCarteira=09", u"Seção [Titulo1]: um título precisa de NumeroDocumento"},
        {u"[Titulo1]\nNumeroDocumento=A\n[Titulo2]\nSacado.NomeSacado=B",
         u"Seção [Titulo2]: um título precisa de NumeroDocumento"},
    };
    for (const auto& [titles, refusal] : cases) {
        TOrvoBoleto fresh;
        // The wallet added at the end falls into the last section of the case, so that the refusal
        // cannot come from a missing wallet there.
        EXPECT_EQ(ErrorOf([&] { fresh.LerArqIni(u"[Banco]\nNumero=237\n" + titles + u"\nCarteira=09"); }), refusal);
        // Several cases begin with a title that has its number, and still none is added: the
        // sections are checked before the first title enters the list.
        EXPECT_EQ(fresh.ListadeBoletos.Count(), 0) << ToUtf8(refusal);
    }
}

// Linux editors save UTF-8 without a byte-order mark; Windows' Notepad of old saved the code page.
TEST_F(IniForm, AFileIsReadAsUtf8WhenItIsValidUtf8AndElseInTheCodePage) {
    const Text file = directory / u"run.ini";
    // The same two lines in two encodings. In the first, C3 A7 is ç and E2 82 AC is the euro sign
    // in UTF-8. In the second, E7 followed by a plain letter is not valid UTF-8, so the bytes are
    // taken by the code page, where E7 is ç and 80 is the euro sign.
    for (const char* bytes : {"Sacado.NomeSacado=Pre\xC3\xA7o & Cia\nMensagem=\xE2\x82\xAC 5",
                              "Sacado.NomeSacado=Pre\xE7o & Cia\nMensagem=\x80 5"}) {
        WriteAllBytes(file, std::string("[Banco]\nNumero=237\n[Titulo1]\nNumeroDocumento=1\nCarteira=9\n") + bytes);
        // The first title is the one inspected below, so the title of the previous round has to
        // go.
        boleto.ListadeBoletos.Clear();
        ASSERT_TRUE(boleto.LerArqIni(file));
        EXPECT_EQ(boleto.ListadeBoletos[0].Sacado.NomeSacado, u"Preço & Cia");
        EXPECT_EQ(*boleto.ListadeBoletos[0].Mensagem, Lines{u"€ 5"});
    }
}

TEST_F(IniForm, RefusesWhatCannotBeARunAndKeepsWhatWasRead) {
    constexpr TextView kNoBank = u"Banco não definido ou não implementado no OrvoBoleto!";
    const std::pair<TextView, TextView> cases[] = {
        {u"[Titulo1]\nNumeroDocumento=1", kNoBank},
        {u"[Banco]\nCNAB=1", kNoBank},
        {u"[Cedente]\nNome=Lida\nCNPJCPF=52998224725",
         u"Seção [Cedente], chave CNPJCPF, valor \"52998224725\": CNPJ deve ter 14 dígitos. (Apenas números)"},
    };
    // The cases run in order on one component, and the first two need it to have no bank yet. The
    // third fails at CNPJCPF, but Nome, read before it, stays: the beneficiary's keys take effect
    // one by one.
    for (const auto& c : cases) EXPECT_EQ(ErrorOf([&] { boleto.LerArqIni(c.first); }), c.second);
    EXPECT_EQ(boleto.Cedente.Nome, u"Lida");
    // Itaú's account has five digits: the first five of seven were another account.
    EXPECT_TRUE(Contains(ErrorOf([&] { boleto.LerArqIni(u"[Banco]\nNumero=341\n[Conta]\nConta=1234567"); }),
                         u"O campo Conta (5 dígitos) não comporta o valor 1234567"));

    // The bank's keys are all read before any is set.
    boleto.LerArqIni(u"[Banco]\nNumero=237\nCNAB=0");
    EXPECT_TRUE(Contains(ErrorOf([&] { boleto.LerArqIni(u"[Banco]\nIndiceOrvo=6\nCNAB=1\nVersaoLote=x"); }),
                         u"chave VersaoLote"));
    // IndiceOrvo=6 and CNAB=1 are both valid, yet neither took hold, because VersaoLote beside
    // them is not a number. The values of the run before remain.
    EXPECT_EQ(boleto.Banco.TipoCobranca(), cobBradesco);
    EXPECT_EQ(boleto.LayoutRemessa, c240);

    // A title whose reading fails is not kept half read: the remittance would send it as R$ 0,00.
    const Text run =
        u"[Banco]\nNumero=237\n[Titulo1]\nNumeroDocumento=A\nCarteira=9\nValorDocumento=10\n"
        u"[Titulo2]\nNumeroDocumento=B\nCarteira=9\nDataDocumento=29/02/2027\n";
    // 2027 is not a leap year, so 29/02/2027 is no date. Title B is dropped while A, already
    // complete, remains.
    EXPECT_TRUE(Contains(ErrorOf([&] { boleto.LerArqIni(run); }), u"Seção [Titulo2], chave DataDocumento"));
    ASSERT_EQ(boleto.ListadeBoletos.Count(), 1);
    EXPECT_EQ(boleto.ListadeBoletos[0].NumeroDocumento, u"A");
    boleto.ListadeBoletos.Clear();
    EXPECT_TRUE(Contains(ErrorOf([&] { ReadTitle(u"Vencimento=10/02/2027\nValorDocumento=1234.56"); }),
                         u"chave ValorDocumento"));
    EXPECT_EQ(boleto.ListadeBoletos.Count(), 0);

    // An empty document number is no end of the list, and no title.
    EXPECT_EQ(ErrorOf([&] { boleto.LerArqIni(u"[Banco]\nNumero=237\n[Titulo1]\nNumeroDocumento=\nCarteira=9"); }),
              u"Seção [Titulo1]: um título precisa de NumeroDocumento");
    EXPECT_EQ(boleto.ListadeBoletos.Count(), 0);
}

// A title's heading mistyped would lose its title while the run answers success.
TEST_F(IniForm, RefusesATitlesHeadingMistyped) {
    // An accent, a blank, a plural, a hyphen and a fraction: each looks like a title's heading
    // without being one. A heading such as [TitulosDoCliente] is another matter and is passed over
    // without an error.
    for (const TextView heading : {u"Título2", u"Titulo 2", u"Titulos2", u"Titulo-1", u"Titulo2.0"}) {
        const Text run = u"[Banco]\nNumero=237\n[Titulo1]\nNumeroDocumento=1\nCarteira=9\n[" + heading +
                         u"]\nNumeroDocumento=2\nCarteira=9\n";
        EXPECT_EQ(
            ErrorOf([&] { boleto.LerArqIni(run); }),
            u"Seção [" + heading + u"]: não é o título de uma seção de título; escreva [Titulo1], [Titulo2], ...");
        EXPECT_EQ(boleto.ListadeBoletos.Count(), 0);
    }
}

// Either would put a title's keys into another's: the second title's discount and protest on the first.
TEST_F(IniForm, RefusesAHeadingWithoutItsBracketAndASectionTwiceBeforeReadingAnything) {
    constexpr TextView kRun = u"[Banco]\nNumero=237\n[Titulo1]\nNumeroDocumento=1\nCarteira=9\n";
    const std::pair<TextView, TextView> cases[] = {
        {u"[Titulo2\nNumeroDocumento=2\nValorDesconto=5",
         u"Linha 6: \"[Titulo2\" não é o título de uma seção: falta \"]\""},
        {u"[Titulo2]\nNumeroDocumento=2\nCarteira=9\n\n[titulo2]\nNumeroDocumento=3",
         u"Linha 10: a seção [titulo2] aparece mais de uma vez"},
        {u"[Banco]\nNumero=341", u"Linha 6: a seção [Banco] aparece mais de uma vez"},
        {u"[Titulo2]x\nNumeroDocumento=2", u"Linha 6: \"[Titulo2]x\" tem texto depois do \"]\" do título da seção"},
    };
    for (const auto& [rest, error] : cases) {
        EXPECT_EQ(ErrorOf([&] { boleto.LerArqIni(kRun + rest); }), error);
        EXPECT_EQ(boleto.ListadeBoletos.Count(), 0);
        // Still without a bank, although [Banco] comes first and is valid: the text's structure is
        // checked before a value is applied.
        EXPECT_EQ(boleto.Banco.TipoCobranca(), cobNenhum);
    }
}

TEST_F(IniForm, WritesTheRunWithWhatTheReturnBrought) {
    boleto.LerArqIni(
        u"[Cedente]\nNome=Ipê\nCNPJCPF=11222333000181\nCodigoCedente=1\nModalidade=2\nCodTransmissao=3\nConvenio=4\n"
        u"[Banco]\nNumero=237\n[Conta]\nConta=5\nDigitoConta=6\nAgencia=7\nDigitoAgencia=8");
    TOrvoTitulo& titulo = ReadTitle(
        u"Sacado.NomeSacado=João\nVencimento=01/04/2024\nCarteira=9\nNossoNumero=2\nValorDocumento=1234,50\n"
        u"ValorAbatimento=1\nValorDesconto=2\nValorMoraJuros=3\nValorIOF=4\nValorOutrasDespesas=5");
    // These fields are set by hand, in place of a bank's return, after the run was read.
    titulo.OcorrenciaOriginal.Tipo = toRetornoLiquidado;
    titulo.DataOcorrencia = EncodeDate(2024, 4, 2);
    titulo.DataCredito = EncodeDate(2024, 4, 3);
    titulo.ValorDespesaCobranca = 0.06_brl;
    titulo.ValorOutrosCreditos = 7_brl;
    titulo.ValorRecebido = 1230.01_brl;
    // The value holds a line break and what would be a heading. Written as it is, it would open a
    // second section of a title, so the break goes out as one blank: "a [Titulo2]".
    titulo.SeuNumero = u"a\r\n[Titulo2]";
    titulo.AdicionarMotivo(u"00", u"Pago com dinheiro");
    boleto.GravarArqIni(directory.Path());

    // In the joined text "||" marks the blank line that ends a section. Amounts have a decimal
    // comma and no trailing zeros, so 1234,50 goes out as 1234,5. Dates that were not set appear
    // as 30/12/1899, which is day 0. The bank's numbers, such as VersaoLote=42, are written though
    // the run gave none.
    EXPECT_EQ(
        Saved(u"Retorno.ini"),
        u"[CEDENTE]|Nome=Ipê|CNPJCPF=11.222.333/0001-81|CodigoCedente=1|MODALIDADE=2|CODTRANSMISSAO=3|CONVENIO=4||"
        u"[BANCO]|Numero=237|IndiceOrvo=5|NumeroCorrespondente=0|VersaoArquivo=84|VersaoLote=42||"
        u"[CONTA]|Conta=0000005|DigitoConta=6|Agencia=0007|DigitoAgencia=8|DigitoVerificadorAgenciaConta=||"
        u"[Titulo1]|Sacado.Nome=João|Sacado.CNPJCPF=|Vencimento=01/04/2024|DataDocumento=15/03/2024|"
        u"NumeroDocumento=1|DataProcessamento=15/03/2024|NossoNumero=00000000002|Carteira=09|ValorDocumento=1234,5|"
        u"DataOcorrencia=02/04/2024|DataCredito=03/04/2024|DataBaixa=30/12/1899|DataMoraJuros=30/12/1899|"
        u"ValorDespesaCobranca=0,06|ValorAbatimento=1|ValorDesconto=2|ValorMoraJuros=3|ValorIOF=4|"
        u"ValorOutrasDespesas=5|ValorOutrosCreditos=7|ValorRecebido=1230,01|SeuNumero=a [Titulo2]|"
        u"CodTipoOcorrencia=toRetornoLiquidado|DescricaoTipoOcorrencia=06-Liquidação Normal|"
        u"MotivoRejeicao1=Pago com dinheiro||");
    // GravarArqIni does not create the folder, and the error names both the file and the folder.
    const Text missing = directory / u"missing";
    EXPECT_EQ(ErrorOf([&] { boleto.GravarArqIni(missing); }), u"O arquivo \"" + missing + os::kPathSeparator +
                                                                  u"Retorno.ini\" não pôde ser criado: a pasta " +
                                                                  missing + u" não existe");
}

TEST_F(IniForm, DropsWhatALongerRunLeftAndKeepsTheHostsOwn) {
    // What an earlier, longer run left, mixed with a host's own entries. The names differ in their
    // capitals on purpose: old sections and numbered reasons must be found whatever their case,
    // while MotivoRejeicaoHost and [Titulos], which have no number, belong to the host.
    WriteAllBytes(directory / u"r.ini",
                  "[TITULO1]\nMotivoRejeicao1=old\nmotivorejeicao2=old\nMotivoRejeicaoHost=mine\nValorRecebido=9\n"
                  "[titulo2]\nValorRecebido=old\n[Titulo10]\nValorRecebido=old\n[Titulos]\nk=mine\n");
    ReadTitle(u"").AdicionarMotivo(u"01", u"new");
    boleto.GravarArqIni(directory.Path(), u"r.ini");

    const Text saved = Saved(u"r.ini");
    // The old heading keeps its spelling and its keys keep their places. The reason is replaced,
    // the second old one is gone, and ValorRecebido=9 gives way to this title's 0.
    EXPECT_TRUE(Contains(saved, u"[TITULO1]|MotivoRejeicao1=new|MotivoRejeicaoHost=mine|ValorRecebido=0|"));
    EXPECT_TRUE(Contains(saved, u"[Titulos]|k=mine|"));
    EXPECT_FALSE(Contains(saved, u"old"));
}

TEST_F(IniForm, NumbersTheRepliesOutcomesAndSharesTheirOtherSections) {
    // The folder "novo" does not exist yet; the first writing below has to make it, unlike
    // GravarArqIni.
    const Text file = Text(u"novo") + os::kPathSeparator + u"Retorno_Registro.ini";
    TRetEnvio& first = boleto.CriarRetornoWebNaLista();
    first.CodRetorno = u"00";
    first.Header.Versao = u"first";
    first.DadosRet.TituloRet.NumeroDocumento = u"77";
    first.DadosRet.TituloRet.Vencimento = EncodeDate(2024, 4, 1);
    first.DadosRet.TituloRet.ValorDocumento = 10.5_brl;
    TRetEnvio& second = boleto.CriarRetornoWebNaLista();
    second.MsgRetorno = u"Recusado";
    second.OriRetorno = u"SIGCB";
    // The braces fill the members in the order of their declaration, so moving one in the
    // structure would shift these values. The last one must not reach the file.
    second.Header = {u"1.2", u"hash", u"svc", u"user", tpBaixa, 3, u"sys", 4, u"origin", Now(), u"proc", u"unwritten"};
    second.DadosRet = {{u"ori", u"1", u"nsu", u"msg"}, {u"102030", Now()}, u"exc", {u"bar", u"line", u"nn", u"url"}};
    boleto.GravarIniRetornoWeb(directory / u"novo");

    // Just the REGISTRO sections have a number. The others are shared, and the later reply
    // overwrites the earlier one's, so Versao is 1.2 and not "first". CONSULTA_BOLETO still has
    // the first reply's title, because the second gives none and does not empty it. [REGISTRO2]
    // comes last, as the shared sections were already placed by the first reply.
    const Text both =
        u"[REGISTRO1]|Cod_Retorno=00|Msg_Retorno=|Ori_Retorno=||"
        u"[HEADER]|Versao=1.2|Autenticacao=hash|Usuario_Servico=svc|Usuario=user|Operacao=BAIXA_BOLETO|Indice=3|"
        u"Sistema_Origem=sys|Agencia=4|ID_Origem=origin|Data_Hora=15/03/2024 10:20:30|ID_Processo=proc||"
        u"[DADOS]|Excessao=exc||[CONTROLE_NEGOCIAL]|Origem_Retorno=ori|NSU=nsu|Cod_Retorno=1|Msg_Retorno=msg||"
        u"[COMPROVANTE]|Data=15/03/2024|Hora=102030||"
        u"[ID_BOLETO]|Codigo_Barras=bar|Linha_Digitavel=line|Nosso_Numero=nn|URL=url||"
        u"[CONSULTA_BOLETO]|Numero_Documento=77|Data_Vencimento=01/04/2024|Valor=10,5||"
        u"[REGISTRO2]|Cod_Retorno=|Msg_Retorno=Recusado|Ori_Retorno=SIGCB||";
    EXPECT_EQ(Saved(file), both);

    // With no reply to write, the file is left as it was, not emptied.
    boleto.ListaRetornoWeb.Clear();
    boleto.GravarIniRetornoWeb(directory / u"novo");
    EXPECT_EQ(Saved(file), both);

    // A single reply without a title: the second outcome and the title's section of the longer
    // writing must both go, or they would be taken for part of this one.
    boleto.CriarRetornoWebNaLista();
    boleto.GravarIniRetornoWeb(directory / u"novo");
    EXPECT_FALSE(Contains(Saved(file), u"REGISTRO2"));
    EXPECT_FALSE(Contains(Saved(file), u"CONSULTA_BOLETO"));

    // The path given is that of the file just written. It exists but is not a folder, so it is
    // refused and not created.
    EXPECT_EQ(ErrorOf([&] { boleto.GravarIniRetornoWeb(directory / file); }),
              u"Diretório inválido:\r\n" + directory / file);
}

}  // namespace
}  // namespace pelmo
