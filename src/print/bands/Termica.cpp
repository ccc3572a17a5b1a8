// The slip for an 80 mm roll, printed along it. The paper has no room to spare, so no memo here grows.
//
// An 80 mm printer reaches about 72 mm of its roll, and the banks want the bars' centre 12 mm above the ficha's foot,
// here the roll's edge: the bars stand from 61 to 74 mm down the page, and the payer's rows above them are tight.
#include "print/bands/Bands.h"

namespace pelmo::bands {
namespace {

constexpr double kColumn = 185.7;  // the right one
constexpr double kColumnRule = 185.0;
constexpr double kEdge = 232.5;
constexpr Style kBoldTitle = kTitle.Bold();
constexpr Style kCell = Arial(12).Centred();
constexpr Style kFigure = Arial(12).Right();

// The rows are too low for two lines: a value stands beside its caption.
constexpr Box InColumn(double x, double y) {
    return {x, y, 231.7 - x};
}

constexpr Box InStub(double x, double y) {
    return {x, y, 43.3 - x};
}

// clang-format off
void StubForm(Band& band) {
    band.Captions(13.5, kBoldTitle, {{2.6, u"Parcela"}, {24.3, u"Vencimento"}});
    band.Label("", {7.7, 23.8, 8.0}, Arial(11).Bold().Centred(), u"R$");
    band.CaptionsDown(2.6, kBoldTitle, {{20.9, u"Ag./Cód. Ben."}, {24.3, u"Esp."}, {28.0, u"(=)Valor do Doc."},
                                        {32.3, u"(-)Desc./Abat."}, {36.0, u"(+)Mora/Multa"}, {40.2, u"(=)Valor Cobrado"},
                                        {44.5, u"Núm. Doc."}, {48.9, u"Nosso Núm."}, {73.0, u"Recibo do Pagador"}});
    band.Label("", {25.1, 73.0, 19.0}, kBoldTitle, u"Autenticar no Verso");

    band.HorizontalRules(2.6, 43.8, {13.3, 20.0, 23.7, 27.2, 31.5, 35.5, 39.6, 43.9, 48.1, 52.1});
    band.VerticalRules(13.3, 20.0, {22.8});
    band.VerticalRules(23.7, 27.2, {16.5});
}

void CompensationForm(Band& band) {
    band.CaptionsDown(45.5, kBoldTitle, {{14.3, u"Local de Pagamento"}, {18.5, u"Beneficiário"},
                                         {37.3, u"Instruções (Texto de responsabilidade do beneficiário.)"}});
    band.Captions(24.3, kBoldTitle, {{45.5, u"Data do Documento"}, {79.1, u"Número do Documento"},
                                     {112.2, u"Espécie Doc."}, {131.5, u"Aceite"}, {151.1, u"Data do Processamento"}});
    band.Captions(32.3, kBoldTitle, {{45.2, u"Uso do Banco"}, {79.1, u"Carteira"}, {95.8, u"Moeda"},
                                     {112.2, u"Quantidade"}});
    band.Caption(151.1, 32.3, kTitle, u"Valor");
    band.CaptionsDown(kColumn, kBoldTitle, {{14.3, u"Vencimento"}, {19.6, u"Ag./Cód. Ben."}, {24.3, u"Nosso Núm."},
                                            {31.8, u"( = ) Valor do Documento"}, {36.5, u"( - ) Desconto / Abatimento"},
                                            {40.7, u"( - ) Outras Deducoes"}, {44.7, u"( + ) Mora / Multa / Juros"},
                                            {48.9, u"( + ) Outros Acrescimos"}, {53.2, u"( = ) Valor Cobrado"},
                                            {57.1, u"CPF / CNPJ"}, {61.4, u"Código de Baixa"}});
    band.CaptionsDown(45.5, Arial(11), {{48.1, u"Pagador"}, {54.1, u"Sacador/"}});
    band.Caption(184.7, 65.1, kBoldTitle, u"Autenticação - Ficha de Compensação");

    band.VerticalRules(6.1, 13.6, {92.4, 109.7});
    band.HorizontalRules(45.2, kEdge, {13.6, 18.0, 24.1, 31.3, 36.1});
    band.HorizontalRules(45.2, kColumnRule, {47.8, 58.5});
    band.HorizontalRules(kColumnRule, kEdge, {40.3, 44.4, 48.6, 52.8, 56.7, 61.0, 64.6});
    band.VerticalRules(13.6, 64.6, {kColumnRule});
    band.VerticalRules(24.1, 36.1, {78.5, 111.6, 150.5});
    band.VerticalRules(24.1, 31.3, {130.9});
    band.VerticalRules(31.3, 36.1, {95.2});
}
// clang-format on

void StubFields(Band& band, const Slip& slip) {
    band.Image("lTerImgBanco2", {2.6, 2.0, 41.5, 11.0}, slip.logoBanco, Band::Anchor::kCentre);
    band.Label("lTertxtParcela", {2.6, 15.9, 13.2}, Arial(11).Right(), slip.parcela);
    band.Label("lTertxtTotPar", {16.5, 15.9, 6.0}, Arial(11), slip.totalParcelas);
    band.Label("lTertxtDataVencimento2", InStub(23.3, 15.9), Arial(11).Bold().Centred(), slip.vencimentoOuVazio);
    band.Label("lTertxtCodCedente2", InStub(17.2, 20.6), Arial(9).Right(), slip.codigoCedente);
    band.Label("ltertxtValorDocumento2", InStub(19.6, 27.6), Arial(11).Bold().Right(), slip.valorOuVazio);
    band.Label("lTertxtNumeroDocumento2", InStub(14.3, 44.5), Arial(9).Right(), slip.numeroDocumento);
    band.Label("lTertxtNossoNumero2", InStub(15.8, 48.7), Arial(9).Right(), slip.nossoNumero);
    band.FixedMemo("lTerMemoCedente", {2.6, 52.4, 40.7, 8.2}, kBoldTitle.VerticallyCentred(),
                   {slip.linhaCedente + u" " + slip.cedente.SpacedAddress()});
    band.FixedMemo("lTertxtNomePagador2", {2.6, 60.6, 41.5, 3.7}, kBoldTitle, {slip.sacado.nome});
    band.Label("lTertxtCpfCnpjPagador2", InStub(2.6, 64.3), kBoldTitle, slip.sacado.documento);
    band.FixedMemo("lTertxtOrientacoesBanco", {2.6, 66.8, 41.5, 6.2}, Arial(7).Bold(), slip.orientacoes);
}

void CompensationFields(Band& band, const Slip& slip) {
    band.Image("lTerImgBanco", {45.5, 2.9, 46.0, 10.1}, slip.logoBanco);
    band.Label("lTertxtNumeroBanco", {92.6, 6.1, 16.9}, Arial(24).Bold().Centred(), slip.numeroBanco);
    band.Label("lTertxtLinhaDigitavel", InColumn(110.8, 7.5), kTypedLine.Bold(), slip.linhaDigitavel);
    band.FixedMemo("lTerlblLocalPagto", {66.6, 14.3, 117.3, 3.6}, Arial(9), {slip.localPagamento});
    band.Label("lTertxtDataVencimento", InColumn(199.8, 14.0), kFigure.Bold(), slip.vencimentoOuVazio);
    band.Label("lTertxtNomeCedente", {58.2, 18.3, 125.7}, Arial(9), slip.linhaCedente);
    band.Label("lTertxtEndCedente", {58.2, 21.2, 125.7}, Arial(9), slip.cedente.SpacedAddress());
    band.Label("lTertxtCodCedente", InColumn(200.3, 19.1), kFigure, slip.codigoCedente);
    band.Label("lTertxtDataDocumento", {45.5, 27.0, 32.2}, kFigure, slip.dataDocumento);
    band.Label("lTertxtNumeroDocumento", {79.1, 27.0, 31.9}, kCell, slip.numeroDocumento);
    band.Label("lTertxtEspecieDoc", {112.2, 27.0, 17.9}, kFigure, slip.especieDoc);
    band.Label("lTertxtAceite", {131.5, 27.0, 18.2}, kFigure, slip.aceite);
    band.Label("lTertxtDataProcessamento", {151.1, 27.0, 33.3}, kCell, slip.dataProcessamento);
    band.Label("lTertxtNossoNumero", InColumn(188.9, 27.0), kFigure.Bold(), slip.nossoNumero);
    band.Label("lTertxtUsoBanco", {60.0, 32.0, 17.7}, kFigure, slip.usoBanco);
    band.Label("lTertxtCarteira", {87.5, 32.0, 7.0}, kFigure, slip.carteira);
    band.Label("lTertxtEspecie", {104.0, 32.0, 6.8}, kFigure, slip.especieMoeda);
    band.Label("ltertxtValorDocumento", InColumn(211.6, 32.0), kFigure.Bold(), slip.valorOuVazio);
    band.FixedMemo("lTertxtInstrucoes", {45.8, 40.0, 138.6, 7.6}, Courier(8).Bold(), slip.instrucoes);
    band.Label("lTertxtNomePagador", {58.5, 48.1, 125.4}, Arial(11), slip.sacado.nome);
    band.Label("lTertxtEndPagador", {58.5, 51.2, 125.4}, Arial(11), slip.sacado.LongAddress());
    band.Label("lTertxtCpfCnpjPagador", InColumn(198.2, 56.9), kFigure.Bold(), slip.sacado.documento);
    band.FixedMemo("lTertxtNomeSacado", {58.5, 54.5, 125.4, 3.8}, Arial(11),
                   {slip.linhaAvalista.empty() ? Text() : slip.linhaAvalista + u" " + slip.enderecoAvalista});
    band.Barcode("lTertxtCodBarras", BarsIn({45.5, 59.2, 109.5, 13.0}, 5.5), slip.codigoBarras);  // clear of the cut
}

}  // namespace

Band RLBand7(const Slip& slip) {
    Band band(75.7);
    StubForm(band);
    StubFields(band, slip);
    band.CutLine({44.7, 2.9, 0, 72.0});
    CompensationForm(band);
    CompensationFields(band, slip);
    return band;
}

}  // namespace pelmo::bands
