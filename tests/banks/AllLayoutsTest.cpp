// What every layout must give, whatever its bank.

#include <algorithm>
#include <optional>

#include "print/Slip.h"
#include "support/BankRun.h"

namespace pelmo {

void PrintTo(const Sample& sample, std::ostream* out) {
    *out << sample.Name;
}

namespace {

using namespace std::string_literals;

class EveryLayout : public ::testing::TestWithParam<Sample>, public BankRun {
protected:
    EveryLayout() : BankRun(GetParam().Tipo) {}

    std::vector<TOrvoLayoutRemessa> Layouts() const {
        // The CNAB 400 of ABC Brasil and Banrisul leaves in a title an instruction that their CNAB 240 refuses.
        const bool first240 = sample.Tipo == cobBancoABCBrasil || sample.Tipo == cobBanrisul;
        return first240 ? std::vector{c240, c400} : std::vector{c400, c240};
    }

    std::vector<TOrvoLayoutRemessa> Written() const {
        std::vector layouts = Layouts();
        std::erase_if(layouts, [&](auto layout) { return !sample.CanWrite(layout); });
        return layouts;
    }

    /// A plain title, one with every term, and one with a guarantor and messages.
    void AddThreeTitles() {
        AddTitle();
        AddTerms(AddTitle());
        TOrvoTitulo& third = AddTitle();
        AddGuarantor(third);
        third.Mensagem = {u"primeira", u"segunda", u"terceira"};
    }

    void ExpectWellFormed(const Lines& file, TOrvoLayoutRemessa layout) const {
        layout == c400 ? ExpectWellFormed400(file) : ExpectWellFormed240(file);
    }

private:
    void ExpectWellFormed400(const Lines& file) const {
        for (int i = 0; i < std::ssize(file); ++i) {
            const Text& record = file[static_cast<std::size_t>(i)];
            // BRB has a short header, and numbers only its trailer.
            ASSERT_EQ(record.size(), sample.Tipo == cobBRB && i == 0 ? 39u : 400u) << "record " << i + 1;
            if (sample.Tipo == cobBRB && i + 1 < std::ssize(file)) continue;
            EXPECT_TRUE(HasFields(record, {{395, ZeroPadInt(i + 1, 6)}}));
        }
    }

    void ExpectWellFormed240(const Lines& file) const {
        const auto count = std::ssize(file);
        // Sicoob's correspondent layout has one header and one trailer, a batch's.
        const int frame = sample.Tipo == cobBancoDoBrasilSICOOB ? 1 : 2;
        for (int i = 0; i < count; ++i) {
            const Text& record = file[static_cast<std::size_t>(i)];
            ASSERT_EQ(record.size(), 240u) << "record " << i + 1;
            if (i < frame || i >= count - frame) continue;
            const int sharing = sample.Tipo == cobBanese ? 3 : 1;  // Banese numbers titles, not segments
            EXPECT_TRUE(HasFields(record, {{8, u"3"}, {9, ZeroPadInt((i - frame) / sharing + 1, 5)}}));
        }
        EXPECT_TRUE(HasFields(file.end()[-frame], {{8, u"5"}, {18, ZeroPadInt(count - 2 * (frame - 1), 6)}}));
        if (frame == 1 || sample.Tipo == cobBanestes) return;  // Banestes' file trailer counts nothing
        EXPECT_TRUE(HasFields(file.back(), {{8, u"9"}, {24, ZeroPadInt(count, 6)}}));
    }
};

TEST_P(EveryLayout, GivesItsBarcode) {
    const TOrvoTitulo& titulo = AddTitle();
    EXPECT_EQ(banco.MontarCodigoBarras(titulo), sample.CodigoBarras);
    EXPECT_EQ(banco.MontarLinhaDigitavel(sample.CodigoBarras, titulo).size(), 54u);
}

TEST_P(EveryLayout, WritesWellFormedFilesAndRefusesALayoutItLacks) {
    AddThreeTitles();
    for (const auto layout : Layouts()) {
        if (sample.CanWrite(layout)) {
            ExpectWellFormed(Remessa(layout), layout);
        } else {
            const TextView refusal = sample.Tipo == cobBancoDaAmazonia ? u"não implementado" : u"não disponível";
            EXPECT_TRUE(Contains(ErrorOf([&] { Remessa(layout); }), refusal));
        }
    }
}

TEST_P(EveryLayout, WritesTheSameFileAgainEvenAfterAFailedRun) {
    for (const auto layout : Written()) {
        boleto.ListadeBoletos.Clear();
        AddThreeTitles();
        const Lines first = Remessa(layout);
        EXPECT_EQ(Remessa(layout), first);

        Title(2).NumeroDocumento = u"NF-RUIM";
        Title(2).SetValorDocumento(0_brl - 1_brl);
        const Text error = ErrorOf([&] { Remessa(layout); });
        EXPECT_TRUE(Contains(error, u"NF-RUIM"));
        EXPECT_TRUE(Contains(error, u"ValorDocumento"));

        Title(2).NumeroDocumento = Title(0).NumeroDocumento;
        Title(2).SetValorDocumento(Title(0).ValorDocumento());
        EXPECT_EQ(Remessa(layout), first);
    }
}

TEST_P(EveryLayout, HostileTextDamagesNoRecord) {
    const Text hostile = u"a\r\nb\0\x1A*****😀Ω"s + Text(500, u'x');
    AddThreeTitles();
    for (const auto layout : Written()) {
        const std::size_t records = Remessa(layout).size();
        cedente.Nome = hostile;
        for (TOrvoTitulo& titulo : boleto.ListadeBoletos) {
            titulo.SeuNumero = titulo.Sacado.NomeSacado = titulo.Sacado.Mensagem = hostile;
            titulo.Sacado.Logradouro = titulo.Sacado.Bairro = titulo.Sacado.Cidade = titulo.Sacado.UF = hostile;
            for (Text& line : titulo.Mensagem.Edit()) line = hostile;
        }
        const Lines file = Remessa(layout);
        EXPECT_EQ(file.size(), records);
        ExpectWellFormed(file, layout);
        EXPECT_EQ(JoinLines(file).find_first_of(u"\0\x1A"s), Text::npos);
    }
}

TEST_P(EveryLayout, PunctuationInNumbersChangesNothing) {
    AddThreeTitles();
    const auto numbers = [&](TextView cep, TextView cpf, TextView cnpj) {
        for (TOrvoTitulo& titulo : boleto.ListadeBoletos) {
            titulo.Sacado.CEP = cep;
            titulo.Sacado.CNPJCPF = cpf;
        }
        Title(2).Sacado.SacadoAvalista.Edit().CEP = cep;
        Title(2).Sacado.SacadoAvalista.Edit().CNPJCPF = cnpj;
    };
    for (const auto layout : Written()) {
        numbers(u"01.310-100", u"529.982.247-25", u"11.444.777/0001-61");
        const Lines punctuated = Remessa(layout);
        numbers(u"01310100", u"52998224725", u"11444777000161");
        EXPECT_EQ(punctuated, Remessa(layout));
    }
}

TEST_P(EveryLayout, AnUnsetDateIsNeverWrittenAsADay) {
    TOrvoTitulo& titulo = AddTitle();
    AddTerms(titulo);
    titulo.DataDesconto = titulo.DataMoraJuros = titulo.DataMulta = titulo.DataDocumento = {};
    for (const auto layout : Written()) {
        const Text file = JoinLines(Remessa(layout));
        EXPECT_FALSE(Contains(file, u"30121899"));
        EXPECT_FALSE(Contains(file, u"301299"));
    }
}

TEST_P(EveryLayout, AFixedFineIsNotSentAsAPercentage) {
    TOrvoTitulo& titulo = AddTitle();
    titulo.CodigoMulta = cmPercentual;
    for (const auto layout : Written()) {
        const auto fileWith = [&](double fine, bool fixed) {
            titulo.PercentualMulta = fine;
            titulo.MultaValorFixo = fixed;
            return Remessa(layout);
        };
        if (fileWith(5, false) == fileWith(6, false)) continue;  // this layout carries no fine
        EXPECT_NE(fileWith(5, true), fileWith(5, false));
    }
}

TEST_P(EveryLayout, AnUnknownReturnCodeIsNotAConfirmedEntry) {
    for (const auto layout : {c400, c240}) {
        boleto.LayoutRemessa = layout;
        EXPECT_NE(banco.TipoOCorrenciaToCod(toRetornoOutrasOcorrencias), u"02");
    }
}

// An identifier is a number whose every digit counts: only its leading zeros may be dropped, and one significant digit
// more than a field holds must raise, naming the identifier, rather than become another agency, account or title.
struct Identifier {
    const char* Name;
    TextView Sample::*Given;
    void (*Set)(BankRun& run, TOrvoTitulo& titulo, TextView value);
    bool Normalised = false;  ///< by its setter
};

// Agency and account are given to a bank with wider ones and kept when the host then chooses the sample's bank: the
// setters check only the size of the bank chosen when they run.
const Identifier kIdentifiers[] = {
    {"Agencia", &Sample::Agencia,
     [](BankRun& run, TOrvoTitulo&, TextView value) {
         run.banco.SetTipoCobranca(cobCaixaEconomica);  // 5 digits
         run.cedente.SetAgencia(value);
         run.banco.SetTipoCobranca(run.sample.Tipo);
     },
     true},
    {"Conta", &Sample::Conta,
     [](BankRun& run, TOrvoTitulo&, TextView value) {
         run.banco.SetTipoCobranca(cobBancoDoBrasil);  // 12 digits
         run.cedente.SetConta(value);
         run.banco.SetTipoCobranca(run.sample.Tipo);
     },
     true},
    {"CodigoCedente", &Sample::CodigoCedente,
     [](BankRun& run, TOrvoTitulo&, TextView value) { run.cedente.CodigoCedente = value; }},
    {"CodigoTransmissao", &Sample::CodigoTransmissao,
     [](BankRun& run, TOrvoTitulo&, TextView value) { run.cedente.CodigoTransmissao = value; }},
    {"Convenio", &Sample::Convenio, [](BankRun& run, TOrvoTitulo&, TextView value) { run.cedente.Convenio = value; }},
    {"Modalidade", &Sample::Modalidade,
     [](BankRun& run, TOrvoTitulo&, TextView value) { run.cedente.Modalidade = value; }},
    {"Operacao", &Sample::Operacao, [](BankRun& run, TOrvoTitulo&, TextView value) { run.cedente.Operacao = value; }},
    {"NossoNumero", &Sample::NossoNumero,
     [](BankRun& run, TOrvoTitulo& titulo, TextView value) {
         // Where the host may widen the size, the fields still hold only what they hold.
         if (value.size() > 20) run.banco.SetTamanhoMaximoNossoNum(30);
         titulo.SetNossoNumero(value);
     },
     true},
};

enum class Output { Barcode, CampoCodigoCedente, CampoNossoNumero, Remessa400, Remessa240 };

/// What the layout writes of one title with the identifier set to `value`, or "!" and the error it raises.
Text WrittenWith(const Sample& sample, const Identifier& id, TextView value, Output output) {
    BankRun run(sample.Tipo);
    try {
        TOrvoTitulo& titulo = run.AddTitle();
        id.Set(run, titulo, value);
        switch (output) {
            case Output::Barcode: return run.banco.MontarCodigoBarras(titulo);
            case Output::CampoCodigoCedente: return run.banco.MontarCampoCodigoCedente(titulo);
            case Output::CampoNossoNumero: return run.banco.MontarCampoNossoNumero(titulo);
            case Output::Remessa400: return JoinLines(run.Remessa(c400));
            case Output::Remessa240: return JoinLines(run.Remessa(c240));
        }
    } catch (const Exception& error) {
        return u"!" + error.Message();
    }
    return {};
}

/// The same number with its last digit changed: a layout that writes the identifier writes something else.
Text AnotherNumber(TextView value) {
    Text other(value);
    other.back() = other.back() == u'9' ? u'8' : static_cast<char16_t>(other.back() + 1);
    return other;
}

/// Santander's and ABC Brasil's CNAB 400 records carry the account's last digit alone in column 384.
bool WritesAPartOnPurpose(TOrvoTipoCobranca tipo, const Identifier& id, Output output) {
    return (tipo == cobSantander || tipo == cobBancoABCBrasil) && id.Given == &Sample::Conta &&
           output == Output::Remessa400;
}

/// Sicredi takes the first character of the modality, and Bic the last two of its three.
bool TakesAPartOnPurpose(TOrvoTipoCobranca tipo, const Identifier& id) {
    return (tipo == cobSicred || tipo == cobBicBanco) && id.Given == &Sample::Modalidade;
}

/// Banco do Brasil tells its agreement's kind by the number of digits as given: "0001234567" is no 7-digit agreement,
/// and its barcode has no room for a longer one.
bool LengthTellsTheKind(TOrvoTipoCobranca tipo, const Identifier& id, Output output) {
    return tipo == cobBancoDoBrasil && id.Given == &Sample::Convenio && output == Output::Barcode;
}

TEST_P(EveryLayout, AnIdentifierIsNeverCutIntoAnother) {
    std::vector outputs{Output::Barcode, Output::CampoCodigoCedente, Output::CampoNossoNumero};
    if (sample.CanWrite(c400)) outputs.push_back(Output::Remessa400);
    if (sample.CanWrite(c240)) outputs.push_back(Output::Remessa240);
    const char* const names[] = {"barcode", "printed code", "printed nosso numero", "CNAB 400", "CNAB 240"};

    for (const Identifier& id : kIdentifiers) {
        // Where the sample has no such code, a short one shows whether the layout writes it at all.
        const TextView given = (sample.*id.Given).empty() ? u"1" : sample.*id.Given;
        if (!IsDigit(given.back())) continue;
        const Text name = FromUtf8(id.Name);
        const int room = id.Given == &Sample::Agencia ? 4 : id.Given == &Sample::Conta ? 11 : 24;
        const Text longer = u"9" + ZeroPadText(given, room);
        const Text significant(StripLeadingZeros(DigitsOnly(longer)));
        for (const Output output : outputs) {
            const std::string where = std::string(id.Name) + " in the " + names[static_cast<int>(output)];
            const Text written = WrittenWith(sample, id, given, output);
            ASSERT_NE(written.front(), u'!') << where << ": " << ToUtf8(written);
            // The setters take an agency's, an account's or a nosso número's zeros off, so that no record may differ;
            // a code is written as the host gave it, and a printed field shows the agency and account as stored.
            const Text zeros = WrittenWith(sample, id, u"0000" + given, output);
            const bool printed = output == Output::CampoCodigoCedente || output == Output::CampoNossoNumero;
            if (id.Normalised && !printed) {
                EXPECT_EQ(zeros, written) << where;
            } else if (!LengthTellsTheKind(sample.Tipo, id, output)) {
                EXPECT_NE(zeros.front(), u'!') << where << ": " << ToUtf8(zeros);
            }
            if (WrittenWith(sample, id, AnotherNumber(given), output) == written) continue;  // not written here
            if (WritesAPartOnPurpose(sample.Tipo, id, output) || TakesAPartOnPurpose(sample.Tipo, id)) continue;

            const Text cut = WrittenWith(sample, id, longer, output);
            const bool refused = cut.front() == u'!' && (Contains(cut, name) || Contains(cut, u"Nosso Número"));
            // A layout may leave out an identifier of another form, as Banco do Brasil does a long agreement: then
            // neither its first digit nor its last one makes a difference.
            Text otherFirst = longer;
            otherFirst.front() = u'8';
            const bool leftOut = cut == WrittenWith(sample, id, otherFirst, output) &&
                                 cut == WrittenWith(sample, id, AnotherNumber(longer), output);
            EXPECT_TRUE(refused || leftOut || Contains(DigitsOnly(cut), significant))
                << where << ": " << ToUtf8(longer) << " gave " << ToUtf8(LeftText(cut, 120));
        }
    }
}

// "1234/…", never "1234-/…": a digit that is not there is not printed.
TEST_P(EveryLayout, PrintsNoSeparatorForAnAgencyDigitThatIsNotThere) {
    const TOrvoTitulo& titulo = AddTitle();
    cedente.AgenciaDigito.clear();
    const Text impresso = banco.MontarCampoCodigoCedente(titulo);
    EXPECT_FALSE(Contains(impresso, u"-/") || Contains(impresso, u"- /")) << ToUtf8(impresso);
}

// A bank takes the kind of inscription from the number it comes with: a CPF with the code of a company, or a CNPJ
// with that of a person, is rejected. So every record writes the document's kind, for payer and guarantor, and a
// `Pessoa` that says otherwise changes nothing in the file.
TEST_P(EveryLayout, WritesTheKindOfInscriptionThatTheDocumentHas) {
    constexpr TextView kCpf = u"529.982.247-25", kCnpj = u"34.028.316/0001-03";
    AddThreeTitles();
    Title(1).Sacado.CNPJCPF = kCnpj;
    AddGuarantor(Title(1));
    Title(1).Sacado.SacadoAvalista.Edit().CNPJCPF = kCpf;
    const auto fileWith = [&](std::optional<TOrvoPessoa> pessoa, TOrvoLayoutRemessa layout) {
        for (TOrvoTitulo& titulo : boleto.ListadeBoletos) {
            for (DadosPessoa* parte :
                 std::initializer_list<DadosPessoa*>{&titulo.Sacado, &titulo.Sacado.SacadoAvalista.Edit()}) {
                if (parte->CNPJCPF.empty()) continue;  // there Pessoa decides
                const bool cnpj = DigitsOnly(parte->CNPJCPF).size() == 14;
                parte->Pessoa = pessoa.value_or(cnpj ? pJuridica : pFisica);
            }
        }
        return Remessa(layout);
    };
    for (const auto layout : Written()) {
        const Lines told = fileWith(std::nullopt, layout);
        for (const TOrvoPessoa pessoa : {pFisica, pJuridica, pOutras, pNenhum}) {
            EXPECT_EQ(fileWith(pessoa, layout), told)
                << "Pessoa " << int{pessoa} << ", CNAB " << (layout == c240 ? 240 : 400);
        }
    }
}

TEST(TipoInscricao, IsTheDocumentsAndPessoaOnlyWithoutOne) {
    struct Case {
        TextView documento;
        TOrvoPessoa pessoa, tipo;
    };
    for (const auto& [documento, pessoa, tipo] :
         {Case{u"529.982.247-25", pJuridica, pFisica}, Case{u"52998224725", pOutras, pFisica},
          Case{u"11.222.333/0001-81", pFisica, pJuridica}, Case{u"12.abc.345/01de-35", pNenhum, pJuridica},
          Case{u"529.982.247-25 (CPF)", pJuridica, pFisica}, Case{u"", pJuridica, pJuridica},
          Case{u"", pOutras, pOutras}, Case{u" ./- ", pNenhum, pNenhum}}) {
        DadosPessoa parte;
        parte.CNPJCPF = documento;
        parte.Pessoa = pessoa;
        EXPECT_EQ(TOrvoBancoClass::TipoInscricaoDe(parte), tipo) << ToUtf8(documento) << " " << int{pessoa};
    }
}

// Itaú's and Sicoob's CNAB 400 manuals have 01 CPF and 02 CNPJ alone: a payer without a document, of the INI form's
// "other" kind, goes as a person, and as a company only when the host says so.
TEST(Cnab400Payer, WithoutADocumentHasOnlyACodeOfItsManual) {
    for (const TOrvoTipoCobranca tipo : {cobItau, cobBancoob}) {
        for (const auto& [pessoa, codigo] : {std::pair{pOutras, u"01"}, {pNenhum, u"01"}, {pJuridica, u"02"}}) {
            BankRun run(tipo);
            TOrvoSacado& sacado = run.AddTitle().Sacado;
            sacado.CNPJCPF.clear();
            sacado.Pessoa = pessoa;
            EXPECT_TRUE(HasFields(run.Remessa(c400)[1], {{219, codigo}})) << int{tipo} << " " << int{pessoa};
        }
    }
}

// Segment Q's kind of guarantor is "0", none, for a title without one, whatever kind its empty guarantor has. A
// guarantor's name without a CPF or CNPJ gives no kind either: "1" or "2" would announce a document of zeros.
TEST_P(EveryLayout, GivesNoKindOfGuarantorForATitleWithoutOne) {
    if (!sample.CanWrite(c240)) return;
    TOrvoTitulo& titulo = AddTitle();
    TOrvoSacadoAvalista& avalista = titulo.Sacado.SacadoAvalista.Edit();
    for (const TextView nome : {u"", u"Avalista Ltda"}) {
        for (const TextView documento : {u"", u"00000000000000"}) {
            for (const TOrvoPessoa pessoa : {pFisica, pJuridica}) {
                avalista.NomeAvalista = nome;
                avalista.CNPJCPF = documento;
                avalista.Pessoa = pessoa;
                for (const Text& record : Remessa(c240)) {
                    if (MidText(record, 14, 1) != u"Q") continue;
                    const TextView tipo = MidText(record, 154, 1);
                    EXPECT_TRUE(tipo == u"0" || tipo == u" ") << "\"" << ToUtf8(tipo) << "\" for " << int{pessoa}
                                                              << ", " << ToUtf8(nome) << ", " << ToUtf8(documento);
                }
            }
        }
    }
}

// A title without a guarantor is written and printed without one being made for it, and as a title whose guarantor
// is there but empty.
TEST_P(EveryLayout, WritesAndPrintsATitleWithoutAGuarantorAsOneWithAnEmptyGuarantor) {
    const auto write = [&](TOrvoLayoutRemessa layout, bool empty) {
        boleto.ListadeBoletos.Clear();
        TOrvoTitulo& titulo = AddTitle();
        if (empty) titulo.Sacado.SacadoAvalista.Edit();
        const Lines file = Remessa(layout);
        EXPECT_EQ(titulo.Sacado.SacadoAvalista.Held(), empty);
        return file;
    };
    for (const auto layout : Written()) {
        const Lines withEmpty = write(layout, true);
        EXPECT_EQ(write(layout, false), withEmpty) << int{layout};
    }

    TOrvoTitulo& titulo = Title(0);
    const Slip slip = DescribeSlip(titulo);
    EXPECT_TRUE(slip.linhaAvalista.empty() && slip.enderecoAvalista.empty());
    EXPECT_FALSE(titulo.Sacado.SacadoAvalista.Held());
}

// The CNAB 400 records that carry a guarantor's kind give none for a guarantor named without a CPF or CNPJ.
TEST(Cnab400Guarantor, GivesNoKindWithoutADocument) {
    struct Case {
        TOrvoTipoCobranca tipo;
        char16_t registro;
        int coluna;
        TextView nenhum;
    };
    for (const auto& [tipo, registro, coluna, nenhum] :
         {Case{cobBanestes, u'1', 93, u"0"}, Case{cobBancoPine, u'5', 122, u"00"},
          Case{cobBicBanco, u'2', 148, u"  "}}) {
        BankRun run(tipo);
        TOrvoSacadoAvalista& avalista = run.AddTitle().Sacado.SacadoAvalista.Edit();
        avalista.NomeAvalista = u"Avalista Ltda";
        avalista.Pessoa = pJuridica;
        bool found = false;
        for (const Text& record : run.Remessa(c400)) {
            if (record.front() != registro) continue;
            found = true;
            EXPECT_EQ(MidText(record, coluna, std::ssize(nenhum)), nenhum) << int{tipo};
        }
        EXPECT_TRUE(found) << int{tipo};
    }
}

// The kind of a CNAB 240 discount (segment P 142, segment R 18 and 42). Note C021: "0" is a title without discount,
// so a discount whose value and date the host gave without naming its kind is "1", that amount until the date, and
// its date goes with it; a kind the host named keeps its code; a title without the value keeps "0".
TEST(Cnab240Discount, AValueWithoutAKindIsAFixedAmountUntilItsDate) {
    struct Column {
        char16_t Segmento;
        int Coluna;
        int Desconto;  // the first or the second discount
        int Data;      // the column of its date, or 0 where the layout writes none after it
    };
    struct Layout {
        TOrvoTipoCobranca Tipo;
        std::vector<Column> Colunas;
    };
    const Layout layouts[] = {
        {cobSicred, {{u'P', 142, 1, 143}, {u'R', 18, 2, 19}}},  // R 42 is a third discount, which the model has not
        {cobBancoob, {{u'P', 142, 1, 143}, {u'R', 18, 2, 19}}},    {cobItau, {{u'P', 142, 1, 143}}},
        {cobBanestes, {{u'P', 142, 1, 143}, {u'R', 18, 2, 19}}},   {cobCrediSIS, {{u'R', 18, 2, 19}}},
        {cobBancoSafra, {{u'P', 142, 1, 143}, {u'R', 42, 1, 43}}},  // its third discount repeats the first
    };
    const struct {
        const char* Caso;
        TOrvoTipoDesconto Tipo;
        bool ComValor;
        TextView Codigo;
    } cases[] = {
        {"a value and no kind", tdNaoConcederDesconto, true, u"1"},
        {"a percentage named", tdPercentualAteDataInformada, true, u"2"},
        {"a fixed amount named", tdValorFixoAteDataInformada, true, u"1"},
        {"no discount", tdNaoConcederDesconto, false, u"0"},
    };
    const TextView datas[] = {u"05042024", u"10042024"};
    for (const auto& [tipo, colunas] : layouts) {
        for (const auto& c : cases) {
            BankRun run(tipo);
            TOrvoTitulo& titulo = run.AddTitle();
            titulo.TipoDesconto = titulo.TipoDesconto2 = c.Tipo;
            if (c.ComValor) {
                titulo.ValorDesconto = 12.34_brl;
                titulo.DataDesconto = EncodeDate(2024, 4, 5);
                titulo.ValorDesconto2 = 3_brl;
                titulo.DataDesconto2 = EncodeDate(2024, 4, 10);
            }
            const Lines file = run.Remessa(c240);
            for (const Column& coluna : colunas) {
                const auto record = std::ranges::find_if(file, [&](const Text& linha) {
                    return MidText(linha, 8, 1) == u"3" && linha[13] == coluna.Segmento;
                });
                ASSERT_NE(record, file.end()) << run.sample.Name << ": no segment " << char(coluna.Segmento);
                const std::string where = std::string(run.sample.Name) + " " + char(coluna.Segmento) +
                                          std::to_string(coluna.Coluna) + ": " + c.Caso;
                EXPECT_EQ(MidText(*record, coluna.Coluna, 1), c.Codigo) << where;
                if (coluna.Data == 0) continue;
                const TextView data = c.ComValor ? datas[coluna.Desconto - 1] : TextView(u"00000000");
                EXPECT_EQ(MidText(*record, coluna.Data, 8), data) << where;
            }
        }
    }
}

/// The beneficiary's fields that a layout writes as text, as the banks' notes list them: a letter there is no mistake.
bool WritesAsText(TOrvoTipoCobranca tipo, TextView field) {
    if (field == u"Convenio") return tipo == cobBancoABCBrasil || tipo == cobBancoob;
    if (field == u"CodigoCedente") return tipo == cobBancoPine || tipo == cobBancoPineBradesco || tipo == cobDaycoval;
    return false;
}

// What a person types when copying from a bank statement: an identifier with its digit, a digit of two, a number with
// a letter in it. Each is refused where it is written, naming the field, and never becomes another number; the blanks
// around a value, a digit's letter and a letter wallet are ordinary and change nothing.
TEST_P(EveryLayout, AMistypedIdentifierIsRefusedByName) {
    const auto plainField = [](Text TOrvoCedente::*field) {
        return [field](BankRun& run, TextView value) { run.cedente.*field = value; };
    };
    const struct {
        TextView Field;
        std::function<void(BankRun&, TextView)> Set;
    } fields[] = {
        {u"Agencia", [](BankRun& run, TextView value) { run.cedente.SetAgencia(value); }},
        {u"Conta", [](BankRun& run, TextView value) { run.cedente.SetConta(value); }},
        {u"CodigoCedente", plainField(&TOrvoCedente::CodigoCedente)},
        {u"CodigoTransmissao", plainField(&TOrvoCedente::CodigoTransmissao)},
        {u"Convenio", plainField(&TOrvoCedente::Convenio)},
        {u"Modalidade", plainField(&TOrvoCedente::Modalidade)},
        {u"Operacao", plainField(&TOrvoCedente::Operacao)},
        {u"AgenciaDigito", plainField(&TOrvoCedente::AgenciaDigito)},
        {u"ContaDigito", plainField(&TOrvoCedente::ContaDigito)},
        {u"DigitoVerificadorAgenciaConta", plainField(&TOrvoCedente::DigitoVerificadorAgenciaConta)},
    };
    const auto written = [&](const auto& field, TextView value, bool barcode) {
        BankRun run(sample.Tipo);
        try {
            TOrvoTitulo& titulo = run.AddTitle();
            field.Set(run, value);
            return barcode ? run.banco.MontarCodigoBarras(titulo) : JoinLines(run.Remessa(Written().front()));
        } catch (const Exception& error) {
            return u"!" + error.Message();
        }
    };
    const TextView mistakes[] = {u"5829-4", u"471825-3", u"0057-1", u"12.34", u"7X91", u"58 29"};
    for (const auto& field : fields) {
        const bool digit = Contains(field.Field, u"Digito");
        for (const bool barcode : {true, false}) {
            const std::string where = ToUtf8(field.Field) + (barcode ? " in the barcode" : " in the remittance");
            const auto expectRefused = [&](TextView value) {
                const Text result = written(field, value, barcode);
                EXPECT_TRUE(result.starts_with(u"!") && Contains(result, Text(field.Field) + u": \"" + value + u"\""))
                    << where << ": " << ToUtf8(value) << " gave " << ToUtf8(LeftText(result, 120));
            };
            if (digit) {
                // HSBC's account digit and Sicredi's branch, in the agency's digit, have two places.
                const bool two = field.Field == u"ContaDigito"     ? sample.Tipo == cobHSBC
                                 : field.Field == u"AgenciaDigito" ? sample.Tipo == cobSicred
                                                                   : false;
                expectRefused(two ? u"612" : u"61");
                if (two) {
                    EXPECT_NE(written(field, u"61", barcode).front(), u'!') << where;
                }
                expectRefused(u"-");
                // A digit of 10 is an X at Banco do Brasil and in the layouts of its family, a P at Bradesco and in
                // those that collect on a Bradesco account. No bank has any other letter: "Z" is a typing mistake.
                const TOrvoTipoCobranca brasil[] = {cobBancoDoBrasil, cobBancoDaAmazonia, cobBancoCECRED, cobCrediSIS,
                                                    cobBancoDoBrasilSICOOB};
                const TOrvoTipoCobranca bradesco[] = {cobBradesco, cobBradescoSICOOB, cobSafraBradesco,
                                                      cobBancoPineBradesco};
                const TextView own =
                    std::find(std::begin(brasil), std::end(brasil), sample.Tipo) != std::end(brasil)         ? u"X"
                    : std::find(std::begin(bradesco), std::end(bradesco), sample.Tipo) != std::end(bradesco) ? u"P"
                                                                                                             : u"";
                for (const TextView letter : {u"X", u"P", u"Z"}) {
                    const Text result = written(field, letter, barcode);
                    if (letter == own) {
                        EXPECT_FALSE(Contains(result, u"deve ser")) << where << ": " << ToUtf8(result);
                    } else {
                        expectRefused(letter);
                    }
                    if (letter == own && (sample.Tipo == cobBancoDoBrasil || sample.Tipo == cobBradesco)) {
                        EXPECT_NE(result.front(), u'!') << where << ": " << ToUtf8(result);
                    }
                }
            } else if (!WritesAsText(sample.Tipo, field.Field)) {
                for (const TextView mistake : mistakes) expectRefused(mistake);
            }
            const Text plain = digit ? u"6" : u"4321";
            EXPECT_EQ(written(field, u" " + plain + u" ", barcode), written(field, plain, barcode)) << where;
        }
    }
}

// The nosso número is refused with its digit or a letter in it: without them it would be another title's number.
TEST_P(EveryLayout, ANossoNumeroWithItsDigitOrALetterIsRefused) {
    TOrvoTitulo& titulo = AddTitle();
    const Text stored = titulo.NossoNumero();
    for (const TextView mistake : {u"00000001-6", u"7X914628", u"1.234", u"12 34"}) {
        EXPECT_EQ(ErrorOf([&] { titulo.SetNossoNumero(mistake); }),
                  u"NossoNumero: \"" + Text(mistake) + u"\" deve ter só dígitos; o dígito é calculado, não se informa");
        EXPECT_EQ(titulo.NossoNumero(), stored);
    }
    // The sample's number with blanks around it and more leading zeros is the same number.
    titulo.SetNossoNumero(u" 00" + Text(sample.NossoNumero) + u" ");
    EXPECT_EQ(titulo.NossoNumero(), stored);
}

// A remittance's number is a sequence that the bank checks: one below zero, or wider than the header's field, is
// refused by name rather than written as "00000-1" or as its first digits. A layout that writes no number is free.
TEST_P(EveryLayout, ARemittanceNumberThatItsHeaderCannotHoldIsRefused) {
    AddTitle();
    for (const auto layout : {c400, c240}) {
        if (!sample.CanWrite(layout)) continue;
        boleto.LayoutRemessa = layout;
        const auto written = [&](int numero) {
            std::ostringstream file;
            const Text error = ErrorOf([&] { boleto.GerarRemessaStream(numero, file); });
            return error == u"(no error)" ? FromAnsi(file.str()) : u"!" + error;
        };
        const Text one = written(1);
        ASSERT_NE(one.front(), u'!') << ToUtf8(one);
        for (const int numero : {-1, 1'000'000'000}) {
            const Text file = written(numero);
            if (file.front() != u'!') {
                EXPECT_EQ(file, one) << numero << ": the number went into the file";
                continue;
            }
            EXPECT_TRUE(Contains(
                file, numero < 0 ? u"O campo NumeroRemessa não pode ser negativo: -1" : u"O campo NumeroRemessa ("))
                << ToUtf8(file);
        }
    }
}

// A wallet is a number whose every digit counts, as an account's does: one digit more than the layout's size is
// either refused or kept, never cut to its first digits, which would name another wallet of the same bank.
TEST_P(EveryLayout, AWalletIsNeverCutIntoAnother) {
    if (!IsAllDigits(sample.Carteira)) return;
    TOrvoTitulo& titulo = AddTitle();
    const Text longer = Text(sample.Carteira) + u"7";
    if (ErrorOf([&] { titulo.SetCarteira(longer); }) != u"(no error)") return;
    EXPECT_TRUE(Contains(titulo.Carteira(), StripLeadingZeros(longer)))
        << ToUtf8(longer) << " became " << ToUtf8(titulo.Carteira());
}

// A wallet of digits too large for an integer is a wallet too long, never one of text written as it comes.
TEST_P(EveryLayout, AWalletTooLargeForAnIntegerIsRefused) {
    if (!IsAllDigits(sample.Carteira)) return;
    TOrvoTitulo& titulo = AddTitle();
    const Text stored = titulo.Carteira();
    const Text error = ErrorOf([&] { titulo.SetCarteira(u"2147483648"); });
    EXPECT_TRUE(Contains(error, u"Carteira") && Contains(error, u"2147483648")) << ToUtf8(error);
    EXPECT_EQ(titulo.Carteira(), stored);
    // A wallet of digits typed with a hyphen or a sign is no wallet of the bank, and one of letters would go out as
    // wallet 0 in a bank whose wallets are numbers; one with blanks around it is kept.
    for (const TextView typed : {u"1-9", u"-9", u"+9", u"9\u00b9", u"SR"}) {
        EXPECT_EQ(ErrorOf([&] { titulo.SetCarteira(typed); }),
                  u"Carteira: \"" + Text(typed) + u"\" deve ter só dígitos");
        EXPECT_EQ(titulo.Carteira(), stored);
    }
    titulo.SetCarteira(u" " + Text(sample.Carteira) + u" ");
    EXPECT_EQ(titulo.Carteira(), stored);
}

// A wallet of letters is one of the bank's, in capitals and without the blanks around it: Caixa SICOB took " SR " for
// CR, whose nosso número is another, and any other bank would write "RG" as wallet 0.
TEST(LetterWallets, AreTheBanksOwnInCapitals) {
    for (const auto& [tipo, dada, guardada] : {std::tuple{cobCaixaSicob, u" sr ", u"SR"},
                                               {cobCaixaSicob, u"De", u"DE"},
                                               {cobCaixaEconomica, u"RG ", u"RG"},
                                               {cobHSBC, u" cnr", u"CNR"}}) {
        BankRun run(tipo);
        TOrvoTitulo& titulo = run.AddTitle();
        titulo.SetCarteira(dada);
        EXPECT_EQ(titulo.Carteira(), guardada) << int{tipo};
        EXPECT_TRUE(
            Contains(ErrorOf([&] { titulo.SetCarteira(u"AB"); }), u"Carteira: \"AB\" não é uma carteira do banco"));
        EXPECT_EQ(titulo.Carteira(), guardada);
    }
}

// Banco do Brasil's and Cecred's CNAB 400 take the wallet as a number of two digits: a wallet of letters, or a wider
// one that a return brought, is refused by name rather than read as no number.
TEST(Cnab400Wallets, AWalletThatIsNoNumberOfTheBankIsNamed) {
    for (const auto tipo : {cobBancoDoBrasil, cobBancoCECRED}) {
        for (const TextView carteira : {u"2147483648", u"RG", u"171"}) {
            BankRun run(tipo);
            TOrvoTitulo& titulo = run.AddTitle();
            titulo.LidoDeRetorno = true;
            titulo.SetCarteira(carteira);
            const Text error = ErrorOf([&] { run.Remessa(c400); });
            EXPECT_TRUE(Contains(error, u"Carteira") && Contains(error, carteira))
                << run.sample.Name << ": " << ToUtf8(error);
        }
    }
}

// Column 18 of the CNAB 240 file and batch headers, where a bank codes the beneficiary's kind its own way.
TEST(Cnab240Headers, CodeTheBeneficiarysKindAsTheBankDoes) {
    const struct {
        TOrvoTipoCobranca Tipo;
        TextView Fisica, Juridica, Outras, Nenhum;
    } cases[] = {
        {cobBancoDoBrasil, u"1", u"2", u"1", u"1"},
        {cobBancoCECRED, u"1", u"2", u"1", u"1"},
        {cobBanestes, u"1", u"2", u"1", u"1"},
        {cobSicred, u"1", u"2", u"9", u"9"},
    };
    for (const auto& c : cases) {
        BankRun run(c.Tipo);
        run.AddTitle();
        for (const auto& [pessoa, codigo] :
             {std::pair{pFisica, c.Fisica}, {pJuridica, c.Juridica}, {pOutras, c.Outras}, {pNenhum, c.Nenhum}}) {
            run.cedente.TipoInscricao = pessoa;
            const Lines file = run.Remessa(c240);
            EXPECT_TRUE(HasFields(file[0], {{18, Text(codigo)}})) << run.sample.Name << " " << static_cast<int>(pessoa);
            EXPECT_TRUE(HasFields(file[1], {{18, Text(codigo)}})) << run.sample.Name << " " << static_cast<int>(pessoa);
        }
    }
}

// A piece of the wrong size would move every digit after it. The error names the title and what to mend.
TEST(Barcodes, AnInputOfTheWrongSizeIsNamedAndGivesNoBarcode) {
    const struct {
        TOrvoTipoCobranca Tipo;
        void (*Change)(TOrvoCedente&, TOrvoTitulo&);
        TextView Entrada;
        TextView Recusa = u"44 dígitos";
    } cases[] = {
        {cobBanestes, [](TOrvoCedente& c, TOrvoTitulo&) { c.Modalidade = u"12"; }, u"Modalidade",
         u"(1 dígitos) não comporta o valor 12"},
        {cobBradesco, [](TOrvoCedente&, TOrvoTitulo& t) { t.SetCarteira(u""); }, u"Carteira"},
        {cobBRB, [](TOrvoCedente&, TOrvoTitulo& t) { t.SetNossoNumero(u"1234567"); }, u"NossoNumero"},
        {cobDaycoval, [](TOrvoCedente&, TOrvoTitulo& t) { t.SetCarteira(u""); }, u"Carteira"},
        {cobBancoPine, [](TOrvoCedente&, TOrvoTitulo& t) { t.SetCarteira(u""); }, u"Carteira"},
        {cobUniprime, [](TOrvoCedente&, TOrvoTitulo& t) { t.SetCarteira(u""); }, u"Carteira"},
        {cobBancoABCBrasil, [](TOrvoCedente& c, TOrvoTitulo&) { c.Operacao = u"1"; }, u"Operacao"},
        {cobDaycoval, [](TOrvoCedente& c, TOrvoTitulo&) { c.Operacao = u"1"; }, u"Operacao"},
    };
    for (const auto& c : cases) {
        BankRun run(c.Tipo);
        TOrvoTitulo& titulo = run.AddTitle();
        ASSERT_EQ(run.banco.MontarCodigoBarras(titulo).size(), 44u) << run.sample.Name;
        c.Change(run.cedente, titulo);
        const Text error = ErrorOf([&] { run.banco.MontarCodigoBarras(titulo); });
        EXPECT_TRUE(Contains(error, titulo.Identificacao())) << run.sample.Name << ": " << ToUtf8(error);
        EXPECT_TRUE(Contains(error, c.Recusa)) << run.sample.Name << ": " << ToUtf8(error);
        EXPECT_TRUE(Contains(error, c.Entrada)) << run.sample.Name << ": " << ToUtf8(error);
        EXPECT_EQ(ErrorOf([&] { run.banco.MontarCodigoBarras(titulo); }), error) << "the inputs were put back";
    }
}

// A company registered since July 2026 has a CNPJ of letters and digits. Every field that carries a beneficiary's, a
// payer's or a guarantor's CNPJ carries it so, in the same columns: put back the numeric CNPJs, and the files are the
// same, byte for byte. A CNPJ's root, its first eight characters, goes the same way. CrediSIS's nosso número carries
// the check digit of the beneficiary's document, so it is put back too.
TEST_P(EveryLayout, WritesACNPJOfLettersWhereItWritesANumericOne) {
    struct Documents {
        TextView cedente, sacado, avalista;
    };
    constexpr Documents numeric{u"11222333000181", u"11444777000161", u"34028316000103"};
    constexpr Documents letters{u"12.ABC.345/01DE-35", u"ab.cde.fgh/ijkl-80", u"MN.OPQ.RST/UVWX-50"};
    AddThreeTitles();
    const auto fileWith = [&](const Documents& documents, TOrvoLayoutRemessa layout) {
        cedente.SetCNPJCPF(documents.cedente);
        for (TOrvoTitulo& titulo : boleto.ListadeBoletos) {
            titulo.Sacado.Pessoa = pJuridica;
            titulo.Sacado.CNPJCPF = documents.sacado;
        }
        Title(2).Sacado.SacadoAvalista.Edit().CNPJCPF = documents.avalista;
        return std::pair{JoinLines(Remessa(layout)), banco.MontarCampoNossoNumero(Title(0))};
    };
    for (const auto layout : Written()) {
        auto [file, nossoNumero] = fileWith(letters, layout);
        const auto [expected, numericNossoNumero] = fileWith(numeric, layout);
        for (const auto& [from, to] : {std::pair<TextView, TextView>{u"12ABC34501DE35", numeric.cedente},
                                       {u"ABCDEFGHIJKL80", numeric.sacado},
                                       {u"MNOPQRSTUVWX50", numeric.avalista},
                                       {u"12ABC345", numeric.cedente.substr(0, 8)},
                                       {nossoNumero, numericNossoNumero}}) {
            file = ReplaceAll(file, from, to);
        }
        EXPECT_EQ(file, expected) << (layout == c240 ? "CNAB 240" : "CNAB 400");
    }
}

TEST(Samples, CoverEveryCollectionType) {
    for (int tipo = cobNenhum + 1; tipo <= cobUnicredSC; ++tipo)
        EXPECT_NO_THROW(SampleOf(static_cast<TOrvoTipoCobranca>(tipo))) << tipo;
}

INSTANTIATE_TEST_SUITE_P(Banks, EveryLayout, ::testing::ValuesIn(Samples().begin(), Samples().end()),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace pelmo
