#pragma once

#include "model/layout/OrvoBancoClass.h"

namespace pelmo {

/// Banco Daycoval, bank 707; CNAB 400 only. Its detail has room for eight of the nosso número's ten digits, and none
/// for interest, fine or rebate.
class TOrvoBancoDaycoval : public TOrvoBancoClass {
public:
    explicit TOrvoBancoDaycoval(TOrvoBanco& owner);

    Text CalcularDigitoVerificador(const TOrvoTitulo& titulo) const override;
    Text MontarCampoNossoNumero(const TOrvoTitulo& titulo) const override;
    void GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) override;
    TOrvoTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) const override;

protected:
    /// The company code goes left-aligned, as the bank gave it.
    bool IdentificadorDeTexto(Text TOrvoCedente::*campo) const override {
        return campo == &TOrvoCedente::CodigoCedente;
    }
    Text MontarCampoLivre(const TOrvoTitulo& titulo) const override;
    Record MontarHeader400(int NumeroRemessa) const override;
    TabelaOcorrencias OcorrenciasRetorno() const override;
    void ConferirBancoRetorno(int numero) const override;
    void LerHeaderRetorno400(const ReturnFile& arquivo) override;
    void LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) override;

private:
    Text NossoNumeroCompleto(const TOrvoTitulo& titulo) const;
    Text Agencia() const;
    Record400 Detalhe400(const TOrvoTitulo& titulo) const;
    Text CodigoMovimentoRemessa(TOrvoTipoOcorrencia tipo) const;
    static TextView EspecieDocToCodigoRemessa(TextView especie);
};

}  // namespace pelmo
