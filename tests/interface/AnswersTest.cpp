// The answers of every title, byte for byte, for each bank that a host can choose: titles added through the functions
// and titles read from return files of both CNABs. answers.txt holds them as the library gave them before its answers
// were last reworked for speed; a change to any field of any title shows here. Set PELMO_WRITE_ANSWERS=1 to write the
// file anew, after a change of answers that is meant.

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "PelmoBoleto.h"
#include "interface/Names.h"
#include "platform/files/Files.h"
#include "support/Returns.h"

namespace pelmo {
namespace {

/// A title's texts and amounts, as a host passes them to BOL_NovoTitulo.
struct Title {
    const char* Vencimento;
    const char* NossoNumero;
    const char* NomeSacado;
    const char* CNPJCPF;
    const char* Pessoa;
    BOL_Currency Valor;
    BOL_Currency Desconto;
    const char* DataDesconto = "10/03/2024";
};

// Amounts with cents, tenths of a cent and none; due dates on both sides of the factor's new cycle; payers with a
// separator and the code page's own letters in their names.
constexpr Title kTitles[] = {
    {"15/04/2024", "12345", "Maria da Concei\347\343o", "529.982.247-25", "pFisica", 1234'5600, 0},
    {"21/02/2025", "1", "A|B \200", "11.444.777/0001-61", "pJuridica", 1, 1'2345},
    {"22/02/2025", "99", "", "", "pFisica", 150'5000, 150'5000, "30/12/1899"},
    {"31/12/2030", "7777", "Jos\351 \"Z\351\" & Cia", "11444777000161", "pJuridica", 9'999'999'9999, 10'0001},
};

std::string Utf8(BOL_Result answer) {
    return ToUtf8(answer);
}

class Answers {
public:
    void Add(TextView bank, const char* call, BOL_Result answer) {
        text_ << ToUtf8(bank) << ' ' << call << ": " << Utf8(answer) << '\n';
    }
    std::string Text() const { return text_.str(); }

private:
    std::ostringstream text_;
};

/// The sample's beneficiary of the bank, through BOL_Cedente.
BOL_Result Cedente(const Sample& sample) {
    const auto ansi = [](TextView text) { return ToAnsi(text); };
    const std::string agencia = ansi(sample.Agencia), agenciaDigito = ansi(sample.AgenciaDigito),
                      codigo = ansi(sample.CodigoCedente), transmissao = ansi(sample.CodigoTransmissao),
                      conta = ansi(sample.Conta), contaDigito = ansi(sample.ContaDigito),
                      convenio = ansi(sample.Convenio), modalidade = ansi(sample.Modalidade);
    return BOL_Cedente(agencia.c_str(), agenciaDigito.c_str(), "Centro", "tcSimples", "80010000", "Curitiba",
                       "11222333000181", codigo.c_str(), transmissao.c_str(), "", conta.c_str(), contaDigito.c_str(),
                       convenio.c_str(), "Rua das Flores", modalidade.c_str(), "Padaria S\343o Jo\343o Ltda", "100",
                       "tbCliEmite", "", "tctRegistrada", "pJuridica", "PR");
}

BOL_Result NovoTitulo(const Sample& sample, const Title& title) {
    const std::string carteira = ToAnsi(sample.Carteira);
    return BOL_NovoTitulo("10/03/2024", title.Vencimento, "NF-1001", "DM", "atNao", "11/03/2024", carteira.c_str(),
                          title.NossoNumero, title.NomeSacado, title.CNPJCPF, "Av. Paulista", "1578", "Bela Vista",
                          "S\343o Paulo", "SP", "01310-100", "", "16/04/2024", title.DataDesconto, "", "30/12/1899",
                          "Um\r\nDois", "", "", "", title.Pessoa, title.Valor, 4100, title.Desconto, 0, 2'0000);
}

/// A Bradesco CNAB 400 return whose titles differ in amount, occurrence and dates.
std::string Payments(int count) {
    const TextView occurrences[] = {u"02", u"06", u"09", u"10", u"17", u"28"};
    Lines lines{MakeLine(400, {{1, u"02RETORNO"}, {27, Zeros(13) + u"4567890"}, {77, u"237"}})};
    for (int i = 1; i <= count; ++i) {
        const Text number = ZeroPadInt(i * 7919 % 100'000, 11);
        const Text day = ZeroPadInt(1 + i % 28, 2);
        lines.push_back(MakeLine(400, {{1, u"10211222333000181"},
                                       {22, u"0090123400678901"},
                                       {71, number},
                                       {109, Text(occurrences[i % 6]) + day + u"0424"},
                                       {117, u"DOC" + IntToStr(i)},
                                       {147, u"14042400" + ZeroPadInt(i * 1'234'567, 13)},
                                       {176, ZeroPadInt(i % 3 * 250, 13)},
                                       {241, ZeroPadInt(i % 5, 13)},
                                       {254, ZeroPadInt(i * 1'234'500 % 10'000'000, 13)},
                                       {296, i % 4 ? day + u"0424" : u"000000"},
                                       {319, Zeros(10)}}));
    }
    lines.push_back(MakeLine(400, {{1, u"9"}}));
    return ToAnsi(JoinLines(lines));
}

void ReadBack(Answers& answers, TextView bank, BOL_Result read) {
    answers.Add(bank, "BOL_LerRetorno", read);
    const Text count = TextView(read).starts_with(u"OK|") ? Text(TextView(read).substr(3)) : u"0";
    for (int i = 0; i <= StrToInt(count); ++i) answers.Add(bank, "BOL_DadosTitulo", BOL_DadosTitulo(i));
    answers.Add(bank, "BOL_DadosUltimoTitulo", BOL_DadosUltimoTitulo());
}

std::string EveryAnswer(const TempDirectory& directory) {
    Answers answers;
    const std::string file = ToAnsi(directory / u"retorno.ret");
    for (const auto& [name, tipo] : kTiposCobranca) {
        if (tipo == cobNenhum) continue;
        const Sample& sample = SampleOf(tipo);
        answers.Add(name, "BOL_Banco", BOL_Banco(ToAnsi(name).c_str(), "", "", 0, 0, 0));
        answers.Add(name, "BOL_Cedente", Cedente(sample));
        for (const char* layout : {"CNAB400", "CNAB240"}) {
            answers.Add(name, "BOL_Boleto", BOL_Boleto("", "", "", "", "0", layout, "0", "", "", "", 1));
            answers.Add(name, "BOL_LimparBoletos", BOL_LimparBoletos());
            for (const Title& title : kTitles) {
                answers.Add(name, "BOL_NovoTitulo", NovoTitulo(sample, title));
                answers.Add(name, "BOL_DadosUltimoTitulo", BOL_DadosUltimoTitulo());
            }
            for (int i = -1; i <= static_cast<int>(std::size(kTitles)); ++i) {
                answers.Add(name, "BOL_DadosTitulo", BOL_DadosTitulo(i));
            }
        }
        BankRun run(tipo);
        for (const auto layout : {c400, c240}) {
            if (!ReadsReturn(sample, layout)) continue;
            WriteAllBytes(FromAnsi(file), ToAnsi(JoinLines(GoodReturn(run, layout))));
            ReadBack(answers, name, BOL_LerRetorno(file.c_str()));
        }
    }
    const Text bradesco = u"cobBradesco";
    answers.Add(bradesco, "BOL_Banco", BOL_Banco("cobBradesco", "", "", 0, 0, 0));
    answers.Add(bradesco, "BOL_Cedente", Cedente(SampleOf(cobBradesco)));
    WriteAllBytes(FromAnsi(file), Payments(60));
    ReadBack(answers, bradesco, BOL_LerRetorno(file.c_str()));
    return answers.Text();
}

TEST(Answers, EveryFieldOfEveryTitleIsWhatItWas) {
    const TempDirectory directory;
    testing::internal::CaptureStderr();  // the refusals' message boxes
    const std::string answers = EveryAnswer(directory);
    testing::internal::GetCapturedStderr();

    if (const char* write = std::getenv("PELMO_WRITE_ANSWERS"); write && std::string(write) == "1") {
        std::ofstream(ANSWERS_FILE, std::ios::binary) << answers;
    }
    std::ifstream kept(ANSWERS_FILE, std::ios::binary);
    ASSERT_TRUE(kept) << ANSWERS_FILE;
    const std::string expected{std::istreambuf_iterator<char>(kept), {}};
    std::istringstream given(answers), wanted(expected);
    int line = 1;
    for (std::string a, b; std::getline(wanted, b); ++line) {
        ASSERT_TRUE(std::getline(given, a)) << "missing from line " << line << ": " << b;
        ASSERT_EQ(a, b) << "line " << line;
    }
    EXPECT_EQ(answers.size(), expected.size());
}

}  // namespace
}  // namespace pelmo
