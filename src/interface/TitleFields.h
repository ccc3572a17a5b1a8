#pragma once

#include "model/title/OrvoTitulo.h"

namespace pelmo {

/// The form of the nosso número in field 8.
enum class NossoNumeroForm { kStored, kPrinted };

/// The 17 fields by which a host reads a title back, each after a "|".
Text TitleFields(TOrvoTitulo& titulo, NossoNumeroForm form);

}  // namespace pelmo
