/*
 * Makes the data that the benchmarks share, titles in memory and return files in bytes, and
 * measures how far a piece of work raises the process's memory. Titles and payments are derived
 * from a running number starting at 1, so each run gets the same data. The memory figure comes
 * from two fields of Linux's process status, read before and after the work.
 */
#include "Runs.h"

#include <malloc.h>

#include <fstream>

#include "support/BankRun.h"

namespace pelmo {
namespace {

// Skips word by word to the field's name and takes the number after it. The kernel counts in units
// of 1024 bytes, so 1000 there is 1.024 MB here. A field that is not found gives 0.
double MemoryInMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes * 1024 / 1e6;
}

/// Title i's payer: a CPF of its nine digits and the Receita's two check digits, which a remittance checks.
Text CpfOf(int i) {
    Text cpf = ZeroPadInt(i, 9);
    // The second round includes the digit that the first one added. For i = 1 the first sum is 2,
    // giving 9; the second is 3 + 18 = 21, which leaves 10 and gives 1: 00000000191.
    for (std::size_t length = 9; length <= 10; ++length) {
        int sum = 0;
        for (std::size_t k = 0; k < length; ++k) sum += (cpf[k] - u'0') * static_cast<int>(length + 1 - k);
        const int rest = sum % 11;
        cpf += static_cast<char16_t>(u'0' + (rest < 2 ? 0 : 11 - rest));
    }
    return cpf;
}

}  // namespace

void AddTitles(TOrvoBoleto& boleto, const Sample& sample, int count) {
    sample.Configure(boleto);
    for (int i = 1; i <= count; ++i) {
        TOrvoTitulo& titulo = sample.AddTitle(boleto);
        titulo.SetNossoNumero(IntToStr(1 + i % 99'999));  // five digits fit every bank
        titulo.SetValorDocumento(Currency::FromCents(10'000 + 37 * i));
        titulo.NumeroDocumento = titulo.Sacado.Numero = IntToStr(i);
        titulo.Sacado.NomeSacado += u" " + IntToStr(i);
        titulo.Sacado.CNPJCPF = CpfOf(i);
        titulo.Mensagem = {u"Referente ao pedido " + IntToStr(i)};
        AddTerms(titulo);
    }
}

// A payment takes one line in the 400 layout and a T and U pair in the 240 one, between one header
// and one trailer: 100,000 payments make 100,002 or 200,002 lines. Only 400 details start with 1,
// the mark by which FloorReadReturn400 picks them.
std::string Payments(TOrvoLayoutRemessa layout, int count) {
    Lines lines{layout == c400 ? MakeLine(400, {{1, u"02RETORNO"}, {27, Zeros(13) + u"4567890"}, {77, u"237"}})
                               : MakeLine(240, {{1, u"23700000"}, {18, u"211222333000181"}, {143, u"2"}})};
    for (int i = 1; i <= count; ++i) {
        const Text number = ZeroPadInt(i, 11);
        if (layout == c400) {
            lines.push_back(MakeLine(400, {{1, u"10211222333000181"},
                                           {22, u"0090123400678901"},
                                           {71, number},
                                           {109, u"06150424"},
                                           {147, u"14042400" + number + Zeros(127)},
                                           {296, u"170424"},
                                           {319, Zeros(10)}}));
        } else {
            lines.push_back(MakeLine(240, {{1, u"2370001300001T 06"},
                                           {38, u"00900000" + number + u"01"},
                                           {74, u"140420240000" + number},
                                           {199, Zeros(15) + u"15"}}));
            lines.push_back(MakeLine(240, {{1, u"2370001300002U 06" + Zeros(120) + u"1504202417042024"}}));
        }
    }
    lines.push_back(layout == c400 ? MakeLine(400, {{1, u"9"}}) : MakeLine(240, {{1, u"23799999"}}));
    return ToAnsi(JoinLines(lines));
}

double PeakMegabytes(const std::function<void()>& work) {
    malloc_trim(0);                                 // memory that earlier benchmarks freed would hide new use
    std::ofstream("/proc/self/clear_refs") << "5";  // forgets the peak so far
    const double before = MemoryInMegabytes("VmRSS:");
    work();
    // The peak, not the final size, so memory that the work has already freed still counts.
    return MemoryInMegabytes("VmHWM:") - before;
}

}  // namespace pelmo
