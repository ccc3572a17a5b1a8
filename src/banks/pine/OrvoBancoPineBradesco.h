#pragma once

#include "banks/pine/OrvoBancoPine.h"

namespace pelmo {

/// Titles registered with Pine and paid through Bradesco: the slip is Bradesco's, the files are Pine's.
class TOrvoBancoPineBradesco : public TOrvoBancoPine {
public:
    TextView LetrasDosDigitos() const override { return u"P"; }  // a Bradesco account
    explicit TOrvoBancoPineBradesco(TOrvoBanco& owner);

    Text CalcularDigitoVerificador(const TOrvoTitulo& titulo) const override;
    Text MontarCampoNossoNumero(const TOrvoTitulo& titulo) const override;
    Text MontarCampoCodigoCedente(const TOrvoTitulo& titulo) const override;

protected:
    Text MontarCampoLivre(const TOrvoTitulo& titulo) const override;
    Text MontarBlocoNossoNumeroRemessa(const TOrvoTitulo& titulo) const override;
    Text MontarCodigoCarteiraRemessa() const override;
    void AtribuirNossoNumeroRetorno(Line linha, TOrvoTitulo& titulo) const override;
};

}  // namespace pelmo
