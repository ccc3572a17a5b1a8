// The ten functions as a host calls them, set against bare C doing the same digits and columns in the same run.

#include <malloc.h>

#include <cstdio>

#include "Floor.h"
#include "PelmoBoleto.h"
#include "Runs.h"
#include "platform/files/Files.h"
#include "support/Support.h"

namespace pelmo {
namespace {

// Shared by both sides of each comparison and by the return file, so that their titles a second
// can be set against each other.
constexpr int kTitles = 100'000;
constexpr const char* kDueDate = "15/03/2027";

// Empties the library's list before choosing the bank. Agency 1234 and account 67890 are also
// written as constants in FloorBradescoSlip: change them in one place only and the check by
// SameSlip fails.
void ChooseBradesco() {
    BOL_LimparBoletos();
    BOL_Banco("cobBradesco", "", "", 0, 0, 0);
    BOL_Cedente("1234", "5", "Centro", "tcSimples", "01001-000", "Santos", "11222333000181", "4567890", "", "", "67890",
                "1", "", "Rua Direita", "", "Padaria", "100", "tbCliEmite", "", "tctRegistrada", "pJuridica", "SP");
    BOL_Boleto("", "", "", "", "True", "CNAB400", "0", "", "", "", 1);
}

/// Title i's nosso número, document number and amount, as a host would pass them.
struct HostTitle {
    // Numbers stay within five digits by starting again: i = 99'998 gives 99999, i = 99'999 gives
    // 1 and i = 100'000 gives 2. The amount grows by 37 cents a title, from 10'037 for i = 1.
    explicit HostTitle(int i) : cents(10'000 + 37 * i), nossoNumero(1 + i % 99'999) {
        // Kept as text in the object, so that formatting is done before the clock starts and both
        // sides get the same characters.
        std::snprintf(number, sizeof number, "%lld", static_cast<long long>(nossoNumero));
        std::snprintf(document, sizeof document, "NF-%d", i);
    }

    BOL_Result Add() const {
        // Amounts are passed in ten-thousandths of a real, hence cents * 100: 10'037 cents become
        // 1'003'700. The octal escapes are accented letters in code page 1252.
        return BOL_NovoTitulo("01/03/2027", kDueDate, document, "DM", "atNao", "01/03/2027", "09", number,
                              "Maria da Concei\347\343o", "529.982.247-25", "Av. Paulista", "1578", "Bela Vista",
                              "S\343o Paulo", "SP", "01310-100", "", "16/03/2027", "10/03/2027", "", "30/12/1899", "",
                              "", "", "", "pFisica", cents * 100, 0, 0, 0, 0);
    }

    std::int64_t cents;
    std::int64_t nossoNumero;
    char number[16];
    char document[16];
};

/// Whether the answer's barcode and typed line, its fields 5 and 6, are those that bare C made.
bool SameSlip(TextView answer, const FloorSlip& slip) {
    // The closing bar makes sure that the typed line ends where the expected one does.
    return Contains(answer, FromAnsi(slip.barcode) + u"|" + FromAnsi(slip.typedLine) + u"|");
}

void FunctionsBarcodeAndTypedLine(benchmark::State& state) {
    ChooseBradesco();
    std::vector<HostTitle> each;
    each.reserve(kTitles);
    for (int i = 1; i <= kTitles; ++i) each.emplace_back(i);
    for (auto _ : state) {
        state.PauseTiming();
        // Without this, each iteration would add another 100,000 titles to those of the last. It
        // is done with the clock stopped, as is giving the freed pages back.
        BOL_LimparBoletos();
        malloc_trim(0);
        state.ResumeTiming();
        for (const HostTitle& title : each) {
            title.Add();
            benchmark::DoNotOptimize(BOL_DadosUltimoTitulo());
        }
    }
    // The list is cleared at the start of an iteration, not at its end, so the last title is still
    // there to compare. Only that one is checked, after the timed loop.
    FloorSlip slip;
    FloorBradescoSlip(kDueDate, each.back().cents, each.back().number, &slip);
    if (!SameSlip(BOL_DadosUltimoTitulo(), slip)) state.SkipWithError("the functions and bare C differ");
    ReportTitles(state, kTitles);
}

void FloorBarcodeAndTypedLine(benchmark::State& state) {
    std::vector<HostTitle> each;
    each.reserve(kTitles);
    for (int i = 1; i <= kTitles; ++i) each.emplace_back(i);
    FloorSlip slip;
    for (auto _ : state) {
        for (const HostTitle& title : each) {
            FloorBradescoSlip(kDueDate, title.cents, title.number, &slip);
            // Each slip overwrites the last, so without this the compiler could drop the work.
            benchmark::DoNotOptimize(slip);
        }
    }
    ReportTitles(state, kTitles);
}

/// The return file of 100,000 payments, written once for the run.
const Text& ReturnFile() {
    // Built before the path, whose initialiser needs the folder. Both are static, so the later
    // benchmarks reuse the file instead of making it again.
    static const TempDirectory directory;
    static const Text path = [] {
        Text file = directory / u"retorno.ret";
        WriteAllBytes(file, Payments(c400, kTitles));
        return file;
    }();
    return path;
}

/// What a host does with a return: reads it, then asks for every title's fields.
void ReadEveryTitle(const std::string& path) {
    const TextView count = BOL_LerRetorno(path.c_str());
    // The answer must be OK|100000. A return that was read only in part would otherwise pass for a
    // fast one.
    if (count != u"OK|" + IntToStr(kTitles)) throw Exception(u"BOL_LerRetorno: " + Text(count));
    for (int i = 0; i < kTitles; ++i) benchmark::DoNotOptimize(BOL_DadosTitulo(i));
}

void FunctionsReturn400(benchmark::State& state) {
    const std::string path = ToAnsi(ReturnFile());
    ChooseBradesco();
    for (auto _ : state) {
        state.PauseTiming();
        // Titles of the iteration before must be gone, so that the indices from 0 in
        // ReadEveryTitle are those of this reading.
        BOL_LimparBoletos();
        malloc_trim(0);
        state.ResumeTiming();
        ReadEveryTitle(path);
    }
    ReportTitles(state, kTitles);
}

void FunctionsReturn400Memory(benchmark::State& state) {
    const std::string path = ToAnsi(ReturnFile());
    ChooseBradesco();
    for (auto _ : state) {
        BOL_LimparBoletos();
        // Megabytes times 1000 over the number of titles: a rise of 200 MB is 2 KB a title.
        state.counters["KB/title"] = PeakMegabytes([&] { ReadEveryTitle(path); }) * 1e3 / kTitles;
    }
}

void FloorReturn400(benchmark::State& state) {
    const std::string path = ToAnsi(ReturnFile());
    for (auto _ : state) {
        // Stays null when the file cannot be read, which free accepts.
        FloorPayment* payments = nullptr;
        if (FloorReadReturn400(path.c_str(), &payments) != kTitles) state.SkipWithError("bare C read another file");
        benchmark::DoNotOptimize(payments);
        // Inside the timed loop, so that bare C pays for its memory too.
        std::free(payments);
    }
    ReportTitles(state, kTitles);
}

BENCHMARK(FunctionsBarcodeAndTypedLine)->Unit(benchmark::kMillisecond);
BENCHMARK(FloorBarcodeAndTypedLine)->Unit(benchmark::kMillisecond);
BENCHMARK(FunctionsReturn400)->Unit(benchmark::kMillisecond);
BENCHMARK(FloorReturn400)->Unit(benchmark::kMillisecond);
// One iteration is enough, as the result is the counter, which a further one would overwrite.
BENCHMARK(FunctionsReturn400Memory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelmo
