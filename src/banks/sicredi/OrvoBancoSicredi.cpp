#include "banks/sicredi/OrvoBancoSicredi.h"

#include "model/OrvoBoleto.h"
#include "platform/files/Files.h"

namespace pelmo {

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
    return Cedente().Agencia() + Posto() + PadLeftText(Cedente().CodigoCedente, 5, u'0') +
           FormatDateTime(u"yy", titulo.DataDocumento) + titulo.CodigoGeracao() + RightText(titulo.NossoNumero(), 5);
}

Text TOrvoBancoSicredi::MontarCampoNossoNumero(const TOrvoTitulo& titulo) const {
    return FormatDateTime(u"yy", titulo.DataDocumento) + u"/" + titulo.CodigoGeracao() +
           RightText(titulo.NossoNumero(), 5) + u"-" + CalcularDigitoVerificador(titulo);
}

Text TOrvoBancoSicredi::MontarCampoCodigoCedente(const TOrvoTitulo&) const {
    return Cedente().Agencia() + u"." + Posto() + u"." + PadLeftText(Cedente().CodigoCedente, 5, u'0');
}

Text TOrvoBancoSicredi::MontarCampoLivre(const TOrvoTitulo& titulo) const {
    const TOrvoCedente& cedente = Cedente();
    const Text campo = PadLeftText(Trim(cedente.Modalidade), 1, u'1') + u"1" + NossoNumeroCompleto(titulo) +
                       PadLeftText(DigitsOnly(cedente.Agencia()), 4, u'0') + Posto() +
                       PadLeftText(DigitsOnly(cedente.CodigoCedente), 5, u'0') + u"10";
    return campo + Modulo11(campo).ToText();
}

Text TOrvoBancoSicredi::CalcularNomeArquivoRemessa() const {
    if (!Boleto().NomeArqRemessa.empty()) return TOrvoBancoClass::CalcularNomeArquivoRemessa();

    const CalendarDate hoje = DecodeDate(Now());
    const Text nome =
        LeftText(Cedente().CodigoCedente, 5) + MidText(u"123456789OND", hoje.Month, 1) + DoisDigitos(hoje.Day);
    for (int numero = 1; numero <= 10; ++numero) {
        Text arquivo = NoDiretorioRemessa(nome + (numero == 1 ? u".crm" : u".rm" + IntToStr(numero % 10)));
        if (!FileExists(arquivo)) return arquivo;
    }
    throw Exception(u"Número máximo de 10 arquivos de remessa alcançado");
}

}  // namespace pelmo
