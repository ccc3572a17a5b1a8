#pragma once

#include <string>

#include "platform/report/Document.h"
#include "print/OrvoBoletoFCRelatorio.h"
#include "support/Samples.h"
#include "support/Support.h"

namespace pelmo {

/// A Bradesco run of one title, with a printer that writes into a fresh directory.
class PrintRun : public ::testing::Test {
protected:
    PrintRun();

    TOrvoTitulo& AddTitle() { return sample.AddTitle(boleto); }
    /// Long names and addresses, a guarantor, many lines of every kind, and both logos.
    void Crowd(TOrvoTitulo& crowded);
    report::Document Prepare(TOrvoBolLayOut layout);

    const StoppedClock clock;
    const TempDirectory directory;
    const Sample& sample = SampleOf(cobBradesco);
    TOrvoBoleto boleto;
    TOrvoBoletoFCRelatorio printer;
    TOrvoTitulo& titulo;
};

class EveryLayout : public PrintRun, public ::testing::WithParamInterface<TOrvoBolLayOut> {};

/// The lines that a field shows on all pages, joined by "|".
Text Field(const report::Document& document, std::string_view name);
/// "Linha 1", "Linha 2" and so on.
Lines NumberedLines(int count);

std::string FromHex(std::string_view hex);
std::string BmpLogo(std::uint32_t colour);
/// 8 x 8 pixels of #C81E28.
std::string JpegLogo();

}  // namespace pelmo
