/*
 * Builds the texts that name a title and its beneficiary at Caixa: the nosso número with its
 * prefix, the beneficiary's code with its check digit, and the free field that combines them.
 * Whatever shows the number starts from MontarNossoNumeroComPrefixo, and whatever needs a code of
 * fixed width goes through FormatarCodigoCedente. That width depends on the layout versions, which
 * the constructor sets to 50 and 30, hence six digits; they are read again at each call, so a
 * later change takes effect at once.
 */
#include "banks/caixa/OrvoBancoCaixa.h"

namespace pelmo {

TOrvoCaixaEconomica::TOrvoCaixaEconomica(TOrvoBanco& owner)
    : TOrvoFamiliaCaixa(owner, u"Ouvidoria: 0800 725 7474 - caixa.gov.br") {
    fpTamanhoMaximoNossoNum = 15;
    fpTamanhoCarteira = 2;
    static constexpr TextView kCarteiras[] = {u"RG", u"SR"};
    fpCarteirasDeLetras = kCarteiras;
    fpLayoutVersaoArquivo = 50;
    fpLayoutVersaoLote = 30;
}

Text TOrvoCaixaEconomica::MontarPrefixoNossoNumero(const TOrvoTitulo& titulo) {
    const Text& carteira = titulo.Carteira();
    // Whatever is not tceCedente counts as sent by the bank: "RG" gives "14" for the beneficiary
    // and "11" otherwise.
    const bool peloCedente = titulo.CarteiraEnvio == tceCedente;
    if (carteira == u"RG") return peloCedente ? u"14" : u"11";
    if (carteira == u"SR") return peloCedente ? u"24" : u"21";
    // A title read from a return file has the prefix itself for its wallet.
    if (carteira == u"11" || carteira == u"14" || carteira == u"21" || carteira == u"24") return carteira;
    throw Exception(u"Carteira Inválida.\r\nUtilize \"RG\" ou \"SR\"");
}

Text TOrvoCaixaEconomica::MontarNossoNumeroComPrefixo(const TOrvoTitulo& titulo) {
    Text numero = MontarPrefixoNossoNumero(titulo);
    numero.reserve(2 + 15 + 2);  // and room for the digit that the printed field adds
    AppendDigits(numero, titulo.NossoNumero(), 15, u"NossoNumero");
    return numero;
}

Text TOrvoCaixaEconomica::MontarDocumentoDigitoVerificador(const TOrvoTitulo& titulo) const {
    return MontarNossoNumeroComPrefixo(titulo);
}

// Version 107 counts only together with lote version 67, while 7 is enough by itself.
bool TOrvoCaixaEconomica::CodigoDeSeteDigitos() const {
    return (fpLayoutVersaoArquivo == 107 && fpLayoutVersaoLote == 67) || fpLayoutVersaoArquivo == 7;
}

Text TOrvoCaixaEconomica::FormatarCodigoCedente() const {
    const int tamanho = CodigoDeSeteDigitos() ? 7 : 6;
    const Text& dado = Cedente().CodigoCedente;
    if (std::ssize(dado) <= tamanho) return PadLeftText(dado, tamanho, u'0');
    // A longer code may have zeros on its left, or be followed by its own check digit, which is left out.
    const Text digitos = DigitsOnly(dado);
    const TextView significativos = StripLeadingZeros(digitos);
    if (std::ssize(significativos) <= tamanho) return PadLeftText(significativos, tamanho, u'0');
    // With a width of six, "01234567" is stripped to "1234567"; it is cut to "123456" only if
    // Modulo11 of that gives 7, and raises otherwise.
    const Text codigo = PadLeftText(significativos.substr(0, significativos.size() - 1), tamanho, u'0');
    if (std::ssize(significativos) > tamanho + 1 || significativos.back() != Modulo11(codigo).ToText().front()) {
        throw EFieldError(u"O CodigoCedente " + dado + u" tem mais que os " + IntToStr(tamanho) +
                          u" dígitos desta versão do layout (LayoutVersaoArquivo)");
    }
    return codigo;
}

Text TOrvoCaixaEconomica::CalcularDVCedente() const {
    return CalcularDVCedente(FormatarCodigoCedente());
}

Text TOrvoCaixaEconomica::CalcularDVCedente(TextView codigoFormatado) {
    return Modulo11(codigoFormatado).ToText();
}

Text TOrvoCaixaEconomica::MontarCampoLivre(const TOrvoTitulo& titulo) const {
    const Text numero = MontarNossoNumeroComPrefixo(titulo);
    Text campo;
    campo.reserve(25);
    campo += FormatarCodigoCedente();
    // The check digit brings a six-digit code to seven columns, so the groups below start at the
    // same place in both layouts.
    if (!CodigoDeSeteDigitos()) campo += CalcularDVCedente(campo);
    // The two digits of the prefix stand between the number's three groups.
    campo.append(numero, 2, 3).append(1, numero[0]).append(numero, 5, 3).append(1, numero[1]).append(numero, 8, 9);
    // Computed over the 24 characters so far (7 + 3 + 1 + 3 + 1 + 9). For prefix "14" and number
    // 19, those after the code are "000", "1", "000", "4", "000000019".
    campo += Modulo11(campo).ToText();
    return campo;
}

Text TOrvoCaixaEconomica::MontarCampoNossoNumero(const TOrvoTitulo& titulo) const {
    Text campo = MontarNossoNumeroComPrefixo(titulo);  // which is what the digit is computed over
    const Text digito = DigitoVerificadorDe(campo);
    campo.append(1, u'-').append(digito);
    return campo;
}

Text TOrvoCaixaEconomica::MontarCampoCodigoCedente(const TOrvoTitulo&) const {
    return Agencia4() + u"/" + Cedente().CodigoCedente + u"-" + CalcularDVCedente();
}

}  // namespace pelmo
