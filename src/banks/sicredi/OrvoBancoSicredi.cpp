/*
 * Builds Sicredi's nosso número, the barcode's free field and the name of the remittance file. The
 * year, generation code and five-digit sequence go both into the text for the check digit and into
 * the printed number, whose digits MontarCampoLivre then reuses. A change to one of these pieces
 * therefore reaches the slip and the barcode together.
 */
#include "banks/sicredi/OrvoBancoSicredi.h"

#include "model/OrvoBoleto.h"
#include "platform/files/Files.h"

namespace pelmo {
namespace {

// The beneficiary's five digits and the title's own five: only zeros on their left may go.
Text Codigo5(const TOrvoCedente& cedente) {
    return FitDigits(Trim(cedente.CodigoCedente), 5, u"CodigoCedente");
}

Text Sequencia5(const TOrvoTitulo& titulo) {
    return FitDigits(titulo.NossoNumero(), 5, u"NossoNumero");
}

/// The document's year in two digits, with which the nosso número starts.
Text Ano(const TOrvoTitulo& titulo) {
    // A document of 2019 gives "19" and one of 2005 "05"; changing DataDocumento across a year
    // changes the nosso número.
    return ZeroPadInt(DecodeDate(titulo.DataDocumento).Year % 100, 2);
}

}  // namespace

TOrvoBancoSicredi::TOrvoBancoSicredi(TOrvoBanco& owner) : TOrvoBancoClass(owner) {
    fpNumero = 748;
    fpDigito = 10;
    fpNome = u"Sicredi";
    fpTamanhoMaximoNossoNum = 5;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 5;
    fpTamanhoCarteira = 1;
    fpCodigosMoraAceitos = u"AB012";
    fpCodigosGeracaoAceitos = u"23456789";
    fpLayoutVersaoArquivo = 81;
    fpLayoutVersaoLote = 40;
}

Text TOrvoBancoSicredi::LocalPagamentoPadrao() const {
    return u"Pagável preferencialmente nas cooperativas de crédito do " + fpNome;
}

Text TOrvoBancoSicredi::MontarDocumentoDigitoVerificador(const TOrvoTitulo& titulo) const {
    // Agency 4, branch 2, beneficiary 5, year 2, generation code 1 and sequence 5 make 19 digits,
    // in this order.
    return Concat({Cedente().DigitosAgencia(4), Posto(), Codigo5(Cedente()), Ano(titulo), titulo.CodigoGeracao(),
                   Sequencia5(titulo)});
}

// A nosso número is typed as the slip prints it, "19/200006", and the kind of collection as a word.
Text TOrvoBancoSicredi::DicaDoCampo(TextView campo) const {
    if (campo == u"NossoNumero") return u"o ano e o byte de geração são acrescentados: informe só a sequência";
    if (campo == u"Modalidade") return u"o Sicredi toma 1, cobrança com registro, ou 3, sem registro";
    return {};
}

Text TOrvoBancoSicredi::MontarCampoNossoNumero(const TOrvoTitulo& titulo) const {
    return Concat(
        {Ano(titulo), u"/", titulo.CodigoGeracao(), Sequencia5(titulo), u"-", CalcularDigitoVerificador(titulo)});
}

Text TOrvoBancoSicredi::MontarCampoCodigoCedente(const TOrvoTitulo&) const {
    return Concat({Cedente().Agencia(), u".", Posto(), u".", Codigo5(Cedente())});
}

Text TOrvoBancoSicredi::MontarCampoLivre(const TOrvoTitulo& titulo) const {
    const TOrvoCedente& cedente = Cedente();
    // The pieces have 1, 1, 9, 4, 2, 5 and 2 digits, 24 in all; the modulo 11 digit over them
    // makes the 25 of the free field.
    const Text campo = Concat({TipoCobranca(), u"1", NossoNumeroCompleto(titulo), cedente.DigitosAgencia(4), Posto(),
                               Codigo5(cedente), u"10"});
    return Concat({campo, Modulo11(campo).ToText()});
}

Text TOrvoBancoSicredi::CalcularNomeArquivoRemessa() const {
    if (!Boleto().NomeArqRemessa.empty()) return TOrvoBancoClass::CalcularNomeArquivoRemessa();

    const CalendarDate hoje = DecodeDate(Now());
    const Text nome =
        LeftText(Cedente().CodigoCedente, 5) + MidText(u"123456789OND", hoje.Month, 1) + DoisDigitos(hoje.Day);
    for (int numero = 1; numero <= 10; ++numero) {
        // The day's first file ends in .crm, the next ones in .rm2 to .rm9, and the tenth in .rm0,
        // since 10 % 10 is 0. The first name not yet on disk is taken, so an earlier remittance
        // keeps its file.
        Text arquivo = NoDiretorioRemessa(nome + (numero == 1 ? u".crm" : u".rm" + IntToStr(numero % 10)));
        if (!FileExists(arquivo)) return arquivo;
    }
    throw Exception(u"Número máximo de 10 arquivos de remessa alcançado");
}

}  // namespace pelmo
