// Half an A4 sheet: a receipt that doubles as proof of delivery, on top of the compensation form.
#include "print/bands/Bands.h"

namespace pelmo::bands {
namespace {

constexpr double kColumn = 146.1;  // the right one
constexpr double kColumnRule = 145.2;
constexpr double kEdge = 200.0;
constexpr Style kCell = Arial(12).Centred();
constexpr Style kFigure = Arial(12).Right();
constexpr Style kBankCode = Arial(29).Bold().Centred();

constexpr Box InColumn(double y) {
    return {kColumn, y, 52.9};
}

// clang-format off
void ReceiptForm(Band& band) {
    band.Label("", {69.8, 1.3, 128.4}, Arial(11).Right(), u"Recibo do pagador");
    band.Caption(131.2, 11.4, kTitle.Bold(), u"Motivo de não entrega. (Para uso da empresa entregadora)");
    ReasonsForNonDelivery(band, {14.6, 17.5, 20.4}, 171.7);
    band.Captions(11.9, kTitle, {{1.1, u"Beneficiário"}, {91.0, u"Agencia / Codigo Beneficiário"}});
    band.Captions(19.1, kTitle, {{1.1, u"Pagador"}, {91.0, u"Nosso Número"}});
    band.Captions(26.2, kTitle, {{1.1, u"Vencimento"}, {21.7, u"Para uso do banco"}, {53.2, u"Número do Documento"},
                                 {76.7, u"Espécie"}, {91.0, u"Valor do Documento"}});
    band.Caption(1.1, 34.1, Arial(9), u"Recebemos o Título / Ausente");
    band.Captions(34.1, kTitle, {{44.7, u"Data"}, {67.7, u"Assinatura"}});
    band.Caption(1.1, 37.6, Arial(9).Bold(), u"com as caracteristícas acima");

    band.VerticalRules(2.6, 10.9, {46.5, 68.9});
    band.HorizontalRules(0, kEdge, {10.9, 25.8, 41.2});
    band.HorizontalRules(0, 122.4, {18.7, 33.7});
    band.VerticalRules(10.9, 33.7, {90.4});
    band.VerticalRules(10.9, 41.2, {122.4});
    band.VerticalRules(25.8, 33.7, {21.1, 52.6, 76.1});
    band.VerticalRules(33.7, 41.2, {44.1, 67.1});
}

void CompensationForm(Band& band) {
    band.CaptionsDown(1.1, kTitle, {{56.4, u"Local de Pagamento"}, {64.6, u"Beneficiário"}});
    band.Captions(73.0, kTitle, {{1.1, u"Data do Documento"}, {34.7, u"Número do Documento"}, {67.7, u"Espécie Doc."},
                                 {87.0, u"Aceite"}, {106.6, u"Data do Processamento"}});
    band.Captions(79.9, kTitle, {{34.7, u"Carteira"}, {51.3, u"Espécie"}, {67.7, u"Quantidade"}, {106.6, u"Valor"}});
    band.Caption(1.1, 88.1, kTitle,
                 u"Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do beneficiário.)");
    band.CaptionsDown(kColumn, kTitle, {{57.7, u"Vencimento"}, {64.6, u"Agência / Código Beneficiário"},
                                        {73.0, u"Nosso Número"}, {79.9, u"( = ) Valor do Documento"},
                                        {88.1, u"( - ) Desconto / Abatimento"}, {94.7, u"( + ) Juros / Multa"},
                                        {101.6, u"( = ) Valor Cobrado"}, {108.2, u"CPF / CNPJ"},
                                        {115.1, u"Código de Baixa"}});
    band.Caption(13.5, 108.2, Arial(11), u"Pagador");
    band.Caption(1.6, 118.0, Arial(11), u"Pagador/Avalista:");
    band.Caption(151.3, 123.3, kTitle, u"Autenticação Mecânica - Ficha de Compensação");

    band.VerticalRules(47.0, 55.6, {46.5, 68.9});
    band.HorizontalRules(0, kEdge, {55.6, 64.2, 72.7, 79.6, 87.7, 107.9, 121.6});
    band.HorizontalRules(kColumnRule, kEdge, {94.4, 101.3, 114.8});
    band.VerticalRules(55.6, 121.6, {kColumnRule});
    band.VerticalRules(72.7, 87.7, {34.1, 67.1, 106.0});
    band.VerticalRules(72.7, 79.6, {86.4});
    band.VerticalRules(79.6, 87.7, {50.7});
}
// clang-format on

void ReceiptFields(Band& band, const Slip& slip) {
    constexpr Style kValue = Arial(9).Bold();
    band.Image("imgBancoRecTop", {1.3, 2.2, 42.3, 8.2}, slip.logoBanco);  // clear of the scissors above
    band.Label("txtNumeroBancoRecTop", {47.4, 1.6, 20.6}, kBankCode, slip.numeroBanco);
    band.Label("txtLinhaDigitavelRecTopRecPag", {69.8, 4.9, 129.6}, kTypedLine, slip.linhaDigitavel);
    band.Label("txtNomeCedenteRecTop", {1.6, 14.8, 88.2}, Arial(9), slip.linhaCedente);
    band.Label("txtCodigoCedenteRecTop", {92.6, 14.8, 29.0}, Arial(9).Right(), slip.codigoCedente);
    band.Label("txtNomeSacadoRecTop", {1.6, 22.0, 88.2}, kValue, slip.sacado.nome);
    band.Label("txtNossoNumeroRecTop", {92.6, 22.0, 29.0}, Arial(9).Right(), slip.nossoNumero);
    band.Memo("txtOrientacoesBancoRecTop1", {123.3, 26.2, 75.7, 14.8}, Arial(8).Centred(), slip.orientacoes);
    band.Label("txtDataVencimentoRecTop", {1.6, 29.6, 18.9}, kValue, slip.vencimento);
    band.Label("txtNumeroDocumentoRecTop", {53.2, 29.6, 22.3}, kValue, slip.numeroDocumento);
    band.Label("txtEspecieRecTop", {76.7, 29.6, 13.1}, kValue, slip.especieDoc);
    band.Label("txtValorDocumentoRecTop", {92.6, 29.6, 29.0}, kValue.Right(), slip.valor);
}

void CompensationFields(Band& band, const Slip& slip) {
    const SlipParty& sacado = slip.sacado;
    const Text enderecoCedente = slip.cedente.SpacedAddress();
    band.Image("imgBancoRecTop1", {1.3, 46.0, 42.3, 8.7}, slip.logoBanco);
    band.Label("txtNumeroBancoRecTop1", {47.4, 46.0, 20.6}, kBankCode, slip.numeroBanco);
    band.Label("txtLinhaDigitavelRecTop", {69.8, 49.3, 129.6}, kTypedLine, slip.linhaDigitavel);
    band.Memo("txtLocalPagamentoRecTop1", {1.1, 59.0, 141.0, 4.8}, Arial(9), {slip.localPagamento});
    band.Label("txtDataVencimentoRecTop1", InColumn(60.1), kFigure.Bold(), slip.vencimento);
    band.Label("txtNomeCedenteRecTop1", {12.7, 64.6, 131.9}, Arial(12), slip.linhaCedente);
    band.Label("txtCodigoCedenteRecTop1", InColumn(68.3), kFigure, slip.codigoCedente);
    band.Label("txtEndCedenteRecTop1", {12.7, 68.3, 131.9}, AddressStyle(enderecoCedente), enderecoCedente);
    band.Label("txtDataDocumentoRecTop1", {1.1, 75.1, 32.4}, kCell, slip.dataDocumento);
    band.Label("txtNumeroDocumentoRecTop1", {34.7, 75.1, 31.8}, kCell, slip.numeroDocumento);
    band.Label("txtEspecieDocRecTop1", {67.7, 75.1, 18.1}, kCell, slip.especieDoc);
    band.Label("txtAceiteRecTop1", {87.0, 75.1, 18.4}, kCell, slip.aceite);
    band.Label("txtDataProcessamentoRecTop1", {106.6, 75.1, 38.0}, kCell, slip.dataProcessamentoDoTitulo);
    band.Label("txtNossoNumeroRecTop1", InColumn(75.1), kFigure, slip.nossoNumero);
    band.Label("txtCarteiraRecTop1", {34.7, 82.8, 15.4}, kCell, slip.carteiraComVariacao);
    band.Label("txtEspecieRecTop1", {51.3, 82.8, 15.2}, kCell, slip.especieMoeda);
    band.Label("txtValorDocumentoRecTop1", InColumn(82.8), kFigure.Bold(), slip.valor);
    band.Memo("mIntrucoesRecTop1", {2.1, 91.0, 137.8, 16.6}, Courier(9), slip.instrucoes);
    band.Label("txtNomeSacadoRecTop1", {26.7, 108.2, 117.9}, Arial(11), sacado.nome);
    band.Label("txtCpfCnpjSacadoRecTop1", InColumn(110.9), Arial(12), sacado.documento);
    band.Label("txtEnderecoSacadoRecTop1", {26.7, 111.7, 117.9}, Arial(11), sacado.Street() + u" " + sacado.bairro);
    band.Label("txtCidadeSacadoRecTop1", {26.7, 115.1, 117.9}, Arial(11), sacado.PostalLine());
    band.Label("txtSacadorAvalistaRecTop1", {26.7, 118.0, 117.9}, Arial(11), GuarantorLine(slip));
    band.Barcode("imgBarrasRecTop1", BarsIn({1.1, 122.8, 111.4, 13.2}, 5), slip.codigoBarras);
}

}  // namespace

Band RLBand5(const Slip& slip) {
    Band band(kRLBand5Height);
    ReceiptForm(band);
    ReceiptFields(band, slip);
    CutLineWithSign(band, {0, 41.8, 203.2, 4.2});
    CompensationForm(band);
    CompensationFields(band, slip);
    return band;
}

}  // namespace pelmo::bands
