// The standard A4 slip: the payer's receipt above the bank's compensation form.
#include "print/bands/Bands.h"

namespace pelmo::bands {
namespace {

// Builds the two halves of the standard slip, the payer's receipt with a cut strip at its foot and
// the compensation form with the typed line and the bars. Both use the same right column, the same
// edge and the same dividers between their small boxes, so their values share most x positions and
// differ in height. RLBand1 and RLBand2 each draw their form first and then set the values of one
// Slip into it. ReceiptForm and CompensationForm have namesakes in the other layouts; the unnamed
// namespace keeps them apart at link time.
constexpr double kColumn = 151.9;  // the right one
constexpr double kColumnRule = 151.3;
constexpr double kEdge = 201.1;
constexpr Style kCell = Arial(12).Centred();
constexpr Style kFigure = Arial(12).Right();

// The 47.6 mm from 151.9 end at 199.5, which keeps right-aligned figures 1.6 mm from the edge at
// 201.1.
constexpr Box InColumn(double y) {
    return {kColumn, y, 47.6};
}

// The beneficiary's address in one text, closed by the telephone, which the address methods of
// SlipParty do not give. It reads "Rua A,1 Casa Centro, Tatuí/SP 18270-000 Fone: " and then the
// number.
Text BeneficiaryAddress(const Slip& slip) {
    const SlipParty& cedente = slip.cedente;
    // The complement brings its own space, so that without one the text goes on as "Rua A,1
    // Centro" with a single space.
    const Text complemento = cedente.complemento.empty() ? u"" : cedente.complemento + u" ";
    return cedente.logradouro + u"," + cedente.numero + u" " + complemento + cedente.bairro + u", " + cedente.cidade +
           u"/" + cedente.uf + u" " + cedente.cep + u" Fone: " + slip.telefoneCedente;
}

// clang-format off
void ReceiptForm(Band& band) {
    band.Label("", {76.5, 5.0, 123.0}, Arial(16).Right(), u"Recibo do Pagador");
    band.Captions(11.9, kTitle, {{1.1, u"Local de Pagamento"}});
    // A call of its own, since this caption stands 1.3 mm lower than the one at the left of the
    // same row. CompensationForm does the same with 14.3 and 15.6.
    band.Captions(13.2, kTitle, {{kColumn, u"Vencimento"}});
    band.Captions(19.1, kTitle, {{1.1, u"Beneficiário"}, {kColumn, u"Agência / Código Beneficiário"}});
    band.Captions(28.0, kTitle, {{1.1, u"Data do Documento"}, {34.7, u"Numero do Documento"}, {67.7, u"Especie Doc."},
                                 {87.0, u"Aceite"}, {106.6, u"Data do Processamento"}, {kColumn, u"Nosso Número"}});
    band.Captions(34.7, kTitle, {{1.1, u"Uso do Banco"}, {34.7, u"Carteira"}, {51.3, u"Especie"}, {67.7, u"Quantidade"},
                                 {106.6, u"Valor"}, {kColumn, u"( = ) Valor do Documento"}});
    band.Caption(1.1, 42.6, kTitle, u"Instruções (Texto de responsabilidade do beneficiário.)");
    band.CaptionsDown(kColumn, kTitle, {{42.6, u"( - ) Desconto / Abatimento"}, {49.7, u"( - ) Outras Deducoes"},
                                        {56.9, u"( + ) Mora / Multa / Juros"}, {64.0, u"( + ) Outros Acrescimos"},
                                        {70.9, u"( = ) Valor Cobrado"}, {77.3, u"CPF / CNPJ"},
                                        {85.5, u"Código de Baixa"}});
    band.CaptionsDown(1.1, Arial(11), {{77.3, u"Pagador:"}, {84.9, u"Sacador/"}, {88.6, u"Avalista:"}});
    // Four lines broken by hand to fit 47.4 mm. The 43 spaces leave a gap in the second line,
    // before "do banco.", where the cheque's details can be written. The box ends at 48.5, just
    // before the bank's notes at 49.5.
    band.FixedMemo("", {1.1, 92.9, 47.4, 11.9}, Arial(9),
                   {u"Recebimento através do cheque número", SpaceString(43) + u"do banco.",
                    u"Esta quitação só terá validade após o ", u"pagamento do cheque pelo banco sacado."});
    band.Caption(175.7, 92.9, kTitle, u"Autenticação Mecânica");

    band.VerticalRules(3.7, 11.5, {48.2, 76.1});
    band.HorizontalRules(0, kEdge, {11.5, 18.8, 27.8, 34.5, 42.2, 77.0, 92.5});
    // Rules for the right column alone. On the left the instructions take the whole height from
    // 42.2 to 77.0, and the payer and the guarantor that from 77.0 to 92.5.
    band.HorizontalRules(kColumnRule, kEdge, {49.4, 56.6, 63.7, 70.6, 85.2});
    band.VerticalRules(11.5, 92.5, {kColumnRule});
    band.VerticalRules(27.8, 42.2, {34.1, 67.1, 106.0});
    // Document kind and acceptance are parted in the upper row only, portfolio and currency in the
    // lower only; the dividers drawn before these run through both rows.
    band.VerticalRules(27.8, 34.5, {86.4});
    band.VerticalRules(34.5, 42.2, {50.7});
    CutLineWithSign(band, {0, 105.0, 203.2, 4.2});
}

// Repeats the receipt's boxes a little lower and with rows of other heights, so a box added to one
// form does not appear in the other.
void CompensationForm(Band& band) {
    band.Captions(14.3, kTitle, {{1.1, u"Local de Pagamento"}});
    band.Captions(15.6, kTitle, {{kColumn, u"Vencimento"}});
    band.Captions(21.7, kTitle, {{1.1, u"Beneficiário"}, {kColumn, u"Agência / Código Beneficiário"}});
    band.Captions(30.7, kTitle, {{1.1, u"Data do Documento"}, {34.7, u"Número do Documento"}, {67.7, u"Espécie Doc."},
                                 {87.0, u"Aceite"}, {106.6, u"Data do Processamento"}, {kColumn, u"Nosso Número"}});
    band.Captions(37.6, kTitle, {{1.1, u"Uso do Banco"}, {34.7, u"Carteira"}, {51.3, u"Espécie Moeda"},
                                 {67.7, u"Quantidade"}, {kColumn, u"( = ) Valor do Documento"}});
    band.Caption(106.6, 39.2, kTitle, u"Valor");
    band.Caption(1.1, 46.0, kTitle, u"Instruções (Texto de responsabilidade do beneficiário.)");
    band.CaptionsDown(kColumn, kTitle, {{46.0, u"( - ) Desconto / Abatimento"}, {52.1, u"( - ) Outras Deducoes"},
                                        {58.5, u"( + ) Mora / Multa / Juros"}, {65.6, u"( + ) Outros Acrescimos"},
                                        {71.4, u"( = ) Valor Cobrado"}, {77.5, u"CPF / CNPJ"},
                                        {83.6, u"Código de Baixa"}});
    band.CaptionsDown(1.1, Arial(11), {{77.5, u"Pagador"}, {83.6, u"Sacador/"}, {87.3, u"Avalista:"}});
    band.Caption(157.2, 92.6, kTitle, u"Autenticação - Ficha de Compensação");

    // The second divider stands at 70.8, against 76.1 in the receipt. The narrower box for the
    // bank code makes room for the typed line, which starts at 72.0.
    band.VerticalRules(5.8, 13.8, {48.7, 70.8});
    band.HorizontalRules(0, kEdge, {13.8, 21.5, 30.4, 37.3, 45.4, 77.2, 91.4});
    band.HorizontalRules(kColumnRule, kEdge, {51.8, 58.2, 65.3, 71.1, 83.4});
    band.VerticalRules(13.8, 91.4, {kColumnRule});
    band.VerticalRules(30.4, 45.4, {34.1, 67.1, 106.0});
    band.VerticalRules(30.4, 37.3, {86.4});
    band.VerticalRules(37.3, 45.4, {50.7});
}
// clang-format on

}  // namespace

// Fills the payer's receipt. The band is 111.7 mm high and its cut strip ends at 109.2, so the
// compensation form that follows starts clear of the cut.
Band RLBand1(const Slip& slip) {
    Band band(111.7);
    ReceiptForm(band);
    band.Image("imgBanco2", {0.3, 0.8, 47.4, 10.1}, slip.logoBanco);
    band.Label("txtNumeroBanco2", {48.7, 3.2, 27.0}, Arial(30).Bold().Centred(), slip.numeroBanco);
    band.Memo("lblLocalPagto", {2.4, 14.3, 147.4, 4.5}, Arial(9), {slip.localPagamento});
    // Blank for a title without a due date, as the amount further down is where the payer fills it
    // in; the boxes themselves are still drawn.
    band.Label("txtDataVencimento2", InColumn(14.9), kFigure.Bold(), slip.vencimentoOuVazio);
    band.Label("txtNomeCedente2", {13.0, 19.1, 137.3}, Arial(9), slip.linhaCedente);
    band.Memo("txtEndCedente", {13.5, 22.0, 133.1, 5.8}, Arial(9), {BeneficiaryAddress(slip)});
    band.Label("txtCodigoCedente2", InColumn(23.3), kFigure, slip.codigoCedente);
    band.Label("txtDataDocumento2", {1.1, 30.6, 32.4}, kCell, slip.dataDocumento);
    band.Label("txtNumeroDocumento2", {34.7, 30.6, 31.8}, kCell, slip.numeroDocumento);
    band.Label("txtEspecieDoc2", {67.7, 30.6, 18.1}, kCell, slip.especieDoc);
    band.Label("txtAceite2", {87.0, 30.6, 18.4}, kCell, slip.aceite);
    band.Label("txtDataProcessamento2", {106.6, 30.6, 44.1}, kCell, slip.dataProcessamento);
    band.Label("txtNossoNumero2", InColumn(30.6), kFigure, slip.nossoNumero);
    band.Label("txtCarteira2", {34.7, 38.0, 15.4}, kCell, slip.carteira);
    band.Label("txtEspecie2", {51.3, 38.0, 15.2}, kCell, slip.especieMoeda);
    band.Label("txtValorDocumento2", InColumn(38.0), kFigure.Bold(), slip.valorOuVazio);
    // Ends at 48.2 + 28.4 = 76.6, above the rule at 77.0. The compensation form has less height
    // for the same instructions, 24.7 mm, so a text that fills this box is too long for that one.
    band.Memo("txtInstrucoes2", {1.1, 48.2, 140.0, 28.4}, Courier(11), slip.instrucoes);
    band.Label("txtNomePagador2", {14.0, 77.3, 136.3}, Arial(11), slip.sacado.nome);
    band.Label("txtEndPagador2", {14.0, 81.0, 136.3}, Arial(11), slip.sacado.LongAddress());
    band.Label("txtCpfCnpjPagador2", InColumn(80.4), Arial(12), slip.sacado.documento);
    // Name and address stand on two lines, level with "Sacador/" and "Avalista:", where the
    // booklet and the invoice join them with GuarantorLine. Without a guarantor both texts are
    // empty and the captions remain.
    band.Label("txtNomeSacadorAval2", {14.0, 84.9, 136.3}, Arial(11), slip.linhaAvalista);
    band.Label("txtEndSacadorAval2", {14.0, 88.6, 136.3}, Arial(11), slip.enderecoAvalista);
    band.Memo("txtOrientacoesBanco", {49.5, 92.9, 77.5, 12.6}, Arial(8).Centred(), slip.orientacoes);
    // The divider belongs to the bank's notes, whose box ends at 49.5 + 77.5 = 127.0, and is left
    // out when there are none. It runs down to 107.1, the middle of the cut strip: 105.0 + 4.2 /
    // 2.
    if (!slip.orientacoes.empty()) band.VerticalRules(92.5, 107.1, {127.5});
    return band;
}

Band RLBand2(const Slip& slip) {
    Band band(123.3);
    CompensationForm(band);
    band.Image("imgBanco3", {1.1, 2.9, 47.4, 10.1}, slip.logoBanco);
    band.Label("txtNumeroBanco3", {49.2, 4.8, 21.2}, Arial(30).Bold().Centred(), slip.numeroBanco);
    // The box goes from 72.0 to 200.5, inside the edge at 201.1 and wider than the 119.2 mm that
    // the digits take.
    band.Label("txtLinhaDigitavel", {72.0, 7.6, 128.5}, kTypedLine, slip.linhaDigitavel);
    band.Memo("txtLocalPagamento3", {1.1, 16.9, 141.0, 4.5}, Arial(9), {slip.localPagamento});
    band.Label("txtDataVencimento3", InColumn(17.5), kFigure.Bold(), slip.vencimentoOuVazio);
    band.Label("txtNomeCedente3", {13.2, 21.6, 137.1}, Arial(11), slip.linhaCedente);
    band.Memo("txtEndCedente1", {13.2, 24.6, 133.1, 5.8}, Arial(9), {BeneficiaryAddress(slip)});
    band.Label("txtCodigoCedente3", InColumn(25.9), kFigure, slip.codigoCedente);
    band.Label("txtDataDocumento3", {1.1, 33.3, 32.4}, kCell, slip.dataDocumento);
    band.Label("txtNumeroDocumento3", {34.7, 33.3, 31.8}, kCell, slip.numeroDocumento);
    band.Label("txtEspecieDoc3", {67.7, 33.3, 18.1}, kCell, slip.especieDoc);
    band.Label("txtAceite3", {87.0, 33.3, 18.4}, kCell, slip.aceite);
    band.Label("txtDataProcessamento3", {106.6, 33.3, 44.1}, kCell, slip.dataProcessamento);
    band.Label("txtNossoNumero3", InColumn(33.3), kFigure, slip.nossoNumero);
    band.Label("txtCarteira3", {34.7, 41.0, 15.4}, kCell, slip.carteira);
    band.Label("txtEspecie3", {51.3, 41.0, 15.2}, kCell, slip.especieMoeda);
    band.Label("txtValorDocumento3", InColumn(41.0), kFigure.Bold(), slip.valorOuVazio);
    // Ends at 52.1 + 24.7 = 76.8, just above the rule at 77.2 that opens the payer's box.
    band.Memo("txtInstrucoes3", {1.3, 52.1, 140.0, 24.7}, Courier(11), slip.instrucoes);
    band.Label("txtNomePagador3", {14.0, 77.5, 136.3}, Arial(11), slip.sacado.nome);
    band.Label("txtEndPagador3", {14.0, 80.6, 136.3}, Arial(11), slip.sacado.LongAddress());
    band.Label("txtCpfCnpjPagador3", InColumn(79.7), Arial(12), slip.sacado.documento);
    band.Label("txtNomeSacadorAval3", {14.0, 83.6, 136.3}, Arial(11), slip.linhaAvalista);
    band.Label("txtEndSacadorAval3", {14.0, 87.3, 136.3}, Arial(11), slip.enderecoAvalista);
    // The control starts at 0, so the margin of 5 mm is the whole blank strip that the band itself
    // gives left of the bars. They run from 5 to 108 mm, at y = 92.6 + (15.3 - 13) / 2 = 93.75,
    // under the last rule at 91.4 and well left of the caption at 157.2.
    band.Barcode("imgCodigoBarra", BarsIn({0, 92.6, 109.5, 15.3}, 5), slip.codigoBarras);
    return band;
}

}  // namespace pelmo::bands
