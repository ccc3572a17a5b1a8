#include "banks/itau/OrvoBancoItau.h"

#include <algorithm>

namespace pelmo {

TOrvoBancoItau::TOrvoBancoItau(TOrvoBanco& owner) : TOrvoBancoClass(owner) {
    fpNumero = 341;
    fpDigito = 7;
    fpNome = u"BANCO ITAU SA";
    fpTamanhoMaximoNossoNum = 8;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 5;
    fpTamanhoCarteira = 3;
    fpTamanhoNumeroDocumento = 10;
    fpLayoutVersaoArquivo = 40;
    fpLayoutVersaoLote = 30;
    fpDensidadeGravacao = u"0";
}

Text TOrvoBancoItau::MontarDocumentoDigitoVerificador(const TOrvoTitulo& titulo) const {
    // These wallets leave agency and account out of the digit.
    static constexpr TextView kSemConta[] = {u"104", u"105", u"112", u"113", u"116", u"117", u"119", u"126", u"131",
                                             u"134", u"135", u"136", u"145", u"147", u"150", u"166", u"168", u"212"};
    Text numero = titulo.Carteira() + PadLeftText(titulo.NossoNumero(), fpTamanhoMaximoNossoNum, u'0');
    if (std::ranges::count(kSemConta, titulo.Carteira()) > 0) return numero;
    return Cedente().Agencia() + Cedente().Conta() + numero;
}

Text TOrvoBancoItau::CalcularDigitoVerificador(const TOrvoTitulo& titulo) const {
    return Modulo10(MontarDocumentoDigitoVerificador(titulo)).ToText();
}

Text TOrvoBancoItau::MontarCampoLivre(const TOrvoTitulo& titulo) const {
    const TOrvoCedente& cedente = Cedente();
    return titulo.Carteira() + PadLeftText(titulo.NossoNumero(), 8, u'0') + CalcularDigitoVerificador(titulo) +
           DigitsOnly(cedente.Agencia() + cedente.Conta() + cedente.ContaDigito) + u"000";
}

Text TOrvoBancoItau::MontarCampoNossoNumero(const TOrvoTitulo& titulo) const {
    Text campo = titulo.Carteira() + PadLeftText(titulo.NossoNumero(), fpTamanhoMaximoNossoNum, u'0');
    campo.insert(std::min<std::size_t>(3, campo.size()), u"/");
    campo.insert(std::min<std::size_t>(12, campo.size()), u"-");
    return campo + CalcularDigitoVerificador(titulo);
}

Text TOrvoBancoItau::MontarCampoCodigoCedente(const TOrvoTitulo&) const {
    return Cedente().Agencia() + u"/" + Cedente().Conta() + u"-" + Cedente().ContaDigito;
}

}  // namespace pelmo
