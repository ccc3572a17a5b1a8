/*
 * Gives the family's CNAB 400 detail the columns of bank 084 and replaces a few reason texts.
 * Detalhe400 lets the family fill the record first and then blanks, zeroes or rewrites single
 * columns, so its own writes must come after that call. Upper case is applied later, by the
 * family's GerarRegistroTransacao400.
 */
#include "banks/uniprime/OrvoUniprimeNortePR.h"

namespace pelmo {
namespace {

constexpr Motivo kRegistroConfirmado[] = {{27, u"27-Valor/taxa de juros mora inválido"}};
constexpr Motivo kRegistroRecusado[] = {{45, u"Nome do pagador nao informado"}};
constexpr Motivo kDebitoTarifas[] = {{13, u"13-Tarifa titulo pago no banco cedente"}};
constexpr MotivosDaOcorrencia kMotivos[] = {
    {toRetornoRegistroConfirmado, kRegistroConfirmado},
    {toRetornoRegistroRecusado, kRegistroRecusado},
    {toRetornoDebitoTarifas, kDebitoTarifas},
};

}  // namespace

TOrvoUniprimeNortePR::TOrvoUniprimeNortePR(TOrvoBanco& owner) : TOrvoFamiliaUniprime(owner) {
    fpNumero = 84;
    fpDigito = 1;
    fpNome = u"Uniprime";
    fpCodParametroMovimento = u"MX";
}

std::span<const MotivosDaOcorrencia> TOrvoUniprimeNortePR::MotivosProprios() const {
    return kMotivos;
}

Record400 TOrvoUniprimeNortePR::Detalhe400(const TOrvoTitulo& titulo) const {
    const TOrvoSacado& sacado = titulo.Sacado;

    Record400 detail = TOrvoFamiliaUniprime::Detalhe400(titulo);
    // The number 84 fills three columns, as 084.
    detail.number(63, 65, fpNumero);
    detail.blank(83, 92);  // no discount per day
    detail.blank(106, 106);
    detail.blank(140, 147);
    detail.zeros(157, 160);
    detail.blank(193, 205);  // no IOF
    // Replaces the family's address, which includes the city, because district, city and state
    // have their own columns further on.
    detail.text(275, 314, sacado.Endereco());
    detail.text(335, 354, sacado.Bairro);
    detail.text(355, 392, sacado.Cidade);
    detail.text(393, 394, sacado.UF);
    return detail;
}

void TOrvoUniprimeNortePR::LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) {
    ExigirOcorrenciaNumerica(linha);
    TOrvoFamiliaUniprime::LerDetalheRetorno400(linha, titulo);
}

}  // namespace pelmo
