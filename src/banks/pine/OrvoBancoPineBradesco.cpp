/*
 * Keeps Pine's remittance and return flow while the slip's fields are built by the Bradesco
 * helpers. The constructor sets the bank numbers and widths, which the overrides and the inherited
 * Pine code then read.
 */
#include "banks/pine/OrvoBancoPineBradesco.h"

#include "banks/bradesco/FamiliaBradesco.h"

namespace pelmo {

TOrvoBancoPineBradesco::TOrvoBancoPineBradesco(TOrvoBanco& owner) : TOrvoBancoPine(owner) {
    fpNumero = 237;
    fpNome = u"Bradesco";
    fpNumeroCorrespondente = kNumeroPine;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoCarteira = 2;
    fCorrespondente = true;
}

Text TOrvoBancoPineBradesco::CalcularDigitoVerificador(const TOrvoTitulo& titulo) const {
    // The wallet is part of the checked digits, so the same number under another wallet can get
    // another digit.
    return DigitoBradesco(Modulo11(titulo.Carteira() + titulo.NossoNumero(), 2, 7));
}

Text TOrvoBancoPineBradesco::MontarCampoLivre(const TOrvoTitulo& titulo) const {
    return CampoLivreBradesco(Cedente().Agencia(), titulo.Carteira(), titulo.NossoNumero(), Cedente().Conta());
}

Text TOrvoBancoPineBradesco::MontarCampoNossoNumero(const TOrvoTitulo& titulo) const {
    return Concat({titulo.Carteira(), u"/", TOrvoBancoPine::MontarCampoNossoNumero(titulo)});
}

Text TOrvoBancoPineBradesco::MontarCampoCodigoCedente(const TOrvoTitulo& titulo) const {
    // Goes past TOrvoBancoPine's override to the general one.
    return TOrvoBancoClass::MontarCampoCodigoCedente(titulo);
}

Text TOrvoBancoPineBradesco::MontarBlocoNossoNumeroRemessa(const TOrvoTitulo& titulo) const {
    // Pine's own number stays zeros; the correspondent's follows it.
    const bool numerado = Cedente().ResponEmissao == tbCliEmite;
    // Unless ResponEmissao is tbCliEmite, an empty text is fitted here, so neither number nor
    // check digit is sent.
    return u"00000000000" +
           FitDigits(numerado ? titulo.NossoNumero() + CalcularDigitoVerificador(titulo) : u"", 13, u"NossoNumero");
}

Text TOrvoBancoPineBradesco::MontarCodigoCarteiraRemessa() const {
    return Cedente().ResponEmissao == tbCliEmite ? u"4" : u"7";
}

void TOrvoBancoPineBradesco::AtribuirNossoNumeroRetorno(Line linha, TOrvoTitulo& titulo) const {
    TOrvoBancoPine::AtribuirNossoNumeroRetorno(linha, titulo);
    // With a maximum of 11 digits the range is 95 to 94 + 11 = 105; changing
    // fpTamanhoMaximoNossoNum moves its end.
    titulo.NossoNumeroCorrespondente = linha.whole(95, 94 + fpTamanhoMaximoNossoNum);
}

}  // namespace pelmo
