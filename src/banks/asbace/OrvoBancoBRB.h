#pragma once

#include "model/layout/OrvoBancoClass.h"

namespace pelmo {

/// BRB, bank 070. Its free field is the ASBACE key, whose last twelve digits are the nosso número that it prints,
/// sends and returns. Its remittance has a header of 39 columns and details of its own, without sequence numbers.
class TOrvoBancoBRB : public TOrvoBancoClass {
public:
    explicit TOrvoBancoBRB(TOrvoBanco& owner);

    /// 25 digits; more for a number that its six do not hold, so that no slip is printed with another title's key.
    Text MontarChaveASBACE(const TOrvoTitulo& titulo) const;
    /// Those of the key's first 23 digits.
    static Text CalculaDigitosChaveASBACE(TextView ChaveASBACE);
    Text MontarCampoNossoNumero(const TOrvoTitulo& titulo) const override;
    Text MontarCampoCodigoCedente(const TOrvoTitulo& titulo) const override;
    void GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) override;
    TOrvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) const override;

protected:
    Text MontarCampoLivre(const TOrvoTitulo& titulo) const override { return MontarChaveASBACE(titulo); }
    Record MontarHeader400(int NumeroRemessa) const override;
    void ConferirBancoRetorno(int numero) const override;
    void LerHeaderRetorno400(const ReturnFile& arquivo) override;
    void LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) override;

private:
    /// Agency 3, account 6 and its digit.
    Text AgenciaEConta() const;
    /// The twelve digits that a remittance carries: zeros but in modalities 1 and 2.
    Text NossoNumeroDaRemessa(const TOrvoTitulo& titulo) const;
    /// But for the instructions in 276-283.
    Record400 Detalhe400(const TOrvoTitulo& titulo) const;
};

}  // namespace pelmo
