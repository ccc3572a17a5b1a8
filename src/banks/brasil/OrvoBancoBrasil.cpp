// The nosso número, and where slips and return files have it.

#include "banks/brasil/OrvoBancoBrasil.h"
#include "banks/common/Cnab240.h"

namespace pelmo {

TOrvoBancoBrasil::TOrvoBancoBrasil(TOrvoBanco& owner) : TOrvoFamiliaBrasil(owner) {
    fpNumero = 1;
    fpDigito = 9;
    fpNome = u"Banco do Brasil";
    // There is no fixed size; CalcularTamMaximoNossoNumero works it out from the agreement, the
    // wallet and the number.
    fpTamanhoMaximoNossoNum = 0;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 12;
    fpTamanhoCarteira = 2;
    fpCodigosMoraAceitos = u"123";
    fpModuloMultiplicadorInicial = 9;
    fpModuloMultiplicadorFinal = 2;
}

// ---- The nosso número

void TOrvoBancoBrasil::ExigirConvenioECarteira(TextView carteira) const {
    if (Cedente().Convenio.empty()) {
        throw Exception(u"Banco do Brasil requer que o Convênio do Cedente seja informado.");
    }
    if (carteira.empty()) {
        throw Exception(u"Banco do Brasil requer que a carteira seja informada antes do Nosso Número.");
    }
}

int TOrvoBancoBrasil::CalcularTamMaximoNossoNumero(TextView Carteira, TextView NossoNumero, TextView) const {
    ExigirConvenioECarteira(Carteira);
    const TextView carteira = Trim(Carteira);
    const std::size_t convenio = Trim(Cedente().Convenio).size();

    // Numbers of 17 digits are allowed in wallet 18 for agreements of six or seven digits and in
    // wallet 16 for six. They apply only once the number has more than 10 characters: with 12 the
    // answer is 17, with 10 the sizes below decide.
    const bool admite17 = carteira == u"18" ? convenio == 6 || convenio == 7 : carteira == u"16" && convenio == 6;
    if (admite17 && Trim(NossoNumero).size() > 10) return 17;
    // The whole number of a 7-digit agreement, as the bank's files give it: the agreement and its 10 digits, in any
    // wallet.
    const TextView numero = Trim(NossoNumero);
    if (convenio == 7 && numero.size() == 17 && numero.starts_with(Trim(Cedente().Convenio))) return 17;
    // An agreement "1234" gives 7 digits, "12345" gives 5 and "1234567" gives 10. With six digits
    // the wallet decides: 5 in wallet 17, 11 in wallet 16.
    if (convenio <= 4) return 7;
    if (convenio == 5) return 5;
    if (convenio >= 7) return 10;
    return carteira == u"12" || carteira == u"15" || carteira == u"17" || carteira == u"18" ? 5 : 11;
}

// Free numbering means 17 digits that do not contain the agreement, which happens only with one of
// six digits. Under seven digits a 17-digit number begins with the agreement and is handled as
// such.
bool TOrvoBancoBrasil::NumeracaoLivre(const TOrvoTitulo& titulo) const {
    const int tamanho = CalcularTamMaximoNossoNumero(titulo.Carteira(), titulo.NossoNumero(), {});
    // A CNAB 240 return gives such a number without the wallet that allows it.
    return Cedente().Convenio.size() == 6 && (tamanho == 17 || titulo.NossoNumero().size() == 17);
}

bool TOrvoBancoBrasil::TemDigito(const TOrvoTitulo& titulo) const {
    return !NumeracaoLivre(titulo) && Cedente().Convenio.size() != 7;
}

// Puts the agreement in front of the title's number: 4 + 7 or 6 + 5 digits make 11, and 7 + 10
// make 17. The check digit and the barcode both start from this result, so a change here alters
// both.
Text TOrvoBancoBrasil::MontarNossoNumeroCompleto(const TOrvoTitulo& titulo) const {
    const Text& convenio = Cedente().Convenio;
    const Text& numero = titulo.NossoNumero();
    if (NumeracaoLivre(titulo)) return PadLeftText(numero, 17, u'0');
    if (convenio.size() <= 4) return PadLeftText(convenio, 4, u'0') + FitDigits(numero, 7, u"NossoNumero");
    if (convenio.size() == 7) {
        // A return gives the whole number, the agreement in front.
        const bool completo = numero.size() == 17 && numero.starts_with(convenio);
        // Under "1234567", the number "12345670000000089" is cut to "0000000089" and gets the
        // agreement again, so the agreement is not doubled.
        return convenio + (completo ? Text(RightText(numero, 10)) : FitDigits(numero, 10, u"NossoNumero"));
    }
    if (convenio.size() > 7) return numero;

    // Under "123456", "00000012345" becomes "12345612345", while "12345600042" is returned
    // unchanged. An agreement of five digits gets a zero in front to fill its six places.
    if (numero.size() != 11) return PadLeftText(convenio, 6, u'0') + FitDigits(numero, 5, u"NossoNumero");
    // Eleven digits are a complete number, unless they are only five and their zero fill.
    return numero.starts_with(u"000000") ? PadLeftText(convenio, 6, u'0') + RightText(numero, 5) : numero;
}

Text TOrvoBancoBrasil::MontarDocumentoDigitoVerificador(const TOrvoTitulo& titulo) const {
    return MontarNossoNumeroCompleto(titulo);
}

Text TOrvoBancoBrasil::FormatarDigitoVerificador(const DigitoCalculado& calculo) const {
    // A value of 10 or more does not fit one digit and is written as X.
    return calculo.ModuloFinal < 10 ? IntToStr(calculo.ModuloFinal) : u"X";
}

// ---- The slip

Text TOrvoBancoBrasil::MontarCampoLivre(const TOrvoTitulo& titulo) const {
    // With a two-digit wallet the free field has 25 positions in the forms for up to seven digits:
    // 6 + 17 + 2 for free numbering, 6 + 17 + 2 for a seven-digit agreement and 11 + 4 + 8 + 2 for
    // a shorter one.
    const TOrvoCedente& cedente = Cedente();
    const Text numero = MontarNossoNumeroCompleto(titulo);
    if (NumeracaoLivre(titulo)) return Concat({cedente.Convenio, numero, u"21"});
    if (cedente.Convenio.size() == 7) return Concat({u"000000", numero, titulo.Carteira()});
    if (cedente.Convenio.size() > 7) return Concat({numero, titulo.Carteira()});
    return Concat(
        {numero, cedente.DigitosAgencia(4), FitDigits(DigitsOnly(cedente.Conta()), 8, u"Conta"), titulo.Carteira()});
}

Text TOrvoBancoBrasil::MontarCampoNossoNumero(const TOrvoTitulo& titulo) const {
    const Text numero = MontarNossoNumeroCompleto(titulo);  // which is what the digit is computed over
    return TemDigito(titulo) ? Concat({numero, u"-", DigitoVerificadorDe(numero)}) : numero;
}

Text TOrvoBancoBrasil::MontarCampoCarteira(const TOrvoTitulo& titulo) const {
    return CarteiraComVariacao(titulo);
}

// ---- The CNAB 400 return

void TOrvoBancoBrasil::LerHeaderRetorno400(const ReturnFile& arquivo) {
    TOrvoFamiliaBrasil::LerHeaderRetorno400(arquivo);
    // The file decides where its agreement is: zeros in columns 41-46 send the reading to 150-156.
    // The agreement held before the file plays no part in the choice.
    AdotarConvenio400(arquivo.Header(), arquivo.Header().number(41, 46) == 0);
}

void TOrvoBancoBrasil::LerRetorno400Registro1(Line linha, TOrvoTitulo& titulo) {
    TOrvoFamiliaBrasil::LerRetorno400Registro1(linha, titulo);
    // The inherited method has already taken the reasons of occurrences 2 to 10, so this range
    // does not add any of them twice.
    if (linha.number(109, 110) >= 85) LerMotivoRegistro1(linha, titulo);
}

TextView TOrvoBancoBrasil::NossoNumeroRegistro1(Line linha, const TOrvoTitulo& titulo) const {
    // The 11 columns can include the agreement, so only the title's own digits are kept. For
    // agreement "123456" in wallet 17, "12345600042" gives "00042"; in wallet 16 all 11 digits
    // stay. The wallet must already be set, or the size calculation raises.
    return RightText(linha.whole(63, 73), CalcularTamMaximoNossoNumero(titulo.Carteira(), {}, {}));
}

// ---- The CNAB 240 return

void TOrvoBancoBrasil::LerHeaderRetorno240(const ReturnFile& arquivo) {
    // Stops at column 41, so the contents of columns 42-52 do not become part of the agreement.
    LerHeaderComConvenio240(arquivo, 41);
}

TextView TOrvoBancoBrasil::LerNossoNumeroSegmentoT(Line linha) const {
    const std::size_t convenio = Cedente().Convenio.size();
    // Exactly 17 characters under a six-digit agreement mark free numbering, where no agreement
    // has to be skipped.
    if (convenio == 6 && linha.trimmed(38, 57).size() == 17) return linha.whole(38, 54);
    // The field starts at column 38 with the agreement, so the title's digits start after its 4, 6
    // or 7 places: at columns 42, 44 or 45. A check digit that follows is left out. Longer
    // agreements keep the whole field.
    if (convenio <= 4) return linha.whole(42, 48);
    if (convenio <= 6) return linha.whole(44, 48);
    return convenio == 7 ? linha.whole(45, 54) : linha.whole(38, 57);
}

void TOrvoBancoBrasil::AtribuirNossoNumero(TOrvoTitulo& titulo, TextView numero) const {
    // Segment T has one digit for the wallet: never the 16 or 18 for which a title would take 17 digits.
    if (numero.size() == 17) return titulo.GuardarNossoNumero(numero);
    titulo.SetNossoNumero(numero);
}

int TOrvoBancoBrasil::NumeroDoMotivo240(TextView codigo) const {
    // "A5" becomes 105, which keeps lettered reasons clear of the two-digit numbers up to 99. "A0"
    // and "AB" give no value after the letter and end as 0, while "05" is simply 5.
    const int aposLetra = codigo.starts_with(u'A') ? TextToIntDef(codigo.substr(1), 0) : 0;
    return aposLetra > 0 ? 100 + aposLetra : TextToIntDef(codigo, 0);
}

void TOrvoBancoBrasil::LerSegmentoU(Line linha, TOrvoTitulo& titulo) {
    TOrvoFamiliaBrasil::LerSegmentoU(linha, titulo);
    // Segment U sets the code for any occurrence, whereas LerOcorrencia400 sets it only for
    // payments.
    titulo.CodigoLiquidacao = linha.text(16, 17);
    LerPagoELiquidoU(linha, titulo);
}

}  // namespace pelmo
