// The two delivery receipts that may precede the standard slip; the courier takes them back signed.
#include "print/bands/Bands.h"

namespace pelmo::bands {
namespace {

// Builds two variants of a delivery receipt, both 53.7 mm high and closed by the same cut strip at
// 49.2. In each, a form function draws captions, rules and the cut, and the public function then
// places the logo and the values of one Slip over it. The plain variant takes its reasons for
// non-delivery from the shared ReasonsForNonDelivery, while the one with the typed line has a
// narrower space for them and sets its own. Values and grid are matched by coordinates only, so
// the two functions of a variant have to be changed together.
constexpr Style kValue = Arial(9).Bold();

// clang-format off
void DeliveryForm(Band& band) {
    // The title fills the part of the first row right of the rule at 75.9, the place that the
    // other variant gives to the typed line.
    band.Label("", {76.5, 5.6, 123.0}, Arial(16).Right(), u"Comprovante de Entrega");
    band.Captions(12.2, kTitle, {{1.1, u"Beneficiário"}, {76.5, u"Agencia / Codigo Beneficiário"}});
    band.Caption(123.3, 12.2, kTitle.Bold(), u"Motivo de nao entrega. (Para uso da empresa entregadora)");
    // The block starts at 123.3, right of the rule at 122.4. Its three rows follow their own
    // spacing, not that of the boxes on the left.
    ReasonsForNonDelivery(band, {16.9, 22.2, 29.6}, 173.3);
    band.Captions(19.3, kTitle, {{1.1, u"Pagador"}, {76.5, u"Nosso Número"}});
    band.Captions(26.5, kTitle, {{1.1, u"Vencimento"}, {21.2, u"Número do Documento"}, {61.1, u"Espécie"},
                                 {76.5, u"Valor do Documento"}});
    // One sentence in two captions, the second in bold 3.4 mm lower. It ends before the rule at
    // 44.1, where the first of two date and signature pairs begins; the second pair stands under
    // the courier's reasons.
    band.Caption(1.1, 34.4, Arial(9), u"Recebemos o Titulo ");
    band.Captions(34.4, kTitle, {{44.7, u"Data"}, {67.7, u"Assinatura"}, {123.3, u"Data"}, {148.2, u"Assinatura"}});
    band.Caption(1.1, 37.8, kValue, u"com as características acima");
    band.Captions(41.8, kTitle, {{1.1, u"Local de Pagamento"}, {170.4, u"Data do Processamento"}});

    band.VerticalRules(3.7, 11.5, {48.2, 75.9});
    band.HorizontalRules(0, 201.1, {11.5, 34.0, 41.5, 48.6});
    // These stop at 122.4 so that no rule crosses the reasons, which take the full height from
    // 11.5 to 34.0.
    band.HorizontalRules(0, 122.4, {19.0, 26.2});
    band.VerticalRules(11.5, 34.0, {75.9});
    band.VerticalRules(11.5, 41.5, {122.4});
    band.VerticalRules(26.2, 34.0, {20.6, 60.5});
    band.VerticalRules(34.0, 41.5, {44.1, 67.1, 147.6});
    band.VerticalRules(41.5, 48.6, {169.8});
    // The strip ends at 49.2 + 4.2 = 53.4, within the band's 53.7. A taller form would need both
    // the strip and the height in RLBand4 changed.
    CutLineWithSign(band, {0, 49.2, 203.2, 4.2});
}

void DeliveryFormWithTypedLine(Band& band) {
    // Smaller and higher than in DeliveryForm, since the typed line comes below it at 5.6 in the
    // same row.
    band.Label("", {77.0, 0.8, 122.5}, Arial(11).Right(), u"Comprovante de Entrega");
    band.CaptionsDown(1.1, kTitle, {{12.2, u"Beneficiário"}, {22.0, u"Pagador"}});
    band.Caption(90.0, 12.2, kTitle.Bold(), u"Motivo de nao entrega. (Para uso da empresa entregadora)");
    // The same nine reasons as in kReasons, here five and four in two columns between the rules at
    // 88.9 and 151.3. A change of wording has to be made in both places.
    band.CaptionsDown(94.7, kTitle, {{15.6, u"[   ] Mudou-se"}, {19.1, u"[   ] Recusado"}, {22.5, u"[   ] Desconhecido"},
                                     {25.9, u"[   ] Ausente"}, {29.4, u"[   ] Não procurado"}});
    band.CaptionsDown(119.1, kTitle, {{15.6, u"[   ] Falecido"}, {19.1, u"[   ] Não existe nº. indicado"},
                                      {22.5, u"[   ] Endereço insuficiente"}, {25.9, u"[   ] Outros (anotar no verso)"}});
    band.CaptionsDown(151.9, kTitle, {{12.2, u"Vencimento"}, {17.2, u"Nosso Número"}, {23.8, u"Valor do Documento"},
                                      {29.1, u"( - ) Desconto / Abatimento"}, {34.1, u"( + ) Mora / Multa / Juros"},
                                      {39.2, u"( + ) Outros Acrescimos"}, {44.2, u"( = ) Valor Cobrado"}});
    band.Captions(34.1, kTitle, {{1.1, u"Data do Documento"}, {21.6, u"Número do Documento"}, {45.5, u"Espécie"},
                                 {57.7, u"Agencia / Codigo Beneficiário"}, {89.5, u"Data"}, {107.0, u"Assinatura"}});
    band.Caption(1.1, 41.8, Arial(9), u"Recebemos o Titulo ");
    band.Captions(41.8, kTitle, {{45.5, u"Data"}, {66.0, u"Assinatura"}, {121.7, u"Data do Processamento"}});
    band.Caption(1.1, 44.2, kValue, u"com as características acima");

    band.VerticalRules(3.7, 11.5, {48.2, 75.9});
    band.HorizontalRules(0, 201.1, {11.5, 33.9, 48.6});
    // The left side, the middle and the amounts column have rows of different heights, so most
    // rules span one part only: 21.7 ends at 88.9 to keep clear of the reasons, and 41.5 ends at
    // 151.3 where the amounts begin.
    band.HorizontalRules(0, 88.9, {21.7});
    band.HorizontalRules(0, 151.3, {41.5});
    band.HorizontalRules(151.3, 201.1, {16.9, 23.5, 28.8, 38.9, 43.9});
    band.VerticalRules(11.5, 41.5, {88.9});
    band.VerticalRules(11.5, 48.6, {151.3});
    band.VerticalRules(33.9, 41.5, {21.0, 44.9, 57.1, 106.4});
    band.VerticalRules(41.5, 48.6, {44.9, 65.4, 121.1});
    CutLineWithSign(band, {0, 49.2, 203.2, 4.2});
}
// clang-format on

}  // namespace

// Sets three captions in each of three rows. The caller chooses the heights of the rows and the
// place of the last column; the first two columns are fixed at 123.3 and 148.2, so a form that
// calls this must keep that area free.
void ReasonsForNonDelivery(Band& band, std::array<double, 3> rows, double lastColumn) {
    constexpr TextView kReasons[3][3] = {
        {u"[   ] Mudou-se", u"[   ] Ausente", u"[   ] Não existe nº. indicado"},
        {u"[   ] Recusado", u"[   ] Não procurado", u"[   ] Endereço insuficiente"},
        {u"[   ] Desconhecido", u"[   ] Falecido", u"[   ] Outros (anotar no verso)"},
    };
    // The array type holds exactly three heights, which matches the rows of kReasons, so the index
    // cannot run past the table. With DeliveryForm's values, i = 1 gives y = 22.2: "Recusado" at
    // 123.3, "Não procurado" at 148.2 and "Endereço insuficiente" at 173.3.
    for (size_t i = 0; i < rows.size(); ++i) {
        band.Captions(rows[i], kTitle,
                      {{123.3, kReasons[i][0]}, {148.2, kReasons[i][1]}, {lastColumn, kReasons[i][2]}});
    }
}

// The form comes first, then the values in the order of its rows. The band's height is that of the
// other variant, so either takes the same room above the standard slip.
Band RLBand4(const Slip& slip) {
    Band band(53.7);
    DeliveryForm(band);
    band.Image("imgBanco4", {0.3, 0.8, 47.4, 10.1}, slip.logoBanco);
    band.Label("txtNumeroBanco4", {48.4, 3.2, 27.0}, Arial(30).Bold().Centred(), slip.numeroBanco);
    band.Label("txtNomeCedente4", {2.4, 15.1, 72.9}, Arial(9), slip.linhaCedente);
    band.Label("txtCodigoCedente4", {76.5, 15.1, 44.9}, Arial(9).Right(), slip.codigoCedente);
    band.FixedMemo("txtNomeSacado4", {2.4, 22.0, 72.9, 4.0}, kValue, {slip.sacado.nome});  // two lines for a long one
    band.Label("txtNossoNumero4", {76.5, 22.2, 44.9}, Arial(9).Right(), slip.nossoNumero);
    band.Label("txtDataVencimento4", {2.4, 29.9, 17.6}, kValue, slip.vencimento);
    band.Label("txtNumeroDocumento4", {21.2, 29.9, 38.7}, kValue, slip.numeroDocumento);
    // The currency is a literal in both receipts; especieMoeda is not consulted.
    band.Label("txtEspecie4", {61.1, 29.9, 14.2}, kValue, u"R$");
    band.Label("txtValorDocumento4", {76.5, 29.9, 44.9}, kValue, slip.valor);
    band.Label("lblLocalPagto4", {2.4, 44.7, 131.2}, kValue, slip.localPagamento);
    band.Label("txtDataProcessamento4", {170.4, 44.7, 29.1}, kValue, slip.dataProcessamento);
    return band;
}

Band rlbndComprovanteEntrega2(const Slip& slip) {
    const SlipParty& cedente = slip.cedente;
    const SlipParty& sacado = slip.sacado;
    // Put together here because the order differs from LongAddress(): the dash comes before the
    // complement, as in "Rua A 1 - Casa Centro, Tatuí / SP - 18270-000", where LongAddress() gives
    // "Rua A 1 Casa - Centro, Tatuí / SP - 18270-000".
    const Text enderecoCedente = cedente.logradouro + u" " + cedente.numero + u" - " + cedente.complemento + u" " +
                                 cedente.bairro + u", " + cedente.cidade + u" / " + cedente.uf + u" - " + cedente.cep;
    Band band(53.7);
    DeliveryFormWithTypedLine(band);
    band.Image("imgBanco5", {0.3, 0.8, 47.4, 10.1}, slip.logoBanco);
    band.Label("txtNumeroBanco5", {48.4, 3.2, 27.0}, Arial(30).Bold().Centred(), slip.numeroBanco);
    // Starts right of the rule at 75.9. Its 125.1 mm leave about 6 mm more than kTypedLineWidth,
    // the width that the digits need.
    band.Label("txtLinhaDigitavelComprovanteRec", {77.0, 5.6, 125.1}, kTypedLine, slip.linhaDigitavel);
    // Name and address as two lines in one memo, which ends at 21.2, above the rule at 21.7.
    // Beside the caption it may reach 12.7 + 75.7 = 88.4, short of the rule at 88.9.
    band.Memo("rlmCedente5", {12.7, 12.2, 75.7, 9.0}, Arial(9), {slip.linhaCedente, enderecoCedente});
    // The boxes of this column are too low for a value under its caption, so the shorter captions
    // share their line with a right-aligned value; it starts at 166.0 to pass "Vencimento", and
    // the amount below starts at 172.0.
    band.Label("txtDataVencimento5", {166.0, 13.2, 33.5}, Arial(11).Bold().Right(), slip.vencimento);
    band.Label("txtNossoNumero5", {151.9, 20.2, 47.6}, Arial(9).Right(), slip.nossoNumero);
    // The prefix already ends in a colon and a space, so the first line reads like "Name - CPF:
    // number".
    band.Memo("rlmPagador5", {9.8, 22.0, 78.6, 11.9}, Arial(9),
              {sacado.nome + u" - " + sacado.prefixo + sacado.documento, sacado.LongAddress()});
    band.Label("txtValorDocumento5", {172.0, 25.6, 27.5}, kValue.Right(), slip.valor);
    band.Label("txtDataDocumento5", {2.4, 37.8, 18.0}, kValue, slip.dataDocumento);
    band.Label("txtNumeroDocumento5", {21.6, 37.8, 22.7}, kValue.Centred(), slip.numeroDocumento);
    band.Label("txtEspecie5", {45.5, 37.8, 11.0}, kValue.Centred(), u"R$");
    band.Label("txtCodigoCedente5", {57.7, 37.8, 30.6}, kValue, slip.codigoCedente);
    band.Label("txtDataProcessamento5", {121.7, 44.7, 29.0}, kValue, slip.dataProcessamento);
    return band;
}

}  // namespace pelmo::bands
