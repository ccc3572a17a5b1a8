#pragma once

#include "banks/uniprime/FamiliaUniprime.h"

namespace pelmo {

/// Uniprime Norte do Paraná, bank 084; CNAB 400 only. Its detail has the payer's full address, and no instructions.
class TOrvoUniprimeNortePR : public TOrvoFamiliaUniprime {
public:
    explicit TOrvoUniprimeNortePR(TOrvoBanco& owner);

protected:
    Record400 Detalhe400(const TOrvoTitulo& titulo) const override;
    std::span<const MotivosDaOcorrencia> MotivosProprios() const override;
    const Text& CodigoDaEmpresa() const override { return Cedente().Convenio; }
    void LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) override;
};

}  // namespace pelmo
