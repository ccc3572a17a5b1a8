#pragma once

#include "banks/safra/FamiliaSafra.h"

namespace pelmo {

/// Safra's titles collected through Bradesco: the slip is Bradesco's (237), the CNAB 400 files are Safra's (422).
/// Bradesco's eleven-digit number is the current year's last two digits followed by Safra's nine.
class TOrvoBancoSafraBradesco : public TOrvoFamiliaSafra {
public:
    TextView LetrasDosDigitos() const override { return u"P"; }  // a Bradesco account
    explicit TOrvoBancoSafraBradesco(TOrvoBanco& owner);

    Text CalcularDigitoVerificador(const TOrvoTitulo& titulo) const override;
    Text MontarCampoNossoNumero(const TOrvoTitulo& titulo) const override;
    Text CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const override;

protected:
    Text MontarCampoLivre(const TOrvoTitulo& titulo) const override;
    Record400 Detalhe400(const TOrvoTitulo& titulo) const override;
    TabelaOcorrencias OcorrenciasRetorno() const override;
    TabelaOcorrencias Comandos400() const override;

    void ConferirBancoRetorno(int numero) const override;
    void LerHeaderRetorno400(const ReturnFile& arquivo) override;
    void LerMotivosRetorno400(Line linha, TOrvoTitulo& titulo) override;
};

}  // namespace pelmo
