// Titles a second through each file operation, for runs ten times apart in size, and for every layout.

#include <malloc.h>

#include <ostream>

#include "Runs.h"
#include "interface/TitleFields.h"
#include "platform/files/Files.h"
#include "support/BankRun.h"

namespace pelmo {
namespace {

int Titles(const benchmark::State& state) {
    return static_cast<int>(state.range());
}

/// Tidies up and gives the memory back, off the clock: a small run then pays for fresh pages as a large one does, and
/// as a host's only run would.
void StartAfresh(
    benchmark::State& state, const std::function<void()>& tidy = [] {}) {
    state.PauseTiming();
    tidy();
    malloc_trim(0);
    state.ResumeTiming();
}

void StartWithoutTitles(benchmark::State& state, TOrvoBoleto& boleto) {
    StartAfresh(state, [&] { boleto.ListadeBoletos.Clear(); });
}

void AddingTitles(benchmark::State& state) {
    TOrvoBoleto boleto;
    for (auto _ : state) {
        StartWithoutTitles(state, boleto);
        AddTitles(boleto, SampleOf(cobBradesco), Titles(state));
    }
    ReportTitles(state, Titles(state));
}

void BarcodeAndTypedLine(benchmark::State& state) {
    TOrvoBoleto boleto;
    AddTitles(boleto, SampleOf(cobBradesco), Titles(state));
    for (auto _ : state) {
        for (const TOrvoTitulo& titulo : boleto.ListadeBoletos) {
            benchmark::DoNotOptimize(
                boleto.Banco.MontarLinhaDigitavel(boleto.Banco.MontarCodigoBarras(titulo), titulo));
        }
    }
    ReportTitles(state, Titles(state));
}

/// Counts as a file for `GerarRemessaStream`, so that the disk is not what is measured.
struct Discard : std::streambuf {
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

void Remittance(benchmark::State& state, const Sample& sample, TOrvoLayoutRemessa layout) {
    TOrvoBoleto boleto;
    AddTitles(boleto, sample, Titles(state));
    boleto.LayoutRemessa = layout;
    boleto.NomeArqRemessa = u"remessa.rem";
    Discard discard;
    std::ostream file(&discard);
    for (auto _ : state) {
        StartAfresh(state);
        boleto.GerarRemessaStream(1, file);
    }
    ReportTitles(state, Titles(state));
}

void RemittanceMemory(benchmark::State& state) {
    const TempDirectory directory;
    for (auto _ : state) {
        state.counters["MB"] = PeakMegabytes([&] {
            TOrvoBoleto boleto;
            AddTitles(boleto, SampleOf(cobBradesco), Titles(state));
            boleto.DirArqRemessa = directory.Path();
            boleto.GerarRemessa(1);
        });
    }
}

void Return(benchmark::State& state, TOrvoLayoutRemessa layout) {
    TOrvoBoleto boleto;
    SampleOf(cobBradesco).Configure(boleto);
    const std::string file = Payments(layout, Titles(state));
    for (auto _ : state) {
        StartWithoutTitles(state, boleto);
        boleto.LerRetornoBytes(file);
    }
    ReportTitles(state, boleto.ListadeBoletos.Count());
}

/// What reading a return adds to the process's memory, per title, at its peak: of bytes that the host holds, or of a
/// file, as `BOL_LerRetorno` reads it.
void ReturnMemory(benchmark::State& state, TOrvoLayoutRemessa layout, bool fromFile) {
    const std::string file = Payments(layout, Titles(state));
    const TempDirectory directory;
    const Text path = directory / u"retorno.ret";
    WriteAllBytes(path, file);
    for (auto _ : state) {
        TOrvoBoleto boleto;
        SampleOf(cobBradesco).Configure(boleto);
        const double megabytes =
            PeakMegabytes([&] { fromFile ? boleto.LerRetornoArquivo(path) : boleto.LerRetornoBytes(file); });
        state.counters["KB/title"] = megabytes * 1e3 / boleto.ListadeBoletos.Count();
    }
}

/// The host's reading of every title of a return, as `BOL_DadosTitulo` answers it.
void ReturnTitleFields(benchmark::State& state) {
    TOrvoBoleto boleto;
    SampleOf(cobBradesco).Configure(boleto);
    boleto.LerRetornoBytes(Payments(c400, Titles(state)));
    for (auto _ : state) {
        for (TOrvoTitulo& titulo : boleto.ListadeBoletos) {
            benchmark::DoNotOptimize(TitleFields(titulo, NossoNumeroForm::kStored));
        }
    }
    ReportTitles(state, boleto.ListadeBoletos.Count());
}

void WritingIni(benchmark::State& state) {
    const TempDirectory directory;
    TOrvoBoleto boleto;
    AddTitles(boleto, SampleOf(cobBradesco), Titles(state));
    for (auto _ : state) {
        boleto.GravarArqIni(directory.Path(), u"run.ini");
        StartAfresh(state, [&] { RemoveFile(directory / u"run.ini"); });
    }
    ReportTitles(state, Titles(state));
}

void ReadingIni(benchmark::State& state) {
    const TempDirectory directory;
    TOrvoBoleto boleto;
    AddTitles(boleto, SampleOf(cobBradesco), Titles(state));
    boleto.GravarArqIni(directory.Path(), u"run.ini");
    for (auto _ : state) {
        StartWithoutTitles(state, boleto);
        boleto.LerArqIni(directory / u"run.ini");
    }
    ReportTitles(state, boleto.ListadeBoletos.Count());
}

void TenTimesApart(benchmark::internal::Benchmark* run) {
    run->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(AddingTitles)->Apply(TenTimesApart);
BENCHMARK(BarcodeAndTypedLine)->Apply(TenTimesApart);
BENCHMARK_CAPTURE(Remittance, 400, SampleOf(cobBradesco), c400)->Apply(TenTimesApart);
// A CNAB 240 batch numbers its segments in five digits, and a title has three of them.
BENCHMARK_CAPTURE(Remittance, 240, SampleOf(cobBradesco), c240)->Arg(3'000)->Arg(30'000)->Unit(benchmark::kMillisecond);
BENCHMARK(RemittanceMemory)->Arg(100'000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Return, 400, c400)->Apply(TenTimesApart);
BENCHMARK_CAPTURE(Return, 240, c240)->Apply(TenTimesApart);
BENCHMARK_CAPTURE(ReturnMemory, 400, c400, false)->Arg(100'000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReturnMemory, 240, c240, false)->Arg(100'000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReturnMemory, 400_file, c400, true)->Arg(100'000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReturnMemory, 240_file, c240, true)->Arg(100'000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ReturnTitleFields)->Apply(TenTimesApart);
BENCHMARK(WritingIni)->Apply(TenTimesApart);
BENCHMARK(ReadingIni)->Apply(TenTimesApart);

const bool kEveryLayout = [] {
    for (const Sample& sample : Samples()) {
        for (const auto layout : {c400, c240}) {
            if (!sample.CanWrite(layout)) continue;
            const std::string name = std::string("EveryLayout/") + sample.Name + (layout == c400 ? "/400" : "/240");
            benchmark::RegisterBenchmark(name.c_str(), Remittance, sample, layout)
                ->Arg(10'000)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace
}  // namespace pelmo
