#pragma once

#include "banks/uniprime/FamiliaUniprime.h"

namespace pelmo {

/// Uniprime, bank 099. It writes CNAB 400 only, and has a CNAB 240 return of its own.
class TOrvoUniprime : public TOrvoFamiliaUniprime {
public:
    explicit TOrvoUniprime(TOrvoBanco& owner);

protected:
    Record400 Detalhe400(const TOrvoTitulo& titulo) const override;
    std::span<const MotivosDaOcorrencia> MotivosProprios() const override;
    void LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) override;
    void LerHeaderRetorno240(const ReturnFile& arquivo) override;
    void LerSegmentoT(Line linha, TOrvoTitulo& titulo) override;
};

}  // namespace pelmo
