#pragma once

#include "model/layout/OrvoBancoClass.h"

namespace pelmo {

/// Banco Pine, bank 643; CNAB 400 only. Its barcode carries the beneficiary's `Operacao`, and a title's invoices
/// follow its detail.
class TOrvoBancoPine : public TOrvoBancoClass {
public:
    explicit TOrvoBancoPine(TOrvoBanco& owner);

    Text CalcularDigitoVerificador(const TOrvoTitulo& titulo) const override;
    Text MontarCampoNossoNumero(const TOrvoTitulo& titulo) const override;
    Text MontarCampoCodigoCedente(const TOrvoTitulo& titulo) const override;
    void GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) override;
    TOrvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) const override;
    Text CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const override;

protected:
    /// The company code goes left-aligned, as the bank gave it.
    bool IdentificadorDeTexto(Text TOrvoCedente::*campo) const override {
        return campo == &TOrvoCedente::CodigoCedente;
    }
    /// The files are Pine's own, whichever bank the slips are paid through.
    static constexpr int kNumeroPine = 643;

    Text LocalPagamentoPadrao() const override;
    Text MontarCampoLivre(const TOrvoTitulo& titulo) const override;
    Record MontarHeader400(int NumeroRemessa) const override;
    std::optional<Record400> GerarRegistroMensagem400(const TOrvoTitulo& titulo) const override;
    TabelaOcorrencias OcorrenciasRetorno() const override;
    void ConferirBancoRetorno(int numero) const override;
    void LerHeaderRetorno400(const ReturnFile& arquivo) override;
    void LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) override;
    void LerMotivosRetorno400(Line linha, TOrvoTitulo& titulo) override;

    /// Columns 63-89 of the detail.
    virtual Text MontarBlocoNossoNumeroRemessa(const TOrvoTitulo& titulo) const;
    virtual Text MontarCodigoCarteiraRemessa() const;
    virtual void AtribuirNossoNumeroRetorno(Line linha, TOrvoTitulo& titulo) const;

    bool fCorrespondente = false;

private:
    Record400 Detalhe400(const TOrvoTitulo& titulo) const;
    static Record400 MontarRegistroSacadorAvalista(const TOrvoSacadoAvalista& avalista);
    Text CodigoMovimentoRemessa(TOrvoTipoOcorrencia tipo) const;
    static TextView EspecieDocToCodigoRemessa(TextView especie);
    static TextView CodigoToEspecieDoc(int codigo);
};

}  // namespace pelmo
