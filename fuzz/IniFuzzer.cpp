// INI runs. The first byte chooses the bank, unless the run names one.

#include "Fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pelmo;
    if (size == 0) return 0;
    TOrvoBoleto boleto;
    boleto.Banco.SetTipoCobranca(static_cast<TOrvoTipoCobranca>(data[0] % (cobUnicredSC + 1)));

    // The last line keeps the text from being taken for a file's name.
    const Text run = DecodeFileText({reinterpret_cast<const char*>(data) + 1, size - 1}) + u"\n;[=]";
    Tolerate([&] { boleto.LerArqIni(run); });
    UseTitles(boleto);
    return 0;
}
