#pragma once

#include "model/layout/OrvoBancoClass.h"

namespace pelmo {

/// The co-operatives that use Bradesco's slip, occurrence codes and CNAB 400 with a few columns changed. The records
/// here are Uniprime's; Uniprime Norte do Paraná and Cresol rewrite some of their columns.
class TOrvoFamiliaUniprime : public TOrvoBancoClass {
public:
    explicit TOrvoFamiliaUniprime(TOrvoBanco& owner);

    Text MontarCampoNossoNumero(const TOrvoTitulo& titulo) const override;
    void GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) override;
    Text CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const override;
    TOrvoTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) const override;

protected:
    /// Bradesco's records, its credit's apportionment (3) among them, which is not read.
    RegistrosDoRetorno RegistrosRetorno() const override { return {.Tipos400 = u"13"}; }
    Text MontarCampoLivre(const TOrvoTitulo& titulo) const override;
    Text FormatarDigitoVerificador(const DigitoCalculado& calculo) const override;
    NossoNumeroRemessa MontarNossoNumeroRemessa(const TOrvoTitulo& titulo) const override;
    Text EspecieDocToCodigo(const TOrvoTitulo& titulo) const override;
    std::optional<Record400> GerarRegistroMensagem400(const TOrvoTitulo& titulo) const override;
    TabelaOcorrencias OcorrenciasRetorno() const override;
    void LerHeaderRetorno400(const ReturnFile& arquivo) override;
    void LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) override;

    /// Without the instructions, which only Uniprime itself sends, and not yet in upper case.
    virtual Record400 Detalhe400(const TOrvoTitulo& titulo) const;
    virtual TabelaOcorrencias Movimentos() const;
    /// The reasons that the co-operative words differently from Bradesco.
    virtual std::span<const MotivosDaOcorrencia> MotivosProprios() const { return {}; }
    /// The code by which the header of a return file names the beneficiary.
    virtual const Text& CodigoDaEmpresa() const { return Cedente().CodigoCedente; }
};

}  // namespace pelmo
