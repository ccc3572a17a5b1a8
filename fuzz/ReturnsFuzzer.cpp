// Return files, for every layout. Random bytes would rarely get past the first line, so most inputs are edits to a file
// that the bank's reader accepts.

#include <fuzzer/FuzzedDataProvider.h>

#include "Fuzzing.h"
#include "support/Samples.h"

namespace pelmo {
namespace {

// Builds the smallest plausible file, five or six records padded to full width, and then spends
// the rest of the input on edits. The leading switches are drawn first, so the same input bytes
// always give the same file.
std::string EditedFile(FuzzedDataProvider& input, const TOrvoBanco& banco) {
    const bool cnab240 = input.ConsumeBool();
    const std::size_t length = cnab240 ? 240 : 400;
    const std::string number =
        ToAnsi(ZeroPadInt(input.ConsumeBool() ? banco.Numero() : banco.NumeroCorrespondente(), 3));

    using Starts = std::vector<std::string>;
    Starts lines = cnab240 ? Starts{number + "00000",       number + "00011", number + "0001300001T",
                                    number + "0001300002U", number + "00015", number + "99999"}
                           : Starts{"02RETORNO", "1", "7", "1", "9"};
    const char fill = input.ConsumeBool() ? '0' : ' ';
    for (std::string& line : lines) line.resize(length, fill);
    // Offsets count from zero. The 240 header gets "2" in column 143, and the 400 header gets the
    // three-digit bank number in columns 77 to 79.
    lines.front().replace(cnab240 ? 142 : 76, cnab240 ? 1 : 3, cnab240 ? "2" : number);

    // Picking one of several lines takes at least one byte of input, so each pass shrinks what is
    // left and the loop ends.
    while (input.remaining_bytes() > 0) {
        std::string& line = lines[input.ConsumeIntegralInRange<std::size_t>(0, lines.size() - 1)];
        // The column may equal the line's size, where replace appends. An edit can also run past
        // the end and lengthen the line: 30 characters at offset 395 of 400 replace five and leave
        // 425.
        const auto column = input.ConsumeIntegralInRange<std::size_t>(0, line.size());
        const std::string edit = input.ConsumeRandomLengthString(30);
        line.replace(column, edit.empty() ? std::string::npos : edit.size(), edit);  // an empty edit cuts the line
    }
    std::string file;
    for (const std::string& line : lines) file += line + "\r\n";
    return file;
}

}  // namespace
}  // namespace pelmo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pelmo;
    FuzzedDataProvider input(data, size);
    TOrvoBoleto boleto;
    const Sample& sample = Samples()[input.ConsumeIntegralInRange<std::size_t>(0, Samples().size() - 1)];
    sample.Configure(boleto);
    sample.AddTitle(boleto);
    boleto.LeCedenteRetorno = !input.ConsumeBool();
    boleto.LerNossoNumeroCompleto = input.ConsumeBool();

    const std::string file =
        input.ConsumeBool() ? input.ConsumeRemainingBytesAsString() : EditedFile(input, boleto.Banco);
    const int numberSize = boleto.Banco.TamanhoMaximoNossoNum();
    Tolerate([&] { boleto.LerRetornoBytes(file); });
    // The file may switch the bank to another type, whose nosso número can have another length. If
    // the type is still the sample's, reading must not have changed the length measured before it.
    if (boleto.Banco.TipoCobranca() == sample.Tipo && boleto.Banco.TamanhoMaximoNossoNum() != numberSize) std::abort();
    UseTitles(boleto);
    return 0;
}
