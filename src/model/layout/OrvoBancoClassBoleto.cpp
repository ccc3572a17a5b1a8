// The barcode, the typed line and the printed fields, by FEBRABAN's collection standard.

#include <algorithm>

#include "model/OrvoBoleto.h"
#include "platform/values/Forms.h"

namespace pelmo {

using namespace std::string_view_literals;  // a field's name sized as it is compiled, not counted at each call
namespace {

/// Copies a piece of the barcode into the typed line.
char16_t* WritePiece(char16_t* line, TextView piece) {
    return line + piece.copy(line, piece.size());
}

/// Writes one group of the typed line: five digits, a dot, the rest, the group's check digit and a space.
char16_t* WriteGroup(char16_t* line, TextView digits) {
    line = WritePiece(line, LeftText(digits, 5));
    *line++ = u'.';
    line = WritePiece(line, MidText(digits, 6, 5));
    *line++ = static_cast<char16_t>(u'0' + Modulo10(digits).DigitoFinal);
    *line++ = u' ';
    return line;
}

/// The typed line of a whole barcode, its pieces at their fixed places: "BBBMF.FFFFD FFFFF.FFFFFD FFFFF.FFFFFD C
/// VVVVVVVVVVVVVV", of the bank, the currency, the free field, the groups' check digits, the barcode's own and the
/// factor with the amount.
Text LinhaDigitavel(TextView codigo) {
    const char16_t primeiro[9] = {codigo[0],  codigo[1],  codigo[2],  u'9',      codigo[19],
                                  codigo[20], codigo[21], codigo[22], codigo[23]};
    const auto digito = [](TextView grupo) { return static_cast<char16_t>(u'0' + Modulo10(grupo).DigitoFinal); };
    Text linha(54, u' ');
    char16_t* const l = linha.data();
    std::copy_n(primeiro, 5, l);
    l[5] = u'.';
    std::copy_n(primeiro + 5, 4, l + 6);
    l[10] = digito(TextView(primeiro, 9));
    const auto grupo = [&](std::size_t desde, char16_t* saida) {
        std::copy_n(codigo.data() + desde, 5, saida);
        saida[5] = u'.';
        std::copy_n(codigo.data() + desde + 5, 5, saida + 6);
        saida[11] = digito(codigo.substr(desde, 10));
    };
    grupo(24, l + 12);
    grupo(34, l + 25);
    l[38] = codigo[4];
    std::copy_n(codigo.data() + 5, 14, l + 40);
    return linha;
}

}  // namespace

Text ComDigito(TextView numero, TextView digito) {
    Text campo;
    AppendComDigito(campo, numero, digito);
    return campo;
}

void AppendComDigito(Text& campo, TextView numero, TextView digito) {
    campo.append(numero);
    if (!Trim(digito).empty()) campo.append(1, u'-').append(digito);
}

TOrvoBoleto& TOrvoBancoClass::Boleto() const {
    return fpAOwner.OrvoBoleto();
}

TOrvoCedente& TOrvoBancoClass::Cedente() const {
    return Boleto().Cedente;
}

bool TOrvoBancoClass::EhCnab240() const {
    return Boleto().LayoutRemessa == c240;
}

Text TOrvoBancoClass::LocalPagamentoPadrao() const {
    return u"Pagar preferencialmente nas agencias do " + fpNome;
}

Text TOrvoBancoClass::CalcularFatorVencimento(TDateTime vencimento) const {
    if (!vencimento.IsSet()) return u"0000";
    // Factor 1000 is 3 July 2000; after 9999 it starts again at 1000, on 22 February 2025. A payer's bank reads a
    // factor as the date nearest to the day it is paid, so only these two cycles tell a date: one of 1970 or of
    // 2070 would be written with a factor that is due on another day.
    constexpr std::int64_t kDayOfFactor1000 = 36710;
    constexpr std::int64_t kLastDay = kDayOfFactor1000 + 2 * 9000 - 1;
    const std::int64_t day = vencimento.DayNumber();
    if (day < kDayOfFactor1000 || day > kLastDay) {
        throw EFieldError(u"Vencimento: " + Quoted(DateToStr(vencimento)) +
                          u" está fora das datas que o código de barras leva: de " +
                          DateToStr(TDateTime::FromDayNumber(kDayOfFactor1000)) + u" a " +
                          DateToStr(TDateTime::FromDayNumber(kLastDay)));
    }
    return ZeroPadInt((day - kDayOfFactor1000) % 9000 + 1000, 4);
}

char16_t TOrvoBancoClass::CalcularDigitoCodigoBarras(TextView codigoSemDigito) const {
    const int digito = Modulo11(codigoSemDigito).DigitoFinal;
    return digito == 0 ? u'1' : static_cast<char16_t>(u'0' + digito);
}

Text TOrvoBancoClass::MontarCampoLivre(const TOrvoTitulo&) const {
    return {};
}

Text TOrvoBancoClass::MontarCodigoBarras(const TOrvoTitulo& titulo) const {
    // Built in one text: the 43 digits, then their check digit in the fifth place.
    Text codigo;
    codigo.reserve(44);
    codigo += ZeroPadInt(fpNumero, 3);
    codigo += u'9';  // the currency: reais
    codigo += CalcularFatorVencimento(titulo.Vencimento());
    AppendCents(codigo, titulo.ValorDocumento(), 10, u"ValorDocumento"sv);
    const Text campoLivre = MontarCampoLivre(titulo);
    if (campoLivre.size() != 25 || !IsAllDigits(campoLivre)) {
        // A piece of the wrong size would move every digit after it: a slip that pays another title, or none.
        throw EFieldError(u"o código de barras não teria 44 dígitos: o campo livre do banco, \"" + campoLivre +
                          u"\", tem " + IntToStr(std::ssize(campoLivre)) +
                          u" caracteres em vez de 25 dígitos; confira " +
                          EntradasSemTamanhoFixo(const_cast<TOrvoTitulo&>(titulo)));
    }
    codigo += campoLivre;
    codigo.insert(codigo.begin() + 4, CalcularDigitoCodigoBarras(codigo));
    // The free field's digits were looked at above: what is left to look at is the frame before it.
    if (codigo.size() != 44 || !IsAllDigits(TextView(codigo).substr(0, 44 - 25))) {
        throw EFieldError(u"o código de barras \"" + codigo + u"\" não tem 44 dígitos");
    }
    return codigo;
}

// Asked only once a free field has come out of the wrong size, to name what to mend: the inputs that the bank copies
// as they stand, so that one digit more or less in any of them changes the field's size. Each is put back as it was;
// every title is the component's own, never a constant.
Text TOrvoBancoClass::EntradasSemTamanhoFixo(TOrvoTitulo& titulo) const {
    // The setters fit what they are given to this bank's sizes: what the title had is put back as it was at the end.
    CompactText carteira = titulo.Carteira();
    CompactText nossoNumero = titulo.NossoNumero();
    const std::size_t antes = MontarCampoLivre(titulo).size();
    Text nomes;
    const auto mudaOTamanho = [&](auto gravar, TextView outro) {
        try {
            gravar(outro);
            return MontarCampoLivre(titulo).size() != antes;
        } catch (const Exception&) {  // a value that the title refuses, or that the bank cannot take
            return false;
        }
    };
    // The value is taken as a copy: trying the others changes the field that it came from.
    const auto experimentar = [&](TextView nome, Text original, auto gravar) {
        if (mudaOTamanho(gravar, original + u"0") ||
            (!original.empty() && mudaOTamanho(gravar, TextView(original).substr(0, original.size() - 1)))) {
            nomes += (nomes.empty() ? u"" : u", ") + Text(nome);
        }
        gravar(original);
    };
    experimentar(u"Carteira", titulo.Carteira(), [&](TextView v) { titulo.SetCarteira(v); });
    experimentar(u"NossoNumero", titulo.NossoNumero(), [&](TextView v) { titulo.SetNossoNumero(v); });
    TOrvoCedente& cedente = Cedente();
    for (const auto& entrada : {std::pair{u"CodigoCedente", &cedente.CodigoCedente},
                                {u"CodigoTransmissao", &cedente.CodigoTransmissao},
                                {u"Convenio", &cedente.Convenio},
                                {u"Modalidade", &cedente.Modalidade},
                                {u"Operacao", &cedente.Operacao},
                                {u"AgenciaDigito", &cedente.AgenciaDigito},
                                {u"ContaDigito", &cedente.ContaDigito}}) {
        Text* const campo = entrada.second;
        experimentar(entrada.first, *campo, [campo](TextView v) { *campo = v; });
    }
    titulo.RestaurarCarteiraENossoNumero(std::move(carteira), std::move(nossoNumero));
    return nomes.empty() ? Text(u"os dados do cedente e do título que o banco põe no código de barras") : nomes;
}

void TOrvoBancoClass::ConferirCedente() const {
    static constexpr std::pair<TextView, Text TOrvoCedente::*> kIdentificadores[] = {
        {u"CodigoCedente", &TOrvoCedente::CodigoCedente},
        {u"CodigoTransmissao", &TOrvoCedente::CodigoTransmissao},
        {u"Convenio", &TOrvoCedente::Convenio},
        {u"Modalidade", &TOrvoCedente::Modalidade},
        {u"Operacao", &TOrvoCedente::Operacao}};
    // Every barcode runs this: a field of digits alone, as they nearly always are, costs one look at each character,
    // and one changes only when it had blanks around it.
    TOrvoCedente& cedente = Cedente();
    const auto guardar = [](Text& campo, TextView valor) {
        if (valor.size() != campo.size()) campo = Text(valor);
    };
    for (const auto& [nome, membro] : kIdentificadores) {
        Text& campo = cedente.*membro;
        if (std::ranges::all_of(campo, IsDigit)) continue;
        if (IdentificadorDeTexto(membro)) {
            guardar(campo, Trim(campo));
            continue;
        }
        try {
            guardar(campo, DigitosDe(campo, nome));
        } catch (const EFieldError& error) {
            const Text dica = DicaDoCampo(nome);
            if (dica.empty()) throw;
            throw EFieldError(error.Message() + u"; " + dica);
        }
    }
    const auto conferirDigito = [&](Text& campo, TextView nome, int casas) {
        if (campo.size() == 1 && IsDigit(campo.front())) return;
        guardar(campo, DigitoDe(campo, nome, casas, LetrasDosDigitos()));
    };
    conferirDigito(cedente.AgenciaDigito, u"AgenciaDigito"sv, CasasDoDigitoDaAgencia());
    conferirDigito(cedente.ContaDigito, u"ContaDigito"sv, CasasDoDigitoDaConta());
    if (!cedente.DigitoVerificadorAgenciaConta.empty()) {
        conferirDigito(cedente.DigitoVerificadorAgenciaConta, u"DigitoVerificadorAgenciaConta", 1);
    }
}

Text TOrvoBancoClass::MontarLinhaDigitavel(TextView CodigoBarras, const TOrvoTitulo&) const {
    if (CodigoBarras.size() == 44) return LinhaDigitavel(CodigoBarras);
    // A text of another size, which no barcode is, gives what it has of each piece: written in place, three groups of
    // at most 13 characters, the check digit, a space and 14 digits.
    char16_t linha[3 * 13 + 16];
    // The bank, the currency and the free field's first five digits.
    char16_t first[9];
    std::size_t size = LeftText(CodigoBarras, 3).copy(first, 3);
    first[size++] = u'9';
    size += MidText(CodigoBarras, 20, 5).copy(first + size, 5);
    char16_t* end = WriteGroup(linha, TextView(first, size));
    end = WriteGroup(end, MidText(CodigoBarras, 25, 10));
    end = WriteGroup(end, MidText(CodigoBarras, 35, 10));
    end = WritePiece(end, MidText(CodigoBarras, 5, 1));
    *end++ = u' ';
    end = WritePiece(end, MidText(CodigoBarras, 6, 14));
    return Text(linha, end);
}

Text TOrvoBancoClass::CalcularDigitoVerificador(const TOrvoTitulo& titulo) const {
    return DigitoVerificadorDe(MontarDocumentoDigitoVerificador(titulo));
}

Text TOrvoBancoClass::DigitoVerificadorDe(TextView documento) const {
    return FormatarDigitoVerificador(
        Modulo11(documento, fpModuloMultiplicadorInicial, fpModuloMultiplicadorFinal, fpModuloMultiplicadorAtual));
}

Text TOrvoBancoClass::MontarDocumentoDigitoVerificador(const TOrvoTitulo& titulo) const {
    return titulo.Carteira() + titulo.NossoNumero();
}

Text TOrvoBancoClass::FormatarDigitoVerificador(const DigitoCalculado& calculo) const {
    return calculo.ToText();
}

int TOrvoBancoClass::CalcularTamMaximoNossoNumero(TextView, TextView, TextView) const {
    return fpTamanhoMaximoNossoNum;
}

Text TOrvoBancoClass::MontarCampoNossoNumero(const TOrvoTitulo& titulo) const {
    return titulo.NossoNumero();
}

Text TOrvoBancoClass::MontarCampoCodigoCedente(const TOrvoTitulo&) const {
    const TOrvoCedente& cedente = Cedente();
    Text campo;
    campo.reserve(cedente.Agencia().size() + cedente.AgenciaDigito.size() + cedente.Conta().size() +
                  cedente.ContaDigito.size() + 3);
    AppendComDigito(campo, cedente.Agencia(), cedente.AgenciaDigito);
    campo.append(1, u'/').append(cedente.Conta()).append(1, u'-').append(cedente.ContaDigito);
    return campo;
}

Text TOrvoBancoClass::MontarCampoCarteira(const TOrvoTitulo& titulo) const {
    return titulo.Carteira();
}

}  // namespace pelmo
