// The booklet leaf: a stub that stays in the booklet, and beside it the compensation form.
#include "print/bands/Bands.h"

namespace pelmo::bands {
namespace {

// Lays out one booklet leaf: a stub 37 mm wide on the left and a compensation form from 39.7 to
// 198 mm on the right, with a vertical cut between them and a horizontal one below. StubForm and
// CompensationForm draw the fixed captions and rules; StubFields and CompensationFields then set
// the values of one Slip into the boxes so formed. RLBand3 runs the four on a single Band and
// returns it. Form and values are tied by coordinates alone, so moving a rule means moving its
// caption and its value as well.
constexpr double kColumn = 151.3;  // the right one
constexpr double kColumnRule = 150.4;
constexpr double kEdge = 198.0;
constexpr Style kCell = Arial(11).Centred();
constexpr Style kFigure = Arial(11).Right();

// Box for a value in the right column. Its 45.6 mm from 151.3 end at 196.9, so right-aligned
// figures stop 1.1 mm short of the form's edge at 198.
constexpr Box InColumn(double y) {
    return {kColumn, y, 45.6};
}

// clang-format off
void StubForm(Band& band) {
    // Captions takes one y for a row and an x for each text; CaptionsDown takes one x for a column
    // and a y for each text. On the stub a caption stands 0.2 to 0.3 mm under the rule that opens
    // its box, as 11.4 does under 11.1.
    band.Captions(11.4, kTitle, {{0, u"Parcela"}, {17.5, u"Vencimento"}});
    band.Captions(18.8, kTitle, {{0, u"Agência / Código Beneficiário"}});
    band.Captions(25.1, kTitle, {{0, u"Espécie"}, {15.3, u"Quantidade"}});
    band.Label("", {0, 27.8, 11.1}, kCell, u"R$");
    // StubFields sets nothing for the discount, the late charge or the amount charged, so those
    // boxes print with their caption alone.
    band.CaptionsDown(0, kTitle, {{32.0, u"( = ) Valor do Documento"}, {38.6, u"( - ) Desconto / Abatimento"},
                                  {42.1, u"( + ) Mora / Multa"}, {45.2, u"( = ) Valor Cobrado"},
                                  {48.2, u"Número Documento"}, {53.4, u"Nosso Número"}});
    band.Label("", {0, 92.3, 18.0}, kTitle, u"Recibo do Pagador");
    band.Label("", {18.8, 92.3, 18.8}, kTitle, u"Autenticar no Verso");

    // Horizontal rules take their two x ends and then a y for each rule; vertical ones take their
    // two y ends and then an x for each. The divider at 14.5 is drawn in two pieces because the
    // row between them, 18.5 to 24.8, is one undivided box.
    band.HorizontalRules(0, 37.0, {11.1, 18.5, 24.8, 31.7, 38.3, 41.8, 44.9, 48.0, 53.2, 59.3});
    band.VerticalRules(11.1, 18.5, {14.5});
    band.VerticalRules(24.8, 31.7, {14.5});
}

// Draws the grid down to 74.4 only. Below that there are no rules, which leaves the left side to
// the bars and the right side to the two authentication captions.
void CompensationForm(Band& band) {
    band.CaptionsDown(40.7, kTitle, {{11.4, u"Local de Pagamento"}, {18.8, u"Beneficiário"}});
    band.Captions(25.4, kTitle, {{40.2, u"Data do Documento"}, {65.4, u"Número do Documento"}, {91.8, u"Espécie Doc."},
                                 {110.6, u"Aceite"}, {126.7, u"Data do Processamento"}});
    band.Captions(32.0, kTitle, {{40.2, u"Uso do Banco"}, {65.4, u"Carteira"}, {78.8, u"Espécie"}, {92.1, u"Quantidade"},
                                 {126.7, u"Valor"}});
    band.Label("", {78.8, 34.7, 12.0}, kCell, u"R$");
    band.Caption(125.4, 34.9, kTitle, u"x");
    band.CaptionsDown(40.2, kTitle, {{38.6, u"Instruções (Texto de responsabilidade do beneficiário.)"},
                                     {60.3, u"Pagador"}});
    band.CaptionsDown(kColumn, kTitle, {{11.4, u"Vencimento"}, {18.8, u"Agência / Código Beneficiario"},
                                        {25.4, u"Nosso Número"}, {32.0, u"( = ) Valor do Documento"},
                                        {38.6, u"( - ) Desconto / Abatimento"}, {45.8, u"( + ) Mora / Multa"},
                                        {52.9, u"( = ) Valor Cobrado"}, {60.1, u"CPF / CNPJ do Sacado"},
                                        {66.9, u"Código de Baixa"}});
    band.Caption(39.7, 70.4, Arial(11), u"Sacador/Avalista:");
    band.Caption(170.1, 75.1, kTitle, u"Autenticação Mecânica");
    band.Caption(170.4, 82.0, kTitle, u"Ficha de Compensação");

    band.VerticalRules(3.7, 11.1, {60.8, 77.8});
    band.HorizontalRules(39.7, kEdge, {11.1, 18.5, 25.1, 31.7, 38.3, 59.8, 74.4});
    // These three divide the right column alone. Drawn from 39.7 they would run through the
    // instructions and the payer's lines on the left.
    band.HorizontalRules(kColumnRule, kEdge, {45.5, 52.6, 66.6});
    band.VerticalRules(11.1, 74.4, {kColumnRule});
    band.VerticalRules(25.1, 38.3, {64.8, 91.3});
    band.VerticalRules(25.1, 31.7, {110.0});
    // Stops at 34.8 instead of the row's end at 38.3, because the "x" between quantity and value
    // is set on this same line from 34.9 down.
    band.VerticalRules(25.1, 34.8, {125.9});
    band.VerticalRules(31.7, 38.3, {78.2});
}
// clang-format on

void StubFields(Band& band, const Slip& slip) {
    const SlipParty& cedente = slip.cedente;
    band.Image("ImgLoja", {1.3, 0, 36.5, 10.8}, slip.logoBanco, Band::Anchor::kCentre);
    // Instalment and total meet in the middle of one box: the first is right-aligned up to 6.6 and
    // the second starts at 7.7, both left of the divider at 14.5.
    band.Label("txtParcela", {0, 13.8, 6.6}, kFigure, slip.parcela);
    band.Label("txtTotPar", {7.7, 13.8, 6.4}, Arial(11), slip.totalParcelas);
    band.Label("txtVencCanhoto", {14.8, 13.8, 21.4}, kCell.Bold(), slip.vencimento);
    band.Label("txtCodCedenteCarne", {1.3, 20.9, 34.9}, kFigure, slip.codigoCedente);
    band.Label("txtValorCarne", {0, 34.7, 36.2}, kFigure.Bold(), slip.valor);
    band.Label("txtNumeroDocumentoCarne", {0.8, 50.3, 35.4}, Arial(9).Right(), slip.numeroDocumento);
    band.Label("txtNossoNumeroCarne", {1.1, 55.8, 35.1}, Arial(9).Right(), slip.nossoNumero);
    // From here to the bank's notes the boxes are stacked with hardly a gap: 59.5 + 15.3 = 74.8,
    // then 74.9 + 5.8 = 80.7, and the notes end at 92.2, just above the captions at 92.3. A taller
    // box pushes into the next. The prefix brings its own colon and space, so the document follows
    // it directly.
    band.Memo("memoEndCedenteCarne", {0, 59.5, 37.6, 15.3}, Arial(8).VerticallyCentred(),
              {u"Beneficiário: " + cedente.nome + u" - " + cedente.SpacedAddress() + u" " + cedente.prefixo +
               cedente.documento});
    band.Memo("txtNomeSacadoCarne", {0, 74.9, 37.6, 5.8}, Arial(8), {u"Pagador: " + slip.sacado.nome});
    band.Label("txtCPF", {0, 80.7, 37.6}, Arial(8), u"CPF/CNPJ: " + slip.sacado.documento);
    band.Memo("txtOrientacoesBancoCarne", {0, 83.6, 37.6, 8.6}, Arial(7), slip.orientacoes);
}

// Uses vencimento and valor, not the variants that may be blank, so the leaf shows the same due
// date and amount on the stub and on the form.
void CompensationFields(Band& band, const Slip& slip) {
    const SlipParty& sacado = slip.sacado;
    // The typed line takes what it needs of the first row; the logo and the bank code make do with the rest.
    band.Image("imgBancoCarne", {40.2, 0, 20.3, 10.8}, slip.logoBanco, Band::Anchor::kCentre);
    // The code fits between the rules at 60.8 and 77.8, as 61.1 + 16.4 = 77.5. The typed line's
    // box is counted back from the right edge: 198.0 - 119.2 = 78.8, which is 1 mm past the second
    // rule.
    band.Label("txtNumeroBanco", {61.1, 3.2, 16.4}, Arial(24).Bold().Centred(), slip.numeroBanco);
    band.Label("txtLinhaDigitavelCarne", {198.0 - kTypedLineWidth, 4.6, kTypedLineWidth}, kTypedLine,
               slip.linhaDigitavel);
    band.Memo("txtLocal", {40.7, 13.8, 109.0, 4.4}, Arial(11), {slip.localPagamento});
    band.Label("txtVencCarne2", InColumn(14.5), kFigure.Bold(), slip.vencimento);
    band.Label("txtEndCedenteCarne", {52.4, 18.8, 97.4}, Arial(9), slip.cedente.SpacedAddress());
    band.Label("txtNomeCedente", {40.7, 21.2, 109.1}, Arial(9), slip.linhaCedente);
    band.Label("txtCodCedenteCarne2", InColumn(21.4), kFigure, slip.codigoCedente);
    band.Label("txtDataDocto", {40.2, 28.0, 24.0}, kCell, slip.dataDocumento);
    band.Label("txtNumeroDocto", {65.4, 28.0, 25.3}, kCell, slip.numeroDocumento);
    band.Label("txtEspecieDoc", {91.8, 28.0, 17.6}, kCell, slip.especieDoc);
    band.Label("txtAceite", {110.6, 28.0, 14.7}, kCell, slip.aceite);
    band.Label("txtDataProces", {126.7, 28.0, 23.1}, kCell, slip.dataProcessamento);
    band.Label("txtNossoNumCan", InColumn(28.0), kFigure, slip.nossoNumero);
    band.Label("txtCarteira", {65.4, 34.7, 12.2}, kCell, slip.carteira);
    band.Label("txtValorCar", InColumn(34.7), kFigure.Bold(), slip.valor);
    // Ends at 44.5 + 14.8 = 59.3, above the rule at 59.8 that opens the payer's box.
    band.Memo("mIntrucoes", {40.2, 44.5, 108.5, 14.8}, Courier(9), slip.instrucoes);
    band.Label("txtNomeSacado", {49.7, 60.1, 100.1}, Arial(11), sacado.nome);
    band.Label("txtCPFCarne2", InColumn(62.7), Arial(11), sacado.documento);
    band.Label("txtEndSacado", {49.7, 63.5, 100.1}, Arial(11), sacado.Street() + u" " + sacado.bairro);
    band.Label("txtCidadeSacado", {49.7, 66.9, 100.1}, Arial(11), sacado.PostalLine());
    // Name, document and address of the guarantor share this one strip, which starts right of its
    // caption and ends at 149.5, before the column rule at 150.4.
    band.FixedMemo("txtNomeSacadorAval4", {63.5, 70.1, 86.0, 4.1}, Arial(11).VerticallyCentred(),
                   {GuarantorLine(slip)});
    // BarsIn puts the bars at x = 40.7 + 5 = 45.7 and y = 74.6 + (17.5 - 13) / 2 = 76.85. The
    // stub's cut strip ends at 39.9, which leaves 5.8 mm blank on the left where the banks want 5.
    band.Barcode("imgBarrasCarne", BarsIn({40.7, 74.6, 123.0, 17.5}, 5), slip.codigoBarras);  // clear of the stub's cut
}

}  // namespace

// Builds the leaf for one title. The lower cut strip has its middle at 93.9 + 2 = 95.9, which is
// 12.55 mm below the bars' centre at 83.35; moving either one changes that distance, for which the
// banks want 12 or more.
Band RLBand3(const Slip& slip) {
    Band band(99.5);
    StubForm(band);
    StubFields(band, slip);
    band.CutLine({37.0, 0, 2.9, 93.4});
    CompensationForm(band);
    CompensationFields(band, slip);
    CutLineWithSign(band, {0, 93.9, 200, 4.0});
    return band;
}

}  // namespace pelmo::bands
