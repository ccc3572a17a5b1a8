/*
 * Puts Bradesco's forms in place of three hooks that it inherits and leaves the rest of the layout
 * alone. The constructor body runs after the base's, so the bank number, name and number length
 * set here win. Detalhe400 takes the shared Bradesco detail and overwrites columns in it, so the
 * shared record has to be built first.
 */
#include "banks/unicred/OrvoBancoUnicredSC.h"

#include "banks/bradesco/FamiliaBradesco.h"

namespace pelmo {

TOrvoBancoUnicredSC::TOrvoBancoUnicredSC(TOrvoBanco& owner) : TOrvoBancoUnicredRS(owner) {
    fpNumero = 237;
    fpDigito = 2;
    fpNome = u"BRADESCO";
    fpTamanhoMaximoNossoNum = 11;
    fpCodParametroMovimento = u"MX";
}

Text TOrvoBancoUnicredSC::MontarCampoLivre(const TOrvoTitulo& titulo) const {
    // The zero keeps the wallet at two digits when little is left of it: a remaining 9 becomes 09.
    return CampoLivreBradesco(Cedente().Agencia(), PadLeftText(MidText(titulo.Carteira(), 2, 2), 2, u'0'),
                              titulo.NossoNumero(), Cedente().Conta());
}

Text TOrvoBancoUnicredSC::EspecieDocToCodigo(const TOrvoTitulo& titulo) const {
    return Text(BuscarEspecie(kEspecies400, Trim(titulo.EspecieDoc)).value_or(titulo.EspecieDoc));
}

Record400 TOrvoBancoUnicredSC::Detalhe400(const TOrvoTitulo& titulo) const {
    Record400 detail = NovoDetalheBradesco(titulo, MontarNossoNumeroRemessa(titulo));
    detail.text(22, 25, u"0090");                            // always Bradesco's wallet 9
    detail.digits(26, 29, Cedente().Agencia(), u"Agencia");  // then four columns are left for the agency
    detail.text(93, 93, u"2");                               // the beneficiary delivers the slip
    detail.text(109, 110, CodigoMovimento(titulo));
    detail.text(148, 149, EspecieNumerica400(titulo));
    detail.text(157, 160, MontarCodigosInstrucao(titulo));
    detail.text(275, 314, titulo.Sacado.Logradouro + u" " + titulo.Sacado.Numero);
    detail.text(315, 326, titulo.LinhaMensagem(0));
    detail.text(335, 354, titulo.Sacado.Bairro);
    detail.text(355, 392, titulo.Sacado.Cidade);
    detail.text(393, 394, titulo.Sacado.UF);
    // Has to follow the last column written, or the payer's address and the message would keep
    // their lower case.
    detail.upperCase();
    return detail;
}

}  // namespace pelmo
