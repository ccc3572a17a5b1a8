// What a standard slip costs in a PDF: time, bytes and memory.

#include "Runs.h"
#include "platform/files/Files.h"
#include "platform/report/ImageFormats.h"
#include "print/OrvoBoletoFCRelatorio.h"
#include "support/Support.h"

namespace pelmo {
namespace {

// Titles, settings and the logo file are all in place before the first iteration, so the clock
// covers GerarPDF alone.
void StandardSlipsToPdf(benchmark::State& state) {
    const int count = static_cast<int>(state.range());
    const TempDirectory directory;
    TOrvoBoleto boleto;
    TOrvoBoletoFCRelatorio printer;
    printer.SetOrvoBoleto(&boleto);
    printer.SetNomeArquivo(directory / u"boletos.pdf");
    AddTitles(boleto, SampleOf(cobBradesco), count);
    printer.SetDirLogo(directory.Path());
    WriteAllBytes(printer.ArquivoLogo(), report::EncodeBmp({360, 80, std::vector<std::uint32_t>(360 * 80, 0x2060C0)}));

    // The whole loop runs inside the measurement. The titles already exist when it starts, so they
    // belong to the size that is subtracted.
    state.counters["MB beyond titles"] = PeakMegabytes([&] {
        for (auto _ : state) boleto.GerarPDF();
    });

    using benchmark::Counter;
    // A rate turned upside down: 10,000 slips in 2 seconds give 0.2 ms a slip.
    state.counters["time/slip"] = Counter(count, Counter::kIsIterationInvariantRate | Counter::kInvert);
    // Read after the loop, from the file that the last iteration left.
    state.counters["bytes/slip"] = static_cast<double>(FileSize(printer.NomeArquivo())) / count;
}
BENCHMARK(StandardSlipsToPdf)->Arg(1)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelmo
