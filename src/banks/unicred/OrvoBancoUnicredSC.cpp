#include "banks/unicred/OrvoBancoUnicredSC.h"

#include <algorithm>

#include "banks/bradesco/FamiliaBradesco.h"
#include "banks/common/Cnab400.h"

namespace pelmo {

TOrvoBancoUnicredSC::TOrvoBancoUnicredSC(TOrvoBanco& owner) : TOrvoBancoUnicredRS(owner) {
    fpNumero = 237;
    fpDigito = 2;
    fpNome = u"BRADESCO";
    fpTamanhoMaximoNossoNum = 11;
    fpCodParametroMovimento = u"MX";
}

Text TOrvoBancoUnicredSC::MontarCampoLivre(const TOrvoTitulo& titulo) const {
    return CampoLivreBradesco(Cedente().Agencia(), PadLeftText(MidText(titulo.Carteira(), 2, 2), 2, u'0'),
                              PadLeftText(titulo.NossoNumero(), 11, u'0'), Cedente().Conta());
}

Text TOrvoBancoUnicredSC::EspecieDocToCodigo(const TOrvoTitulo& titulo) const {
    return Text(BuscarEspecie(kEspecies400, Trim(titulo.EspecieDoc)).value_or(titulo.EspecieDoc));
}

Record400 TOrvoBancoUnicredSC::Detalhe400(const TOrvoTitulo& titulo) const {
    const NossoNumeroRemessa nossoNumero = MontarNossoNumeroRemessa(titulo);

    Record400 detail;
    detail.text(1, 1, u"1");
    detail.text(21, 25, u"00090");  // always Bradesco's wallet 9
    detail.number(26, 29, DigitsOnly(Cedente().Agencia()));
    detail.number(30, 36, DigitsOnly(Cedente().Conta()));
    detail.text(37, 37, MontarCampoContaDigito());
    detail.text(38, 62, titulo.SeuNumero);
    detail.zeros(63, 65);
    detail.text(66, 66, titulo.TemMulta() ? u"2" : u"0");
    detail.percent(67, 70, std::max(titulo.MultaEmPercentual(), 0.0), u"PercentualMulta");
    detail.zeroFilled(71, 81, nossoNumero.Numero);
    detail.zeroFilled(82, 82, nossoNumero.Digito);
    detail.cents(83, 92, titulo.ValorDescontoAntDia, u"ValorDescontoAntDia");
    detail.text(93, 93, u"2");    // the beneficiary delivers the slip
    detail.text(106, 106, u"2");  // no debit notice
    detail.text(109, 110, CodigoMovimento(titulo));
    EscreverDocumento400(detail, titulo);
    detail.zeros(140, 147);  // collecting bank and agency
    detail.text(148, 149, EspecieDocToCodigo(titulo));
    detail.text(150, 150, u"N");
    detail.text(157, 160, MontarCodigosInstrucao(titulo));
    EscreverValores400(detail, titulo);
    EscreverSacado400(detail, titulo);
    detail.text(315, 326, titulo.LinhaMensagem(0));
    detail.text(335, 354, titulo.Sacado.Bairro);
    detail.text(355, 392, titulo.Sacado.Cidade);
    detail.text(393, 394, titulo.Sacado.UF);
    detail.upperCase();
    return detail;
}

}  // namespace pelmo
