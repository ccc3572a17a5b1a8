#include "Runs.h"

#include <malloc.h>

#include <fstream>

namespace pelmo {
namespace {

double MemoryInMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes * 1024 / 1e6;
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
        titulo.Sacado.CNPJCPF = ZeroPadInt(i, 11);
        titulo.Mensagem = {u"Referente ao pedido " + IntToStr(i)};
        AddTerms(titulo);
    }
}

double PeakMegabytes(const std::function<void()>& work) {
    malloc_trim(0);                                 // memory that earlier benchmarks freed would hide new use
    std::ofstream("/proc/self/clear_refs") << "5";  // forgets the peak so far
    const double before = MemoryInMegabytes("VmRSS:");
    work();
    return MemoryInMegabytes("VmHWM:") - before;
}

}  // namespace pelmo
