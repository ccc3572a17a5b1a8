// Whose return a file is. Without LeCedenteRetorno every reader compares what the file says of its beneficiary with
// the component's, refuses another's and leaves the beneficiary as it was; with it, the beneficiary takes the file's.

#include <algorithm>
#include <iterator>
#include <regex>

#include "support/BankRun.h"

namespace pelmo {
namespace {

/// Changes to a return's first two lines: the header, and the first detail (CNAB 400) or the batch header (CNAB 240).
struct Patch {
    Fields Header;
    Fields Second;
};

struct Retorno {
    TOrvoTipoCobranca Tipo;
    TOrvoLayoutRemessa Layout;
    /// What the file says of the sample's beneficiary, where this reader looks for it.
    Patch Proprio;
    /// The same file, but of a person: the CPF 529.982.247-25.
    Patch Pessoa;
    /// The same file, but of another account, agency or code; none for a reader that has only the document.
    Patch OutraConta;
    /// The bank number of the header, when it is not the layout's own.
    TextView Banco;
};

constexpr TextView kCnpj = u"11222333000181";
constexpr TextView kCpf = u"00052998224725";  // in fourteen columns

/// A kind of two digits and a document of fourteen, as most CNAB 400 details and Sicoob's correspondent carry them.
Text Inscricao(TextView tipo, TextView documento = kCnpj) {
    return Text(tipo) + Text(documento);
}

/// The document in columns 2-17 of a CNAB 400 detail.
const Patch kPessoa400{.Second = {{2, Inscricao(u"01", kCpf)}}};
const Patch kPessoa240{.Header = {{18, u"1" + Text(kCpf)}}, .Second = {{18, u"10" + Text(kCpf)}}};
const Patch kOutraConta240{.Header = {{59, u"000000067891"}}, .Second = {{60, u"000000067891"}}};

Fields Plus(Fields fields, const Fields& more) {
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
}

/// The base reader's detail: the document, then the agency from column 26 and the account from column 30.
Fields Detalhe400(TextView agenciaEConta) {
    return {{2, Inscricao(u"02")}, {26, Text(agenciaEConta)}};
}

// clang-format off
const Retorno kRetornos[] = {
    // The base reader: the company's code in the header, agency and account in the details
    {cobBradesco, c400, {{{27, Zeros(13) + u"4567890"}}, Detalhe400(u"123400678901")}, kPessoa400, {{}, {{30, u"0067891"}}}},
    {cobBancoMercantil, c400, {{{27, Zeros(13) + u"4567890"}}, Detalhe400(u"123400000678901")}, kPessoa400, {{}, {{30, u"0000067891"}}}},
    {cobUnicredRS, c400, {{{27, Zeros(13) + u"4567890"}}, Detalhe400(u"123400678901")}, kPessoa400, {{}, {{30, u"0067891"}}}},
    {cobUnicredSC, c400, {{{27, Zeros(13) + u"4567890"}}, Detalhe400(u"123400678901")}, kPessoa400, {{}, {{30, u"0067891"}}}},
    {cobBicBanco, c400, {{{27, Zeros(17) + u"456"}}, Detalhe400(u"123400678901")}, kPessoa400, {{}, {{30, u"0067891"}}}},
    {cobBancoDoBrasilSICOOB, c400, {{{27, Zeros(20)}}, Detalhe400(u"1234000678901")}, kPessoa400, {{}, {{30, u"00067891"}}}},
    {cobUnicredES, c400, {{{108, u"00000004567890"}}, {{2, Inscricao(u"02")}, {18, u"1234 000678901"}}}, kPessoa400, {{}, {{23, u"00067891"}}}},
    {cobUniprime, c400, {{{27, Zeros(13) + u"4567890"}}, Detalhe400(u"123400678901")}, kPessoa400, {{}, {{30, u"0067891"}}}},
    {cobUniprimeNortePR, c400, {{{27, Zeros(17) + u"777"}}, Detalhe400(u"123400678901")}, kPessoa400, {{}, {{30, u"0067891"}}}},
    {cobBancoCresolSCRS, c400, {{{27, Zeros(13) + u"4567890"}}, {{2, Inscricao(u"02")}, {25, u"0123400678901"}}}, kPessoa400, {{}, {{30, u"0067891"}}}},

    // Readers of their own
    {cobHSBC, c400, {{{28, u"1234"}, {38, u"6789012"}, {109, u"00004567890"}}, {{2, Inscricao(u"14")}}}, {{}, {{2, Inscricao(u"11", kCpf)}}}, {{{38, u"67891"}}, {}}},
    {cobBancoDoNordeste, c400, {{{27, u"1234  00678901"}}, {{2, Inscricao(u"02")}}}, kPessoa400, {{{33, u"0067891"}}, {}}},
    {cobBradescoSICOOB, c400, {{{101, u"1234500678901"}}, {{2, Inscricao(u"02")}}}, kPessoa400, {{{106, u"0067891"}}, {}}, u"756"},
    {cobItau, c400, {{{27, u"1234  678901"}}, {{2, Inscricao(u"02")}}}, kPessoa400, {{{33, u"67891"}}, {}}},
    {cobBanestes, c400, {{{27, u"00000067890"}}, {{2, Inscricao(u"02")}}}, kPessoa400, {{{27, u"00000067891"}}, {}}},
    {cobBanese, c400, {{{27, u"00000067890"}}, {{2, Inscricao(u"02")}}}, kPessoa400, {{{27, u"00000067891"}}, {}}},
    {cobSicred, c400, {{{27, u"54321" + Text(kCnpj)}, {95, u"20240416"}}, {}}, {{{32, Text(kCpf)}}, {}}, {{{27, u"54322"}}, {}}},
    {cobSantander, c400, {{}, {{2, Inscricao(u"02")}, {18, u"123400006789"}, {384, u"0"}}}, kPessoa400, {{}, {{22, u"00006788"}}}, u"033"},
    {cobBancoSafra, c400, {{{27, u"01234000678901"}}, {{2, Inscricao(u"02")}, {18, u"01234000678901"}}}, kPessoa400, {{}, {{23, u"00067891"}}}},
    {cobSafraBradesco, c400, {{{27, u"01234000678901"}}, {{2, Inscricao(u"02")}}}, kPessoa400, {{{27, u"01234000678902"}}, {}}, u"422"},
    {cobBancoPine, c400, {{{27, u"4567890"}}, {{2, Inscricao(u"02")}}}, kPessoa400, {{{27, u"4567891"}}, {}}},
    {cobBancoPineBradesco, c400, {{{27, u"4567890"}}, {{2, Inscricao(u"02")}}}, kPessoa400, {{{27, u"4567891"}}, {}}, u"643"},
    {cobDaycoval, c400, {{{27, Zeros(13) + u"4567890"}}, {{2, Inscricao(u"02")}}}, kPessoa400, {{{40, u"4567891"}}, {}}},

    // Readers whose files carry no document
    {cobBancoob, c400, {{{27, u"12345000654321"}}, {}}, {}, {{{27, u"12345000654329"}}, {}}},
    {cobBancoDoBrasil, c400, {{{27, u"1234500067890"}}, {}}, {}, {{{32, u"00067891"}}, {}}},
    {cobCrediSIS, c400, {{{27, u"0123500067890"}}, {}}, {}, {{{32, u"00067891"}}, {}}},
    {cobBancoDaAmazonia, c400, {{{27, u"0123500067890"}}, {}}, {}, {{{32, u"00067891"}}, {}}},
    {cobBancoCECRED, c400, {{{27, u"1234500067890"}}, {}}, {}, {{{32, u"00067891"}}, {}}},
    {cobCaixaEconomica, c400, {{{27, u"12340654321"}}, {}}, {}, {{{31, u"0654322"}}, {}}},
    {cobCaixaSicob, c400, {{{27, u"1234500067890"}}, {}}, {}, {{{32, u"00067891"}}, {}}},
    {cobBanrisul, c400, {{{27, u"1234456789013"}}, {}}, {}, {{{31, u"456789014"}}, {}}},

    // CNAB 240: the document in the file header, in its batch header or, for Sicoob's correspondent, in the details
    {cobBradesco, c240, {}, kPessoa240, {}},
    {cobBancoMercantil, c240, {}, kPessoa240, {}},
    {cobCitiBank, c240, {}, kPessoa240, {}},
    {cobUnicredRS, c240, {}, kPessoa240, {}},
    {cobUnicredES, c240, {}, kPessoa240, {}},
    {cobUnicredSC, c240, {}, kPessoa240, {}},
    {cobBancoDoNordeste, c240, {}, kPessoa240, {}},
    {cobBicBanco, c240, {}, kPessoa240, {}},
    {cobBradescoSICOOB, c240, {}, kPessoa240, {}},
    {cobUniprime, c240, {}, kPessoa240, {}},
    {cobUniprimeNortePR, c240, {}, kPessoa240, {}},
    {cobBancoCresolSCRS, c240, {}, kPessoa240, {}},
    {cobBancoDoBrasil, c240, {}, kPessoa240, {}},
    {cobCrediSIS, c240, {}, kPessoa240, {}},
    {cobBancoDaAmazonia, c240, {}, kPessoa240, {}},
    {cobBancoCECRED, c240, {}, kPessoa240, {}},
    {cobItau, c240, {}, kPessoa240, {}},
    {cobBRB, c240, {}, kPessoa240, {}},
    {cobBancoABCBrasil, c240, {}, kPessoa240, {}},
    {cobBancoSafra, c240, {}, kPessoa240, {}},
    {cobSafraBradesco, c240, {}, kPessoa240, {}},
    {cobBancoPine, c240, {}, kPessoa240, {}},
    {cobBancoPineBradesco, c240, {}, kPessoa240, {}},
    {cobDaycoval, c240, {}, kPessoa240, {}},
    {cobBancoob, c240, {}, kPessoa240, kOutraConta240},
    {cobBanestes, c240, {}, kPessoa240, kOutraConta240},
    {cobBanrisul, c240, {}, kPessoa240, kOutraConta240},
    {cobCaixaSicob, c240, {}, kPessoa240, kOutraConta240},
    {cobBanese, c240, {{{53, u"00012"}}, {}}, kPessoa240, kOutraConta240},
    {cobCaixaEconomica, c240, {{{59, u"654321      "}}, {}}, kPessoa240, {{{59, u"654322"}}, {}}},
    {cobHSBC, c240, {{{59, u"0000004567890"}}, {}}, kPessoa240, {{{59, u"0000004567891"}}, {}}},
    {cobSicred, c240, {{{33, u"54321"}}, {}}, kPessoa240, {{{33, u"54322"}}, {}}},
    {cobSantander, c240, {{{17, u"2"}, {33, u"12345000067890"}, {47, u"1     004567890          "}}, {}}, {{{17, u"1"}, {19, Text(kCpf)}}, {}}, {{{38, u"000067891"}}, {}}},
    {cobBancoDoBrasilSICOOB, c240, {{}, {{8, u"300001T"}, {134, Inscricao(u"02")}}}, {{}, {{134, Inscricao(u"01", kCpf)}}}, {}, u"756"},
};
// clang-format on

void PrintTo(const Retorno& retorno, std::ostream* out) {
    *out << SampleOf(retorno.Tipo).Name << (retorno.Layout == c400 ? "400" : "240");
}

class EveryReturn : public ::testing::TestWithParam<Retorno>, public BankRun {
protected:
    EveryReturn() : BankRun(GetParam().Tipo) {}

    Lines File(const Patch& change = {}) const {
        const Retorno& retorno = GetParam();
        const Text numero = retorno.Banco.empty() ? ZeroPadInt(banco.Numero(), 3) : Text(retorno.Banco);
        const Fields header = Plus(retorno.Proprio.Header, change.Header);
        const Fields second = Plus(retorno.Proprio.Second, change.Second);
        if (retorno.Layout == c400) {
            // Cecred's titles are records of type 7.
            const Text tipo = retorno.Tipo == cobBancoCECRED ? u"7" : u"1";
            return {MakeLine(400, Plus({{1, u"02RETORNO"}, {77, numero}, {95, u"160424"}}, header)),
                    MakeLine(400, Plus({{1, tipo}, {395, u"000002"}}, second)),
                    MakeLine(400, {{1, u"9"}, {395, u"000003"}})};
        }
        Lines file = {
            MakeLine(
                240,
                Plus({{1, numero + u"00000"}, {18, u"2" + Text(kCnpj)}, {53, AgenciaEConta240()}, {143, u"216042024"}},
                     header)),
            MakeLine(240, Plus({{1, numero + u"00011T"}, {18, u"20" + Text(kCnpj)}, {54, AgenciaEConta240()}}, second)),
            MakeLine(240, {{1, numero + u"99999"}})};
        // A second line made a segment T has its U.
        if (file[1][7] == u'3') file.insert(file.begin() + 2, MakeLine(240, {{1, file[1].substr(0, 8) + u"00002U"}}));
        return file;
    }

    /// The sample's agency and account as FEBRABAN's headers have them, from column 53 of the file header.
    Text AgenciaEConta240() const {
        return PadLeftText(sample.Agencia, 5, u'0') + sample.AgenciaDigito + PadLeftText(sample.Conta, 12, u'0') +
               Text(sample.ContaDigito).substr(0, 1);
    }

    Text Read(const Lines& file) {
        return ErrorOf([&] { LerRetorno(file); });
    }

    Text Kind() const {
        return cedente.TipoInscricao == pFisica ? u"1" : cedente.TipoInscricao == pJuridica ? u"2" : u"?";
    }

    /// What a refused file must leave as it was.
    Lines Beneficiary() const {
        return {cedente.CNPJCPF(),     Kind(),          cedente.Nome,
                cedente.Agencia(),     cedente.Conta(), cedente.ContaDigito,
                cedente.CodigoCedente, cedente.Convenio};
    }
};

bool TemDocumento(const Retorno& retorno) {
    return !retorno.Pessoa.Header.empty() || !retorno.Pessoa.Second.empty();
}

bool TemConta(const Retorno& retorno) {
    return !retorno.OutraConta.Header.empty() || !retorno.OutraConta.Second.empty();
}

/// The rows for which `tem` holds.
std::vector<Retorno> Com(bool (*tem)(const Retorno&)) {
    std::vector<Retorno> rows;
    std::ranges::copy_if(kRetornos, std::back_inserter(rows), tem);
    return rows;
}

/// The patch with another document in place of the CPF.
Patch ComDocumento(Patch patch, TextView documento) {
    for (Fields* fields : {&patch.Header, &patch.Second}) {
        for (Field& field : *fields) {
            if (const auto at = field.Value.find(kCpf); at != Text::npos)
                field.Value.replace(at, kCpf.size(), documento);
        }
    }
    return patch;
}

TEST_P(EveryReturn, ReadsItsOwnBeneficiarysFileWithoutChangingItsDocumentOrKind) {
    EXPECT_EQ(Read(File()), u"(no error)");
    EXPECT_EQ((Lines{cedente.CNPJCPF(), Kind()}), (Lines{u"11.222.333/0001-81", u"2"}));
}

using ReturnWithDocument = EveryReturn;
using ReturnWithAccount = EveryReturn;

TEST_P(ReturnWithDocument, RefusesAPersonsFileUnlessItAdoptsIt) {
    const Lines before = Beneficiary();
    const Text error = Read(File(GetParam().Pessoa));
    EXPECT_NE(error, u"(no error)");
    EXPECT_TRUE(Contains(error, u"CNPJ\\CPF") || Contains(error, u"Não foi possível realizar a leitura"))
        << ToUtf8(error);
    EXPECT_EQ(Beneficiary(), before);

    boleto.LeCedenteRetorno = true;
    EXPECT_EQ(Read(File(GetParam().Pessoa)), u"(no error)");
    EXPECT_EQ((Lines{cedente.CNPJCPF(), Kind()}), (Lines{u"529.982.247-25", u"1"}));
}

// A CNPJ that begins with three zeros is, as a number, the CPF of its last eleven digits: a file that calls it a
// person's may be read, but does not make the company one.
TEST_P(ReturnWithDocument, AFileThatCallsTheCompanyAPersonDoesNotMakeItOne) {
    cedente.SetCNPJCPF(u"00.012.345/0001-65");
    const Lines before = Beneficiary();
    Read(File(ComDocumento(GetParam().Pessoa, u"00012345000165")));
    EXPECT_EQ(Beneficiary(), before);
}

bool DocumentoNoDetalhe400(const Retorno& retorno) {
    return retorno.Layout == c400 && TemDocumento(retorno) && !retorno.Pessoa.Second.empty();
}

using ReturnWithDetailDocument = EveryReturn;

// Some banks fill a CNAB 400 detail's document with zeros: such a file is compared by its other identifiers alone.
TEST_P(ReturnWithDetailDocument, ADocumentOfZerosIsComparedByTheOtherIdentifiers) {
    const Patch zeros{.Second = {{4, Zeros(14)}}};
    const Lines before = Beneficiary();
    EXPECT_EQ(Read(File(zeros)), u"(no error)");
    EXPECT_EQ(Beneficiary(), before);

    if (!TemConta(GetParam())) return;
    Patch outra = GetParam().OutraConta;
    outra.Second.push_back(zeros.Second[0]);
    EXPECT_NE(Read(File(outra)), u"(no error)");
    EXPECT_EQ(Beneficiary(), before);
}

// Told to take the beneficiary from the file, a reader refuses a document that no company has, naming where it is;
// or, where it reads a document of the file only to compare it, keeps the beneficiary's.
TEST_P(ReturnWithDocument, AnInvalidDocumentIsRefusedByLineColumnsAndValue) {
    constexpr TextView kInvalido = u"12345678000100";
    Lines file = File();
    for (Text& line : file) {
        for (auto at = line.find(kCnpj); at != Text::npos; at = line.find(kCnpj))
            line.replace(at, kCnpj.size(), kInvalido);
    }
    boleto.LeCedenteRetorno = true;
    const std::string error = ToUtf8(Read(file));
    static const std::regex kForm(R"(Linha \d+, colunas \d+-\d+: CNPJCPF: "0*12345678000100" CNPJ inválido\.)");
    EXPECT_TRUE(error == "(no error)" || std::regex_match(error, kForm)) << error;
    EXPECT_EQ(cedente.CNPJCPF(), u"11.222.333/0001-81");
}

TEST(ReturnDocument, AnInvalidOneIsRefusedInTheFormOfTheDll) {
    BankRun run(cobBradesco);
    run.boleto.LeCedenteRetorno = true;
    const Lines file{MakeLine(240, {{1, u"23700000"}, {18, u"212345678000100"}, {143, u"2"}}),
                     MakeLine(240, {{1, u"23799999"}})};
    EXPECT_EQ(ErrorOf([&] { run.LerRetorno(file); }),
              u"Linha 1, colunas 19-32: CNPJCPF: \"12345678000100\" CNPJ inválido.");
}

TEST_P(ReturnWithAccount, RefusesAnotherAccountsFile) {
    const Lines before = Beneficiary();
    EXPECT_NE(Read(File(GetParam().OutraConta)), u"(no error)");
    EXPECT_EQ(Beneficiary(), before);
}

INSTANTIATE_TEST_SUITE_P(Readers, EveryReturn, ::testing::ValuesIn(kRetornos), ::testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Readers, ReturnWithDocument, ::testing::ValuesIn(Com(TemDocumento)),
                         ::testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Readers, ReturnWithDetailDocument, ::testing::ValuesIn(Com(DocumentoNoDetalhe400)),
                         ::testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Readers, ReturnWithAccount, ::testing::ValuesIn(Com(TemConta)),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace pelmo
