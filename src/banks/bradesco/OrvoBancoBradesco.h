#pragma once

#include "model/layout/OrvoBancoClass.h"

namespace pelmo {

/// Bradesco, bank 237. The base class follows its layouts, so headers, trailers and both readers are the base's.
/// Its nosso número's check digit can be the letter "P".
class TOrvoBancoBradesco : public TOrvoBancoClass {
public:
    TextView LetrasDosDigitos() const override { return u"P"; }
    explicit TOrvoBancoBradesco(TOrvoBanco& owner);

    Text MontarCampoNossoNumero(const TOrvoTitulo& titulo) const override;
    void GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) override;
    Text GerarRegistroTransacao240(TOrvoTitulo& titulo) override;
    Text CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const override;
    TOrvoTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) const override;

protected:
    /// Record 3 shares a title's credit among accounts (rateio de crédito), and is not read.
    RegistrosDoRetorno RegistrosRetorno() const override { return {.Tipos400 = u"13"}; }
    Text MontarCampoLivre(const TOrvoTitulo& titulo) const override;
    Text FormatarDigitoVerificador(const DigitoCalculado& calculo) const override;
    TabelaOcorrencias OcorrenciasRetorno() const override;
    TabelaOcorrencias OcorrenciasRemessa() const override;

private:
    Record400 Detalhe400(const TOrvoTitulo& titulo) const;
    Record240 SegmentoP(const TOrvoTitulo& titulo);
    Record240 SegmentoQ(const TOrvoTitulo& titulo);
    Record240 SegmentoR(const TOrvoTitulo& titulo);
};

}  // namespace pelmo
