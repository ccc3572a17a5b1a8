// The replies of the banks' registration services.

#include "Fuzzing.h"
#include "webservice/clients/OrvoBoletoRet_BancoBrasil.h"
#include "webservice/clients/OrvoBoletoRet_Caixa.h"
#include "webservice/clients/OrvoBoletoRet_Itau.h"

namespace pelmo {
namespace {

// Each call builds its own boleto and reader, so titles read from one reply cannot leak into the
// next.
template <typename Reader>
void Read(const std::string& reply, bool success) {
    TOrvoBoleto boleto;
    Reader reader(boleto);
    reader.RetWS = reply;
    reader.SucessResponse = success;
    Tolerate([&] { reader.RetornoEnvio(); });
}

}  // namespace
}  // namespace pelmo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pelmo;
    const std::string reply(data, data + size);
    // All readers get the same bytes. Itaú's runs twice because its parsing is tried with
    // SucessResponse both true and false; the other two run with true.
    Read<TRetornoEnvio_Caixa>(reply, true);
    Read<TRetornoEnvio_BancoBrasil>(reply, true);
    Read<TRetornoEnvio_Itau>(reply, true);
    Read<TRetornoEnvio_Itau>(reply, false);
    return 0;
}
