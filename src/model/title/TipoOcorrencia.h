#pragma once

#include <cstdint>
#include <vector>

#include "platform/text/Text.h"

namespace pelmo {

/// The remittance commands (toRemessa...) and return events (toRetorno...) of all banks.
enum TOrvoTipoOcorrencia : std::uint16_t {
#define PELMO_OCORRENCIA(name) name,
#include "model/title/TipoOcorrencia.inc"
#undef PELMO_OCORRENCIA
};

/// The value's identifier, such as "toRetornoLiquidado".
TextView TipoOcorrenciaToNome(TOrvoTipoOcorrencia tipo);

struct TOrvoOcorrenciaRemessa {
    TOrvoTipoOcorrencia Tipo;
    Text Descricao;
};
using TOrvoOcorrenciasRemessa = std::vector<TOrvoOcorrenciaRemessa>;

/// The remittance commands that have a description.
TOrvoOcorrenciasRemessa OcorrenciasRemessaDescritas();

}  // namespace pelmo
