#pragma once

#include "banks/brasil/FamiliaBrasil.h"

namespace pelmo {

/// Banco do Brasil, bank 001. The nosso número begins with the agreement (`Convenio`), whose length, with the wallet,
/// decides the number's size, whether it has a check digit (which can be "X") and the form of the barcode.
class TOrvoBancoBrasil : public TOrvoFamiliaBrasil {
public:
    explicit TOrvoBancoBrasil(TOrvoBanco& owner);

    /// Goes by the beneficiary's own agreement, not by the argument.
    int CalcularTamMaximoNossoNumero(TextView Carteira, TextView NossoNumero, TextView Convenio) const override;
    Text MontarCampoNossoNumero(const TOrvoTitulo& titulo) const override;
    Text MontarCampoCarteira(const TOrvoTitulo& titulo) const override;
    void GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) override;
    Text GerarRegistroTransacao240(TOrvoTitulo& titulo) override;
    Text CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const override;
    TOrvoTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) const override;

protected:
    Text MontarCampoLivre(const TOrvoTitulo& titulo) const override;
    Text MontarDocumentoDigitoVerificador(const TOrvoTitulo& titulo) const override;
    Text FormatarDigitoVerificador(const DigitoCalculado& calculo) const override;

    Record240 MontarHeaderArquivo240(int NumeroRemessa) const override;
    Record240 MontarHeaderLote240(int NumeroRemessa) const override;
    Text TipoInscricaoHeader240ToCodigo() const override { return TipoInscricaoEmpresaToCodigo(); }
    Record240 MontarTraillerArquivo240() const override;
    Text MontarCampoConvenio(int largura) const override;
    Text MontarCodigoDesconto(const TOrvoTitulo& titulo) const override;

    void LerHeaderRetorno400(const ReturnFile& arquivo) override;
    void LerRetorno400Registro1(Line linha, TOrvoTitulo& titulo) override;
    TextView NossoNumeroRegistro1(Line linha, const TOrvoTitulo& titulo) const override;
    void LerHeaderRetorno240(const ReturnFile& arquivo) override;
    TextView LerNossoNumeroSegmentoT(Line linha) const override;
    void AtribuirNossoNumero(TOrvoTitulo& titulo, TextView numero) const override;
    int NumeroDoMotivo240(TextView codigo) const override;
    void LerSegmentoU(Line linha, TOrvoTitulo& titulo) override;
    TabelaOcorrencias OcorrenciasRetorno() const override;

private:
    void ExigirConvenioECarteira(TextView carteira) const;
    /// Whether all 17 digits are the beneficiary's to choose, which only a six-digit agreement allows.
    bool NumeracaoLivre(const TOrvoTitulo& titulo) const;
    bool TemDigito(const TOrvoTitulo& titulo) const;
    Text MontarNossoNumeroCompleto(const TOrvoTitulo& titulo) const;

    static TabelaOcorrencias Comandos400();
    NossoNumeroRemessa NossoNumero400(const TOrvoTitulo& titulo) const;
    Record400 Detalhe400(const TOrvoTitulo& titulo) const;
    void EscreverTitulo400(Record400& detail, const TOrvoTitulo& titulo) const;
    Text NossoNumero240(const TOrvoTitulo& titulo) const;
    Text CodigoCarteira240(const TOrvoTitulo& titulo) const;
    Record240 SegmentoP(const TOrvoTitulo& titulo, TextView movimento);
    Record240 SegmentoQ(const TOrvoTitulo& titulo, TextView movimento);
    Record240 SegmentoR(const TOrvoTitulo& titulo, TextView movimento);
    Record240 SegmentoS(const TOrvoTitulo& titulo, TextView movimento);
};

}  // namespace pelmo
