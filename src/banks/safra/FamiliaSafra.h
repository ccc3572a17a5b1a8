#pragma once

#include "model/layout/OrvoBancoClass.h"

namespace pelmo {

/// Safra's CNAB 400 files, which are the same whether the slip is its own or Bradesco's.
class TOrvoFamiliaSafra : public TOrvoBancoClass {
public:
    void GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) override;
    void GerarRegistroTrailler400(Lines& ARemessa) override;
    TOrvoTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) const override;

protected:
    static constexpr int kSafra = 422;

    explicit TOrvoFamiliaSafra(TOrvoBanco& owner);

    Record MontarHeader400(int NumeroRemessa) const override;
    Text PessoaSacadoToCodigo(const TOrvoTitulo& titulo) const override;
    /// The columns that both layouts fill alike; each adds its own.
    virtual Record400 Detalhe400(const TOrvoTitulo& titulo) const;
    virtual TabelaOcorrencias Comandos400() const = 0;
    Text Movimento400(const TOrvoTitulo& titulo) const;
    /// 206-218: the fine's date and percentage, in place of the rebate.
    void EscreverMulta400(Record400& detail, const TOrvoTitulo& titulo) const;
    /// The code of the abbreviation `sigla`, else the title's `EspecieDoc` where that can be a code.
    static Text Especie400(TextView sigla, const TOrvoTitulo& titulo);

    /// Takes the file's date and number, and the kind and the document of the first detail's beneficiary.
    void LerHeaderRetorno400(const ReturnFile& arquivo) override;
    void LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) override;

private:
    /// Every record repeats the header's remittance number before its own sequence number.
    void Anexar(Lines& remessa, Record400 record) const;
};

}  // namespace pelmo
