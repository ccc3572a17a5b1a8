/*
 * Makes Bradesco slips for titles of Sicoob, under bank 237, while the CNAB 400 files go to and
 * come from correspondent 756. MontarBaseNossoNumero joins year, agreement and title number, and
 * the check digit, the free field, the printed number and columns 71-82 of the detail are built on
 * it. A title's remittance is a detail and, if it has messages, a second record. On the return,
 * the bank's number is checked against the layout in use, the header gives the file's number, date
 * and beneficiary, and each detail line fills one title.
 */
#include "banks/hsbc/OrvoBancoBradescoSICOOB.h"

#include "banks/bradesco/FamiliaBradesco.h"
#include "banks/common/Cnab400.h"
#include "model/OrvoBoleto.h"

namespace pelmo {
namespace {

// Any other kind is "00" here, where EscreverSacado400 writes "99".
TextView CodigoPessoa(TOrvoPessoa pessoa) {
    return pessoa == pFisica ? u"01" : pessoa == pJuridica ? u"02" : u"00";
}

}  // namespace

TOrvoBancoBradescoSICOOB::TOrvoBancoBradescoSICOOB(TOrvoBanco& owner) : TOrvoFamiliaHSBC(owner) {
    fpNumero = 237;
    fpDigito = 2;
    fpNome = u"Bradesco";
    fpNumeroCorrespondente = 756;
    fpTamanhoMaximoNossoNum = 6;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
}

// ---- The slip

Text TOrvoBancoBradescoSICOOB::MontarBaseNossoNumero(const TOrvoTitulo& titulo) const {
    // Issued in 2024 under agreement 123, number 000045 gives 24123000045. The year comes from
    // DataDocumento, so slip and remittance agree only while that date stays the same.
    return FormatDateTime(u"yy", titulo.DataDocumento) + MontarCampoConvenio(3) +
           FitIdentifier(titulo.NossoNumero(), 6, u"NossoNumero");
}

Text TOrvoBancoBradescoSICOOB::CalcularDigitoVerificador(const TOrvoTitulo& titulo) const {
    // The 9 in front is fixed and doesn't follow the title's Carteira: for the number above, the
    // sum runs over 924123000045.
    return DigitoBradesco(Modulo11(u"9" + MontarBaseNossoNumero(titulo), 2, 7));
}

Text TOrvoBancoBradescoSICOOB::MontarCampoLivre(const TOrvoTitulo& titulo) const {
    // A wallet of "9" becomes "09", to fill its two places in the free field.
    return CampoLivreBradesco(Cedente().Agencia(), ZeroPadText(DigitsOnly(titulo.Carteira()), 2),
                              MontarBaseNossoNumero(titulo), Cedente().Conta());
}

Text TOrvoBancoBradescoSICOOB::MontarCampoNossoNumero(const TOrvoTitulo& titulo) const {
    return MontarBaseNossoNumero(titulo) + CalcularDigitoVerificador(titulo);
}

// ---- The remittance

Text TOrvoBancoBradescoSICOOB::EspecieDocToCodigo(const TOrvoTitulo& titulo) const {
    // The family's table has no row for "OU" and would return it unchanged, so it is caught first.
    return Trim(titulo.EspecieDoc) == u"OU" ? u"99" : TOrvoFamiliaHSBC::EspecieDocToCodigo(titulo);
}

Record TOrvoBancoBradescoSICOOB::MontarHeader400(int NumeroRemessa) const {
    Record400 header = NovoHeader400();
    header.zeroFilled(27, 39, Cedente().Agencia() + Cedente().AgenciaDigito, u"Agencia");
    header.zeroFilled(40, 46, Cedente().CodigoCedente, u"CodigoCedente");
    // Writes 756, the same number that ConferirBancoRetorno expects in a CNAB 400 return.
    header.number(77, 79, fpNumeroCorrespondente);
    header.text(80, 94, u"BANCOOB");
    header.text(109, 110, u"SX");
    header.count(111, 117, NumeroRemessa, u"NumeroRemessa");
    header.upperCase();
    return header;
}

void TOrvoBancoBradescoSICOOB::GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) {
    AppendNumbered(ARemessa, Detalhe400(titulo));
    // Without a message the optional is empty and the title takes one line.
    if (auto mensagem = GerarRegistroMensagem400(titulo)) AppendNumbered(ARemessa, std::move(*mensagem));
}

Record400 TOrvoBancoBradescoSICOOB::Detalhe400(const TOrvoTitulo& titulo) const {
    const TOrvoSacado& sacado = titulo.Sacado;

    Record400 detail;
    detail.text(1, 1, u"1");
    detail.zeros(2, 20);  // no automatic debit
    detail.zeroFilled(21, 30, Cedente().Agencia() + Cedente().AgenciaDigito, u"Agencia");
    detail.zeroFilled(31, 37, Cedente().CodigoCedente, u"CodigoCedente");
    detail.text(38, 62, titulo.SeuNumero);
    detail.zeros(63, 70);  // no fine
    // Filled on the right to eleven; a base of 2 + 3 + 6 characters already has them and gets no
    // zeros. The title's own six digits thus lie in 76-81, where LerDetalheRetorno400 reads them
    // back.
    detail.text(71, 81, PadRightText(MontarBaseNossoNumero(titulo), 11, u'0'));
    detail.text(82, 82, CalcularDigitoVerificador(titulo));
    detail.cents(83, 92, titulo.ValorDescontoAntDia, u"ValorDescontoAntDia");
    detail.text(93, 93, Cedente().ResponEmissao == tbCliEmite ? u"2" : u"1");
    detail.text(94, 94, u"N");
    detail.text(109, 110, CodigoMovimentoRemessa(titulo));
    EscreverDocumento400(detail, titulo);
    detail.zeros(140, 147);  // collecting bank and agency
    detail.text(148, 149, EspecieNumerica400(titulo));
    detail.text(150, 150, u"N");
    detail.text(157, 160, InstrucoesComProtesto(titulo));
    EscreverValores400(detail, titulo);
    // Clears the IOF that EscreverValores400 has just written, so it must stay below that call.
    detail.zeros(193, 205);  // no IOF
    EscreverSacado400(detail, sacado);
    // Overwrites the code from EscreverSacado400, so that an unknown kind of payer is "00" and not
    // "99".
    detail.text(219, 220, CodigoPessoa(TipoInscricaoDe(sacado)));
    detail.text(275, 314, EnderecoComCidade(sacado));
    detail.text(315, 326, titulo.LinhaMensagem(0));
    detail.text(327, 334, DigitsOnly(sacado.CEP));
    // SacadoAvalista is read without a check, so it must point to an object even when the title
    // has no guarantor.
    detail.document(336, 349, sacado.SacadoAvalista->CNPJCPF);
    detail.text(350, 351,
                sacado.SacadoAvalista->TemInscricao() ? CodigoPessoa(TipoInscricaoDe(*sacado.SacadoAvalista)) : u"00");
    detail.text(352, 394, sacado.Avalista());
    detail.upperCase();
    return detail;
}

std::optional<Record400> TOrvoBancoBradescoSICOOB::GerarRegistroMensagem400(const TOrvoTitulo& titulo) const {
    auto message = TOrvoBancoClass::GerarRegistroMensagem400(titulo);
    // With no message there is no record to adapt, and the empty optional goes back to the caller.
    if (!message) return message;
    message->blank(322, 359);
    message->zeros(370, 394);  // it names neither account nor title
    message->upperCase();
    return message;
}

// ---- The return

void TOrvoBancoBradescoSICOOB::ConferirBancoRetorno(int numero) const {
    // CNAB 240 returns must carry 237 and CNAB 400 ones 756; a file with any other number is
    // refused.
    if (numero != (EhCnab240() ? fpNumero : fpNumeroCorrespondente)) RecusarRetorno();
}

void TOrvoBancoBradescoSICOOB::LerHeaderRetorno400(const ReturnFile& arquivo) {
    const Line header = arquivo.Header();
    Boleto().NumeroArquivo = header.number(109, 113);
    Boleto().DataArquivo = header.date(95, 100);
    ConferirEGuardarCedente400(arquivo, {.Nome = header.trimmed(47, 76),
                                         .Agencia = header.trimmed(101, 104),
                                         .AgenciaDigito = header.text(105, 105),
                                         .Conta = header.trimmed(106, 112),
                                         .ContaDigito = header.text(113, 113)});
}

void TOrvoBancoBradescoSICOOB::LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) {
    // Comes first, so that the line is checked before anything is read from it into the title.
    ExigirOcorrenciaNumerica(linha);
    LerTitulo400(linha, titulo);
    // Wallet and number are set after LerTitulo400, so the values from these columns are the ones
    // that stand at this point.
    titulo.SetCarteira(linha.text(108, 108));
    // Just the six digits of the title's number, without the year and agreement before them or the
    // check digit after.
    titulo.SetNossoNumero(linha.whole(76, 81));
    LerDespesas400(linha, titulo);
    LerValores400(linha, titulo);
    titulo.DataCredito = linha.date(296, 301);
    LerMotivosRetorno400(linha, titulo);
}

}  // namespace pelmo
