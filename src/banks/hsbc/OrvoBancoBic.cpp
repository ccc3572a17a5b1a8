/*
 * Makes slips under bank 237's number and a CNAB 400 remittance that names bank 320.
 * NumeroNoBradesco joins modality, beneficiary's code and title number, and the slip's check
 * digit, free field and printed number are all built on it. The remittance writes a detail and
 * then a guarantor record for each title; both start from NovoRegistro400, which carries the bare
 * number with a digit worked out in another way.
 */
#include "banks/hsbc/OrvoBancoBic.h"

#include "banks/bradesco/FamiliaBradesco.h"
#include "banks/common/Cnab400.h"
#include "model/validation/OrvoValidador.h"

namespace pelmo {

TOrvoBancoBic::TOrvoBancoBic(TOrvoBanco& owner) : TOrvoFamiliaHSBC(owner) {
    // This is the slip's bank. The remittance doesn't take its bank from here: 320 is written out
    // in the header and the detail, so changing one leaves the other as it is.
    fpNumero = 237;
    fpDigito = 2;
    fpNome = u"Bradesco";
    fpTamanhoMaximoNossoNum = 6;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
}

// ---- The slip

Text TOrvoBancoBic::NumeroNoBradesco(const TOrvoTitulo& titulo) const {
    // Both are numbers of three digits, zero-filled as the header writes the modality; the number takes the modality's
    // last two. A code taken from a return file comes zero-filled to 20.
    const Text modalidade = FitDigits(Cedente().Modalidade, 3, u"Modalidade");
    const Text codigo = FitDigits(Cedente().CodigoCedente, 3, u"CodigoCedente");
    // Two, three and six digits make eleven: modality 123, code 456 and number 000789 give
    // 23456000789.
    return Concat({MidText(modalidade, 2, 2), codigo, FitIdentifier(titulo.NossoNumero(), 6, u"NossoNumero")});
}

Text TOrvoBancoBic::CalcularDigitoVerificador(const TOrvoTitulo& titulo) const {
    // The wallet goes in front of the eleven digits, and the weights run from 2 to 7.
    return DigitoBradesco(Modulo11(titulo.Carteira() + NumeroNoBradesco(titulo), 2, 7));
}

Text TOrvoBancoBic::MontarCampoLivre(const TOrvoTitulo& titulo) const {
    return CampoLivreBradesco(Cedente().Agencia(), titulo.Carteira(), NumeroNoBradesco(titulo), Cedente().Conta());
}

Text TOrvoBancoBic::MontarCampoNossoNumero(const TOrvoTitulo& titulo) const {
    return Concat({titulo.Carteira(), u"/", NumeroNoBradesco(titulo), u"-", CalcularDigitoVerificador(titulo)});
}

// ---- The remittance

Text TOrvoBancoBic::CalcularDigitoVerificadorArquivo(const TOrvoTitulo& titulo) const {
    // Uses the modality and number as they are stored, without the beneficiary's code or the
    // wallet, and Modulo11's default weights. The result can differ from CalcularDigitoVerificador
    // for the same title, so the two are not interchangeable.
    const DigitoCalculado calculo = Modulo11(Cedente().Modalidade + titulo.NossoNumero());
    return calculo.ModuloFinal == 0 ? u"1" : calculo.ToText();
}

Record TOrvoBancoBic::MontarHeader400(int NumeroRemessa) const {
    Record400 header = NovoHeader400();
    header.text(10, 11, u"02");
    header.zeroFilled(27, 36, Cedente().CodigoTransmissao, u"CodigoTransmissao");
    header.zeroFilled(44, 46, Cedente().Modalidade);
    header.text(77, 94, u"320BICBANCO");
    header.text(101, 108, u"01600BPI");  // density
    header.count(109, 115, NumeroRemessa, u"NumeroRemessa");
    header.upperCase();
    return header;
}

void TOrvoBancoBic::GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) {
    // Padding lets "9" pass as "09". The check comes before the first append, so a title of
    // another wallet leaves ARemessa as it was.
    if (ZeroPadText(titulo.Carteira(), 2) != u"09") throw EFieldError(u"A remessa do Bic atende somente à Carteira 09");
    AppendNumbered(ARemessa, Detalhe400(titulo));
    AppendNumbered(ARemessa, Avalista400(titulo));
}

Record400 TOrvoBancoBic::NovoRegistro400(TextView tipo, const TOrvoTitulo& titulo) const {
    // True only when the bank issues the slip and the title has no number yet. The digit in column
    // 70 is then "0", as there is nothing to work it out from.
    const bool bancoNumera = Cedente().ResponEmissao != tbCliEmite && titulo.NossoNumero().empty();

    const TOrvoPessoa pessoa = Cedente().TipoInscricao;
    Record400 record;
    record.text(1, 1, tipo);
    // The bank knows a person and a company; a beneficiary of any other kind leaves the code blank.
    record.text(2, 3, pessoa == pFisica ? u"01" : pessoa == pJuridica ? u"02" : u"  ");
    record.document(4, 18, Cedente().CNPJCPF());
    record.zeroFilled(19, 28, Cedente().CodigoTransmissao, u"CodigoTransmissao");
    record.zeros(63, 63);
    record.text(64, 70,
                FitIdentifier(titulo.NossoNumero(), 6, u"NossoNumero") +
                    (bancoNumera ? u"0" : CalcularDigitoVerificadorArquivo(titulo)));
    return record;
}

Record400 TOrvoBancoBic::Detalhe400(const TOrvoTitulo& titulo) const {
    const TOrvoSacado& sacado = titulo.Sacado;
    const bool protesta = titulo.AposVencimento(titulo.DataProtesto());

    Record400 detail = NovoRegistro400(u"1", titulo);
    detail.text(108, 108, u"4");  // wallet 09
    detail.text(109, 110, CodigoMovimentoRemessa(titulo));
    EscreverDocumento400(detail, titulo);
    // Replaces the NumeroDocumento that EscreverDocumento400 has just put in these columns, so it
    // must follow that call.
    detail.text(111, 120, titulo.SeuNumero);
    detail.text(140, 147, u"32000900");  // collecting bank and agency
    detail.text(148, 149, EspecieNumerica400(titulo));
    detail.text(150, 150, u"N");
    detail.text(157, 160, protesta ? u"0700" : InstrucoesSemProtesto(titulo));
    EscreverValores400(detail, titulo);
    detail.text(219, 220, PessoaSacadoToCodigo(titulo));
    // The document takes 15 columns here and 14 in EscreverSacado400, which moves the name and the
    // address one column on. That is why the shared payer functions aren't used.
    detail.document(221, 235, sacado.CNPJCPF);
    detail.text(236, 275, sacado.NomeSacado);
    detail.text(276, 315, sacado.Logradouro + sacado.Numero);
    detail.text(316, 327, sacado.Bairro);
    detail.text(328, 335, DigitsOnly(sacado.CEP));
    detail.text(336, 350, sacado.Cidade);
    detail.text(351, 352, sacado.UF);
    detail.text(353, 353, titulo.TemMulta() ? u"2" : u"3");
    // The day after the due date: due on 10/03 gives 11/03. An empty due date stays empty and gets
    // no day added.
    detail.date(354, 359, titulo.Vencimento().IsSet() ? titulo.Vencimento().AddDays(1) : TDateTime{});
    detail.percent(360, 372, titulo.MultaEmPercentual(), u"PercentualMulta");
    // Written under the same condition as "0700" in 157-160, so the instruction and its number of
    // days go together.
    if (protesta) detail.count(392, 393, titulo.DiasAposVencimento(titulo.DataProtesto()), u"DiasDeProtesto");
    detail.text(394, 394, u"9");  // reais
    // Comes last, so that it covers the texts written above.
    detail.upperCase();
    return detail;
}

Record400 TOrvoBancoBic::Avalista400(const TOrvoTitulo& titulo) const {
    // This record is written for each title, so SacadoAvalista must point to an object even when
    // there is no guarantor; TemInscricao below tells the two apart.
    const Text documento = DocumentCharacters(titulo.Sacado.SacadoAvalista->CNPJCPF);

    Record400 guarantor = NovoRegistro400(u"2", titulo);
    guarantor.text(108, 147, titulo.Sacado.NomeSacado);
    if (titulo.Sacado.SacadoAvalista->TemInscricao())
        guarantor.text(148, 149, TipoInscricaoDe(*titulo.Sacado.SacadoAvalista) == pJuridica ? u"02" : u"01");
    guarantor.zeroFilled(150, 164, documento);
    guarantor.upperCase();
    return guarantor;
}

}  // namespace pelmo
