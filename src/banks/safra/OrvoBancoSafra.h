#pragma once

#include "banks/safra/FamiliaSafra.h"
#include "banks/santander/Segmentos.h"

namespace pelmo {

/// Banco Safra, bank 422. Neither the slip nor the files add a check digit to the nosso número: its nine digits go out
/// as the host gave them. The CNAB 240 commands and species are Santander's.
class TOrvoBancoSafra : public TOrvoFamiliaSafra {
public:
    explicit TOrvoBancoSafra(TOrvoBanco& owner);

    Text CalcularDigitoVerificador(const TOrvoTitulo& titulo) const override;
    Text MontarCampoNossoNumero(const TOrvoTitulo& titulo) const override;
    Text MontarCampoCodigoCedente(const TOrvoTitulo& titulo) const override;
    Text GerarRegistroTransacao240(TOrvoTitulo& titulo) override;
    Text CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const override;

protected:
    Text MontarCampoLivre(const TOrvoTitulo& titulo) const override;

    Record400 Detalhe400(const TOrvoTitulo& titulo) const override;
    Record240 MontarHeaderArquivo240(int NumeroRemessa) const override;
    Record240 MontarHeaderLote240(int NumeroRemessa) const override;
    Record240 MontarTraillerLote240() const override;
    void ZerarContadores() override;

    TabelaOcorrencias OcorrenciasRetorno() const override;
    TabelaOcorrencias Comandos400() const override;
    Text MontarCodigoMoraJuros(const TOrvoTitulo& titulo) const override;
    Text MontarCodigoDesconto(const TOrvoTitulo& titulo) const override;

    void LerHeaderRetorno400(const ReturnFile& arquivo) override;
    void LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) override;
    void LerMotivosRetorno400(Line linha, TOrvoTitulo& titulo) override;
    void LerHeaderRetorno240(const ReturnFile& arquivo) override;
    void LerSegmentoT(Line linha, TOrvoTitulo& titulo) override;
    void LerSegmentoU(Line linha, TOrvoTitulo& titulo) override;

private:
    Text Agencia() const;
    Text ContaComDigito() const;
    void EscreverAgenciaConta240(Record240& record, int primeira) const;
    Record240 SegmentoP(const TOrvoTitulo& titulo, TextView movimento);
    Record240 SegmentoQ(const TOrvoTitulo& titulo, TextView movimento);
    Record240 SegmentoR(const TOrvoTitulo& titulo, TextView movimento);

    TotaisPorCobranca fTotais;
};

}  // namespace pelmo
