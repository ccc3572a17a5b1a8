/*
 * Builds the slip fields and the CNAB 400 and CNAB 240 remittance records of TOrvoBancoUnicredRS.
 * For a title, GerarRegistroTransacao400 appends a detail and, if there is one, a message, while
 * GerarRegistroTransacao240 joins segments P and Q, plus R when there is a fine. Both work through
 * steps that TOrvoBancoUnicredES partly overrides, so a change here can also alter that class's
 * records.
 */
#include "banks/unicred/OrvoBancoUnicredRS.h"

#include <algorithm>

#include "banks/common/Cnab240.h"
#include "banks/common/Cnab400.h"

namespace pelmo {

// TOrvoBancoUnicredES runs this constructor too and then replaces most of these values, but not
// fpTamanhoAgencia or fpTamanhoMaximoNossoNum.
TOrvoBancoUnicredRS::TOrvoBancoUnicredRS(TOrvoBanco& owner) : TOrvoBancoClass(owner) {
    fpNumero = 91;
    fpDigito = 4;
    fpNome = u"UNICRED";
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 3;
    fpModuloMultiplicadorFinal = 7;
    fpCodParametroMovimento = u"113";
}

// ---- The slip

Text TOrvoBancoUnicredRS::CarteiraCurta(const TOrvoTitulo& titulo) {
    // Padding to three digits before dropping the first leaves two even for a short carteira: "9"
    // becomes "009" and then "09", and "021" becomes "21".
    return ZeroPadText(titulo.Carteira(), 3).substr(1);
}

Text TOrvoBancoUnicredRS::MontarDocumentoDigitoVerificador(const TOrvoTitulo& titulo) const {
    return CarteiraCurta(titulo) + titulo.NossoNumero();
}

Text TOrvoBancoUnicredRS::MontarCampoLivre(const TOrvoTitulo& titulo) const {
    const TOrvoCedente& cedente = Cedente();
    // The parts have fixed widths, 4 for the agency, 10 for the account with its digit and 10 for
    // the number, so the check digit follows 24 digits.
    return Concat({cedente.DigitosAgencia(4), FitDigits(cedente.Conta() + cedente.ContaDigito, 10, u"Conta"),
                   FitDigits(titulo.NossoNumero(), 10, u"NossoNumero"), CalcularDigitoVerificador(titulo)});
}

Text TOrvoBancoUnicredRS::MontarCampoNossoNumero(const TOrvoTitulo& titulo) const {
    return Concat({CarteiraCurta(titulo), u"/", titulo.NossoNumero(), u"-", CalcularDigitoVerificador(titulo)});
}

// ---- Codes

Text TOrvoBancoUnicredRS::MontarCodigoMoraJuros(const TOrvoTitulo& titulo) const {
    // A code without a case, such as cjValorMensal, gives 5, which the ES version of SegmentoP
    // treats as exempt from interest.
    switch (titulo.CodigoMoraJuros) {
        case cjValorDia: return u"1";
        case cjTaxaMensal: return u"2";
        case cjTaxaDiaria: return u"4";
        default: return u"5";
    }
}

Text TOrvoBancoUnicredRS::MontarCodigoDesconto(const TOrvoTitulo& titulo) const {
    return titulo.CodigoDesconto == cdValorFixo ? u"1" : u"0";
}

Text TOrvoBancoUnicredRS::MontarCodigoMulta(const TOrvoTitulo& titulo) const {
    // Either mark is enough for a fixed amount. SegmentoR formats the value by this result, so the
    // code and the unit of the value stay in step.
    return titulo.MultaValorFixo || titulo.CodigoMulta == cmValorFixo ? u"1" : u"2";
}

// ---- CNAB 400

void TOrvoBancoUnicredRS::GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) {
    AppendNumbered(ARemessa, Detalhe400(titulo));
    // The message has to come after its detail, and an empty optional adds no line.
    if (auto mensagem = GerarRegistroMensagem400(titulo)) AppendNumbered(ARemessa, std::move(*mensagem));
}

std::optional<Record400> TOrvoBancoUnicredRS::GerarRegistroMensagem400(const TOrvoTitulo& titulo) const {
    auto message = TOrvoBancoClass::GerarRegistroMensagem400(titulo);
    // Detalhe400 puts only its own record in upper case, so the message needs the same step here.
    if (message) message->upperCase();
    return message;
}

// Writes the columns that the RS and ES details share. Both versions of Detalhe400 call this first
// and then add their own, such as 25 to 37 and 180 to 218; ES also rewrites 150 and 174 to 179.
// Upper case is left to them, as it has to follow their own texts.
Record400 TOrvoBancoUnicredRS::NovoDetalhe400(const TOrvoTitulo& titulo) const {
    Record400 detail;
    detail.text(1, 1, u"1");
    detail.digits(2, 6, Cedente().Agencia(), u"Agencia");
    detail.text(7, 7, MontarCampoAgenciaDigito());
    detail.digits(8, 19, Cedente().Conta(), u"Conta");
    detail.text(20, 20, MontarCampoContaDigito());
    detail.zeros(21, 21);
    detail.number(22, 24, titulo.Carteira());
    detail.text(38, 62, titulo.SeuNumero);
    detail.number(63, 65, fpNumero);
    detail.zeros(66, 67);
    detail.zeros(93, 93);
    detail.text(109, 110, CodigoMovimento(titulo));
    EscreverDocumento400(detail, titulo);
    detail.zeros(140, 150);
    detail.cents(161, 173, titulo.ValorMoraJuros, u"ValorMoraJuros");
    detail.date(174, 179, DataDesconto400(titulo));
    EscreverSacadoSemComplemento400(detail, titulo.Sacado);
    detail.text(335, 354, titulo.Sacado.Cidade);
    detail.text(355, 356, titulo.Sacado.UF);
    return detail;
}

Record400 TOrvoBancoUnicredRS::Detalhe400(const TOrvoTitulo& titulo) const {
    const NossoNumeroRemessa nossoNumero = MontarNossoNumeroRemessa(titulo);

    Record400 detail = NovoDetalhe400(titulo);
    detail.digits(25, 29, Cedente().Agencia(), u"Agencia");
    detail.digits(30, 36, Cedente().Conta(), u"Conta");
    detail.text(37, 37, MontarCampoContaDigito());
    // The digit is joined to the number before the zero fill, so it ends in the last column.
    // Number 0000000012 with digit 3 gives 00000000123 in 193 to 203, and the same with four more
    // leading zeros here.
    detail.zeroFilled(68, 82, nossoNumero.Numero + nossoNumero.Digito, u"NossoNumero");
    detail.cents(83, 92, titulo.ValorDescontoAntDia, u"ValorDescontoAntDia");
    detail.zeros(106, 106);
    detail.text(157, 160, MontarCodigosInstrucao(titulo));
    detail.cents(180, 192, titulo.ValorDesconto, u"ValorDesconto");
    detail.zeroFilled(193, 203, nossoNumero.Numero + nossoNumero.Digito, u"NossoNumero");
    detail.zeros(204, 205);
    detail.cents(206, 218, titulo.ValorAbatimento, u"ValorAbatimento");
    detail.upperCase();
    return detail;
}

// ---- CNAB 240

Text TOrvoBancoUnicredRS::GerarRegistroTransacao240(TOrvoTitulo& titulo) {
    // P and Q are built in separate statements because C++ does not fix the order in which
    // function arguments are evaluated, and the segment methods are not const.
    const Record240 p = SegmentoP(titulo);
    const Record240 q = SegmentoQ(titulo);
    return titulo.TemMulta() ? JoinRecords(p, q, SegmentoR(titulo)) : JoinRecords(p, q);
}

Record240 TOrvoBancoUnicredRS::SegmentoP(const TOrvoTitulo& titulo) {
    const NossoNumeroRemessa nossoNumero = MontarNossoNumeroRemessa(titulo);

    Record240 p = NovoSegmento(u"P", CodigoMovimento(titulo));
    EscreverContaP(p, Cedente());
    p.text(23, 23, Cedente().AgenciaDigito);
    p.zeros(37, 37);
    // Zeros are added on the right here, unlike the zero-filled CNAB 400 field. A ten-digit number
    // with its one digit fills the 11 columns and needs none.
    p.text(38, 48, PadRightText(FitIdentifier(nossoNumero.Numero + nossoNumero.Digito, 11, u"NossoNumero"), 11, u'0'));
    p.zeroFilled(57, 58, RightText(titulo.Carteira(), 2));
    EscreverDocumentoP(p, titulo);
    p.text(107, 107, u"N");
    p.text(109, 109, AceiteToCodigo(titulo));
    p.text(118, 118, MontarCodigoMoraJuros(titulo));
    // The floor at zero sends a negative amount as zero; the discount below gets the same
    // treatment.
    p.cents(127, 141, std::max(titulo.ValorMoraJuros, 0_brl), u"ValorMoraJuros");
    // Note C021: "0" is a title that has no discount; one with a value until a date is "1", a fixed amount.
    p.text(142, 142, titulo.ValorDesconto.IsPositive() ? u"1" : MontarCodigoDesconto(titulo));
    p.date(143, 150, MontarDataDesconto(titulo));
    p.cents(151, 165, std::max(titulo.ValorDesconto, 0_brl), u"ValorDesconto");
    p.cents(181, 195, titulo.ValorAbatimento, u"ValorAbatimento");
    p.text(196, 220, titulo.SeuNumero);
    // Note C026: "3" (do not protest) carries no days, and a protest code carries more than zero.
    const bool protesta = titulo.AposVencimento(titulo.DataProtesto()) && titulo.DiasDeProtesto() > 0;
    p.text(221, 221, protesta ? TipoDiasProtestoToCodigo(titulo) : u"3");
    p.count(222, 223, protesta ? titulo.DiasDeProtesto() : 0, u"DiasDeProtesto");
    p.text(228, 229, u"09");  // reais
    p.zeros(230, 239);
    return p;
}

Record240 TOrvoBancoUnicredRS::SegmentoQ(const TOrvoTitulo& titulo) {
    Record240 q = NovoSegmento(u"Q", CodigoMovimento(titulo));
    EscreverSacadoQ(q, titulo.Sacado);
    EscreverAvalistaQ(q, *titulo.Sacado.SacadoAvalista);
    return q;
}

Record240 TOrvoBancoUnicredRS::SegmentoR(const TOrvoTitulo& titulo) {
    const Text codigo = MontarCodigoMulta(titulo);

    Record240 r = NovoSegmento(u"R", CodigoMovimento(titulo));
    r.text(66, 66, codigo);
    // The same columns carry an amount or a percentage, so the branch must follow the code just
    // written in column 66.
    if (codigo == u"1") {
        r.cents(75, 89, titulo.MultaEmValor(), u"PercentualMulta");
    } else {
        r.percent(75, 89, titulo.PercentualMulta, u"PercentualMulta");
    }
    return r;
}

}  // namespace pelmo
