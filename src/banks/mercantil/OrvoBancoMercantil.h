#pragma once

#include "model/layout/OrvoBancoClass.h"

namespace pelmo {

/// Banco Mercantil, bank 389. Its nosso número travels in a block with the agency, the modality and the wallet.
/// It writes CNAB 400 only; the readers are the base's, without occurrence tables.
class TOrvoBancoMercantil : public TOrvoBancoClass {
public:
    explicit TOrvoBancoMercantil(TOrvoBanco& owner);

    Text MontarCampoNossoNumero(const TOrvoTitulo& titulo) const override;
    Text MontarCampoCodigoCedente(const TOrvoTitulo& titulo) const override;
    void GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) override;
    TOrvoTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) const override;

protected:
    Text MontarCampoLivre(const TOrvoTitulo& titulo) const override;
    Text MontarDocumentoDigitoVerificador(const TOrvoTitulo& titulo) const override;
    Record MontarHeader400(int NumeroRemessa) const override;

private:
    /// Modality 2, wallet 2 and number 6.
    Text NossoNumeroSemDigito(const TOrvoTitulo& titulo) const;
    /// The agency in its four digits; one stored under another bank may have a zero more.
    Text Agencia() const;
    /// The block: agency 4, those ten and the check digit.
    Text MontarNossoNumeroCompleto(const TOrvoTitulo& titulo) const;
};

}  // namespace pelmo
