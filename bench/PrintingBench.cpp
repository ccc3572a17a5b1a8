// What a standard slip costs in a PDF: time, bytes and memory. Linux only, since it asks /proc for the memory.
#include <benchmark/benchmark.h>

#include <fstream>

#include "platform/files/Files.h"
#include "platform/report/ImageFormats.h"
#include "print/OrvoBoletoFCRelatorio.h"
#include "support/Samples.h"
#include "support/Support.h"

namespace pelmo {
namespace {

double MemoryInMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes * 1024 / 1e6;
}

// No two titles are alike, so that none gains by sharing another's texts.
void AddTitles(TOrvoBoleto& boleto, int count) {
    const Sample& sample = SampleOf(cobBradesco);
    sample.Configure(boleto);
    for (int i = 1; i <= count; ++i) {
        TOrvoTitulo& titulo = sample.AddTitle(boleto);
        titulo.SetNossoNumero(IntToStr(i));
        titulo.SetValorDocumento(Currency::FromCents(10'000 + 37 * i));
        titulo.NumeroDocumento = titulo.Sacado.Numero = IntToStr(i);
        titulo.Sacado.NomeSacado += u" " + IntToStr(i);
        titulo.Sacado.CNPJCPF = ZeroPadInt(i, 11);
        titulo.Mensagem = {u"Referente ao pedido " + IntToStr(i)};
        AddTerms(titulo);
    }
}

void StandardSlipsToPdf(benchmark::State& state) {
    const int count = static_cast<int>(state.range());
    const TempDirectory directory;
    TOrvoBoleto boleto;
    TOrvoBoletoFCRelatorio printer;
    printer.SetOrvoBoleto(&boleto);
    printer.SetNomeArquivo(directory / u"boletos.pdf");
    AddTitles(boleto, count);
    printer.SetDirLogo(directory.Path());
    WriteAllBytes(printer.ArquivoLogo(), report::EncodeBmp({360, 80, std::vector<std::uint32_t>(360 * 80, 0x2060C0)}));

    std::ofstream("/proc/self/clear_refs") << "5";  // forgets the peak so far
    const double withTitles = MemoryInMegabytes("VmRSS:");
    for (auto _ : state) boleto.GerarPDF();

    using benchmark::Counter;
    state.counters["time/slip"] = Counter(count, Counter::kIsIterationInvariantRate | Counter::kInvert);
    state.counters["bytes/slip"] = static_cast<double>(FileSize(printer.NomeArquivo())) / count;
    state.counters["MB beyond titles"] = MemoryInMegabytes("VmHWM:") - withTitles;
}
BENCHMARK(StandardSlipsToPdf)->Arg(1)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelmo
