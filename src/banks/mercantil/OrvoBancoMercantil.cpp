/*
 * Builds the slip's number fields and the CNAB 400 remittance records for this bank. The free
 * field, the printed number and columns 63-77 of the detail all come from one block of agency,
 * modality, wallet, number and check digit, so changing a width in that block moves all three.
 * Records are filled by fixed, 1-based columns and then put in upper case; the detail is numbered
 * only when it is appended to the caller's lines.
 */
#include "banks/mercantil/OrvoBancoMercantil.h"

#include "banks/common/Cnab400.h"

namespace pelmo {
namespace {

// Read in both directions: CodOcorrenciaToTipoRemessa turns a code into a type, and the detail's
// columns 109-110 turn the title's command back into a code. A row added here therefore changes
// both.
constexpr Ocorrencia kRemessa[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {8, toRemessaAlterarNumeroControle},
    {9, toRemessaProtestar},
    {18, toRemessaCancelarInstrucaoProtestoBaixa},
    {19, toRemessaCancelarInstrucaoProtesto},
    {31, toRemessaOutrasOcorrencias},
};

}  // namespace

TOrvoBancoMercantil::TOrvoBancoMercantil(TOrvoBanco& owner) : TOrvoBancoClass(owner) {
    fpNumero = 389;
    fpDigito = 1;
    fpNome = u"Banco Mercantil";
    fpTamanhoMaximoNossoNum = 6;
    fpTamanhoCarteira = 2;
}

// ---- The slip

Text TOrvoBancoMercantil::NossoNumeroSemDigito(const TOrvoTitulo& titulo) const {
    // Two digits, "22" when none is given; "1" is modality 01, never another one.
    const TextView modalidade = Trim(Cedente().Modalidade);
    return (modalidade.empty() ? Text(u"22") : FitDigits(modalidade, 2, u"Modalidade")) + titulo.Carteira() +
           PadRightText(FitIdentifier(titulo.NossoNumero(), 6, u"NossoNumero"), 6, u'0');
}

Text TOrvoBancoMercantil::Agencia() const {
    return FitIdentifier(Cedente().Agencia(), 4, u"Agencia");
}

Text TOrvoBancoMercantil::MontarDocumentoDigitoVerificador(const TOrvoTitulo& titulo) const {
    // The four agency digits and the ten of modality, wallet and number. The check digit has to
    // stay out, since MontarNossoNumeroCompleto appends it after this same text.
    return Agencia() + NossoNumeroSemDigito(titulo);
}

Text TOrvoBancoMercantil::MontarNossoNumeroCompleto(const TOrvoTitulo& titulo) const {
    // With a two-digit wallet this gives 4 + 2 + 2 + 6 + 1 = 15 characters, exactly the width of
    // columns 63-77.
    return PadRightText(Agencia(), 4, u'0') + NossoNumeroSemDigito(titulo) + CalcularDigitoVerificador(titulo);
}

Text TOrvoBancoMercantil::MontarCampoLivre(const TOrvoTitulo& titulo) const {
    const Text codigo = FitIdentifier(Cedente().CodigoCedente, 9, u"CodigoCedente");
    // The block's 15 characters, 9 of beneficiary code and 1 discount flag fill the 25 positions
    // of a boleto's free field. The flag is "2" only for a discount above zero.
    return MontarNossoNumeroCompleto(titulo) + PadLeftText(codigo, 9, u'0') +
           (titulo.ValorDesconto.IsPositive() ? u"2" : u"0");
}

Text TOrvoBancoMercantil::MontarCampoNossoNumero(const TOrvoTitulo& titulo) const {
    // Skips the four agency digits and keeps the ten digits and the check digit: agency 0123,
    // modality 22, wallet 06 and number 123456 print as 2206123456 followed by the digit.
    return MontarNossoNumeroCompleto(titulo).substr(4, 11);
}

Text TOrvoBancoMercantil::MontarCampoCodigoCedente(const TOrvoTitulo&) const {
    return ComDigito(Cedente().Agencia(), Cedente().AgenciaDigito) + u"/" + Cedente().CodigoCedente;
}

// ---- The remittance

TOrvoTipoOcorrencia TOrvoBancoMercantil::CodOcorrenciaToTipoRemessa(int CodOcorrencia) const {
    // A code without a row, 1 for example, is read as a plain registration and not refused.
    return TabelaOcorrencias{kRemessa}.TipoOu(CodOcorrencia, toRemessaRegistrar);
}

Record TOrvoBancoMercantil::MontarHeader400(int NumeroRemessa) const {
    Record400 header = NovoHeader400();
    header.text(27, 30, DigitsOnly(Cedente().Agencia()), u"Agencia");
    header.document(31, 45, Cedente().CNPJCPF());
    header.text(382, 389, u"01600");
    header.count(390, 394, NumeroRemessa, u"NumeroRemessa");
    header.upperCase();
    return header;
}

void TOrvoBancoMercantil::GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) {
    const TOrvoSacado& sacado = titulo.Sacado;

    Record400 detail;
    detail.text(1, 1, u"1");
    detail.text(2, 4, titulo.TemMulta() ? u"092" : u"000");
    detail.percent(5, 17, titulo.MultaEmPercentual(), u"PercentualMulta");
    // The fine starts the day after the due date: due on the 10th, it counts from the 11th.
    // Without a due date an unset date is passed on, so that no day is added to nothing.
    detail.date(18, 23, titulo.Vencimento().IsSet() ? titulo.Vencimento().AddDays(1) : TDateTime{});
    detail.zeroFilled(29, 37, Cedente().CodigoCedente, u"CodigoCedente");
    detail.text(38, 62, titulo.SeuNumero);  // a text: left-aligned, blank-filled
    detail.text(63, 77, MontarNossoNumeroCompleto(titulo));
    detail.document(83, 97, Cedente().CNPJCPF());
    detail.cents(98, 107, titulo.ValorDocumento(), u"ValorDocumento");
    detail.text(108, 108, u"1");
    detail.text(109, 110, CodigoComando({kRemessa}, titulo));
    EscreverDocumento400(detail, titulo);
    detail.number(140, 142, fpNumero);
    detail.zeros(143, 147);        // collecting agency
    detail.text(148, 149, u"01");  // always this species
    detail.text(150, 150, titulo.Aceite == atSim ? u"S" : u"N");
    detail.text(157, 158, PadRightText(DigitosDe(titulo.Instrucao1, u"Instrucao1"), 2, u'0'));
    detail.text(159, 160, PadRightText(DigitosDe(titulo.Instrucao2, u"Instrucao2"), 2, u'0'));
    detail.cents(161, 173, titulo.ValorMoraJuros, u"ValorMoraJuros");
    detail.date(174, 179, titulo.DataDesconto);
    detail.cents(180, 192, titulo.ValorDesconto, u"ValorDesconto");
    // Two amounts of 13 columns each, 193-205 and 206-218.
    detail.zeros(193, 218);  // no IOF and no rebate
    EscreverSacadoSemComplemento400(detail, sacado);
    detail.text(275, 314, sacado.Logradouro + sacado.Numero);
    detail.text(327, 334, PadRightText(DigitsOnly(sacado.CEP), 8, u'0'));
    detail.text(352, 381, sacado.Avalista());
    detail.text(394, 394, u"1");
    detail.upperCase();
    // Upper case has to come first, because the record is moved away here. Columns 395-400 are
    // left unwritten by the lines above.
    AppendNumbered(ARemessa, std::move(detail));
}

}  // namespace pelmo
