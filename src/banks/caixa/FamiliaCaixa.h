#pragma once

#include "model/cnab/Record.h"
#include "model/layout/OrvoBancoClass.h"

namespace pelmo {

/// What the two collection systems of Caixa Econômica Federal, bank 104, have in common.
class TOrvoFamiliaCaixa : public TOrvoBancoClass {
public:
    TOrvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) const override;

protected:
    /// Detail 1, or 7 as the reader also takes it.
    RegistrosDoRetorno RegistrosRetorno() const override { return {.Tipos400 = u"17"}; }
    /// `ouvidoria` ends the notice that is printed on every slip.
    TOrvoFamiliaCaixa(TOrvoBanco& owner, TextView ouvidoria);

    Text LocalPagamentoPadrao() const override;
    /// The agency in four digits: the size of the beneficiary's setter is five, for the CNAB 240 files.
    Text Agencia4() const { return Cedente().DigitosAgencia(4); }

    // Each system adds the columns that identify the beneficiary's account.
    Record MontarHeader400(int NumeroRemessa) const override;
    Record240 MontarHeaderArquivo240(int NumeroRemessa) const override;
    Record240 MontarHeaderLote240(int NumeroRemessa) const override;
    Record240 MontarTraillerLote240() const override;
    Record240 MontarTraillerArquivo240() const override;
    Text MontarUsoReservadoHeader240() const override;

    /// Columns 1-17: the record type and the beneficiary's document.
    Record400 NovoRegistro400(TextView tipo) const;
    /// Columns 111-394 of the detail, but for the species, 352-357, 368-389 and the term in 392-393.
    void EscreverTitulo400(Record400& detail, const TOrvoTitulo& titulo) const;
    /// Columns 18-23, 58-117 but for the species, the amounts, the discount's date and the currency.
    void EscreverTituloP(Record240& p, const TOrvoTitulo& titulo) const;

    bool EhDetalheRetorno400(Line linha) const override { return linha.at(1) == u'1' || linha.at(1) == u'7'; }
    // Each system adds the nosso número, the reasons and whatever else it has in columns of its own.
    void LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) override;
    void LerSegmentoT(Line linha, TOrvoTitulo& titulo) override;
};

}  // namespace pelmo
