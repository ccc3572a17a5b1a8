#pragma once

#include <vector>

#include "support/Samples.h"
#include "support/Support.h"

namespace pelmo {

/// A text and the 1-based column where it starts.
struct Field {
    int Column;
    Text Value;
};
using Fields = std::vector<Field>;

inline Text Zeros(int count) {
    return ZeroPadInt(0, count);
}

/// A line of spaces with these fields in it.
Text MakeLine(int length, const Fields& fields);
/// Whether the record has these fields.
::testing::AssertionResult HasFields(TextView record, const Fields& fields);
/// Whether the record has these fields, and spaces in every other column.
::testing::AssertionResult IsRecord(TextView record, const Fields& fields);

/// A component set to a bank's sample, under a stopped clock (15 March 2024, 10:20:30).
struct BankRun {
    explicit BankRun(TOrvoTipoCobranca tipo) : sample(SampleOf(tipo)) { sample.Configure(boleto); }

    TOrvoTitulo& AddTitle() { return sample.AddTitle(boleto); }
    TOrvoTitulo& Title(int index) { return boleto.ListadeBoletos[index]; }
    /// The records of remittance number 42.
    Lines Remessa(TOrvoLayoutRemessa layout);
    void LerRetorno(const Lines& lines);

    StoppedClock clock;
    const Sample& sample;
    TOrvoBoleto boleto;
    TOrvoBanco& banco = boleto.Banco;
    TOrvoCedente& cedente = boleto.Cedente;
};

}  // namespace pelmo
