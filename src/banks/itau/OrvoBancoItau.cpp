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

void TOrvoBancoItau::AppendAgenciaEConta(Text& campo) const {
    Cedente().AppendDigitosAgencia(campo, 4);
    AppendDigitsOf(campo, Cedente().Conta(), 5, u"Conta");
}

void TOrvoBancoItau::AppendNossoNumeroComCarteira(Text& campo, const TOrvoTitulo& titulo) {
    AppendDigits(campo.append(titulo.Carteira()), titulo.NossoNumero(), 8, u"NossoNumero");
}

Text TOrvoBancoItau::MontarDocumentoDigitoVerificador(const TOrvoTitulo& titulo) const {
    Text documento;
    documento.reserve(4 + 5 + fpTamanhoCarteira + 8);
    AppendNossoNumeroComCarteira(documento, titulo);
    if (DigitoSoDaCarteira(titulo.Carteira()) || CarteiraEscritural(titulo.Carteira())) return documento;
    // Agency and account go before the number, which is refused first when it does not fit.
    const std::size_t numero = documento.size();
    AppendAgenciaEConta(documento);
    std::rotate(documento.begin(), documento.begin() + static_cast<std::ptrdiff_t>(numero), documento.end());
    return documento;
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
    Text campo;
    campo.reserve(25);
    AppendNossoNumeroComCarteira(campo, titulo);
    campo += CalcularDigitoVerificador(titulo);
    AppendAgenciaEConta(campo);
    campo.append(DigitsOnly(Cedente().ContaDigito)).append(u"000");
    return campo;
}

Text TOrvoBancoItau::MontarCampoNossoNumero(const TOrvoTitulo& titulo) const {
    Text campo;
    campo.reserve(fpTamanhoCarteira + fpTamanhoMaximoNossoNum + 3);
    AppendNossoNumeroComCarteira(campo, titulo);
    campo.insert(std::min<std::size_t>(3, campo.size()), 1, u'/');
    campo.insert(std::min<std::size_t>(12, campo.size()), 1, u'-');
    campo += CalcularDigitoVerificador(titulo);
    return campo;
}

Text TOrvoBancoItau::MontarCampoCodigoCedente(const TOrvoTitulo&) const {
    return Concat({Cedente().Agencia(), u"/", Cedente().Conta(), u"-", Cedente().ContaDigito});
}

}  // namespace pelmo
