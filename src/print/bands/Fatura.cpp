// The detailed invoice: a heading and free text, with the receipt and the compensation form at the foot of the page.
#include "print/bands/Bands.h"

namespace pelmo::bands {
namespace {

// Sets the detailed invoice as four bands: a heading with the beneficiary's logo and the main
// figures, a free text, the payer's receipt and the compensation form. The three ruled bands each
// call a form function for captions and rules and then place the values; the free text needs only
// a caption and a memo. CloseStreet and Locality build the address lines, with separators that
// vary from band to band. The receipt and the compensation form share the right column's constants
// and are anchored to the bottom, while the text band flows between them and the heading. Heights
// add up to 34.1 + 97.4 + 53.7 + 101.6 = 286.8 mm, which an A4 page of 297 mm just holds.
constexpr double kColumn = 146.1;  // the right one
constexpr double kColumnRule = 145.4;
constexpr double kEdge = 201.1;
constexpr Style kCell = Arial(11).Centred();
constexpr Style kFigure = Arial(11).Right();
constexpr Style kBankCode = Arial(29).Bold().Centred();

// The 53.4 mm from 146.1 end at 199.5, so right-aligned figures keep 1.6 mm from the edge at
// 201.1.
constexpr Box InColumn(double y) {
    return {kColumn, y, 53.4};
}

// Number and complement run together on the invoice.
Text CloseStreet(const SlipParty& party) {
    // Gives "Rua A 1Casa" where Street() gives "Rua A 1 Casa". The payer's lines use this form in
    // all three ruled bands; the beneficiary's use it in the heading only.
    return party.logradouro + u" " + party.numero + party.complemento;
}

// Joins postal code, district, city and state. With " - " before the state it gives "CEP:
// 18270-000, Centro, Tatuí - SP", and with a single space "CEP: 18270-000, Centro, Tatuí SP". Only
// the receipt passes its own separator after the code.
Text Locality(const SlipParty& party, TextView beforeState, TextView afterCode = u", ") {
    return u"CEP: " + party.cep + afterCode + party.bairro + u", " + party.cidade + beforeState + party.uf;
}

// clang-format off
void HeadingForm(Band& band) {
    band.Captions(14.0, kTitle, {{1.6, u"Data do Documento"}, {37.6, u"Competência"}, {77.3, u"Valor do Documento"},
                                 {119.3, u"Vencimento"}, {153.7, u"Número do Documento"}});
    band.Caption(1.6, 22.5, kTitle, u"Pagador");
    band.Caption(154.0, 24.3, kTitle, u"Código de Baixa");

    band.HorizontalRules(0, kEdge, {13.5, 21.4, 33.5});
    // The first three dividers end with the row of figures at 21.4. The one at 152.9 goes on to
    // 33.5, because it also parts the payer's lines from the box on the right.
    band.VerticalRules(13.5, 21.4, {36.8, 73.2, 118.5});
    band.VerticalRules(13.5, 33.5, {152.9});
}

// Draws the fixed part of the receipt. It has no place for a typed line, so the title takes the
// first row beside the bank code.
void ReceiptForm(Band& band) {
    band.Label("", {72.0, 5.0, 125.6}, Arial(15).Right(), u"Recibo do Pagador");
    band.CaptionsDown(0.8, kTitle, {{12.4, u"Local de Pagamento"}, {18.3, u"Beneficiário"}, {26.5, u"Pagador"}});
    band.Captions(34.7, kTitle, {{0.8, u"Data do Documento"}, {26.7, u"Número do Documento"}, {62.2, u"Espécie Doc."},
                                 {81.0, u"Carteira"}, {102.4, u"Agencia / Codigo Beneficiário"}});
    band.CaptionsDown(kColumn, kTitle, {{12.2, u"Vencimento"}, {18.0, u"Nosso Número"}, {24.3, u"Valor do Documento"},
                                        {29.6, u"( - ) Desconto / Abatimento"}, {34.7, u"( + ) Mora / Multa / Juros"},
                                        {41.8, u"( = ) Valor Cobrado"}});
    band.Caption(24.3, 42.1, kTitle, u"Autenticação Mecânica");

    band.VerticalRules(3.7, 11.6, {48.5, 70.6});
    band.HorizontalRules(0, kEdge, {11.6, 17.7, 34.4, 41.5});
    // Left and right of the column rule the rows differ in height: 26.2 parts beneficiary and
    // payer on the left, while 24.0 and 29.3 part the amounts on the right. The rule at 48.0
    // closes the right column only, so the space under 41.5 on the left stays open for the
    // authentication.
    band.HorizontalRules(0, kColumnRule, {26.2});
    band.HorizontalRules(kColumnRule, kEdge, {24.0, 29.3, 48.0});
    band.VerticalRules(11.6, 48.0, {kColumnRule});
    band.VerticalRules(34.4, 41.5, {26.0, 61.6, 80.4, 101.8});
    // The strip covers 48.7 to 52.9, under the last rule and inside the band's 53.7.
    CutLineWithSign(band, {0, 48.7, 203.2, 4.2});
}

// Draws the grid from 2.2 to 82.0. The bars and the authentication caption stand below it, where
// there are no rules.
void CompensationForm(Band& band) {
    band.CaptionsDown(1.1, kTitle, {{10.3, u"Local de Pagamento"}, {19.3, u"Beneficiário"},
                                    {42.3, u"Instruções - Texto de responsabilidade do beneficiario."}});
    band.Captions(27.0, kTitle, {{1.1, u"Data do Documento"}, {34.7, u"Número do Documento"}, {67.7, u"Espécie Doc."},
                                 {87.0, u"Aceite"}, {106.6, u"Data do Processamento"}});
    band.Captions(34.4, kTitle, {{1.1, u"Uso do Banco"}, {34.7, u"Carteira"}, {51.3, u"Espécie"}, {67.7, u"Quantidade"},
                                 {106.6, u"Valor"}});
    band.CaptionsDown(kColumn, kTitle, {{12.7, u"Vencimento"}, {20.1, u"Agência / Código Cedente"},
                                        {27.0, u"Nosso Número"}, {34.1, u"( = ) Valor do Documento"},
                                        {41.3, u"( - ) Desconto / Abatimento"}, {47.6, u"( + ) Mora / Multa"},
                                        {55.0, u"( + ) Outros Acrescimos"}, {61.6, u"( = ) Valor Cobrado"},
                                        {68.0, u"CPF / CNPJ"}, {74.6, u"Código de Baixa"}});
    band.Caption(13.2, 68.0, Arial(11), u"Pagador");
    band.Caption(1.1, 77.8, Arial(11), u"Sacador/Avalista:");
    band.Caption(157.2, 83.1, kTitle, u"Autenticação - Ficha de Compensação");

    band.VerticalRules(2.2, 10.0, {48.5, 70.9});
    band.HorizontalRules(0, kEdge, {10.0, 19.0, 26.7, 33.8, 41.0, 67.7, 82.0});
    // Four extra rules cut the right column into more boxes than the left has, where the
    // instructions and the payer take tall ones.
    band.HorizontalRules(kColumnRule, kEdge, {47.3, 54.7, 61.3, 74.3});
    band.VerticalRules(10.0, 82.0, {kColumnRule});
    // Two rows of boxes share the dividers at 34.1, 67.1 and 106.0. The one at 86.4 belongs to the
    // upper row alone, between document kind and acceptance, and 50.7 to the lower, between
    // portfolio and currency.
    band.VerticalRules(26.7, 41.0, {34.1, 67.1, 106.0});
    band.VerticalRules(26.7, 33.8, {86.4});
    band.VerticalRules(33.8, 41.0, {50.7});
}
// clang-format on

}  // namespace

// The one band here that shows logoEmpresa; the receipt and the compensation form carry the bank's
// logo.
Band RLBandReciboPagDetal(const Slip& slip) {
    Band band(34.1);
    HeadingForm(band);
    band.Image("imgBancoTopDet", {0.3, 1.9, 47.4, 11.1}, slip.logoEmpresa);
    band.Label("txtNomeCedenteTopDet", {50.0, 1.3, 152.4}, Arial(13).Bold(), slip.linhaCedente);
    band.Label("txtEnderecoCedenteTopDet", {50.3, 5.8, 150.8}, Arial(11), CloseStreet(slip.cedente));
    band.Label("txtCidadeCedenteTopDet", {50.3, 9.5, 150.8}, Arial(11), Locality(slip.cedente, u" - "));
    band.Label("txtDataDocumentoTopDet", {1.6, 16.9, 34.6}, Arial(12), slip.dataDocumento);
    band.Label("txtCompetenciaTopDet", {37.6, 16.9, 35.0}, Arial(12), slip.competencia);
    // Takes valor and not valorOuVazio: the currency sign is joined to the text, so a blank amount
    // would leave it standing alone. The due date, too, is the variant that is not blanked.
    band.Label("txtValorDocumentoTopDet", {73.8, 16.9, 34.9}, Arial(12).Bold().Centred(), u"R$ " + slip.valor);
    band.Label("txtDataVencimentoTopDet", {119.3, 17.2, 33.0}, Arial(12).Bold(), slip.vencimento);
    band.Label("txtNumeroDocumentoTopDet", {153.7, 16.9, 46.3}, Arial(12).Bold(), slip.numeroDocumento);
    band.Label("txtNomeSacadoTopDet", {11.1, 22.0, 141.2}, Arial(12).Bold(), slip.sacado.nome);
    band.Label("txtEnderecoSacadoTopDet", {11.1, 25.9, 141.2}, Arial(11), CloseStreet(slip.sacado));
    band.Label("txtCidadeSacadoTopDet", {11.1, 29.4, 141.2}, Arial(11), Locality(slip.sacado, u" - "));
    band.Label("txtCodigoBaixaTopDet", {154.0, 27.3, 46.0}, Arial(12), slip.nossoNumero);
    return band;
}

Band RLBandDetalhamento(const Slip& slip) {
    Band band(97.4, Band::kFlowing);
    band.Caption(2.4, 1.3, kTitle, u"Detalhamento do Boleto:");
    band.Memo("txtDetalhamento", {5.6, 4.2, 191.6, 92.3}, Courier(9), slip.detalhamento);
    return band;
}

Band RLBand6(const Slip& slip) {
    constexpr Style kValue = Arial(9).Bold();
    const SlipParty& sacado = slip.sacado;
    // Kept in a variable because AddressStyle below needs the length of the finished text. Up to
    // 73 characters are set in 9 points, 9 * 96 / 72 = 12 pixels; from 74 on in 8 points, about
    // 10.7 pixels.
    const Text enderecoCedente = slip.cedente.Street() + u"  " + Locality(slip.cedente, u" ", u",  ");
    Band band(53.7, Band::kBottom);
    ReceiptForm(band);
    band.Image("imgBancoRecPagDet", {0.3, 0.5, 47.4, 10.6}, slip.logoBanco);
    band.Label("txtNumeroBancoRecPagDet", {49.2, 3.2, 20.6}, kBankCode, slip.numeroBanco);
    band.Memo("txtLocalPagamentoRecPagDet", {22.2, 12.4, 119.9, 4.8}, Arial(9), {slip.localPagamento});
    band.Label("txtDataVencimentoRecPagDet", InColumn(14.0), kFigure.Bold(), slip.vencimentoOuVazio);
    band.Label("txtNomeCedenteRecPagDet", {12.7, 18.3, 132.0}, Arial(11), slip.linhaCedente);
    band.Label("txtNossoNumeroRecPagDet", InColumn(20.3), kFigure, slip.nossoNumero);
    band.Label("txtEndCedenteRecPagDet", {12.7, 22.0, 129.4}, AddressStyle(enderecoCedente), enderecoCedente);
    // Narrower than InColumn but with the same right end, 166.5 + 33.0 = 199.5. It starts further
    // right because the row is low and the value comes close to its caption.
    band.Label("txtValorDocumentoRecPagDet", {166.5, 25.6, 33.0}, kFigure.Bold(), slip.valorOuVazio);
    // The label follows the flag and not sacado.prefixo, so it reads either CNPJ or CPF, even for
    // a payer whose prefix is "DOC.: ".
    band.Label("txtNomePagadorRecPagDet", {12.7, 26.7, 132.0}, Arial(11),
               sacado.nome + (slip.sacadoPessoaJuridica ? u"  CNPJ: " : u"  CPF: ") + sacado.documento);
    band.Label("txtEndPagadorRecPagDet", {12.7, 30.4, 132.0}, Arial(11),
               CloseStreet(sacado) + u"  " + Locality(sacado, u" "));
    band.Label("txtDataDocRecPagDet", {2.4, 38.1, 23.0}, kValue, slip.dataDocumento);
    band.Label("txtNumeroDocRecPagDet", {26.5, 38.1, 34.5}, kValue.Centred(), slip.numeroDocumento);
    band.Label("txtEspecieDocRecPagDet", {62.2, 38.1, 17.6}, kValue.Centred(), slip.especieDoc);
    // The title's own portfolio, as in the compensation form below; the standard slip and the
    // booklet print carteira, the bank's form of it.
    band.Label("txtCarteiraRecPagDet", {82.3, 38.1, 17.6}, kValue.Centred(), slip.carteiraDoTitulo);
    band.Label("txtCodigoCedenteRecPagDet", {102.4, 38.1, 42.3}, kValue, slip.codigoCedente);
    return band;
}

// Fills the bank's part of the invoice. Due date and amount come from the variants that may be
// blank, so the form agrees with the receipt above it when the payer has to write them in.
Band RLBand8(const Slip& slip) {
    Band band(101.6, Band::kBottom);
    CompensationForm(band);
    band.Image("imgBancoDet", {0.3, -0.8, 47.4, 10.6}, slip.logoBanco);
    band.Label("txtNumeroBancoDet", {49.5, 1.9, 20.6}, kBankCode, slip.numeroBanco);
    // Ends exactly at the edge, 72.0 + 129.1 = 201.1, and has about 10 mm more than the digits
    // need.
    band.Label("txtLinhaDigitavelDet", {72.0, 3.8, 129.1}, kTypedLine, slip.linhaDigitavel);
    band.Memo("txtLocalPagamentoDet", {1.1, 13.0, 141.0, 5.8}, Arial(9), {slip.localPagamento});
    band.Label("txtDataVencimentoDet", InColumn(15.1), kFigure.Bold(), slip.vencimentoOuVazio);
    band.Label("txtNomeCedenteDet", {12.7, 19.3, 132.0}, Arial(11), slip.linhaCedente);
    band.Label("txtCodigoCedenteDet", InColumn(23.0), kFigure, slip.codigoCedente);
    band.Label("txtEndCedenteDet", {12.7, 23.0, 132.0}, Arial(11),
               slip.cedente.Street() + u" " + Locality(slip.cedente, u" "));
    band.Label("txtDataDocumentoDet", {1.1, 29.6, 32.4}, kCell, slip.dataDocumento);
    band.Label("txtNumeroDocumentoDet", {34.7, 29.6, 31.8}, kCell, slip.numeroDocumento);
    band.Label("txtEspecieDocDet", {67.7, 29.6, 18.1}, kCell, slip.especieDoc);
    band.Label("txtAceiteDet", {87.0, 29.6, 18.4}, kCell, slip.aceite);
    band.Label("txtDataProcessamentoDet", {106.6, 29.6, 38.2}, kCell, slip.dataProcessamento);
    band.Label("txtNossoNumeroDet", InColumn(29.6), kFigure, slip.nossoNumero);
    band.Label("txtUsoBancoDet", {1.1, 36.8, 32.4}, kCell, slip.usoBanco);
    band.Label("txtCarteiraDet", {34.7, 36.8, 15.4}, kCell, slip.carteiraDoTitulo);
    band.Label("txtEspecieDet", {51.3, 36.8, 15.2}, kCell, slip.especieMoeda);
    band.Label("txtValorDocumentoDet", InColumn(36.8), kFigure.Bold(), slip.valorOuVazio);
    // Ends at 45.8 + 21.7 = 67.5, only 0.2 mm above the rule at 67.7; more lines need the payer's
    // box moved down.
    band.Memo("txtInstrucoesDet", {1.3, 45.8, 140.0, 21.7}, Courier(11), slip.instrucoes);
    band.Label("txtNomeSacadoDet", {28.6, 68.0, 116.1}, Arial(11), slip.sacado.nome);
    band.Label("txtCpfCnpjSacadoDet", InColumn(70.4), Arial(11), slip.sacado.documento);
    band.Label("txtEnderecoSacadoDet", {28.6, 71.4, 116.1}, Arial(11), CloseStreet(slip.sacado));
    band.Label("txtCidadeSacadodet", {28.6, 74.9, 116.1}, Arial(11), Locality(slip.sacado, u" "));
    // The three lines of the payer stand above this one at steps of about 3.5 mm. They all start
    // at 28.6, which clears the long caption "Sacador/Avalista:" of this last line.
    band.Label("txtSacadorAvalistaDet", {28.6, 77.8, 116.1}, Arial(11), GuarantorLine(slip));
    // The bars come out at x = 2.6 + 5 = 7.6 and y = 83.3 + (15.3 - 13) / 2 = 84.45, and end at
    // 110.6. The caption on the right starts at 157.2, far outside the 5 mm that must stay blank.
    band.Barcode("imgCodigoBarraDet", BarsIn({2.6, 83.3, 109.5, 15.3}, 5),
                 slip.codigoBarras);  // clear of the margin's text
    return band;
}

}  // namespace pelmo::bands
