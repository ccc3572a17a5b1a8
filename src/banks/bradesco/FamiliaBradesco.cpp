/*
 * Supplies the pieces that banks following Bradesco's conventions share: the slip's free field,
 * the text of a check digit, and a CNAB 400 detail with its instruction codes. The functions keep
 * no state of their own. A bank's class starts from the record of `NovoDetalheBradesco` and then
 * writes the columns in which it differs.
 */
#include "banks/bradesco/FamiliaBradesco.h"

#include "banks/common/Cnab400.h"
#include "model/OrvoBoleto.h"

namespace pelmo {

using namespace std::string_view_literals;  // a field's name sized as it is compiled, not counted at each call

// The wallet goes in as given, neither padded nor cut, so the 25 columns (4 + 2 + 11 + 7 + 1) come
// out only when it has two characters.
Text CampoLivreBradesco(TextView agencia, TextView carteira, TextView nossoNumero, TextView conta) {
    Text campo;
    campo.reserve(25);
    AppendDigitsOf(campo, agencia, 4, u"Agencia"sv);
    campo.append(carteira);
    AppendDigits(campo, nossoNumero, 11, u"NossoNumero"sv);
    AppendDigitsOf(campo, conta, 7, u"Conta"sv);
    campo.append(1, u'0');
    return campo;
}

Text DigitoBradesco(const DigitoCalculado& calculo) {
    // Remainder 1 would give 11 - 1 = 10, two digits for a single column, hence the letter.
    return calculo.ModuloFinal == 1 ? u"P" : calculo.ToText();
}

Record400 NovoDetalheBradesco(const TOrvoTitulo& titulo, const NossoNumeroRemessa& nossoNumero) {
    const TOrvoCedente& cedente = titulo.OrvoBoleto().Cedente;

    Record400 detail;
    detail.text(1, 1, u"1");
    detail.zeros(21, 21);
    detail.number(22, 24, titulo.Carteira());
    detail.digits(25, 29, cedente.Agencia(), u"Agencia");
    detail.digits(30, 36, cedente.Conta(), u"Conta");
    detail.zeroFilled(37, 37, Trim(cedente.ContaDigito));
    detail.text(38, 62, titulo.SeuNumero);
    detail.zeros(63, 65);
    detail.text(66, 66, titulo.TemMulta() ? u"2" : u"0");
    detail.percent(67, 70, titulo.MultaEmPercentual(), u"PercentualMulta");
    detail.zeroFilled(71, 81, nossoNumero.Numero, u"NossoNumero");
    detail.text(82, 82, nossoNumero.Digito);
    detail.cents(83, 92, titulo.ValorDescontoAntDia, u"ValorDescontoAntDia");
    detail.text(106, 106, u"2");  // no debit notice
    EscreverDocumento400(detail, titulo);
    detail.zeros(140, 147);  // collecting bank and agency
    detail.text(150, 150, u"N");
    EscreverValores400(detail, titulo);
    EscreverSacado400(detail, titulo.Sacado);
    detail.text(327, 334, DigitsOnly(titulo.Sacado.CEP));
    return detail;
}

Text InstrucoesSemProtesto(const TOrvoTitulo& titulo) {
    if (titulo.OcorrenciaOriginal.Tipo == toRemessaOutrasOcorrencias) return u"9999";
    // Each code is padded on its own, so "6" and "10" give "0610" and the second code keeps its
    // place.
    return ZeroPadText(DigitosDe(titulo.Instrucao1, u"Instrucao1"), 2) +
           ZeroPadText(DigitosDe(titulo.Instrucao2, u"Instrucao2"), 2);
}

Text InstrucoesComProtesto(const TOrvoTitulo& titulo) {
    // A protest date that is not after the due date gives no day count, so the title's own codes
    // are used.
    if (!titulo.AposVencimento(titulo.DataProtesto())) return InstrucoesSemProtesto(titulo);
    return u"06" + FitCount(titulo.DiasAposVencimento(titulo.DataProtesto()), 2, u"DiasDeProtesto");
}

Text EnderecoComCidade(const DadosPessoa& pessoa) {
    return pessoa.Logradouro + u' ' + pessoa.Numero + u' ' + pessoa.Bairro + u' ' + pessoa.Cidade + u' ' + pessoa.UF;
}

}  // namespace pelmo
