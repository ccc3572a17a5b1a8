#pragma once

#include "banks/brasil/FamiliaBrasil.h"

namespace pelmo {

/// Banco da Amazônia, bank 003. Wallet "001" has a barcode of its own and a nosso número of 20 digits; in the others
/// the agreement's length decides the number's size. It takes remittances in CNAB 240 only, and returns both layouts.
class TOrvoBancoAmazonia : public TOrvoFamiliaBrasil {
public:
    explicit TOrvoBancoAmazonia(TOrvoBanco& owner);

    /// Goes by the beneficiary's own agreement, not by the argument.
    int CalcularTamMaximoNossoNumero(TextView Carteira, TextView NossoNumero, TextView Convenio) const override;
    Text MontarCampoNossoNumero(const TOrvoTitulo& titulo) const override;
    Text MontarCampoCodigoCedente(const TOrvoTitulo& titulo) const override;
    Text CalcularNomeArquivoRemessa() const override;
    void GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) override;
    void GerarRegistroTrailler400(Lines& ARemessa) override;
    Text GerarRegistroTransacao240(TOrvoTitulo& titulo) override;
    Text CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const override;

protected:
    Text MontarCampoLivre(const TOrvoTitulo& titulo) const override;
    Text MontarDocumentoDigitoVerificador(const TOrvoTitulo& titulo) const override;
    Text FormatarDigitoVerificador(const DigitoCalculado& calculo) const override;

    Record MontarHeader400(int NumeroRemessa) const override;
    Record240 MontarHeaderArquivo240(int NumeroRemessa) const override;
    Record240 MontarHeaderLote240(int NumeroRemessa) const override;
    Record240 MontarTraillerArquivo240() const override;
    Text MontarCampoConvenio(int largura) const override;

    void LerHeaderRetorno400(const ReturnFile& arquivo) override;
    void LerHeaderRetorno240(const ReturnFile& arquivo) override;
    void AtribuirNossoNumero(TOrvoTitulo& titulo, TextView numero) const override;
    TabelaOcorrencias OcorrenciasRetorno() const override;

private:
    int TamanhoNossoNumero(const TOrvoTitulo& titulo) const;
    Text FormatarNossoNumero(const TOrvoTitulo& titulo) const;
    Text NossoNumero240(const TOrvoTitulo& titulo) const;
    Record240 SegmentoP(const TOrvoTitulo& titulo, TextView movimento);
    Record240 SegmentoQ(const TOrvoTitulo& titulo, TextView movimento);
    Record240 SegmentoR(const TOrvoTitulo& titulo, TextView movimento);
};

}  // namespace pelmo
