/*
 * Drives a payment-slip object, its bank, beneficiary and titles through their public calls, and
 * compares the exact error texts, stored values and written bytes. The tests share a fixture that
 * starts each of them with Bradesco as the bank and a temporary directory of its own. Within a
 * test, state carries over from one step to the next, so many checks depend on the lines above
 * them and cannot be reordered freely. Refusals are read as text through ErrorOf, and a check
 * often follows that the refused call left the earlier value or an empty directory behind.
 */
#include <sstream>

#include "model/OrvoBoletoFCClass.h"
#include "platform/files/Files.h"
#include "support/BankRun.h"

namespace pelmo {
namespace {

struct Boleto : ::testing::Test, BankRun {
    Boleto() : BankRun(cobBradesco) {}

    TempDirectory directory;
};

/// Notes the settings that a run was started with, then fails if told to.
struct RecordingPrinter : TOrvoBoletoFCClass {
    // The base run comes first, so a run that the base refuses is not recorded. What is noted is
    // the state during the run, for example "lote.html 2 -1" for file name, Filtro and title
    // index, because an export puts some of these back afterwards.
    void Imprimir() override {
        TOrvoBoletoFCClass::Imprimir();
        files.push_back(ExtractFileName(NomeArquivo()) + u" " + IntToStr(Filtro) + u" " +
                        IntToStr(IndiceImprimirIndividual));
        // Thrown after the entry is added, so a failing run still shows up in files.
        if (fail) throw Exception(u"sem papel");
    }

    Lines files;
    bool fail = false;
};

// TipoInscricao decides which length is asked for. The beneficiary starts with a CNPJ, so eleven
// digits are refused and the stored number stays. Once it is pFisica, 00052998224725 loses its
// three leading zeros and the eleven digits left are stored with CPF punctuation.
TEST_F(Boleto, TheBeneficiarysDocumentIsCheckedAsItsKind) {
    EXPECT_EQ(ErrorOf([&] { cedente.SetCNPJCPF(u"52998224725"); }), u"CNPJ deve ter 14 dígitos. (Apenas números)");
    EXPECT_EQ(cedente.CNPJCPF(), u"11.222.333/0001-81");
    cedente.TipoInscricao = pFisica;
    cedente.SetCNPJCPF(u"00052998224725");
    EXPECT_EQ(cedente.CNPJCPF(), u"529.982.247-25");
    // A longer number may lose only its zeros: its last eleven digits would be someone else's CPF.
    EXPECT_EQ(ErrorOf([&] { cedente.SetCNPJCPF(u"10052998224725"); }), u"CPF deve ter 11 dígitos. (Apenas números)");
    EXPECT_EQ(cedente.CNPJCPF(), u"529.982.247-25");

    // Blanks are trimmed, then the number is brought to Bradesco's four digits: 12 is filled to
    // 0012 and 001234 loses two zeros. The entry 00 stays as typed and is not filled to 0000.
    for (const auto& [given, stored] : {std::pair{u" 12 ", u"0012"}, {u"00", u"00"}, {u"001234", u"1234"}}) {
        cedente.SetAgencia(given);
        EXPECT_EQ(cedente.Agencia(), stored);
    }
    // An agency typed with its digit is no agency of five digits.
    EXPECT_EQ(ErrorOf([&] { cedente.SetAgencia(u"12-3"); }),
              u"Agencia: \"12-3\" deve ter só dígitos; o dígito vai em AgenciaDigito");
    EXPECT_EQ(cedente.Agencia(), u"1234");
}

// Bradesco's agency has 4 digits and its account 7. Keeping a longer number's first digits gave another account.
TEST_F(Boleto, AnAgencyOrAccountMayLoseOnlyItsLeadingZeros) {
    cedente.SetConta(u"0048261");
    EXPECT_EQ(cedente.Conta(), u"0048261");
    cedente.SetConta(u"000000000000001234567");
    EXPECT_EQ(cedente.Conta(), u"1234567");

    // Pointers to the setters let one loop cover both fields. The expected texts quote the number
    // without its blanks and leading zeros, so " 0012345 " is reported as 12345.
    const struct {
        void (TOrvoCedente::*Set)(TextView);
        TextView Given, Error;
    } refused[] = {
        {&TOrvoCedente::SetAgencia, u"12345", u"O campo Agencia (4 dígitos) não comporta o valor 12345"},
        {&TOrvoCedente::SetAgencia, u" 0012345 ", u"O campo Agencia (4 dígitos) não comporta o valor 12345"},
        {&TOrvoCedente::SetConta, u"12345678", u"O campo Conta (7 dígitos) não comporta o valor 12345678"},
        {&TOrvoCedente::SetConta, u"98765432109", u"O campo Conta (7 dígitos) não comporta o valor 98765432109"},
    };
    // Gives the agency a known value for the check after the loop. The account already holds
    // 1234567 from the step above.
    cedente.SetAgencia(u"1234");
    for (const auto& c : refused) {
        EXPECT_EQ(ErrorOf([&] { (cedente.*c.Set)(c.Given); }), c.Error) << ToUtf8(c.Given);
    }
    EXPECT_EQ(cedente.Agencia(), u"1234");  // a refused value leaves the stored one
    EXPECT_EQ(cedente.Conta(), u"1234567");
}

TEST_F(Boleto, ChangingTheBankResetsItsSettingsButNotTheHostsPaymentPlace) {
    EXPECT_EQ(banco.LocalPagamento(), u"Pagar preferencialmente nas agencias do BRADESCO");
    banco.SetTamanhoMaximoNossoNum(5);
    // Setting the bank that is already set is no change, so the limit of 5 survives.
    banco.SetTipoCobranca(cobBradesco);
    EXPECT_EQ(banco.TamanhoMaximoNossoNum(), 5);

    banco.SetTipoCobranca(cobItau);
    EXPECT_EQ(banco.LocalPagamento(), u"Pagar preferencialmente nas agencias do BANCO ITAU SA");
    // From here the payment place is the host's own text. It loses its trailing blanks but keeps
    // the leading one, and the next change of bank leaves it alone, whereas the default text above
    // followed the bank.
    banco.SetLocalPagamento(u" Qualquer banco  ");
    banco.SetTipoCobranca(cobBradesco);
    EXPECT_EQ(banco.LocalPagamento(), u" Qualquer banco");
    // The 5 set earlier is gone: coming back to Bradesco brings its own limit of 11.
    EXPECT_EQ(banco.TamanhoMaximoNossoNum(), 11);
}

// Each step removes the cause of the previous error so that the next check is reached, which pins
// the order of the checks as well as their texts.
TEST_F(Boleto, ARemittanceNeedsTitlesABeneficiaryAndADirectory) {
    const auto error = [&] { return ErrorOf([&] { boleto.GerarRemessa(1); }); };
    // Cleared before there is any title, yet the empty list is reported first.
    cedente.AgenciaDigito.clear();
    EXPECT_EQ(error(), u"Lista de Boletos está vazia");
    AddTitle();
    EXPECT_EQ(error(), u"Dígito da agência não informado (AgenciaDigito)");
    // The agency digit is still empty, but with Itaú the run gets past that check and stops at the
    // directory.
    banco.SetTipoCobranca(cobItau);
    EXPECT_EQ(error(), u"DirArqRemessa: \"\" não é uma pasta que se possa criar");
    // An ordinary file stands where the folder should be, so no folder of that path can be
    // created.
    WriteAllBytes(directory / u"file", "");
    boleto.DirArqRemessa = directory / u"file";
    EXPECT_EQ(error(), u"DirArqRemessa: \"" + boleto.DirArqRemessa + u"\" não é uma pasta que se possa criar");
    // A remittance whose name is a folder's is refused by the name, not by the system's words for it.
    boleto.DirArqRemessa = directory.Path();
    ForceDirectories(directory / u"pasta.rem");
    boleto.NomeArqRemessa = u"pasta.rem";
    EXPECT_EQ(error(), u"NomeArqRemessa: \"pasta.rem\" é uma pasta");
    // Without a CPF or CNPJ the slip would print "CNPJ:" and nothing, and the remittance zeros.
    cedente.SetCNPJCPF(u"");
    // NomeArqRemessa still names a folder here, so this error also shows that the beneficiary's
    // document is checked before the file name.
    EXPECT_EQ(error(), u"CNPJ ou CPF do cedente não informado (CNPJCPF)");
}

// A host of the component may set a payer's document directly: one that is neither a CPF nor a CNPJ would be filled
// with zeros, or cut, into another's.
TEST_F(Boleto, ARemittanceRefusesAPayersDocumentThatIsNeitherACPFNorACNPJ) {
    boleto.DirArqRemessa = directory.Path();
    TOrvoTitulo& titulo = AddTitle();
    for (const auto layout : {c400, c240}) {
        boleto.LayoutRemessa = layout;
        titulo.Sacado.CNPJCPF = u"123";
        EXPECT_TRUE(
            Contains(ErrorOf([&] { boleto.GerarRemessa(1); }), u"Sacado.CNPJCPF: \"123\" não é um CPF nem um CNPJ"));
        // A valid payer's document is needed before the second refusal can come from
        // SacadoAvalista. That number has the right length and punctuation, but ends in 80 where
        // the check digits are 81.
        titulo.Sacado.CNPJCPF = u"529.982.247-25";
        titulo.Sacado.SacadoAvalista.Edit().CNPJCPF = u"11.222.333/0001-80";
        EXPECT_TRUE(Contains(ErrorOf([&] { boleto.GerarRemessa(1); }),
                             u"Sacado.SacadoAvalista.CNPJCPF: \"11.222.333/0001-80\" CNPJ inválido."));
        // The same title serves both layouts, so this is emptied to leave the payer's document as
        // the only wrong one when the next round starts.
        titulo.Sacado.SacadoAvalista.Edit().CNPJCPF = u"";
    }
    // None of the four refusals, two for each layout, left a file in the directory.
    EXPECT_EQ(directory.Entries(), Lines{});
}

// A CNAB 400 file numbers its records in six digits, the header first and the trailer last: 999,997 titles of a
// record each fill it. One more is refused before any record is made, naming the title and the limit.
TEST_F(Boleto, ACnab400RemittanceHoldsAtMost999997Titles) {
    if constexpr (sizeof(void*) < 8) GTEST_SKIP() << "a million titles take more than a 32-bit process has";
    boleto.LayoutRemessa = c400;
    for (int i = 0; i < 999'998; ++i) boleto.CriarTituloNaLista();
    // Indexes count from zero, so 999,997 is the 999,998th title, the first one too many: header,
    // 999,997 titles and trailer already reach record 999,999. Its number is set because the
    // message must name it.
    Title(999'997).NumeroDocumento = u"NF-999998";
    std::ostringstream file;
    EXPECT_EQ(
        ErrorOf([&] { boleto.GerarRemessaStream(1, file); }),
        u"Título NF-999998 (nosso número ), o 999998º, passa do limite de 999997 títulos de uma remessa CNAB 400: "
        u"divida-os em mais de um arquivo");
    EXPECT_TRUE(file.str().empty());

    // Back to exactly the limit, which must be accepted. The error expected next is therefore
    // about the first title's value and not about the count.
    boleto.ListadeBoletos.Delete(999'997);
    Title(0).NumeroDocumento = u"NF-1";
    Title(0).SetValorDocumento(0_brl - 1_brl);  // so that the writing stops at once, past the limit's check
    const Text error = ErrorOf([&] { boleto.GerarRemessaStream(1, file); });
    EXPECT_TRUE(Contains(error, u"NF-1") && Contains(error, u"ValorDocumento")) << ToUtf8(error);
}

TEST_F(Boleto, RemittancesTakeTheDaysNextFreeName) {
    AddTitle();
    boleto.DirArqRemessa = directory / u"saída";
    const Text first = boleto.GerarRemessa(1);
    EXPECT_EQ(ExtractFileName(first), u"cb150301.rem");
    // Header, one title and trailer, each 400 bytes plus two for the line end, 1206 in all. The
    // folder did not exist before the call, so the run created it.
    EXPECT_EQ(ReadAllBytes(first).size(), 3u * 402);
    // Ç and Ã take one byte each here, C7 and C3. In UTF-8 they would take two, and the record
    // would no longer be 400 bytes wide.
    EXPECT_NE(ReadAllBytes(first).find("CONCEI\xC7\xC3O"), std::string::npos) << "upper-cased, accents and all";

    boleto.RemoveAcentosArqRemessa = true;
    EXPECT_NE(ReadAllBytes(boleto.GerarRemessa(2)).find("CONCEICAO"), std::string::npos);
    // Runs 1 and 2 above took the first two names, so this loop uses up the rest of the day's 99
    // and the hundredth run finds none free.
    for (int i = 3; i <= 99; ++i) boleto.GerarRemessa(i);
    EXPECT_TRUE(Contains(ErrorOf([&] { boleto.GerarRemessa(100); }), u"99 nomes"));
}

TEST_F(Boleto, AReturnFileIsRecognisedByItsFirstLine) {
    const Text itau = MakeLine(400, {{1, u"02RETORNO"}, {77, u"341"}});
    // The error about a different bank marks success at recognising the line, since that
    // comparison comes after the layout is accepted. Column 143 of a CNAB 240 header tells a
    // return, 2, from a remittance, 1. With 8 digits and 134 blanks the 2 lands on column 143,
    // while 133 blanks end the line at column 141. The NUL case counts 400 columns and two blanks,
    // hence column 403.
    const std::pair<Lines, TextView> cases[] = {
        {{}, u"O Arquivo de Retorno:\r\n\r\nestá vazio.\r\n Não há dados para processar"},
        {{u"01REMESSA"}, u"\r\nNão é um arquivo de  Retorno de cobrança CNAB240 ou CNAB400"},
        {{MakeLine(240, {{143, u"1"}})}, u"\r\nNão é um arquivo de Retorno de cobrança com layout CNAB240"},
        {{MakeLine(400, {{1, u"01REMESSA"}})}, u"\r\nNão é um arquivo de Retorno de cobrança com layout CNAB400"},
        {{itau}, u"Arquivo de retorno de banco diferente do Cedente"},
        // As banks deliver them: without their trailing blanks, or with blanks past the layout's width.
        {{u"02RETORNO"}, u"Arquivo de retorno de banco diferente do Cedente"},
        {{Text(TrimRight(itau))}, u"Arquivo de retorno de banco diferente do Cedente"},
        {{itau + u"   "}, u"Arquivo de retorno de banco diferente do Cedente"},
        {{u"34100000" + Text(134, u' ') + u"2"}, u"Arquivo de retorno de banco diferente do Cedente"},
        {{MakeLine(240, {{1, u"341"}, {143, u"2"}}) + u" "}, u"Arquivo de retorno de banco diferente do Cedente"},
        // A CNAB 240 header that ends before column 143, or a line longer than its layout by more than blanks.
        {{u"34100000" + Text(133, u' ')}, u"\r\nNão é um arquivo de  Retorno de cobrança CNAB240 ou CNAB400"},
        {{MakeLine(240, {{1, u"341"}, {143, u"2"}}) + u"X"},
         u"\r\nNão é um arquivo de  Retorno de cobrança CNAB240 ou CNAB400"},
        {{itau + u"X"}, u"\r\nNão é um arquivo de  Retorno de cobrança CNAB240 ou CNAB400"},
        // A control character past the width is named with its line and column.
        {{itau + u"\t"},
         u"\r\nNão é um arquivo de Retorno de cobrança com layout CNAB400: a linha 1 tem um TAB na "
         u"coluna 401, além da largura do layout"},
        {{itau + u"  " + Text(1, u'\0') + u"X"},
         u"\r\nNão é um arquivo de Retorno de cobrança com layout CNAB400: a "
         u"linha 1 tem um NUL na coluna 403, além da largura do layout"},
        {{MakeLine(240, {{1, u"341"}, {143, u"2"}}) + u"\x1A"},
         u"\r\nNão é um arquivo de Retorno de cobrança com layout CNAB240: a linha 1 tem o caractere de controle 26 na "
         u"coluna 241, além da largura do layout"},
        {{itau + u"\x7F"},
         u"\r\nNão é um arquivo de Retorno de cobrança com layout CNAB400: a linha 1 tem o caractere de controle 127 "
         u"na coluna 401, além da largura do layout"},
    };
    for (const auto& [lines, message] : cases) {
        EXPECT_EQ(ErrorOf([&] { LerRetorno(lines); }), message) << ToUtf8(JoinLines(lines));
    }

    // With this set the bank is taken from the file: the header refused above as another bank's
    // now switches the slip to Itaú.
    boleto.LeCedenteRetorno = true;
    boleto.DirArqRetorno = directory.Path();
    boleto.NomeArqRetorno = u"itau.ret";
    EXPECT_EQ(ErrorOf([&] { boleto.LerRetorno(); }), u"Arquivo não encontrado:\r\n" + (directory / u"itau.ret"));
    // The file opens with a UTF-8 byte order mark and ends its lines with a bare line feed. The
    // mark must be skipped, or every column of the header would be shifted.
    WriteAllBytes(directory / u"itau.ret",
                  "\xEF\xBB\xBF" + ToUtf8(itau) + "\n" + ToUtf8(MakeLine(400, {{1, u"9"}})) + "\n");
    boleto.LerRetorno();
    EXPECT_EQ(banco.TipoCobranca(), cobItau);
}

TEST_F(Boleto, ThePrinterLinkGoesBothWaysAndEndsWithEitherSide) {
    TOrvoBoletoFCClass first;
    {
        // The inner scope destroys this printer while the slip is still linked to it. The slip
        // must drop its pointer then, or the Imprimir after the scope would reach a dead object.
        TOrvoBoletoFCClass second;
        first.SetOrvoBoleto(&boleto);
        EXPECT_EQ(boleto.OrvoBoletoFC(), &first);
        // A slip has one printer at a time, so taking the second also clears the first one's side
        // of the link.
        boleto.SetOrvoBoletoFC(&second);
        EXPECT_EQ(first.OrvoBoleto(), nullptr);
    }
    EXPECT_EQ(ErrorOf([&] { boleto.Imprimir(); }), u"Nenhum componente \"OrvoBoletoFC\" associado");
    {
        TOrvoBoleto other;
        other.SetOrvoBoletoFC(&first);
        // A new slip has no bank. This error, unlike the one above, shows that the printer was
        // found.
        EXPECT_EQ(ErrorOf([&] { other.Imprimir(); }), u"Banco não definido, impossivel listar boleto");
    }
    EXPECT_EQ(first.OrvoBoleto(), nullptr);
}

TEST_F(Boleto, ThePrintersNamesDefaultToTheHostsDirectory) {
    TOrvoBoletoFCClass printer;
    EXPECT_EQ(printer.DirLogo(), os::HostDirectory() + u"Logos");
    EXPECT_EQ(printer.NomeArquivo(), os::HostDirectory() + u"boleto");
    printer.SetNomeArquivo(u" saida.pdf ");
    EXPECT_EQ(printer.NomeArquivo(), os::HostDirectory() + u"saida.pdf");
    // A path ending in its separator names a folder and no file, so the default name boleto is
    // added to it.
    printer.SetNomeArquivo(directory / u"");
    EXPECT_EQ(printer.NomeArquivo(), directory / u"boleto");
    // Blanks go first, then the trailing separators of both kinds.
    printer.SetDirLogo(u" C:\\Logos\\/ ");
    EXPECT_EQ(printer.DirLogo(), u"C:\\Logos");

    EXPECT_EQ(ErrorOf([&] { printer.GerarPDF(); }), u"Componente não está associado a OrvoBoleto");
    printer.SetOrvoBoleto(&boleto);
    EXPECT_EQ(ErrorOf([&] { printer.GerarHTML(); }), u"Lista de Boletos está vazia");
}

TEST_F(Boleto, ThePrintersOwnTextsComeFromTheBankAndTheBeneficiary) {
    TOrvoBoletoFCClass printer;
    for (const auto& [asked, kept] : {std::pair{0, 1}, {-3, 1}, {3, 3}}) {
        printer.SetNumCopias(asked);
        EXPECT_EQ(printer.NumCopias(), kept) << asked;
    }

    printer.SetOrvoBoleto(&boleto);
    cedente.SetAgencia(u"1234");
    cedente.AgenciaDigito = u"5";
    cedente.SetConta(u"1234");
    cedente.ContaDigito = u"6";
    // The agency and account appear as stored, so the account 1234 shows its filling to seven
    // digits.
    EXPECT_EQ(printer.MontarTituloRelatorio(), u"Boleto - BRADESCO Ag:1234-5 Conta:0001234-6");

    printer.SetDirLogo(directory / u"");
    EXPECT_EQ(printer.ArquivoLogo(), directory / u"237.bmp");
    banco.SetTipoCobranca(cobBanrisul);
    // The logo is named by the bank's three-digit number, leading zero included.
    EXPECT_EQ(printer.ArquivoLogo(), directory / u"041.bmp");

    AddTitle().NumeroDocumento = u"S/N";
    // Of the document number only the digits enter the file name: S/N leaves nothing after the
    // underscore, and NF-123/1 in the next test gives 1231.
    EXPECT_EQ(printer.MontarNomeArquivoPDFTitulo(directory / u"lote.pdf", 0), directory / u"lote_.pdf");
    EXPECT_EQ(printer.MontarNomeArquivoPDFTitulo(u"", 0), os::HostDirectory() + u".pdf");
}

TEST_F(Boleto, AnExportRestoresThePrintersSettings) {
    RecordingPrinter printer;
    printer.SetOrvoBoleto(&boleto);
    printer.SetNomeArquivo(directory / u"lote");
    AddTitle();
    AddTitle().NumeroDocumento = u"NF-123/1";

    boleto.GerarHTML();
    printer.fail = true;
    // The printer throws in the middle of this export, so the checks below also cover restoring
    // after a failure.
    EXPECT_THROW(Title(1).GerarPDF(), Exception);
    EXPECT_EQ(printer.files, (Lines{u"lote.html 2 -1", u"lote_1231.pdf 1 1"}));
    // The .html added by the first export stays in the name, while the name made for the single
    // title, lote_1231.pdf, lasted only for its run.
    EXPECT_EQ(printer.NomeArquivo(), directory / u"lote.html");
    EXPECT_TRUE(printer.Filtro == fiNenhum && printer.MostrarPreview && printer.IndiceImprimirIndividual == -1);

    // Built on the slip but not put into its list, so it has no index to be printed by.
    TOrvoTitulo outsider(boleto);
    EXPECT_TRUE(Contains(ErrorOf([&] { outsider.Imprimir(); }), u"não está na Lista"));
}

}  // namespace
}  // namespace pelmo
