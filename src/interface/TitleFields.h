#pragma once

#include "model/OrvoBanco.h"
#include "model/title/OrvoTitulo.h"

namespace pelmo {

/// The form of the nosso número in field 8.
enum class NossoNumeroForm { kStored, kPrinted };

/// "OK" and the 17 fields by which a host reads a title back, each after a "|". The fields that the bank builds for
/// the slip are built for each answer, but for those that checking this very state of the title, the bank and the
/// beneficiary has just built.
Text TitleFields(TOrvoTitulo& titulo, NossoNumeroForm form, const TOrvoBanco::CamposConferidos* conferidos = nullptr);

}  // namespace pelmo
