#pragma once

#include "model/layout/OrvoBancoClass.h"

namespace pelmo {

/// Banco do Brasil's slips, collected through Sicoob (756) as correspondent. Its CNAB 240 is the correspondent's own:
/// one header, segments P and Q in other columns than FEBRABAN's, and one trailer.
class TOrvoBancoBrasilSICOOB : public TOrvoBancoClass {
public:
    TextView LetrasDosDigitos() const override { return u"X"; }  // a Banco do Brasil account
    explicit TOrvoBancoBrasilSICOOB(TOrvoBanco& owner);

    Text MontarCampoNossoNumero(const TOrvoTitulo& titulo) const override;
    Text MontarCampoCodigoCedente(const TOrvoTitulo& titulo) const override;
    Text GerarRegistroHeader240(int NumeroRemessa) override;
    Text GerarRegistroTransacao240(TOrvoTitulo& titulo) override;
    Text GerarRegistroTrailler240(const Lines& ARemessa) override;
    void LerRetorno240(const ReturnFile& arquivo) override;
    Text CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const override;
    TOrvoTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) const override;

protected:
    Text MontarCampoLivre(const TOrvoTitulo& titulo) const override;
    Text MontarDocumentoDigitoVerificador(const TOrvoTitulo& titulo) const override;
    Text FormatarDigitoVerificador(const DigitoCalculado& calculo) const override;
    void LerHeaderRetorno240(const ReturnFile& arquivo) override;
    void LerSegmentoT(Line linha, TOrvoTitulo& titulo) override;
    void LerSegmentoU(Line linha, TOrvoTitulo& titulo) override;
    TabelaOcorrencias OcorrenciasRetorno() const override;

private:
    static TabelaOcorrencias Comandos();
    Text MontarNossoNumeroConvenio(const TOrvoTitulo& titulo) const;
    Record240 NovoDetalhe(TextView letra, const TOrvoTitulo& titulo);
    Record240 SegmentoP(const TOrvoTitulo& titulo);
    Record240 SegmentoQ(const TOrvoTitulo& titulo);
};

}  // namespace pelmo
