#pragma once

#include "model/layout/OrvoBancoClass.h"

namespace pelmo {

/// Unicred Central RS, bank 091, and the base of the other Unicred layouts. Its interest, discount and fine codes
/// follow the title's `Codigo...` settings, not its amounts. Headers, trailers and readers are the base's.
class TOrvoBancoUnicredRS : public TOrvoBancoClass {
public:
    explicit TOrvoBancoUnicredRS(TOrvoBanco& owner);

    Text MontarCampoNossoNumero(const TOrvoTitulo& titulo) const override;
    void GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) override;
    Text GerarRegistroTransacao240(TOrvoTitulo& titulo) override;
    Text CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const override;
    TOrvoTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) const override;

protected:
    Text MontarCampoLivre(const TOrvoTitulo& titulo) const override;
    Text MontarDocumentoDigitoVerificador(const TOrvoTitulo& titulo) const override;
    std::optional<Record400> GerarRegistroMensagem400(const TOrvoTitulo& titulo) const override;
    Text ContaAlternativaHeader240() const override { return Cedente().CodigoCedente; }
    TabelaOcorrencias OcorrenciasRetorno() const override;
    TabelaOcorrencias OcorrenciasRemessa() const override;
    Text MontarCodigoMoraJuros(const TOrvoTitulo& titulo) const override;
    Text MontarCodigoDesconto(const TOrvoTitulo& titulo) const override;
    Text MontarCodigoMulta(const TOrvoTitulo& titulo) const override;

    virtual Record400 Detalhe400(const TOrvoTitulo& titulo) const;
    virtual Record240 SegmentoP(const TOrvoTitulo& titulo);
    /// The columns that this detail shares with Unicred do Brasil's.
    Record400 NovoDetalhe400(const TOrvoTitulo& titulo) const;
    /// The wallet without the first of its three digits.
    static Text CarteiraCurta(const TOrvoTitulo& titulo);

private:
    Record240 SegmentoQ(const TOrvoTitulo& titulo);
    Record240 SegmentoR(const TOrvoTitulo& titulo);
};

}  // namespace pelmo
