#include "banks/itau/OrvoBancoItau.h"

#include <algorithm>

#include "banks/itau/FamiliaItau.h"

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
    Text numero = titulo.Carteira() + PadLeftText(titulo.NossoNumero(), fpTamanhoMaximoNossoNum, u'0');
    if (DigitoSoDaCarteira(titulo.Carteira())) return numero;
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
