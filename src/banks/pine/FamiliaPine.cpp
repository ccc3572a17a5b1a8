/*
 * Writes the parts of the CNAB 400 remittance that two banks share: the opening columns of a
 * detail, which the caller goes on to fill, and the invoice records that follow it.
 */
#include "banks/pine/FamiliaPine.h"

namespace pelmo {

Record400 NovoDetalhePine(const TOrvoCedente& cedente) {
    Record400 detail;
    detail.text(1, 1, u"1");
    detail.text(2, 3, cedente.TipoInscricao == pFisica ? u"01" : u"02");
    detail.document(4, 17, cedente.CNPJCPF());
    detail.text(18, 37, cedente.CodigoCedente, u"CodigoCedente");
    return detail;
}

void GerarRegistrosNotaFiscal(const TOrvoTitulo& titulo, Lines& ARemessa) {
    const TOrvoListadeNFes& notas = *titulo.ListaDadosNFe;
    const TOrvoDadosNFe nenhuma;
    // The inner loop advances the index, three slots of 80 columns at a time. Four invoices give
    // two records, the second with one invoice and two slots filled from the empty one; no
    // invoices give no record.
    for (int indice = 0; indice < notas.Count();) {
        Record400 invoices;
        invoices.text(1, 1, u"4");
        for (const int coluna : {2, 82, 162}) {
            const TOrvoDadosNFe& nota = indice < notas.Count() ? notas[indice++] : nenhuma;
            invoices.text(coluna, coluna + 14, nota.NumNFe);
            invoices.cents(coluna + 15, coluna + 27, nota.ValorNFe, u"ValorNFe");
            invoices.date(coluna + 28, coluna + 35, nota.EmissaoNFe);
            invoices.zeroFilled(coluna + 36, coluna + 79, nota.ChaveNFe);
        }
        AppendNumbered(ARemessa, std::move(invoices));
    }
}

}  // namespace pelmo
