/*
 * Declares the bank's overrides of the general bank class: the public ones give the slip's texts
 * and a title's records, the protected ones fill in pieces of them, and the two private builders
 * make the segments.
 */
#pragma once

#include "model/cnab/Record.h"
#include "model/layout/OrvoBancoClass.h"

namespace pelmo {

/// Citibank, bank 745; CNAB 240 only, with segments P and Q. Its files name no agency, and it has no occurrence tables.
class TOrvoBancoCitiBank : public TOrvoBancoClass {
public:
    explicit TOrvoBancoCitiBank(TOrvoBanco& owner);

    Text MontarCampoNossoNumero(const TOrvoTitulo& titulo) const override;
    Text MontarCampoCodigoCedente(const TOrvoTitulo& titulo) const override;
    Text GerarRegistroTransacao240(TOrvoTitulo& titulo) override;

protected:
    Text MontarCampoLivre(const TOrvoTitulo& titulo) const override;
    // The check digit covers the nosso número alone, without wallet or agency.
    Text MontarDocumentoDigitoVerificador(const TOrvoTitulo& titulo) const override { return titulo.NossoNumero(); }
    Record240 MontarHeaderArquivo240(int NumeroRemessa) const override;
    Record240 MontarHeaderLote240(int NumeroRemessa) const override;
    Text MontarCampoConvenio(int largura) const override {
        return FitIdentifier(Cedente().CodigoCedente, largura, u"CodigoCedente");
    }
    // Overridden with an empty text, so this bank puts nothing of its own in that header field.
    Text MontarUsoReservadoHeader240() const override { return {}; }

private:
    Record240 SegmentoP(const TOrvoTitulo& titulo, TextView movimento);
    Record240 SegmentoQ(const TOrvoTitulo& titulo, TextView movimento);
};

}  // namespace pelmo
