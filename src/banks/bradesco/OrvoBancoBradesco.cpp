/*
 * Writes Bradesco's slip fields and the records of one title in both remittance layouts. The
 * constructor sets the bank's numbers and field sizes in members of the base class. For CNAB 400
 * the detail starts as the family's shared record, gets Bradesco's own columns and may be followed
 * by a message record. For CNAB 240 a title becomes segments P, Q and R, which take their movement
 * code from the same call and are joined into one text.
 */
#include "banks/bradesco/OrvoBancoBradesco.h"

#include "banks/bradesco/FamiliaBradesco.h"
#include "banks/common/Cnab240.h"

namespace pelmo {

// The sizes must agree with `CampoLivreBradesco`: agency 4, wallet 2, number 11 and account 7 make
// 24 columns, and its closing "0" makes 25.
TOrvoBancoBradesco::TOrvoBancoBradesco(TOrvoBanco& owner) : TOrvoBancoClass(owner) {
    fpNumero = 237;
    fpDigito = 2;
    fpNome = u"BRADESCO";
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
    fpLayoutVersaoArquivo = 84;
    fpLayoutVersaoLote = 42;
    fpDensidadeGravacao = u"06250";
    fpModuloMultiplicadorFinal = 7;
    fpCodParametroMovimento = u"MX";
}

// ---- The slip

Text TOrvoBancoBradesco::MontarCampoLivre(const TOrvoTitulo& titulo) const {
    return CampoLivreBradesco(Cedente().Agencia(), titulo.Carteira(), titulo.NossoNumero(), Cedente().Conta());
}

// `LetrasDosDigitos` declares the same "P" that this can return, so a change of letter has to be
// made in both.
Text TOrvoBancoBradesco::FormatarDigitoVerificador(const DigitoCalculado& calculo) const {
    return DigitoBradesco(calculo);
}

Text TOrvoBancoBradesco::MontarCampoNossoNumero(const TOrvoTitulo& titulo) const {
    // "09/00000012345-P". The digit is of the wallet and the number side by side, as they are written first; the
    // slash goes between them after.
    const TextView carteira = titulo.Carteira();
    Text campo;
    // The 3 extra places are the slash, the hyphen and a one-character digit: 2 + 11 + 3 = 16 for
    // a full number.
    campo.reserve(carteira.size() + titulo.NossoNumero().size() + 3);
    campo.append(carteira).append(titulo.NossoNumero());
    const Text digito = DigitoVerificadorDe(campo);
    campo.insert(carteira.size(), 1, u'/').append(1, u'-').append(digito);
    return campo;
}

// ---- CNAB 400

void TOrvoBancoBradesco::GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) {
    // The detail goes first, so that a message record, when the title has one, comes right after
    // the title it belongs to.
    AppendNumbered(ARemessa, Detalhe400(titulo));
    if (auto mensagem = GerarRegistroMensagem400(titulo)) AppendNumbered(ARemessa, std::move(*mensagem));
}

Record400 TOrvoBancoBradesco::Detalhe400(const TOrvoTitulo& titulo) const {
    Record400 detail = NovoDetalheBradesco(titulo, MontarNossoNumeroRemessa(titulo));
    detail.zeros(2, 20);  // no automatic debit
    detail.text(93, 93, CarteiraEnvioToCodigo(titulo));
    detail.text(109, 110, CodigoMovimento(titulo));
    detail.text(148, 149, EspecieNumerica400(titulo));
    detail.text(157, 160, MontarCodigosInstrucao(titulo));
    detail.text(275, 314, titulo.Sacado.Endereco());
    detail.text(315, 326, titulo.Sacado.Mensagem);
    detail.text(335, 394, titulo.LinhaMensagem(0));
    // Has to follow the last text written, because it also covers the payer's address and the
    // messages set just above.
    detail.upperCase();
    return detail;
}

// ---- CNAB 240

Text TOrvoBancoBradesco::GerarRegistroTransacao240(TOrvoTitulo& titulo) {
    // C++ leaves the order in which arguments are evaluated open. Building the segments in
    // separate statements fixes it as P, Q, R, which matters because these methods are not const
    // and may change the object.
    const Record240 p = SegmentoP(titulo);
    const Record240 q = SegmentoQ(titulo);
    const Record240 r = SegmentoR(titulo);
    return JoinRecords(p, q, r);
}

Record240 TOrvoBancoBradesco::SegmentoP(const TOrvoTitulo& titulo) {
    // Decides both the protest code and the day count further down, so the two agree: without a
    // date, or with zero days, they are "3" and 0.
    const bool protesta = titulo.DataProtesto().IsSet() && titulo.DiasDeProtesto() > 0;

    Record240 p = NovoSegmento(u"P", CodigoMovimento(titulo));
    EscreverContaP(p, Cedente());
    p.zeroFilled(38, 40, titulo.Carteira());
    p.zeros(41, 45);
    p.zeroFilled(46, 56, titulo.NossoNumero(), u"NossoNumero");
    p.text(57, 57, CalcularDigitoVerificador(titulo));
    p.text(58, 58, CaracTituloToCodigo(titulo));
    p.text(59, 60, u"11");                    // registered, traditional
    // Issue and delivery take the same code, so in this record whoever issues the slip also
    // delivers it.
    p.text(61, 61, ResponEmissaoToCodigo());  // who issues
    p.text(62, 62, ResponEmissaoToCodigo());  // who delivers
    EscreverDocumentoP(p, titulo);
    p.zeros(101, 106);  // collecting agency
    p.text(107, 108, EspecieDocToCodigo(titulo));
    p.text(109, 109, AceiteToCodigo(titulo));
    p.text(118, 118, MontarCodigoMoraJuros(titulo));
    p.date(119, 126, MontarDataMoraJuros(titulo));
    p.text(142, 142, MontarCodigoDesconto(titulo));
    p.date(143, 150, MontarDataDesconto(titulo));
    EscreverValoresP(p, titulo);
    // The title's own reference is preferred; when it is empty, the document number stands in for
    // it.
    p.text(196, 220, titulo.SeuNumero.empty() ? titulo.NumeroDocumento : titulo.SeuNumero);
    p.text(221, 221, protesta ? TipoDiasProtestoToCodigo(titulo) : u"3");
    p.count(222, 223, protesta ? titulo.DiasDeProtesto() : 0, u"DiasDeProtesto");
    EscreverBaixaP(p, titulo);
    p.text(228, 229, u"09");  // reais
    p.zeros(230, 239);
    return p;
}

Record240 TOrvoBancoBradesco::SegmentoQ(const TOrvoTitulo& titulo) {
    // Punctuation is dropped before the code is split, so "12345-678" becomes 12345678 and its
    // last three digits are 678.
    const Text cep = DigitsOnly(titulo.Sacado.CEP);

    Record240 q = NovoSegmento(u"Q", CodigoMovimento(titulo));
    EscreverSacadoQ(q, titulo.Sacado);
    q.zeroFilled(129, 133, cep);
    q.text(134, 136, RightText(cep, 3));
    q.zeros(154, 169);  // no guarantor
    q.zeros(210, 212);
    return q;
}

Record240 TOrvoBancoBradesco::SegmentoR(const TOrvoTitulo& titulo) {
    Record240 r = NovoSegmento(u"R", CodigoMovimento(titulo));
    r.zeros(18, 65);  // second and third discounts
    EscreverMultaR(r, titulo, MontarCodigoMulta(titulo), MontarDataMulta(titulo));
    r.zeros(200, 215);  // no automatic debit: bank and agency,
    r.zeros(217, 228);  // account
    r.text(231, 231, u"3");
    return r;
}

}  // namespace pelmo
