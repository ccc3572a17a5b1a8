#pragma once

#include "model/title/OrvoTitulo.h"

namespace pelmo {

/// The form of the nosso número in field 8.
enum class NossoNumeroForm { kStored, kPrinted };

/// "OK" and the 17 fields by which a host reads a title back, each after a "|". The fields that the bank builds for
/// the slip are built for each answer: a later call that changed the bank, the beneficiary or the title sees them anew.
Text TitleFields(TOrvoTitulo& titulo, NossoNumeroForm form);

}  // namespace pelmo
