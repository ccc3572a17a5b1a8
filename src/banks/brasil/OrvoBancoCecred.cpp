// The slip and the return files.

#include "banks/brasil/OrvoBancoCecred.h"

#include <utility>

#include "model/OrvoBoleto.h"

namespace pelmo {

TOrvoBancoCecred::TOrvoBancoCecred(TOrvoBanco& owner) : TOrvoFamiliaBrasil(owner) {
    fpNumero = 85;
    fpDigito = 1;
    fpNome = u"Banco Cecred";
    // Eight digits of account and nine of sequence, as MontarNossoNumeroCompleto joins them.
    fpTamanhoMaximoNossoNum = 17;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 8;
    fpTamanhoCarteira = 2;
    fpLayoutVersaoArquivo = 87;
    fpLayoutVersaoLote = 45;
    fpModuloMultiplicadorInicial = 9;
    fpModuloMultiplicadorFinal = 2;
}

// ---- The nosso número

int TOrvoBancoCecred::CalcularTamMaximoNossoNumero(TextView, TextView, TextView) const {
    // The account is the first part of the nosso número, so no size holds without it. The three
    // arguments play no part.
    if (Cedente().Conta().empty()) throw Exception(u"Banco Cecred requer que a Conta seja informada.");
    return 17;
}

/// A host gives the sequence alone; a return file gives it after the account.
Text TOrvoBancoCecred::MontarNossoNumeroCompleto(const TOrvoTitulo& titulo) const {
    const Text conta = FitDigits(IntToStr(ValorDosDigitos(Cedente().Conta() + Cedente().ContaDigito)), 8, u"Conta");
    const Text numero = FitDigits(IntToStr(ValorDosDigitos(titulo.NossoNumero())), 17, u"NossoNumero");
    // In 17 digits, eight leading zeros mean a bare sequence. With account 12345 and digit 6,
    // sequence 123 gives "00123456000000123"; that number, read back from a file, starts with the
    // account and gives itself again. Any other long number is refused, since its last nine digits
    // alone would name another title.
    if (!numero.starts_with(u"00000000") && !numero.starts_with(conta)) {
        throw EFieldError(u"O NossoNumero deve ter até 9 dígitos, ou começar pela conta do Cedente: " + conta);
    }
    return Concat({conta, RightText(numero, 9)});
}

// The check digit covers the account as well as the sequence.
Text TOrvoBancoCecred::MontarDocumentoDigitoVerificador(const TOrvoTitulo& titulo) const {
    return MontarNossoNumeroCompleto(titulo);
}

Text TOrvoBancoCecred::FormatarDigitoVerificador(const DigitoCalculado& calculo) const {
    // A modulo result from 0 to 9 stands as it is and 10 or more becomes "1", which keeps the
    // digit to one character.
    return calculo.ModuloFinal < 10 ? IntToStr(calculo.ModuloFinal) : u"1";
}

// ---- The slip

Text TOrvoBancoCecred::MontarCampoLivre(const TOrvoTitulo& titulo) const {
    // The 6 + 17 + 2 characters fill the 25 of the bar code's free field, so a change to one width
    // must be balanced in another.
    return Concat({FitDigits(DigitsOnly(Cedente().Convenio), 6, u"Convenio"), MontarNossoNumeroCompleto(titulo),
                   PadRightText(titulo.Carteira(), fpTamanhoCarteira, u'0')});
}

Text TOrvoBancoCecred::MontarCampoNossoNumero(const TOrvoTitulo& titulo) const {
    return MontarNossoNumeroCompleto(titulo);
}

Text TOrvoBancoCecred::MontarCampoCodigoCedente(const TOrvoTitulo&) const {
    return AgenciaEContaEmOitoDigitos(Cedente());
}

// ---- The CNAB 400 return

void TOrvoBancoCecred::LerHeaderRetorno400(const ReturnFile& arquivo) {
    TOrvoFamiliaBrasil::LerHeaderRetorno400(arquivo);
    AdotarCedente({.CodigoCedente = arquivo.Header().text(41, 46)});
}

bool TOrvoBancoCecred::EhDetalheRetorno400(Line linha) const {
    return linha.at(1) == u'7';
}

void TOrvoBancoCecred::LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) {
    titulo.SeuNumero = linha.whole(39, 63);
    // These 17 columns hold the account and the sequence, a form that MontarNossoNumeroCompleto
    // accepts.
    titulo.SetNossoNumero(linha.whole(64, 80));
    LerOcorrencia400(titulo, linha.text(109, 110));
    LerDocumento400(linha, titulo);
    titulo.ValorRecebido = linha.cents(306, 318);
    // Reason columns that are not a number add no reason.
    if (TemMotivo400(linha) && TryTextToInt(linha.text(81, 82))) AdicionarMotivo(titulo, linha.text(81, 82));
}

// ---- The CNAB 240 return

void TOrvoBancoCecred::LerHeaderRetorno240(const ReturnFile& arquivo) {
    const Line header = arquivo.Header();
    // Any character but "1" counts as a company, and the document is then read for that kind of
    // person.
    const TOrvoPessoa pessoa = header.at(18) == u'1' ? pFisica : pJuridica;
    const DocumentoDoArquivo documento = LerDocumentoRetorno(header, 19, 32, pessoa);
    Boleto().DataArquivo = header.date(144, 151);
    Boleto().NumeroArquivo = header.number(158, 163);
    // Comes before AdotarCedente, which is given this same document, so the check does not meet
    // data just taken from the file.
    ConferirDocumentoRetorno(documento);
    AdotarCedente({.TipoInscricao = pessoa,
                   .CNPJCPF = documento,
                   .Nome = header.trimmed(73, 102),
                   .Conta = header.digits(60, 70)});
}

void TOrvoBancoCecred::LerSegmentoU(Line linha, TOrvoTitulo& titulo) {
    // Must come first: the exchange below moves the amount that this call leaves in
    // ValorOutrasDespesas and empties that field.
    TOrvoFamiliaBrasil::LerSegmentoU(linha, titulo);
    // Other credits come where other banks report other expenses.
    titulo.ValorOutrosCreditos = std::exchange(titulo.ValorOutrasDespesas, {});
}

}  // namespace pelmo
