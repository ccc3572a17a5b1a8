/*
 * Writes Sicoob's remittance records: the header and one detail per title in CNAB 400, and in CNAB
 * 240 the two headers and the segments P, Q, R and S of each title. Most records start from a base
 * class method or a shared writer, and this bank's own columns are written over the result, so the
 * order of the statements matters. GerarRegistroTransacao400 and GerarRegistroTransacao240 are the
 * entries for a title; the latter also settles the title's interest code and stores it in the
 * title, where segment P reads it.
 */
#include <algorithm>

#include "banks/bancoob/OrvoBancoBancoob.h"
#include "banks/common/Cnab240.h"
#include "banks/common/Cnab400.h"
#include "model/validation/OrvoValidador.h"

namespace pelmo {
namespace {

/// Segment P, 221-223.
Text ProtestoOuNegativacao(const TOrvoTitulo& titulo) {
    const TOrvoCodigoNegativacao codigo = titulo.CodigoNegativacao;
    // The days come from the field that belongs to the chosen action: credit bureau listing or
    // protest.
    const int dias = codigo == cnNegativar ? titulo.DiasDeNegativacao() : titulo.DiasDeProtesto();
    // "3" with zero days means that nothing is to be done. Without this line a title with no days
    // would ask for an action after 00 days; with cnNegativar and 5 days the result is "805".
    if (dias <= 0) return u"300";
    if (codigo == cnNegativar) return u"8" + FitCount(dias, 2, u"DiasDeNegativacao");
    const bool uteis =
        codigo != cnProtestarCorrido && codigo != cnProtestarUteis && titulo.TipoDiasProtesto() == diUteis;
    return (uteis ? u"2" : u"1") + FitCount(dias, 2, u"DiasDeProtesto");
}

/// Columns 161-166 take a monthly rate, 9(02)V9999 ("022000" is 2,20 %): the rate itself when the title gives one, or
/// the share of the face value that its interest makes in thirty days. `CodigoMora` "2" names a monthly rate, as
/// segment P 118 of this bank's CNAB 240 writes it, whatever `CodigoMoraJuros` says.
double TaxaMensalDeJuros(const TOrvoTitulo& titulo) {
    const double juros = titulo.ValorMoraJuros.ToDouble();
    // Has to come before the switch, so that the code wins over the enumeration.
    if (titulo.CodigoMora() == u"2") return juros;
    switch (titulo.CodigoMoraJuros) {
        case cjTaxaMensal: return juros;
        // A daily rate of 0.1 % becomes 3 % a month.
        case cjTaxaDiaria: return juros * 30;
        default: break;
    }
    const double valor = titulo.ValorDocumento().ToDouble();
    // Besides leaving out absent interest, this keeps a title without a face value from dividing
    // by zero.
    if (juros <= 0 || valor <= 0) return 0;
    // All kinds other than cjValorMensal that get here count as an amount per day. On a title of
    // 1000.00, 0.33 a day makes 0.33 * 30 / 1000 * 100 = 0.99 %, written as "009900".
    return (titulo.CodigoMoraJuros == cjValorMensal ? juros : juros * 30) / valor * 100;
}

/// Columns 219-391 of the detail.
void EscreverSacadoEMensagem400(Record400& detail, const TOrvoTitulo& titulo) {
    const TOrvoSacado& sacado = titulo.Sacado;
    Text mensagem;
    // The lines are trimmed and joined without a separator, as they share the single field of
    // forty columns, 352-391.
    for (const Text& linha : *titulo.Mensagem) mensagem += Trim(linha);

    // Goes first: whatever it leaves in 219-220 or 275-391 gives way to the columns written below.
    EscreverSacado400(detail, sacado);
    // Sicoob's manual has 01 CPF and 02 CNPJ alone, and rejects any other kind (46, "Tipo/num. de inscrição do
    // Pagador inválidos"): a payer without a document goes as a person unless the host says it is a company.
    detail.text(219, 220, TOrvoBancoClass::TipoInscricaoDe(sacado) == pJuridica ? u"02" : u"01");
    detail.text(275, 311, sacado.Logradouro + u" " + sacado.Numero);
    detail.text(312, 326, sacado.Bairro);
    detail.text(327, 334, DigitsOnly(sacado.CEP));
    detail.text(335, 349, sacado.Cidade);
    detail.text(350, 351, sacado.UF);
    detail.text(352, 391, mensagem);
}

}  // namespace

// ---- CNAB 400

Record TOrvoBancoob::MontarHeader400(int NumeroRemessa) const {
    Record400 header = NovoHeader400();
    header.text(12, 26, u"COBRANÇA");
    header.rightAligned(27, 30, FitIdentifier(DigitsOnly(Cedente().Agencia()), 4, u"Agencia"));
    header.text(31, 31, Cedente().AgenciaDigito);
    // The code goes in with its digit, "123456" as "000123456", in the columns where
    // LerHeaderRetorno400 expects to find it.
    header.zeroFilled(32, 40, Trim(Cedente().CodigoCedente), u"CodigoCedente");
    header.text(47, 76, Cedente().Nome);
    header.text(80, 94, u"BANCOOBCED");
    header.count(101, 107, NumeroRemessa, u"NumeroRemessa");
    // Done last, so that it covers the beneficiary's name and every other text above.
    header.upperCase();
    return header;
}

void TOrvoBancoob::GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) {
    // Requires just that a wallet is given; the limit to "1" and "3" belongs to MontarCampoLivre.
    // Raising here, before the append, leaves ARemessa unchanged.
    if (titulo.Carteira().empty()) throw Exception(u"Carteira Inválida.\r\n");
    AppendNumbered(ARemessa, Detalhe400(titulo));
}

Record400 TOrvoBancoob::Detalhe400(const TOrvoTitulo& titulo) const {
    const TOrvoCedente& cedente = Cedente();

    Record400 detail;
    detail.text(1, 1, u"1");
    detail.zeroFilled(2, 3, TipoInscricaoToCodigo());
    detail.rightAligned(4, 17, DocumentCharacters(cedente.CNPJCPF()));
    detail.digits(18, 21, cedente.Agencia(), u"Agencia");
    detail.zeroFilled(22, 22, cedente.AgenciaDigito);
    detail.digits(23, 30, cedente.Conta(), u"Conta");
    detail.text(31, 31, cedente.ContaDigito);
    detail.zeros(32, 37);
    detail.text(38, 62, Trim(titulo.SeuNumero));
    // Number 0000021 with digit 8 fills the twelve columns as "000000000218".
    detail.zeroFilled(63, 74, titulo.NossoNumero() + CalcularDigitoVerificador(titulo), u"NossoNumero");
    // Two columns here and in segment P, against three in the barcode.
    detail.text(75, 76, Parcela(titulo, 2));
    detail.zeros(77, 78);
    detail.zeros(86, 101);
    detail.text(106, 106, cedente.ResponEmissao == tbCliEmite ? u"2" : u"1");
    detail.zeroFilled(107, 108, cedente.Modalidade, u"Modalidade");
    detail.text(109, 110, Movimento400(titulo));
    EscreverDocumento400(detail, titulo);
    // Follows EscreverDocumento400 so that the trimmed number is what stays in these columns.
    detail.text(111, 120, Trim(titulo.NumeroDocumento));
    detail.number(140, 142, fpNumero);
    detail.digits(143, 146, cedente.Agencia(), u"Agencia");
    detail.text(147, 147, cedente.AgenciaDigito);
    detail.text(148, 149, EspecieNumerica400(titulo));
    detail.text(150, 150, titulo.Aceite == atSim ? u"1" : u"0");
    detail.zeroFilled(157, 158, DigitosDe(titulo.Instrucao1, u"Instrucao1"));
    detail.zeroFilled(159, 160, DigitosDe(titulo.Instrucao2, u"Instrucao2"));
    detail.percent(161, 166, TaxaMensalDeJuros(titulo), u"ValorMoraJuros", 4);
    // Four decimals, as for the interest: a fine of 2 % is "020000".
    detail.percent(167, 172, titulo.MultaEmPercentual(), u"PercentualMulta", 4);
    detail.text(173, 173, CarteiraEnvioToCodigo(titulo));
    detail.date(174, 179, titulo.DataDesconto);
    detail.cents(180, 192, titulo.ValorDesconto, u"ValorDesconto");
    detail.text(193, 193, u"9");  // reais
    detail.zeros(194, 218);       // IOF and rebate
    EscreverSacadoEMensagem400(detail, titulo);
    detail.count(392, 393, titulo.DiasDeProtesto(), u"DiasDeProtesto");
    detail.upperCase();
    return detail;
}

// ---- CNAB 240

void TOrvoBancoob::EscreverAgenciaConta240(Record240& record, int primeira) const {
    // From the first column on: a zero, agency 4, its digit 1, account 12, its digit 1, which
    // makes 19. Starting at 53, the account falls in 59-70 and its digit in 71, where
    // LerHeaderRetorno240 looks for them.
    record.zeros(primeira, primeira);
    record.digits(primeira + 1, primeira + 4, Cedente().Agencia(), u"Agencia");
    record.text(primeira + 5, primeira + 5, MontarCampoAgenciaDigito());
    record.digits(primeira + 6, primeira + 17, Cedente().Conta(), u"Conta");
    record.text(primeira + 18, primeira + 18, MontarCampoContaDigito());
}

Record240 TOrvoBancoob::MontarHeaderArquivo240(int NumeroRemessa) const {
    Record240 header = TOrvoBancoClass::MontarHeaderArquivo240(NumeroRemessa);
    // From here on the base class's columns are replaced, so its header has to be built first.
    header.text(33, 52, Cedente().Convenio, u"Convenio");
    EscreverAgenciaConta240(header, 53);
    header.text(72, 72, Cedente().DigitoVerificadorAgenciaConta);
    header.zeros(167, 171);  // recording density
    return header;
}

Record240 TOrvoBancoob::MontarHeaderLote240(int NumeroRemessa) const {
    Record240 header = TOrvoBancoClass::MontarHeaderLote240(NumeroRemessa);
    // The agency and account start one column later than in the file header, at 54, and column 73
    // behind them stays blank instead of taking a further digit.
    header.blank(34, 53);
    EscreverAgenciaConta240(header, 54);
    header.blank(73, 73);
    return header;
}

Text TOrvoBancoob::ResponEmissaoToCodigo() const {
    switch (Cedente().ResponEmissao) {
        case tbBancoReemite: return u"3";
        case tbBancoNaoReemite: return u"4";
        default: return TOrvoBancoClass::ResponEmissaoToCodigo();
    }
}

Text TOrvoBancoob::MontarCodigoMoraJuros(const TOrvoTitulo& titulo) const {
    // The order decides. Without positive interest the code is "0" even when the title names
    // another; after that the title's own code wins, and the enumeration is asked last, where
    // kinds other than cjValorDia and cjTaxaMensal give "0".
    if (!titulo.ValorMoraJuros.IsPositive()) return u"0";
    if (!titulo.CodigoMora().empty()) return titulo.CodigoMora();
    return titulo.CodigoMoraJuros == cjValorDia ? u"1" : titulo.CodigoMoraJuros == cjTaxaMensal ? u"2" : u"0";
}

Text TOrvoBancoob::GerarRegistroTransacao240(TOrvoTitulo& titulo) {
    // Has to precede SegmentoP, which takes the code from the title for column 118 and for the
    // choice to clear 127-141. Calling this again for the same title keeps the code, unless the
    // interest has changed to zero or less.
    titulo.SetCodigoMora(MontarCodigoMoraJuros(titulo));
    SomarTitulo(titulo);
    // Separate statements fix the order in which the segments are built; C++ leaves the evaluation
    // order of a call's arguments open. S can stay inside the call, since the other three exist by
    // then.
    const Record240 p = SegmentoP(titulo);
    const Record240 q = SegmentoQ(titulo);
    const Record240 r = SegmentoR(titulo);
    return JoinRecords(p, q, r, SegmentoS(titulo));
}

Record240 TOrvoBancoob::SegmentoP(const TOrvoTitulo& titulo) {
    const TOrvoCedente& cedente = Cedente();
    const Text& numero = titulo.NossoNumero();

    Record240 p = NovoSegmento(u"P", Movimento240(titulo));
    EscreverAgenciaConta240(p, 18);
    // A number of zero goes out without a digit, so the field holds just zeros. Otherwise 0000021
    // becomes "0000000218": the number lies in 40-46 and the digit in 47.
    p.zeroFilled(38, 47, SameNumber(numero, u"0") ? numero : numero + CalcularDigitoVerificador(titulo),
                 u"NossoNumero");
    p.text(48, 49, Parcela(titulo, 2));
    // An empty modality becomes "02" here, while the CNAB 400 detail passes it on as it is.
    p.zeroFilled(50, 51, cedente.Modalidade.empty() ? u"02" : cedente.Modalidade, u"Modalidade");
    p.text(52, 52, u"4");
    p.text(58, 58, titulo.Carteira());
    p.zeros(59, 59);
    p.text(61, 61, ResponEmissaoToCodigo());
    p.text(62, 62, CarteiraEnvioToCodigo(titulo));
    EscreverDocumentoP(p, titulo);
    p.zeros(101, 105);  // collecting agency
    p.text(107, 108, EspecieDocToCodigo(titulo));
    p.text(109, 109, AceiteToCodigo(titulo));
    p.text(118, 118, titulo.CodigoMora());
    p.date(119, 126, MontarDataMoraJuros(titulo));
    p.text(142, 142, CodigoTipoDesconto240(titulo.TipoDesconto, titulo.ValorDesconto));
    p.date(143, 150, MontarDataDesconto(titulo));
    EscreverValoresP(p, titulo);
    // Has to follow EscreverValoresP, so that no interest value remains beside code "0".
    if (titulo.CodigoMora() == u"0") p.zeros(127, 141);  // exempt from interest
    p.text(196, 220, titulo.SeuNumero);
    p.text(221, 223, ProtestoOuNegativacao(titulo));
    p.zeros(224, 224);
    p.text(228, 229, u"09");  // reais
    p.digits(230, 239, cedente.Operacao, u"Operacao");
    return p;
}

Record240 TOrvoBancoob::SegmentoQ(const TOrvoTitulo& titulo) {
    const TOrvoSacadoAvalista& avalista = *titulo.Sacado.SacadoAvalista;
    const TOrvoPessoa tipo = TipoInscricaoDe(avalista);
    const TextView pessoa = tipo == pNenhum ? u" " : CodigoPessoa240(tipo);

    Record240 q = NovoSegmento(u"Q", Movimento240(titulo));
    EscreverSacadoQ(q, titulo.Sacado);
    EscreverAvalistaQ(q, avalista);
    // Without a document the guarantor's kind is "0", whatever was worked out above. This and the
    // two lines below come after EscreverAvalistaQ because they replace columns of its area.
    q.text(154, 154, avalista.TemInscricao() ? pessoa : u"0");
    q.blank(200, 209);  // the name has thirty columns here
    q.zeros(210, 212);
    return q;
}

Record240 TOrvoBancoob::SegmentoR(const TOrvoTitulo& titulo) {
    Record240 r = NovoSegmento(u"R", Movimento240(titulo));
    r.text(18, 18, CodigoTipoDesconto240(titulo.TipoDesconto2, titulo.ValorDesconto2));
    // A second discount that is not positive sends no date, even if the title has one, and the
    // amount below is held at zero or more.
    r.date(19, 26, titulo.ValorDesconto2.IsPositive() ? titulo.DataDesconto2 : TDateTime{});
    r.cents(27, 41, std::max(titulo.ValorDesconto2, 0_brl), u"ValorDesconto2");
    r.zeros(42, 65);  // third discount
    EscreverMultaR(r, titulo, MontarCodigoMulta(titulo), MontarDataMulta(titulo));
    EscreverFimR(r, titulo);
    // Written after EscreverFimR so that the payment limit is what stays in these columns.
    r.date(200, 207, titulo.DataLimitePagto);
    return r;
}

Record240 TOrvoBancoob::SegmentoS(const TOrvoTitulo& titulo) {
    Text mensagem = JoinLines(*titulo.Mensagem);
    // A line break inside the field would split the fixed-width record in two. What remains shares
    // the 200 columns 19-218; a title without a message still gets its segment S.
    std::erase_if(mensagem, [](char16_t c) { return c == u'\r' || c == u'\n'; });

    Record240 s = NovoSegmento(u"S", Movimento240(titulo));
    s.text(18, 18, u"3");
    s.text(19, 218, mensagem);
    return s;
}

}  // namespace pelmo
