/*
 * Builds what Banrisul needs to issue a title: the slip's free field and printed numbers, and the
 * CNAB 400 and CNAB 240 remittance records. Both remittances go the same way: the title's blank
 * instructions are filled in first, then read-only builders turn the title into records, and the
 * title is added to the running totals last. The nosso número and the beneficiary's code each pass
 * through one checking helper, so the slip and the files carry the same digits. Most record
 * builders let a shared writer fill the common columns and then overwrite those that differ here,
 * so the order of the writes matters.
 */
#include "banks/asbace/OrvoBancoBanrisul.h"

#include "banks/asbace/ChaveASBACE.h"
#include "banks/common/Cnab240.h"
#include "banks/common/Cnab400.h"
#include "platform/values/Forms.h"

namespace pelmo {
namespace {

/// A title read from a CNAB 400 return has its two check digits after these eight; no other digit may be more.
Text OitoDigitos(const TOrvoTitulo& titulo) {
    // A number of ten digits is cut to eight only when its last two are the check digits computed
    // from the first eight. Any other number goes whole to `FitDigits`, so two wrong check digits
    // are not quietly dropped.
    const TextView numero = titulo.NossoNumero();
    if (numero.size() == 10 && ComDigitosASBACE(numero.substr(0, 8)) == numero) return Text(numero.substr(0, 8));
    return FitDigits(numero, 8, u"NossoNumero");
}

// Changes the caller's title, and must run before `Detalhe400`, which takes the title as const and
// copies both instructions into columns 157-160.
void PreencherInstrucoes400(TOrvoTitulo& titulo) {
    if (titulo.CodigoMora().empty()) titulo.SetCodigoMora(u"0");
    // Without a protest date after the due date, 23 replaces whatever `Instrucao1` held. With one,
    // an instruction that is already there is kept and only a blank one becomes 09.
    if (!titulo.AposVencimento(titulo.DataProtesto())) {
        titulo.Instrucao1 = u"23";  // no protest
    } else if (Trim(titulo.Instrucao1).empty()) {
        titulo.Instrucao1 = u"09";  // protest
    }
    // 18 goes in only when the second instruction is blank, so a title with a fine keeps an
    // instruction of its own.
    if (titulo.TemMulta() && Trim(titulo.Instrucao2).empty()) titulo.Instrucao2 = u"18";
}

/// In CNAB 240 the second instruction is the write-off code.
void PreencherCodigoBaixa(TOrvoTitulo& titulo) {
    // A reference to the field that is assigned below, not a copy. A blank field is filled from
    // `DataBaixa`, and only a field that came filled in is checked against the three codes.
    const CompactText& codigo = titulo.Instrucao2;
    if (Trim(codigo).empty()) {
        titulo.Instrucao2 = titulo.AposVencimento(titulo.DataBaixa) ? u"1" : u" ";
    } else if (codigo != u"0" && codigo != u"1" && codigo != u"2") {
        throw EFieldError(u"Código de Baixa/Devolução informado incorretamente! Instrucao2: " + Quoted(codigo) +
                          u" deve ser 0, 1 ou 2");
    }
}

/// 162-218, where what a title does not have stays blank.
void EscreverValoresOuBrancos(Record400& detail, const TOrvoTitulo& titulo) {
    if (titulo.ValorMoraJuros.IsPositive()) detail.cents(162, 173, titulo.ValorMoraJuros, u"ValorMoraJuros");
    if (titulo.DataDesconto.IsSet()) detail.date(174, 179, titulo.DataDesconto);
    if (titulo.ValorDesconto.IsPositive()) detail.cents(180, 192, titulo.ValorDesconto, u"ValorDesconto");
    if (titulo.ValorIOF.IsPositive()) detail.cents(193, 205, titulo.ValorIOF, u"ValorIOF");
    if (titulo.ValorAbatimento.IsPositive()) detail.cents(206, 218, titulo.ValorAbatimento, u"ValorAbatimento");
}

/// 118-195: interest counts only from its date, and a discount without a date has a code of its own.
void EscreverEncargosP(Record240& p, const TOrvoTitulo& titulo) {
    // Has to come first, because the lines below overwrite part of the same columns with this
    // bank's codes and dates.
    EscreverValoresP(p, titulo);
    if (titulo.DataMoraJuros.IsSet()) {
        p.text(118, 118, u"1");
        p.date(119, 126, titulo.DataMoraJuros);
    } else {
        // Runs past the date, which ends at 126, up to 141, so the interest amount is cleared
        // together with its code and date.
        p.zeros(118, 141);
    }
    if (titulo.ValorDesconto.IsPositive()) {
        p.text(142, 142, titulo.DataDesconto.IsSet() ? u"1" : u"3");
        p.date(143, 150, titulo.DataDesconto);
    } else {
        // Stops at 150 and so clears only the discount's code and date, unlike the interest range
        // above.
        p.zeros(142, 150);
    }
}

}  // namespace

TOrvoBanrisul::TOrvoBanrisul(TOrvoBanco& owner) : TOrvoBancoClass(owner) {
    fpNumero = 41;
    fpDigito = 8;
    fpNome = u"Banrisul";
    // The eight digits without their check digits. `LerSegmentoT` works out its last column from
    // this value, and `LerDetalheRetorno400` raises it to ten while it reads.
    fpTamanhoMaximoNossoNum = 8;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 12;
    fpTamanhoCarteira = 1;
    fpCodigosMoraAceitos = u"01";
    fpOrientacoesBanco = {u"SAC       BANRISUL - 0800 646 1515\r\nOUVIDORIA BANRISUL - 0800 644 2200"};
}

// ---- The slip

Text TOrvoBanrisul::CalculaDigitosChaveASBACE(TextView ChaveASBACESemDigito) {
    return DigitosASBACE(ChaveASBACESemDigito);
}

// Joins 1 digit of product, a fixed 1, 4 of agency, 7 of beneficiary's code, 8 of nosso número and
// the fixed 40. That makes 23 digits, and the two check digits computed over them bring the field
// to its 25. A part of another width would shift everything after it.
Text TOrvoBanrisul::MontarCampoLivre(const TOrvoTitulo& titulo) const {
    const TextView produto = Cedente().ResponEmissao == tbCliEmite ? u"2" : u"1";
    return ComDigitosASBACE(produto + u"1" + PadLeftText(Agencia4(), 4, u'0') + CodigoNaChave() + OitoDigitos(titulo) +
                            u"40");
}

// Prints the eight digits, a dot and the two check digits. `SegmentoP` hands this same text to
// columns 38-47, whose ten places are the ten digits without the dot.
Text TOrvoBanrisul::MontarCampoNossoNumero(const TOrvoTitulo& titulo) const {
    const Text numero = OitoDigitos(titulo);
    return Concat({numero, u".", CalculaDigitosChaveASBACE(numero)});
}

// Returns nine digits when the code came with correct check digits and otherwise the code fitted
// to seven, so callers must accept both lengths. `CodigoNaChave` takes the first seven in either
// case.
Text TOrvoBanrisul::CodigoConferido() const {
    // The records carry the code with its two check digits; the key has room for its first seven. Two other digits
    // would put in the records a code other than the slip's.
    const Text digitos = DigitsOnly(Cedente().CodigoCedente);
    // Leading zeros go before the count: 00123456789 has nine significant digits and is read as
    // code 1234567 with check digits 89.
    const TextView significativos = StripLeadingZeros(digitos);
    if (significativos.size() != 9) return FitDigits(digitos, 7, u"CodigoCedente");
    const TextView codigo = significativos.substr(0, 7);
    // The check digits are computed again from the seven digits, and a difference stops the slip
    // or the remittance with a message that shows the code as it would have to end.
    if (const Text nc = CalculaDigitosChaveASBACE(codigo); significativos.substr(7) != nc) {
        throw EFieldError(u"O CodigoCedente " + Cedente().CodigoCedente +
                          u" não termina em seus dígitos de controle, " + codigo + nc);
    }
    return Text(significativos);
}

// A code of 123456789 prints after the agency and the slash as 123456.7.89.
Text TOrvoBanrisul::MontarCampoCodigoCedente(const TOrvoTitulo&) const {
    const Text codigo = CodigoConferido();
    return Concat({ComDigito(Agencia4(), Cedente().AgenciaDigito), u"/", LeftText(codigo, 6), u".",
                   MidText(codigo, 7, 1), u".", MidText(codigo, 8, 2)});
}

// ---- CNAB 400

Record TOrvoBanrisul::MontarHeader400(int) const {
    Record400 header = NovoHeader400();
    header.blank(10, 26);
    // Four digits of agency and nine of code fill these thirteen columns exactly. A code of seven
    // digits leaves two of them to the zeros.
    header.zeroFilled(27, 39, AgenciaECodigo(), u"CodigoCedente");
    header.upperCase();
    return header;
}

// The title is summed only after its record is in the remittance, so a title whose record throws
// is not added by `SomarTitulo`.
void TOrvoBanrisul::GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) {
    PreencherInstrucoes400(titulo);
    AppendNumbered(ARemessa, Detalhe400(titulo));
    SomarTitulo(titulo);
}

Record400 TOrvoBanrisul::Detalhe400(const TOrvoTitulo& titulo) const {
    const TOrvoSacado& sacado = titulo.Sacado;
    const TOrvoResponEmissao emissao = Cedente().ResponEmissao;

    Record400 detail;
    detail.text(1, 1, u"1");
    detail.zeroFilled(18, 30, AgenciaECodigo(), u"CodigoCedente");
    detail.text(38, 62, titulo.SeuNumero);
    // Ten digits, the eight and their check digits, in the same columns from which
    // `LerDetalheRetorno400` reads them back.
    detail.text(63, 72, ComDigitosASBACE(OitoDigitos(titulo)));
    detail.text(73, 104, titulo.LinhaMensagem(0));
    detail.text(108, 108, titulo.CaracTitulo == tcVinculada ? u"C" : titulo.CaracTitulo == tcVendor ? u"F" : u"1");
    detail.text(109, 110, Movimento400(titulo));
    EscreverDocumento400(detail, titulo);
    detail.number(140, 142, fpNumero);
    // 06 when the bank issues the slip, 04 when it reissues it, 08 in every other case.
    detail.text(148, 149, emissao == tbBancoEmite ? u"06" : emissao == tbBancoReemite ? u"04" : u"08");
    detail.text(150, 150, AceiteToCodigo(titulo));
    detail.rightAligned(157, 158, DigitosDe(titulo.Instrucao1, u"Instrucao1"));
    detail.rightAligned(159, 160, DigitosDe(titulo.Instrucao2, u"Instrucao2"));
    detail.text(161, 161, Trim(titulo.CodigoMora()));
    EscreverValoresOuBrancos(detail, titulo);
    // Comes before the two lines below, which replace the end of the name and the address with
    // this bank's columns.
    EscreverSacado400(detail, sacado);
    detail.blank(270, 274);  // the name has 35 columns here
    detail.text(275, 314, sacado.Endereco());
    // The CNAB 400 record takes the fine as a percentage, while segment R of CNAB 240 takes it as
    // an amount.
    if (titulo.TemMulta()) detail.percent(322, 324, titulo.MultaEmPercentual(), u"PercentualMulta", 1);
    // The fine's days count from the due date to the first day of the fine.
    detail.count(325, 326, titulo.DiasAposVencimento(titulo.DataMulta), u"dias até DataMulta");
    // The zeros go on the right, so a postal code of five digits such as 90010 becomes 90010000.
    detail.text(327, 334, PadRightText(DigitsOnly(sacado.CEP), 8, u'0'));
    detail.text(335, 349, sacado.Cidade);
    detail.text(350, 351, sacado.UF);
    // The same test that `PreencherInstrucoes400` uses, so a title marked 23 for no protest gets
    // no count of days here.
    if (titulo.AposVencimento(titulo.DataProtesto())) {
        detail.count(370, 371, titulo.DiasAposVencimento(titulo.DataProtesto()), u"DiasDeProtesto");
    }
    // Comes last because the texts above go in as the host typed them.
    detail.upperCase();
    return detail;
}

// The total is what the titles have added up to so far, so the trailer is built after the last
// detail.
Record400 TOrvoBanrisul::MontarTrailler400() const {
    Record400 trailer = TOrvoBancoClass::MontarTrailler400();
    trailer.cents(28, 40, fpVlrRegsCobranca, u"valor total dos títulos");
    return trailer;
}

// ---- CNAB 240

Text TOrvoBanrisul::TipoInscricaoToCodigo() const {
    return Text(CodigoPessoa240(Cedente().TipoInscricao));
}

// The requested width is ignored: the field is thirteen digits, the width `LerHeaderRetorno240`
// reads back from 34-46.
Text TOrvoBanrisul::MontarCampoConvenio(int) const {
    return FitDigits(DigitsOnly(Cedente().Convenio), 13, u"Convenio");
}

// The agency has four columns here and five in the batch header, so the account starts at 59 here
// and at 60 there.
Record240 TOrvoBanrisul::MontarHeaderArquivo240(int NumeroRemessa) const {
    Record240 header = TOrvoBancoClass::MontarHeaderArquivo240(NumeroRemessa);
    header.zeros(53, 53);
    header.digits(54, 57, Cedente().Agencia(), u"Agencia");
    header.digits(59, 70, Cedente().Conta(), u"Conta");
    header.text(103, 132, UpperCase(fpNome));
    header.text(164, 166, u"040");  // layout version
    return header;
}

Record240 TOrvoBanrisul::MontarHeaderLote240(int NumeroRemessa) const {
    Record240 header = TOrvoBancoClass::MontarHeaderLote240(NumeroRemessa);
    header.zeros(12, 13);
    header.text(14, 16, u"020");  // layout version
    header.digits(54, 58, Cedente().Agencia(), u"Agencia");
    header.digits(60, 71, Cedente().Conta(), u"Conta");
    header.text(74, 103, Cedente().Nome);
    return header;
}

// `PreencherCodigoBaixa` runs first because segment P copies `Instrucao2` into column 224.
Text TOrvoBanrisul::GerarRegistroTransacao240(TOrvoTitulo& titulo) {
    PreencherCodigoBaixa(titulo);
    // P is built in a statement of its own. C++ leaves open the order in which the arguments of
    // one call are evaluated, and the segment builders are not const, so their order is fixed
    // here.
    const Record240 p = SegmentoP(titulo);
    Text segmentos = JoinRecords(p, SegmentoQ(titulo));
    if (titulo.TemMulta()) AppendRecord(segmentos, SegmentoR(titulo));
    SomarTitulo(titulo);
    return segmentos;
}

Record240 TOrvoBanrisul::SegmentoP(const TOrvoTitulo& titulo) {
    // A date that is not set counts as 0 days, and 0 days of protest lead to the code 3 in column
    // 221.
    const auto diasAte = [&](TDateTime data) { return data.IsSet() ? DaysBetween(data, titulo.Vencimento()) : 0; };
    const int diasProtesto = diasAte(titulo.DataProtesto());

    Record240 p = NovoSegmento(u"P", Movimento240(titulo));
    EscreverContaP(p, Cedente());
    p.text(23, 23, MontarCampoAgenciaDigito());
    p.digits(24, 35, Cedente().Conta(), u"Conta");
    p.digits(38, 47, MontarCampoNossoNumero(titulo), u"NossoNumero");
    p.text(58, 58, titulo.CaracTitulo == tcVendor ? u"1" : CaracTituloToCodigo(titulo));
    p.text(59, 60, u"10");
    p.text(61, 61, Cedente().ResponEmissao == tbCliEmite ? u"2" : u"1");
    p.zeros(62, 62);
    EscreverDocumentoP(p, titulo);
    p.zeros(101, 106);        // collecting agency
    p.text(107, 108, u"02");  // always a trade bill
    p.text(109, 109, AceiteToCodigo(titulo));
    p.date(110, 117, titulo.DataProcessamento);
    EscreverEncargosP(p, titulo);
    p.text(196, 210, titulo.NumeroDocumento);
    p.text(221, 221, diasProtesto > 0 ? u"1" : u"3");  // 36.3P: 1 protest, 3 do not protest; there is no other
    p.count(222, 223, diasProtesto, u"DiasDeProtesto");
    p.text(224, 224, titulo.Instrucao2);
    if (titulo.DataBaixa.IsSet()) p.count(225, 227, diasAte(titulo.DataBaixa), u"dias até DataBaixa");
    p.text(228, 229, u"09");  // reais
    p.zeros(230, 239);
    return p;
}

Record240 TOrvoBanrisul::SegmentoQ(const TOrvoTitulo& titulo) {
    // The pointer is followed without a test, so the payer must hold a guarantor object even when
    // there is no guarantor. `TemInscricao` tells the two cases apart.
    const TOrvoSacadoAvalista& avalista = *titulo.Sacado.SacadoAvalista;

    Record240 q = NovoSegmento(u"Q", Movimento240(titulo));
    // Writes the shared layout first; the kind of document and the address below then take their
    // places over it.
    EscreverSacadoQ(q, titulo.Sacado);
    q.text(18, 18, CodigoPessoa240(TipoInscricaoDe(titulo.Sacado)));
    q.text(74, 113, titulo.Sacado.Logradouro);
    // FEBRABAN's segment Q, which Banrisul's CNAB 240 keeps: 154 the guarantor's kind of document ("0" for none),
    // 155-169 its CPF or CNPJ, 170-209 its name.
    q.text(154, 154, avalista.TemInscricao() ? CodigoPessoa240(TipoInscricaoDe(avalista)) : u"0");
    q.document(155, 169, avalista.CNPJCPF);
    q.text(170, 209, avalista.NomeAvalista);
    q.zeros(210, 212);
    return q;
}

Record240 TOrvoBanrisul::SegmentoR(const TOrvoTitulo& titulo) {
    // A fixed fine is used as an amount, and a percentage is turned into one from the document's
    // value, truncated rather than rounded.
    const Currency multa = titulo.MultaValorFixo ? titulo.MultaEmValor()
                                                 : titulo.ValorDocumento().PercentTruncated(titulo.PercentualMulta);

    Record240 r = NovoSegmento(u"R", Movimento240(titulo));
    // Two groups of 24 columns, each a code of 1, a date of 8 and an amount of 15.
    r.zeros(18, 65);       // second and third discounts
    r.text(66, 66, u"1");  // the fine is an amount
    r.date(67, 74, MontarDataMulta(titulo));
    r.cents(75, 89, multa, u"PercentualMulta");
    r.zeros(180, 207);
    return r;
}

Record240 TOrvoBanrisul::MontarTraillerLote240() const {
    Record240 trailer = TOrvoBancoClass::MontarTraillerLote240();
    trailer.zeros(116, 123);
    return trailer;
}

}  // namespace pelmo
