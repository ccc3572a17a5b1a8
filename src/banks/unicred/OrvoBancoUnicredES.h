/*
 * Declares the steps of remittance and return that TOrvoBancoUnicredES changes, leaving the
 * remaining ones to TOrvoBancoUnicredRS; the shortest overrides are defined in place.
 */
#pragma once

#include "banks/unicred/OrvoBancoUnicredRS.h"

namespace pelmo {

/// Unicred do Brasil, bank 136. It has its own CNAB 400 detail, return file and occurrence codes, and no message
/// record.
class TOrvoBancoUnicredES : public TOrvoBancoUnicredRS {
public:
    explicit TOrvoBancoUnicredES(TOrvoBanco& owner);

    Text MontarCampoNossoNumero(const TOrvoTitulo& titulo) const override;
    TOrvoTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) const override;

protected:
    // Gives the number alone, where the RS version puts two digits of the carteira before it.
    Text MontarDocumentoDigitoVerificador(const TOrvoTitulo& titulo) const override { return titulo.NossoNumero(); }
    Record400 Detalhe400(const TOrvoTitulo& titulo) const override;
    // The empty optional makes GerarRegistroTransacao400 append the detail and nothing after it.
    std::optional<Record400> GerarRegistroMensagem400(const TOrvoTitulo&) const override { return std::nullopt; }
    Record240 MontarHeaderArquivo240(int NumeroRemessa) const override;
    Record240 MontarHeaderLote240(int NumeroRemessa) const override;
    // Returns blanks for the whole width asked for, not an empty text.
    Text MontarCampoConvenio(int largura) const override { return SpaceString(largura); }
    Text MontarUsoReservadoHeader240() const override { return u"000REMESSA-PRODUCAO"; }
    Record240 SegmentoP(const TOrvoTitulo& titulo) override;
    TabelaOcorrencias OcorrenciasRetorno() const override;
    TabelaOcorrencias OcorrenciasRemessa() const override;
    void LerHeaderRetorno400(const ReturnFile& arquivo) override;
    void LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) override;

private:
    Text CodigoJuros400(const TOrvoTitulo& titulo) const;
    // Static because it needs only the title; it throws EFieldError for a discount the layout
    // cannot express.
    static void EscreverDesconto400(Record400& detail, const TOrvoTitulo& titulo);
};

}  // namespace pelmo
