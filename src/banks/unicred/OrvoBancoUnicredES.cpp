/*
 * Builds the remittance records and reads the CNAB 400 return for TOrvoBancoUnicredES, reusing
 * what TOrvoBancoUnicredRS writes where the layouts agree. The CNAB 240 methods call their base
 * version first and then rewrite the columns that differ. Detalhe400 starts from NovoDetalhe400
 * and adds the rest, so the order of writes matters where both touch a column. On a return, the
 * header method sets the file's number and date and the beneficiary, and the detail method fills
 * one title from one line.
 */
#include "banks/unicred/OrvoBancoUnicredES.h"

#include "banks/common/Cnab400.h"
#include "model/OrvoBoleto.h"
#include "platform/ScopedValue.h"

namespace pelmo {

// The base constructor runs first, so these values replace its own and the others stay in force:
// fpTamanhoAgencia remains 4 and fpTamanhoMaximoNossoNum remains 10.
TOrvoBancoUnicredES::TOrvoBancoUnicredES(TOrvoBanco& owner) : TOrvoBancoUnicredRS(owner) {
    fpNumero = 136;
    fpDigito = 8;
    fpNome = u"UNICRED DO BRASIL";
    fpTamanhoConta = 10;
    fpTamanhoCarteira = 2;
    fpModuloMultiplicadorFinal = 9;
    fpCodParametroMovimento = u"000";
    fpCodigosMoraAceitos = u"125";
    fpLayoutVersaoArquivo = 85;
    fpLayoutVersaoLote = 44;
}

Text TOrvoBancoUnicredES::MontarCampoNossoNumero(const TOrvoTitulo& titulo) const {
    return Concat({titulo.NossoNumero(), u"-", CalcularDigitoVerificador(titulo)});
}

// ---- CNAB 400

Text TOrvoBancoUnicredES::CodigoJuros400(const TOrvoTitulo& titulo) const {
    // A zero amount sends 5 whatever the title's code says. cjValorMensal is handled on the next
    // line because MontarCodigoMoraJuros has no case for it and would return 5 as well.
    if (titulo.ValorMoraJuros.IsZero()) return u"5";
    return titulo.CodigoMoraJuros == cjValorMensal ? u"3" : MontarCodigoMoraJuros(titulo);
}

// Unicred's CNAB 400 remittance layout: column 150 is the discount's code, "0" none and "1" a fixed amount until a
// date, 174-179 that date and 180-192 the amount. It has no discount by day of early payment.
void TOrvoBancoUnicredES::EscreverDesconto400(Record400& detail, const TOrvoTitulo& titulo) {
    if (titulo.ValorDescontoAntDia.IsPositive()) {
        throw EFieldError(
            u"ValorDescontoAntDia: a Unicred não tem desconto por dia de antecipação no CNAB 400; o "
            u"desconto vai em ValorDesconto até DataDesconto");
    }
    // A zero or negative amount counts as no discount, and TipoDesconto is then not checked. With
    // a positive amount tdNaoConcederDesconto is accepted too, and goes out as code 1.
    const bool desconto = titulo.ValorDesconto.IsPositive();
    // Code 1 is an amount: a percentage, or one by day, would be granted as that many reais.
    if (desconto && titulo.TipoDesconto != tdNaoConcederDesconto &&
        titulo.TipoDesconto != tdValorFixoAteDataInformada) {
        throw EFieldError(
            u"TipoDesconto: a Unicred concede no CNAB 400 só um valor fixo até a data "
            u"(tdValorFixoAteDataInformada), não o tipo " +
            IntToStr(titulo.TipoDesconto));
    }
    detail.text(150, 150, desconto ? u"1" : u"0");
    // NovoDetalhe400 has already written a date in these columns, so without a discount the unset
    // date must be written over it.
    detail.date(174, 179, desconto ? DataDesconto400(titulo) : TDateTime{});
    detail.cents(180, 192, desconto ? titulo.ValorDesconto : 0_brl, u"ValorDesconto");
}

Record400 TOrvoBancoUnicredES::Detalhe400(const TOrvoTitulo& titulo) const {
    const NossoNumeroRemessa nossoNumero = MontarNossoNumeroRemessa(titulo);
    const bool protesta = titulo.DataProtesto().IsSet() && titulo.DiasDeProtesto() > 0;
    // The rebate goes out only with the command that grants it: a title holding 10.00 under
    // another command sends zero in 206 to 218.
    const bool abate = titulo.OcorrenciaOriginal.Tipo == toRemessaConcederAbatimento;

    Record400 detail = NovoDetalhe400(titulo);
    detail.zeros(25, 37);
    // 94-104: the fine's kind follows `MultaValorFixo`, "1" an amount and "2" a percentage, then its value; "3" none.
    detail.text(94, 94, !titulo.TemMulta() ? u"3" : titulo.MultaValorFixo ? u"1" : u"2");
    detail.percent(95, 104, titulo.PercentualMulta, u"PercentualMulta");
    detail.text(105, 105, CodigoJuros400(titulo));
    detail.text(106, 106, u"N");
    detail.text(111, 120, titulo.SeuNumero);
    EscreverDesconto400(detail, titulo);
    detail.zeros(157, 157);
    detail.text(158, 158, protesta ? TipoDiasProtestoToCodigo(titulo) : u"3");
    detail.count(159, 160, protesta ? titulo.DiasDeProtesto() : 0, u"DiasDeProtesto");
    detail.zeroFilled(193, 203, nossoNumero.Numero + nossoNumero.Digito, u"NossoNumero");
    detail.zeros(204, 205);
    detail.cents(206, 218, abate ? titulo.ValorAbatimento : 0_brl, u"ValorAbatimento");
    // Comes last so that it covers the texts from NovoDetalhe400 as well as those written above.
    detail.upperCase();
    return detail;
}

// ---- CNAB 240

Record240 TOrvoBancoUnicredES::MontarHeaderArquivo240(int NumeroRemessa) const {
    Record240 header = TOrvoBancoUnicredRS::MontarHeaderArquivo240(NumeroRemessa);
    header.zeroFilled(59, 72, Trim(Cedente().CodigoCedente),
                      u"CodigoCedente");  // never the account, even without a code
    return header;
}

// The base header is built first; the account, its digit and the zeros then replace what it left
// in these columns.
Record240 TOrvoBancoUnicredES::MontarHeaderLote240(int NumeroRemessa) const {
    Record240 header = TOrvoBancoUnicredRS::MontarHeaderLote240(NumeroRemessa);
    header.zeroFilled(60, 72, Cedente().Conta(), u"Conta");
    header.text(73, 73, MontarCampoContaDigito());
    header.zeros(208, 209);
    return header;
}

Record240 TOrvoBancoUnicredES::SegmentoP(const TOrvoTitulo& titulo) {
    Record240 p = TOrvoBancoUnicredRS::SegmentoP(titulo);
    if (MontarCodigoMoraJuros(titulo) == u"5") p.zeros(127, 141);  // exempt from interest
    return p;
}

// ---- The CNAB 400 return

void TOrvoBancoUnicredES::LerHeaderRetorno400(const ReturnFile& arquivo) {
    const Line header = arquivo.Header();
    Boleto().NumeroArquivo = header.number(101, 107);
    // DataArquivo changes only when the header yields a date; otherwise the boleto keeps the value
    // it had.
    if (const TDateTime data = header.date(95, 100); data.IsSet()) Boleto().DataArquivo = data;
    // Agency, account and digit are taken from the first detail line, so a return without details
    // skips this step.
    if (const auto detalhe = arquivo.FirstDetail()) {
        LerCedenteDoDetalhe400(*detalhe, detalhe->trimmed(18, 21), detalhe->trimmed(23, 30), detalhe->text(31, 31));
    }
    LerEmpresaRetorno400(header, 108, 121, Cedente().CodigoCedente);
}

void TOrvoBancoUnicredES::LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) {
    // The number spans 17 columns, 46 to 62, against the limit of 10 set by the base constructor.
    // The limit therefore has to be raised before SetNossoNumero is called.
    const ScopedValue tamanho(fpTamanhoMaximoNossoNum, 17);
    titulo.SetNossoNumero(linha.whole(46, 62));
    LerOcorrencia(titulo, linha, 109, 110);
    titulo.DataOcorrencia = linha.date(111, 116);
    titulo.NumeroDocumento = linha.whole(117, 126);
    titulo.SetVencimento(linha.date(147, 152));
    titulo.SetValorDocumento(linha.cents(153, 165));
    titulo.Liquidacao.Banco = linha.number(166, 168, -1);
    titulo.Liquidacao.Agencia = linha.text(169, 172);
    titulo.DataCredito = linha.date(176, 181);
    titulo.ValorDespesaCobranca = linha.cents(182, 188);
    titulo.ValorAbatimento = linha.cents(228, 240);
    titulo.ValorDesconto = linha.cents(241, 253);
    titulo.ValorPago = linha.cents(254, 266);
    titulo.ValorMoraJuros = linha.cents(267, 279);
    titulo.SeuNumero = linha.whole(280, 305);
    titulo.ValorRecebido = linha.cents(306, 318);
}

}  // namespace pelmo
