#pragma once

#include "banks/asbace/FamiliaBanestes.h"

namespace pelmo {

/// Banestes, bank 021. It knows a beneficiary by the account alone, its nosso número has two check digits, and its
/// CNAB 240 batch trailer totals the titles by kind of collection.
class TOrvoBancoBanestes : public TOrvoFamiliaBanestes {
public:
    explicit TOrvoBancoBanestes(TOrvoBanco& owner);

    Text CalcularDigitoVerificador(const TOrvoTitulo& titulo) const override;
    Text MontarCampoNossoNumero(const TOrvoTitulo& titulo) const override;
    Text MontarCampoCodigoCedente(const TOrvoTitulo& titulo) const override;
    void GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) override;
    Text GerarRegistroTransacao240(TOrvoTitulo& titulo) override;
    void LerRetorno240(const ReturnFile& arquivo) override;
    Text CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const override;
    Text TipoOcorrenciaToCodRemessa(TOrvoTipoOcorrencia tipo) const override;

protected:
    Text MontarInicioDaChave(const TOrvoTitulo& titulo) const override;

    Text Conta400() const override;
    bool ContaDoArquivo400(TextView conta) const override;
    Record240 MontarHeaderArquivo240(int NumeroRemessa) const override;
    Record240 MontarHeaderLote240(int NumeroRemessa) const override;
    Text TipoInscricaoHeader240ToCodigo() const override { return TipoInscricaoEmpresaToCodigo(); }
    Record240 MontarTraillerLote240() const override;
    Record240 MontarTraillerArquivo240() const override;
    void ZerarContadores() override;
    Text MontarCampoConvenio(int) const override { return {}; }
    Text MontarUsoReservadoHeader240() const override { return u"REMESSA"; }
    Text CodigoNegativacaoToCodProtesto(const TOrvoTitulo& titulo) const override;

    TabelaOcorrencias OcorrenciasRetorno() const override;
    void LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) override;
    void LerHeaderRetorno240(const ReturnFile& arquivo) override;
    void LerSegmentoT(Line linha, TOrvoTitulo& titulo) override;
    void LerSegmentoU(Line linha, TOrvoTitulo& titulo) override;

private:
    struct Cobranca {
        int Quantidade = 0;
        Currency Total;
    };

    /// The account and its check digit as one number of eleven digits, however the host typed them.
    Text ContaComDigito() const;
    void SomarNaCarteira(const TOrvoTitulo& titulo);
    /// Twenty columns from `primeira`: no agency, then the account with its digit, and no further digits.
    void EscreverConta(Record240& record, int primeira) const;
    Record240 SegmentoP(const TOrvoTitulo& titulo);
    Record240 SegmentoQ(const TOrvoTitulo& titulo);
    Record240 SegmentoR(const TOrvoTitulo& titulo);
    Record240 SegmentoS(const TOrvoTitulo& titulo);

    // The base counts the simple collection.
    Cobranca fCaucionada;
    Cobranca fDescontada;
};

}  // namespace pelmo
