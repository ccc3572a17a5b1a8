#pragma once

#include "model/title/OrvoTitulo.h"

namespace pelmo {

/// The form of the nosso número in field 8.
enum class NossoNumeroForm { kStored, kPrinted };

/// The 17 fields by which a host reads a title back, each after a "|". The fields that the bank builds for the slip,
/// the barcode first, are built once for a title and kept until `ForgetSlipFields`.
Text TitleFields(TOrvoTitulo& titulo, NossoNumeroForm form);
/// To be called before anything may change a title, the bank or the beneficiary: a host reads a title through the
/// functions alone, and every one of them but those that read titles back may change what the slip's fields hold.
void ForgetSlipFields();

}  // namespace pelmo
