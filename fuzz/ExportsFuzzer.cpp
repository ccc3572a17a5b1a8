// The arguments of the exported functions. Each is a usual value unless the input says otherwise, so that a run gets
// far enough to be written. Paths are not fuzzed, nor `BOL_Imprimir`, which would open a window.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <deque>
#include <string>

#include "interface/Names.h"
#include "interface/PelmoBoleto.h"
#include "platform/text/Encoding.h"

namespace {

// Spends at least a byte of input on each argument to decide whether it keeps its usual value.
// Once the input runs out those bytes read as 0, which means the usual value, so short inputs
// still make complete calls.
class Arguments {
public:
    explicit Arguments(FuzzedDataProvider& input) : input_(input) {}

    const char* operator()(const char* usual) {
        // Of 16 values, one gives a null pointer, two give a text of at most 64 characters and the
        // other 13 keep the usual one.
        switch (input_.ConsumeIntegral<std::uint8_t>() % 16) {
            case 1: return nullptr;
            case 2:
            case 3: return texts_.emplace_back(input_.ConsumeRandomLengthString(64)).c_str();
            default: return usual;
        }
    }

    template <typename Number>
    Number Or(Number usual) {
        // One value in eight replaces the number with any that its type can hold, negative ones
        // included.
        return input_.ConsumeIntegral<std::uint8_t>() % 8 == 1 ? input_.ConsumeIntegral<Number>() : usual;
    }

private:
    FuzzedDataProvider& input_;
    // A deque leaves its elements in place as it grows, so pointers handed out earlier in the same
    // call stay valid. A vector could move the strings and leave them dangling.
    std::deque<std::string> texts_;
};

/// Reads the whole answer, so that a dangling one is found.
void Check(BOL_Result answer) {
    // Making the view walks to the terminator, touching each character. An empty answer counts as
    // a finding.
    if (std::u16string_view(answer).empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    Arguments a(input);
    // The library keeps its state between calls, so it is reset first; otherwise a finding could
    // depend on the inputs before it.
    Check(BOL_LimparBoletos());
    Check(BOL_Banco("cobNenhum", "", "", 0, 0, 0));

    const auto& [name, tipo] = input.PickValueInArray(pelmo::kTiposCobranca);
    // The temporary text of the name lives until the end of the whole statement, so the pointer is
    // good during the call.
    Check(BOL_Banco(a(pelmo::ToAnsi(name).c_str()), a(""), a("orientação"), a.Or(0), a.Or(0), a.Or(0)));
    Check(BOL_Cedente(a("1234"), a("5"), a("Centro"), a("tcSimples"), a("80010-000"), a("Curitiba"),
                      a("11222333000181"), a("456"), a("7654321"), a(""), a("67890"), a("1"), a("1234567"), a("Rua"),
                      a("01"), a("Padaria"), a("100"), a("tbCliEmite"), a(""), a("tctRegistrada"), a("pJuridica"),
                      a("PR")));
    Check(BOL_Boleto(a(""), a(""), ".", "", a("True"), a(input.ConsumeBool() ? "CNAB240" : "CNAB400"), a("0"),
                     "fuzz.rem", "", "", a.Or(1)));
    // With no titles, the calls below must still answer something.
    for (int titles = input.ConsumeIntegralInRange(0, 2); titles > 0; --titles) {
        Check(BOL_NovoTitulo(a("10/03/2024"), a("15/04/2024"), a("1001"), a("DM"), a("atNao"), a("10/03/2024"),
                             a(input.PickValueInArray({"09", "1", "17", "109", "RG", "SR", "CSB", "CNR"})), a("12345"),
                             a("Maria"), a("52998224725"), a("Av"), a("1"), a("Centro"), a("Santos"), a("SP"),
                             a("01310-100"), a(""), a("16/04/2024"), a("05/04/2024"), a(""), a("25/04/2024"),
                             a("um\ndois"), a(""), a(""), a(""), a("pFisica"), a.Or<BOL_Currency>(12345600),
                             a.Or<BOL_Currency>(4100), a.Or<BOL_Currency>(0), a.Or<BOL_Currency>(0),
                             a.Or<BOL_Currency>(20000)));
    }
    Check(BOL_DadosTitulo(a.Or(0)));
    Check(BOL_DadosUltimoTitulo());
    // Writes into the current folder under the fixed name given above.
    Check(BOL_GerarRemessa(a.Or(1)));
    return 0;
}
