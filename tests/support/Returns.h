#pragma once

// A small good return of each layout: what its sample's component reads without error, one payment in it.

#include "support/BankRun.h"

namespace pelmo {

/// Whether the sample's layout reads return files of that CNAB, as the table of banks lists; "generic" counts.
bool ReadsReturn(const Sample& sample, TOrvoLayoutRemessa layout);

/// A header, one payment of R$ 1.234,56 received as R$ 1.230,00 (a CNAB 400 detail, or segments T and U) and the
/// trailers, which count its records, for the beneficiary of the sample. The payment is on the file's second line, and
/// a CNAB 240 one's U on its fourth (its third for Banco do Brasil for Sicoob, whose file has no batch header).
Lines GoodReturn(const BankRun& run, TOrvoLayoutRemessa layout);

}  // namespace pelmo
