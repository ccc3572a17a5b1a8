/*
 * Writes and reads the runs of CNAB 240 columns that several banks share. The writers fill fixed
 * columns of a segment the caller has already created and touch nothing else, so a bank can
 * overwrite single columns afterwards, but not before. The readers copy a line's columns into the
 * title, replacing what it held. No state is kept between calls.
 */
#include "banks/common/Cnab240.h"

#include <algorithm>

#include "model/layout/OrvoBancoClass.h"

namespace pelmo {

TextView CodigoPessoa240(TOrvoPessoa pessoa) {
    return pessoa == pFisica ? u"1" : pessoa == pJuridica ? u"2" : u"9";
}

TextView EmissaoDistribuicao240(TOrvoResponEmissao emissao, TextView peloCedente) {
    switch (emissao) {
        case tbBancoEmite: return u"11";
        case tbBancoReemite: return u"41";
        case tbBancoNaoReemite: return u"52";
        // Takes the beneficiary's own issue and any other value of the enumeration not listed
        // above.
        default: return peloCedente;
    }
}

TextView CodigoMoraOuValorDia(const TOrvoTitulo& titulo) {
    // A code set on the title wins even when the interest is zero; the amount decides only when
    // the code is empty.
    if (!titulo.CodigoMora().empty()) return titulo.CodigoMora();
    return titulo.ValorMoraJuros.IsPositive() ? u"1" : u"3";
}

void EscreverContaP(Record240& p, const TOrvoCedente& cedente) {
    p.digits(18, 22, cedente.Agencia(), u"Agencia");
    p.zeroFilled(23, 23, cedente.AgenciaDigito);
    p.zeroFilled(24, 35, cedente.Conta(), u"Conta");
    p.zeroFilled(36, 36, cedente.ContaDigito);
}

void EscreverDocumentoP(Record240& p, const TOrvoTitulo& titulo) {
    p.text(63, 77, titulo.NumeroDocumento);
    p.date(78, 85, titulo.Vencimento());
    p.cents(86, 100, titulo.ValorDocumento(), u"ValorDocumento");
    p.date(110, 117, titulo.DataDocumento);
}

void EscreverValoresP(Record240& p, const TOrvoTitulo& titulo) {
    // Negative interest or discount is raised to zero before it is written, while IOF and rebate
    // below go out as the title has them.
    p.cents(127, 141, std::max(titulo.ValorMoraJuros, 0_brl), u"ValorMoraJuros");
    p.cents(151, 165, std::max(titulo.ValorDesconto, 0_brl), u"ValorDesconto");
    p.cents(166, 180, titulo.ValorIOF, u"ValorIOF");
    p.cents(181, 195, titulo.ValorAbatimento, u"ValorAbatimento");
}

void EscreverBaixaP(Record240& p, const TOrvoTitulo& titulo) {
    p.text(224, 224, titulo.AposVencimento(titulo.DataBaixa) ? u"1" : u"2");
    // Due on the 10th with a write-off on the 25th, the code is "1" and the count 15.
    p.count(225, 227, titulo.DiasAposVencimento(titulo.DataBaixa), u"dias até DataBaixa");
}

void EscreverSacadoQ(Record240& q, const TOrvoSacado& sacado) {
    // Kinds other than a company, including an unknown one, get "1" here; a bank that needs "9"
    // writes the column again with CodigoPessoa240.
    q.text(18, 18, TOrvoBancoClass::TipoInscricaoDe(sacado) == pJuridica ? u"2" : u"1");
    q.document(19, 33, sacado.CNPJCPF);
    q.text(34, 73, sacado.NomeSacado);
    q.text(74, 113, sacado.Endereco());
    q.text(114, 128, sacado.Bairro);
    q.digits(129, 136, sacado.CEP);
    q.text(137, 151, sacado.Cidade);
    q.text(152, 153, sacado.UF);
}

TextView TipoAvalistaQ(const TOrvoSacadoAvalista& avalista) {
    // Having no document is tested first, so the kind does not matter for a guarantor without one.
    return !avalista.TemInscricao() ? u"0" : TOrvoBancoClass::TipoInscricaoDe(avalista) == pJuridica ? u"2" : u"1";
}

void EscreverAvalistaQ(Record240& q, const TOrvoSacadoAvalista& avalista) {
    q.text(154, 154, TipoAvalistaQ(avalista));
    q.document(155, 169, avalista.CNPJCPF);
    q.text(170, 209, avalista.NomeAvalista);
}

void EscreverMultaR(Record240& r, const TOrvoTitulo& titulo, TextView codigo, TDateTime data) {
    r.text(66, 66, codigo);
    r.date(67, 74, data);
    // With two decimals over fifteen columns, a fine of 2% is 200 after twelve zeros; a negative
    // one counts as zero.
    r.percent(75, 89, std::max(titulo.PercentualMulta, 0.0), u"PercentualMulta");
}

void EscreverMensagensR(Record240& r, const TOrvoTitulo& titulo) {
    r.text(100, 139, titulo.LinhaMensagem(0));
    r.text(140, 179, titulo.LinhaMensagem(1));
}

void EscreverFimR(Record240& r, const TOrvoTitulo& titulo) {
    EscreverMensagensR(r, titulo);
    // Columns 216, 229 and 230 are passed over on purpose of the ranges: they keep whatever the
    // record already holds.
    r.zeros(200, 215);
    r.zeros(217, 228);
    r.zeros(231, 231);
}

void LerTituloT(Line linha, TOrvoTitulo& titulo) {
    titulo.SetVencimento(linha.date(74, 81));
    titulo.SetValorDocumento(linha.cents(82, 96));
    // Taken as the file has it, whereas LerTituloESacadoT trims the same columns.
    titulo.SeuNumero = linha.whole(106, 130);
    titulo.ValorDespesaCobranca = linha.cents(199, 213);
}

void LerTituloESacadoT(Line linha, TOrvoTitulo& titulo) {
    TOrvoSacado& sacado = titulo.Sacado;
    titulo.SetVencimento(linha.date(74, 81));
    titulo.SetValorDocumento(linha.cents(82, 96));
    titulo.SeuNumero = Trim(linha.whole(106, 130));
    sacado.Pessoa = linha.at(133) == u'1' ? pFisica : linha.at(133) == u'2' ? pJuridica : pOutras;
    // The document sits at the right end of its field: a CPF's 11 digits start at 138 and a CNPJ's
    // 14 at 135, which leaves out the filling. For any other kind the title keeps the document it
    // had.
    if (sacado.Pessoa != pOutras) sacado.CNPJCPF = linha.text(sacado.Pessoa == pFisica ? 138 : 135, 148);
    sacado.NomeSacado = linha.trimmed(149, 188);
    titulo.ValorDespesaCobranca = linha.cents(199, 213);
}

void LerPagoELiquidoU(Line linha, TOrvoTitulo& titulo) {
    titulo.ValorPago = linha.cents(78, 92);
    titulo.ValorRecebido = linha.cents(93, 107);
}

}  // namespace pelmo
