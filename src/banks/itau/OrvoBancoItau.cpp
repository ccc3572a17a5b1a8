#include "banks/itau/OrvoBancoItau.h"

#include <algorithm>

#include "banks/itau/FamiliaItau.h"

namespace pelmo {
namespace {

/// Itaú's boleto manual (March 2015): the nosso número's DAC leaves agency and account out "exceto as carteiras
/// escriturais e na modalidade direta as carteiras 126, 131, 145, 150 e 168". Its table of note 5 has 115 and 188 as
/// escriturais (type E), beside those that the list shared with Daycoval already holds.
bool CarteiraEscritural(TextView carteira) {
    return carteira == u"115" || carteira == u"188";
}

}  // namespace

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

/// The agency's four digits and the account's five, as the barcode and the nosso número's digit take them.
Text TOrvoBancoItau::AgenciaEConta() const {
    return Cedente().DigitosAgencia(4) + FitDigits(DigitsOnly(Cedente().Conta()), 5, u"Conta");
}

Text TOrvoBancoItau::NossoNumeroComCarteira(const TOrvoTitulo& titulo) {
    return titulo.Carteira() + FitDigits(titulo.NossoNumero(), 8, u"NossoNumero");
}

Text TOrvoBancoItau::MontarDocumentoDigitoVerificador(const TOrvoTitulo& titulo) const {
    Text numero = NossoNumeroComCarteira(titulo);
    if (DigitoSoDaCarteira(titulo.Carteira()) || CarteiraEscritural(titulo.Carteira())) return numero;
    return AgenciaEConta() + numero;
}

Text TOrvoBancoItau::CalcularDigitoVerificador(const TOrvoTitulo& titulo) const {
    return Modulo10(MontarDocumentoDigitoVerificador(titulo)).ToText();
}

void TOrvoBancoItau::RecusarCarteiraEspecial(const TOrvoTitulo& titulo) {
    // The bank's special wallets: their barcode holds 15 positions of the title (8 of the nosso número and 7 of the
    // document number) and a client code of 5 digits, which the ordinary barcode built here has no room for.
    static constexpr int kEspeciais[] = {107, 122, 142, 143, 196, 198};
    const TextView carteira = Trim(titulo.Carteira());
    if (std::ranges::count(kEspeciais, TextToIntDef(carteira, 0)) == 0) return;
    throw EFieldError(u"A carteira " + Text(carteira) +
                      u" do Itaú é especial, e não é atendida: o seu código de barras leva o número do documento e o "
                      u"código do cliente");
}

Text TOrvoBancoItau::MontarCampoLivre(const TOrvoTitulo& titulo) const {
    RecusarCarteiraEspecial(titulo);
    return NossoNumeroComCarteira(titulo) + CalcularDigitoVerificador(titulo) + AgenciaEConta() +
           DigitsOnly(Cedente().ContaDigito) + u"000";
}

Text TOrvoBancoItau::MontarCampoNossoNumero(const TOrvoTitulo& titulo) const {
    Text campo = NossoNumeroComCarteira(titulo);
    campo.insert(std::min<std::size_t>(3, campo.size()), u"/");
    campo.insert(std::min<std::size_t>(12, campo.size()), u"-");
    return campo + CalcularDigitoVerificador(titulo);
}

Text TOrvoBancoItau::MontarCampoCodigoCedente(const TOrvoTitulo&) const {
    return Cedente().Agencia() + u"/" + Cedente().Conta() + u"-" + Cedente().ContaDigito;
}

}  // namespace pelmo
