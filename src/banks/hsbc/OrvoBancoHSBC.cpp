#include "banks/hsbc/OrvoBancoHSBC.h"

#include <algorithm>

#include "banks/common/Cnab400.h"

namespace pelmo {
namespace {

// A title stores wallet 1 as "001".
bool EhCSB(TextView carteira) {
    return carteira == u"CSB" || carteira == u"1" || carteira == u"001";
}

bool EhCNR(TextView carteira) {
    return carteira == u"CNR" || carteira == u"2" || carteira == u"002";
}

Text UltimosDigitos(const TOrvoTitulo& titulo, int quantos) {
    return FitDigits(titulo.NossoNumero(), quantos, u"NossoNumero");
}

/// The day of the year in three digits, then the year's last digit.
Text CalcularDataJuliana(TDateTime vencimento) {
    if (!vencimento.IsSet()) return u"0000";
    const int ano = DecodeDate(vencimento).Year;
    return ZeroPadInt(DaysBetween(EncodeDate(ano, 1, 1), vencimento) + 1, 3) + IntToStr(ano % 10);
}

/// 18 columns: "0", agency, "55", the agency again, and the account with its digits.
void EscreverConta(Record400& record, int primeira, const TOrvoCedente& cedente) {
    const Text agencia = cedente.DigitosAgencia(4);
    record.text(primeira, primeira + 10, u"0" + agencia + u"55" + agencia);
    record.zeroFilled(primeira + 11, primeira + 17, DigitsOnly(cedente.Conta()) + cedente.ContaDigito, u"Conta");
}

/// The two instructions of 157-160 as the record writes them.
struct Instrucoes {
    Text Primeira;
    Text Segunda;

    bool Tem(TextView codigo) const { return Primeira == codigo || Segunda == codigo; }
};

Instrucoes InstrucoesDoTitulo(const TOrvoTitulo& titulo) {
    return {ZeroPadText(DigitosDe(titulo.Instrucao1, u"Instrucao1"), 2),
            ZeroPadText(DigitosDe(titulo.Instrucao2, u"Instrucao2"), 2)};
}

// Note 9 of the bank's CNAB 400 manual: instruction 75 protests N calendar days after the due date, N from 02 to 45,
// and 77 N working days, from 02 to 35; N goes in 392-393. A protested title that names neither gets the one of its
// kind of days in its first free instruction: the days alone ask the bank for nothing.
int PedirProtesto(Instrucoes& instrucoes, const TOrvoTitulo& titulo) {
    if (!instrucoes.Tem(u"75") && !instrucoes.Tem(u"77")) {
        const Text codigo = titulo.TipoDiasProtesto() == diUteis ? u"77" : u"75";
        Text& livre = instrucoes.Primeira == u"00" ? instrucoes.Primeira : instrucoes.Segunda;
        if (livre != u"00") {
            throw EFieldError(u"Instrucao1 e Instrucao2 já estão tomadas: não há lugar para a instrução de protesto " +
                              codigo + u" do HSBC");
        }
        livre = codigo;
    }
    const bool corridos = instrucoes.Tem(u"75");
    const int dias = titulo.DiasDeProtesto();
    const int maximo = corridos ? 45 : 35;
    if (dias < 2 || dias > maximo) {
        throw EFieldError(u"DiasDeProtesto: o HSBC protesta de 2 a " + IntToStr(maximo) + u" dias " +
                          (corridos ? u"corridos" : u"úteis") + u" após o vencimento, não " + IntToStr(dias));
    }
    return dias;
}

/// Note 9: the instruction of `Instrucao1` or `Instrucao2` that says what 206-218 carry, if any.
TextView InstrucaoDeValores(const Instrucoes& instrucoes) {
    static constexpr TextView kComValores[] = {u"15", u"16", u"19", u"22", u"24", u"29", u"73", u"74"};
    const auto temValores = [](TextView codigo) { return std::ranges::count(kComValores, codigo) > 0; };
    if (temValores(instrucoes.Primeira) && temValores(instrucoes.Segunda)) {
        throw EFieldError(u"Instrucao1 " + instrucoes.Primeira + u" e Instrucao2 " + instrucoes.Segunda +
                          u" pedem ambas as colunas 206-218 do HSBC");
    }
    return temValores(instrucoes.Primeira)  ? instrucoes.Primeira
           : temValores(instrucoes.Segunda) ? TextView(instrucoes.Segunda)
                                            : TextView{};
}

/// 206-218 carry the rebate of a rebate command, or else what the instruction asks for (note 9): 15 and 16 the
/// fine's date and rate (monthly with 16), 19 and 22 the fine in reais and the days from the due date to the fine's
/// date, 24 the fine in reais alone, 29 the date that interest starts from, 73 and 74 the rate and those days.
void EscreverAbatimentoOuMulta(Record400& detail, const TOrvoTitulo& titulo, TextView instrucao) {
    const TOrvoTipoOcorrencia comando = titulo.OcorrenciaOriginal.Tipo;
    const TDateTime dataMulta = titulo.DataMulta.IsSet() ? titulo.DataMulta : titulo.Vencimento().AddDays(1);
    const auto diasAteAMulta = [&] {
        // The days count from the due date on: a fine dated before it cannot be told as days after it.
        if (titulo.Vencimento().IsSet() && dataMulta < titulo.Vencimento()) {
            throw EFieldError(u"DataMulta: " + DateToStr(dataMulta) + u" é antes do vencimento, " +
                              DateToStr(titulo.Vencimento()) + u", e o HSBC conta os dias da multa a partir dele");
        }
        detail.count(216, 218, titulo.Vencimento().IsSet() ? DaysBetween(titulo.Vencimento(), dataMulta) : 0,
                     u"dias até DataMulta");
    };

    detail.zeros(206, 218);
    if ((comando == toRemessaConcederAbatimento || comando == toRemessaCancelarAbatimento) &&
        titulo.ValorAbatimento.IsPositive()) {
        detail.cents(206, 218, titulo.ValorAbatimento, u"ValorAbatimento");
    } else if (instrucao == u"29") {
        detail.date(206, 211, titulo.DataMoraJuros);
        detail.blank(212, 218);
    } else if (!titulo.TemMulta() || instrucao.empty()) {
        return;
    } else if (instrucao == u"15" || instrucao == u"16") {
        detail.date(206, 211, dataMulta);
        detail.percent(212, 215, titulo.MultaEmPercentual(), u"PercentualMulta");
        detail.blank(216, 218);
    } else if (instrucao == u"19" || instrucao == u"22" || instrucao == u"24") {
        detail.cents(206, 215, titulo.MultaEmValor(), u"PercentualMulta");
        if (instrucao != u"24") diasAteAMulta();
    } else {  // 73, 74
        detail.blank(206, 211);
        detail.percent(212, 215, titulo.MultaEmPercentual(), u"PercentualMulta");
        diasAteAMulta();
    }
}

}  // namespace

TOrvoBancoHSBC::TOrvoBancoHSBC(TOrvoBanco& owner) : TOrvoFamiliaHSBC(owner) {
    fpNumero = 399;
    fpDigito = 9;
    fpNome = u"HSBC";
    fpTamanhoMaximoNossoNum = 13;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 5;
    fpTamanhoCarteira = 3;
    static constexpr TextView kCarteiras[] = {u"CSB", u"CNR"};  // or their numbers, 1 and 2
    fpCarteirasDeLetras = kCarteiras;
}

// ---- The slip

int TOrvoBancoHSBC::CalcularTamMaximoNossoNumero(TextView Carteira, TextView, TextView) const {
    if (Trim(Carteira).empty())
        throw Exception(u"Banco HSBC requer que a carteira seja informada antes do Nosso Número.");
    return EhCSB(Trim(Carteira)) ? 5 : fpTamanhoMaximoNossoNum;
}

Text TOrvoBancoHSBC::CalcularDigitoVerificador(const TOrvoTitulo& titulo) const {
    const Text numero = UltimosDigitos(titulo, 13);
    const Text primeiros = Modulo11(numero).ToText() + u"4";
    const int vencimento = titulo.Vencimento().IsSet() ? StrToInt(FormatDateTime(u"ddmmyy", titulo.Vencimento())) : 0;
    const std::int64_t soma =
        TryTextToInt64(numero + primeiros).value() + StrToInt(Trim(Cedente().CodigoCedente)) + vencimento;
    return primeiros + Modulo11(IntToStr(soma)).ToText();
}

Text TOrvoBancoHSBC::MontarCampoNossoNumero(const TOrvoTitulo& titulo) const {
    if (!EhCSB(titulo.Carteira())) return Concat({titulo.NossoNumero(), u"-", CalcularDigitoVerificador(titulo)});
    // A longer number has the agreement in it already.
    const Text numero = titulo.NossoNumero().size() < 6
                            ? FitDigits(Trim(Cedente().Convenio), 5, u"Convenio") + UltimosDigitos(titulo, 5)
                            : UltimosDigitos(titulo, 10);
    return numero + Modulo11(numero, 2, 7).ToText();
}

Text TOrvoBancoHSBC::MontarCampoCodigoCedente(const TOrvoTitulo& titulo) const {
    return EhCSB(titulo.Carteira()) ? Cedente().Agencia() + u"-" + Cedente().CodigoCedente : Cedente().CodigoCedente;
}

Text TOrvoBancoHSBC::MontarCampoLivre(const TOrvoTitulo& titulo) const {
    if (!EhCSB(titulo.Carteira()) && !EhCNR(titulo.Carteira())) {
        throw Exception(u"Carteira Inválida.\r\nUtilize \"CSB\", \"CNR\", \"1\" ou \"2\"");
    }
    const TOrvoCedente& cedente = Cedente();
    const Text nossoNumero = MontarCampoNossoNumero(titulo);  // for CNR, this refuses a code that is no number
    if (EhCNR(titulo.Carteira())) {
        return FitDigits(Trim(cedente.CodigoCedente), 7, u"CodigoCedente") + UltimosDigitos(titulo, 13) +
               CalcularDataJuliana(titulo.Vencimento()) + u"2";
    }
    return ZeroPadText(nossoNumero, 11) + cedente.DigitosAgencia(4) +
           FitDigits(DigitsOnly(cedente.Conta()), 5, u"Conta") + ZeroPadText(DigitsOnly(cedente.ContaDigito), 2) +
           u"001";
}

// ---- The remittance

Record TOrvoBancoHSBC::MontarHeader400(int) const {
    Record400 header = NovoHeader400();
    EscreverConta(header, 27, Cedente());
    header.text(101, 108, u"01600BPI");  // density
    header.text(111, 117, u"LANCV08");
    header.upperCase();
    return header;
}

void TOrvoBancoHSBC::GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) {
    if (!EhCSB(titulo.Carteira())) throw EFieldError(u"A remessa do HSBC atende somente à Carteira CSB");
    AppendNumbered(ARemessa, Detalhe400(titulo));
}

/// Note 8: only the codes of the bank's table; a species without one is refused rather than sent as letters.
Text TOrvoBancoHSBC::Especie400(const TOrvoTitulo& titulo) const {
    static constexpr TextView kCodigos[] = {u"01", u"02", u"03", u"05", u"08", u"09", u"10", u"98"};
    Text codigo = EspecieDocToCodigo(titulo);
    if (std::ranges::count(kCodigos, codigo) == 0) {
        throw EFieldError(u"A espécie de documento \"" + Trim(titulo.EspecieDoc) + u"\" não tem código no HSBC");
    }
    return codigo;
}

Record400 TOrvoBancoHSBC::Detalhe400(const TOrvoTitulo& titulo) const {
    const TOrvoSacado& sacado = titulo.Sacado;
    const Text cep = DigitsOnly(sacado.CEP);

    Record400 detail;
    detail.text(1, 3, u"102");
    detail.document(4, 17, Cedente().CNPJCPF());
    EscreverConta(detail, 18, Cedente());
    detail.text(38, 62, titulo.SeuNumero);
    detail.digits(63, 73, MontarCampoNossoNumero(titulo), u"NossoNumero");
    detail.date(74, 79, DataDesconto400(titulo));  // the second and third discounts repeat the first
    detail.cents(80, 90, titulo.ValorDesconto, u"ValorDesconto");
    detail.date(91, 96, DataDesconto400(titulo));
    detail.cents(97, 107, titulo.ValorDesconto, u"ValorDesconto");
    detail.text(108, 108, u"1");
    detail.text(109, 110, CodigoMovimentoRemessa(titulo));
    EscreverDocumento400(detail, titulo);
    detail.number(140, 142, fpNumero);
    detail.zeros(143, 147);  // collecting agency
    detail.text(148, 149, Especie400(titulo));
    detail.text(150, 150, u"N");
    Instrucoes instrucoes = InstrucoesDoTitulo(titulo);
    const int diasDeProtesto = titulo.AposVencimento(titulo.DataProtesto()) ? PedirProtesto(instrucoes, titulo) : 0;
    // The host's own 75 or 77 asks for the days in 392-393, which only the title's protest gives.
    if (diasDeProtesto == 0 && (instrucoes.Tem(u"75") || instrucoes.Tem(u"77"))) {
        throw EFieldError(u"Instrucao1/Instrucao2: a instrução de protesto " +
                          Text(instrucoes.Tem(u"75") ? u"75" : u"77") +
                          u" do HSBC pede os dias de protesto, e o título não tem DiasDeProtesto");
    }
    detail.text(157, 158, instrucoes.Primeira);
    detail.text(159, 160, instrucoes.Segunda);
    detail.cents(161, 173, titulo.ValorMoraJuros, u"ValorMoraJuros");
    detail.date(174, 179, DataDesconto400(titulo));
    detail.cents(180, 192, titulo.ValorDesconto, u"ValorDesconto");
    detail.cents(193, 205, titulo.ValorIOF, u"ValorIOF");
    EscreverAbatimentoOuMulta(detail, titulo, InstrucaoDeValores(instrucoes));
    EscreverSacado400(detail, sacado);
    detail.text(275, 312, sacado.Logradouro + sacado.Numero + sacado.Complemento);
    detail.text(315, 326, sacado.Bairro);
    detail.zeroFilled(327, 331, cep);
    detail.zeroFilled(332, 334, MidText(cep, 6, 3));
    detail.text(335, 349, sacado.Cidade);
    detail.text(350, 351, sacado.UF);
    detail.text(352, 390, sacado.Avalista());
    detail.text(391, 391, Cedente().ResponEmissao == tbCliEmite ? u" " : u"S");
    if (diasDeProtesto > 0) detail.count(392, 393, diasDeProtesto, u"DiasDeProtesto");
    detail.text(394, 394, u"9");  // reais
    detail.upperCase();
    return detail;
}

}  // namespace pelmo
