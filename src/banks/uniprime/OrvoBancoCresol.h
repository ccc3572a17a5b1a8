#pragma once

#include "banks/uniprime/FamiliaUniprime.h"

namespace pelmo {

/// Cresol, bank 133, which collects through Bradesco; CNAB 400 only. Its agencies have five digits, of which the slip
/// shows four.
class TOrvoBancoCresol : public TOrvoFamiliaUniprime {
public:
    explicit TOrvoBancoCresol(TOrvoBanco& owner);

    Text MontarCampoCodigoCedente(const TOrvoTitulo& titulo) const override;

protected:
    Text MontarCampoLivre(const TOrvoTitulo& titulo) const override;
    Record MontarHeader400(int NumeroRemessa) const override;
    Record400 Detalhe400(const TOrvoTitulo& titulo) const override;
    std::optional<Record400> GerarRegistroMensagem400(const TOrvoTitulo& titulo) const override;
    TabelaOcorrencias Movimentos() const override;
    Text EspecieDocToCodigo(const TOrvoTitulo& titulo) const override;
    void ConferirBancoRetorno(int numero) const override;

private:
    Text AgenciaDoBoleto() const;
};

}  // namespace pelmo
