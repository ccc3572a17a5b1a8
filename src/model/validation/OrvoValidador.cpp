#include "model/validation/OrvoValidador.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "platform/Exception.h"

namespace pelmo {
namespace {

constexpr TextView kLabels[] = {
    u"CPF",
    u"CNPJ",
    u"UF",
    u"Inscrição Estadual",
    u"Número de Cheque",
    u"PIS",
    u"CEP",
    u"Número de Cartão",
    u"SUFRAMA",
    u"GTIN",
    u"Renavam",
    u"E-Mail",
    u"Carteira Nacional de Habilitação",
    u"Prefixo do Código GTIN",
    u"CAEPF",
    u"Placa",
};
static_assert(std::size(kLabels) == docPlacaMercosul + 1);

// "EX" stands for an address abroad.
constexpr TextView kStates[] = {
    u"AC", u"AL", u"AP", u"AM", u"BA", u"CE", u"DF", u"ES", u"GO", u"MA", u"MT", u"MS", u"MG", u"PA",
    u"PB", u"PR", u"PE", u"PI", u"RJ", u"RN", u"RS", u"RO", u"RR", u"SC", u"SP", u"SE", u"TO", u"EX",
};

struct PrefixRange {
    int low, high;
};

// The prefixes that GS1 has assigned.
constexpr PrefixRange kGtinPrefixes[] = {
    {0, 139},   {200, 380}, {383, 383}, {385, 385}, {387, 387}, {389, 389}, {400, 440}, {450, 471}, {474, 509},
    {520, 521}, {528, 531}, {535, 535}, {539, 549}, {560, 560}, {569, 579}, {590, 590}, {594, 594}, {599, 601},
    {603, 604}, {608, 609}, {611, 611}, {613, 613}, {615, 616}, {618, 629}, {640, 649}, {690, 709}, {729, 746},
    {750, 750}, {754, 755}, {759, 771}, {773, 773}, {775, 775}, {777, 780}, {784, 784}, {786, 786}, {789, 790},
    {800, 850}, {858, 860}, {865, 865}, {867, 880}, {884, 885}, {888, 888}, {890, 890}, {893, 893}, {896, 896},
    {899, 919}, {930, 951}, {955, 955}, {958, 958}, {960, 969}, {977, 984}, {990, 999},
};

struct CepRange {
    TextView low, high, uf;
};

constexpr CepRange kCepRanges[] = {
    {u"01000000", u"19999999", u"SP"}, {u"20000000", u"28999999", u"RJ"}, {u"29000000", u"29999999", u"ES"},
    {u"30000000", u"39999999", u"MG"}, {u"40000000", u"48999999", u"BA"}, {u"49000000", u"49999999", u"SE"},
    {u"50000000", u"56999999", u"PE"}, {u"57000000", u"57999999", u"AL"}, {u"58000000", u"58999999", u"PB"},
    {u"59000000", u"59999999", u"RN"}, {u"60000000", u"63999999", u"CE"}, {u"64000000", u"64999999", u"PI"},
    {u"65000000", u"65999999", u"MA"}, {u"66000000", u"68899999", u"PA"}, {u"68900000", u"68999999", u"AP"},
    {u"69000000", u"69299999", u"AM"}, {u"69300000", u"69399999", u"RR"}, {u"69400000", u"69899999", u"AM"},
    {u"69900000", u"69999999", u"AC"}, {u"70000000", u"72799999", u"DF"}, {u"72800000", u"72999999", u"GO"},
    {u"73000000", u"73699999", u"DF"}, {u"73700000", u"76799999", u"GO"}, {u"76800000", u"76999999", u"RO"},
    {u"77000000", u"77999999", u"TO"}, {u"78000000", u"78899999", u"MT"}, {u"79000000", u"79999999", u"MS"},
    {u"80000000", u"87999999", u"PR"}, {u"88000000", u"89999999", u"SC"}, {u"90000000", u"99999999", u"RS"},
};

constexpr TextView kComputedDigit = u".. Dígito calculado: ";

// Modulo 11 with weights 2 to 9 from the right; a remainder below 2 gives 0, any other 11 minus it.
char16_t CNPJDigit(TextView body) {
    return static_cast<char16_t>(u'0' + Modulo11DeCaracteres(body).DigitoFinal);
}

int Value(char16_t digit) {
    return IsDigit(digit) ? digit - u'0' : 0;
}

bool AllEqual(TextView text) {
    return text.find_first_not_of(text.front()) == TextView::npos;
}

int WeightedSum(TextView digits, TextView weights) {
    int sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) sum += Value(digits[i]) * Value(weights[i]);
    return sum;
}

// The Receita's two check digits at the end of a CPF or a CNPJ of digits: modulo 11 from the right, with weights 2 to
// 11 for a CPF and 2 to 9 for a CNPJ; the second counts the first. Both sums are taken in one pass: each digit of the
// body weighs one step more in the second than in the first, whose first digit weighs 2 in the second.
bool HasCheckDigits(TextView documento, int ultimoPeso) {
    const std::size_t body = documento.size() - 2;
    int first = 0;
    int second = 2 * Value(documento[body]);
    int weight = 2;
    for (std::size_t i = body; i-- > 0;) {
        const int value = Value(documento[i]);
        first += value * weight;
        weight = weight == ultimoPeso ? 2 : weight + 1;
        second += value * weight;
    }
    const auto digit = [](int sum) { return 11 - sum % 11 > 9 ? 0 : 11 - sum % 11; };
    return documento[body] == u'0' + digit(first) && documento[body + 1] == u'0' + digit(second);
}

Text CheckCNH(TextView number) {
    if (number.size() != 11 || !IsAllDigits(number)) return u"C.N.H. deve ter 11 dígitos. (Apenas números)";
    if (AllEqual(number)) return u"C.N.H. não deve conter números repetidos !";

    const int first = WeightedSum(number, u"987654321") % 11;
    const int second = (WeightedSum(number, u"123456789") + (first == 10 ? 9 : 0)) % 11;
    const bool valid = Value(number[9]) == first % 10 && Value(number[10]) == second % 10;
    return valid ? u"" : u"C.N.H. Inválida !!";
}

Text CheckEmail(TextView address) {
    if (address.size() < 8) return u"e-mail não pode conter menos do que 8 caracteres!";

    constexpr TextView kForbidden = u" àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ*;:\\|#$%&§!()][{}<>˜ˆ´ªº+¹²³";
    constexpr auto npos = TextView::npos;
    const auto wellDotted = [](TextView part) {
        return !part.empty() && part.front() != u'.' && part.back() != u'.' && part.find(u"..") == npos;
    };
    const std::size_t at = address.find(u'@');
    const bool valid = at != npos && at == address.rfind(u'@') && address.find(u'.', at) != npos &&
                       wellDotted(address.substr(0, at)) && wellDotted(address.substr(at + 1)) &&
                       address.find_first_of(kForbidden) == npos;
    return valid ? u"" : u"e-mail inválido!";
}

Text CheckPlaca(TextView plate) {
    const bool valid = plate.size() == 7 && std::ranges::all_of(plate, IsAlphanumeric);
    return valid ? u"" : u"Placa deve ter 7 dígitos. (Somente letras e números)";
}

}  // namespace

void TOrvoValidador::SetDocumento(TextView documento) {
    if (documento == fDocumento) return;
    fDocumento = documento;
    fMsgErro = u"Função Validar não foi chamada";
    fDigitoCalculado.clear();
    fDocto = Cleaned();
}

bool TOrvoValidador::Validar() {
    fMsgErro.clear();
    fDigitoCalculado.clear();
    fDocto = Cleaned();

    if (!fDocto.empty()) {
        fMsgErro = Check();
    } else if (!PermiteVazio) {
        fMsgErro = Text(TipoDocto < std::size(kLabels) ? kLabels[TipoDocto] : u"Documento") + u" não pode ser vazio.";
    }
    if (fMsgErro.empty()) return true;

    if (OnMsgErro) OnMsgErro(fMsgErro);
    if (RaiseExcept) throw Exception(fMsgErro);
    return false;
}

Text TOrvoValidador::Formatar() const {
    Text text = Cleaned();
    switch (TipoDocto) {
        case docCPF: return FormatarCPF(text);
        case docCNPJ: return FormatarCNPJ(text);
        case docCAEPF: return FormatarCAEPF(text);
        case docInscEst: return FormatarIE(text, Complemento);
        case docNumCheque: return FormatarCheque(text);
        case docPIS: return FormatarPIS(text);
        case docCEP: return FormatarCEP(text);
        case docSuframa: return FormatarSUFRAMA(text);
        case docPlacaMercosul: return FormatarPlaca(text);
        default: return text;
    }
}

Text TOrvoValidador::Cleaned() const {
    if (TipoDocto == docEmail) return Text(Trim(fDocumento));
    Text kept = fDocumento;
    std::erase_if(kept, [this](char16_t c) { return IgnorarChar.find(c) != Text::npos; });
    return UpperCase(Trim(kept));
}

// Whether the number is exactly `count` digits, once AjustarTamanho has had its say.
bool TOrvoValidador::HasDigits(int count) {
    if (AjustarTamanho) fDocto = PadLeftText(fDocto, count, u'0');
    return std::ssize(fDocto) == count && IsAllDigits(fDocto);
}

Text TOrvoValidador::DigitOf(Text body) {
    Modulo.Documento = std::move(body);
    return Modulo.Calcular().ToText();
}

Text TOrvoValidador::TwoDigitsOf(const Text& body) {
    const Text first = DigitOf(body);
    return first + DigitOf(body + first);
}

// Records the computed digits and gives `message` unless the number has them at `position`.
Text TOrvoValidador::Expect(Text digits, std::size_t position, TextView message, TextView suffix) {
    fDigitoCalculado = std::move(digits);
    if (fDocto.compare(position, fDigitoCalculado.size(), fDigitoCalculado) == 0) return {};
    return ExibeDigitoCorreto ? message + suffix + fDigitoCalculado : Text(message);
}

Text TOrvoValidador::Check() {
    switch (TipoDocto) {
        case docCPF: return CheckCPF();
        case docCNPJ: return CheckCNPJ();
        case docUF: return CheckUF(fDocto);
        case docInscEst: return CheckInscEst();
        case docNumCheque: return CheckCheque();
        case docPIS: return CheckPIS();
        case docCEP: return CheckCEP();
        case docCartaoCredito: return CheckCartao();
        case docSuframa: return CheckSuframa();
        case docGTIN: return CheckGTIN();
        case docRenavam: return CheckRenavam();
        case docEmail: return CheckEmail(fDocumento);
        case docCNH: return CheckCNH(fDocto);
        case docPrefixoGTIN: return CheckPrefixoGTIN();
        case docCAEPF: return CheckFourteenDigits(u"CAEPF");
        case docPlacaMercosul: return CheckPlaca(fDocto);
    }
    throw Exception(u"Tipo de documento informado inválido!");
}

Text TOrvoValidador::CheckCPF() {
    if (!HasDigits(11)) return u"CPF deve ter 11 dígitos. (Apenas números)";
    if (AllEqual(fDocto)) return u"CPF inválido !";  // their check digits are right, but none was ever issued

    Modulo.MultiplicadorInicial = 2;
    Modulo.MultiplicadorFinal = 11;
    Modulo.FormulaDigito = frModulo11;
    return Expect(TwoDigitsOf(fDocto.substr(0, 9)), 9, u"CPF inválido.", kComputedDigit);
}

Text TOrvoValidador::CheckFourteenDigits(const Text& kind) {
    if (!HasDigits(14)) return kind + u" deve ter 14 dígitos. (Apenas números)";
    Text invalid = kind + u" inválido.";
    if (fDocto == u"00000000000000") return invalid;

    Modulo.CalculoPadrao();
    return Expect(TwoDigitsOf(fDocto.substr(0, 12)), 12, invalid, u".. Digito calculado: ");
}

// A CNPJ of digits as ever, or one of the Receita's letters and digits: twelve digits or capitals, then two check
// digits.
Text TOrvoValidador::CheckCNPJ() {
    if (IsAllDigits(fDocto)) return CheckFourteenDigits(u"CNPJ");
    if (AjustarTamanho) fDocto = PadLeftText(fDocto, 14, u'0');
    if (!IsCNPJForm(fDocto)) return u"CNPJ deve ter 14 caracteres: 12 letras ou dígitos e 2 dígitos.";
    return Expect(DigitosCNPJ(fDocto.substr(0, 12)), 12, u"CNPJ inválido.", u".. Digito calculado: ");
}

Text TOrvoValidador::CheckPIS() {
    if (!HasDigits(11)) return u"PIS deve ter 11 dígitos. (Apenas números)";
    Modulo.CalculoPadrao();
    Modulo.FormulaDigito = frModulo10PIS;
    return Expect(DigitOf(fDocto.substr(0, 10)), 10, u"PIS inválido.", kComputedDigit);
}

Text TOrvoValidador::CheckCheque() {
    if (!IsAllDigits(fDocto)) return u"Digite apenas os números do Cheque";
    Modulo.CalculoPadrao();
    const std::size_t last = fDocto.size() - 1;
    return Expect(DigitOf(fDocto.substr(0, last)), last, u"Número de Cheque inválido.", u".. Dígito correto: ");
}

Text TOrvoValidador::CheckSuframa() {
    if (fDocto.size() < 9 || !IsAllDigits(fDocto))
        return u"Código SUFRAMA deve ter no mínimo 9 dígitos. (Apenas números)";
    Modulo.CalculoPadrao();
    return Expect(DigitOf(fDocto.substr(0, 8)), 8, u"Número SUFRAMA inválido.", u" Dígito calculado: ");
}

Text TOrvoValidador::CheckRenavam() {
    if (!HasDigits(11)) return u"RENAVAM deve ter 11 dígitos. (Apenas números)";
    const int digit = WeightedSum(fDocto, u"3298765432") * 10 % 11 % 10;
    return Expect(IntToStr(digit), 10, u"RENAVAM inválido.", kComputedDigit);
}

// Luhn: every other digit is doubled, starting with the one next to the check digit.
Text TOrvoValidador::CheckCartao() {
    if (!IsAllDigits(fDocto)) return u"Cartão deve ter apenas Números";
    const std::size_t last = fDocto.size() - 1;
    int sum = 0;
    for (std::size_t i = 0; i < last; ++i) {
        const int product = Value(fDocto[i]) * ((last - i) % 2 == 1 ? 2 : 1);
        sum = (sum + product / 10 + product % 10) % 10;
    }
    return Expect(IntToStr((10 - sum) % 10), last, u"Numero do Cartão Inválido.", kComputedDigit);
}

Text TOrvoValidador::CheckGTIN() {
    if (!IsAllDigits(fDocto)) return u"Código GTIN inválido, o código GTIN deve conter somente números.";
    const std::size_t size = fDocto.size();
    if (size != 8 && (size < 12 || size > 14))
        return u"Código GTIN inválido, o código GTIN deve ter 8, 12, 13 ou 14 caracteres.";
    return Expect(CalcularDigitoGTIN(fDocto.substr(0, size - 1)), size - 1, u"Código GTIN inválido.",
                  u" Dígito calculado: ");
}

Text TOrvoValidador::CheckPrefixoGTIN() {
    if (Text message = CheckGTIN(); !message.empty()) return message;

    // Widened to 14 digits, a GTIN-8 has its prefix after six zeros, any other after the packaging digit.
    const Text gtin = PadLeftText(fDocto, 14, u'0');
    const int prefix = TextToIntDef(gtin.substr(gtin.starts_with(u"000000") ? 6 : 1, 3), 0);
    if (prefix == 0) return u"Prefixo do código GTIN inválido!";

    const auto holds = [prefix](PrefixRange range) { return range.low <= prefix && prefix <= range.high; };
    if (std::ranges::any_of(kGtinPrefixes, holds)) return {};
    return u"Prefixo \"" + IntToStr(prefix) + u"\" do GTIN \"" + fDocumento + u"\" informado inválido";
}

Text TOrvoValidador::CheckCEP() {
    if (!HasDigits(8)) return u"CEP deve ter 8 dígitos. (Apenas números)";

    Complemento = Text(Trim(Complemento));
    const auto range =
        std::ranges::find_if(kCepRanges, [this](const CepRange& r) { return r.low <= fDocto && fDocto <= r.high; });
    const bool assigned = range != std::end(kCepRanges);
    if (Complemento.empty()) return assigned ? u"" : u"CEP inválido !";

    if (Text message = CheckUF(Complemento); !message.empty()) return message;
    return assigned && range->uf == Complemento ? u"" : u"CEP inválido para " + Complemento + u" !";
}

Text TOrvoValidador::CheckUF(TextView uf) {
    return std::ranges::find(kStates, uf) != std::end(kStates) ? u"" : u"UF inválido: " + uf;
}

bool IsCNPJForm(TextView documento) {
    const auto capitalOrDigit = [](char16_t c) { return IsDigit(c) || (u'A' <= c && c <= u'Z'); };
    return documento.size() == 14 && std::all_of(documento.begin(), documento.end() - 2, capitalOrDigit) &&
           IsDigit(documento[12]) && IsDigit(documento[13]);
}

Text DigitosCNPJ(TextView base) {
    Text digits(1, CNPJDigit(base));
    digits += CNPJDigit(Text(base) + digits);
    return digits;
}

namespace {

/// Writes the characters of a document that count, from `into` on, and answers where they end: without the blanks
/// at its ends and its punctuation, letters in capitals. There is room for as many as the document has.
char16_t* WriteDocumentCharacters(TextView documento, char16_t* into) {
    for (const char16_t c : Trim(documento)) {
        if (c != u'.' && c != u'/' && c != u'-' && c != u' ') *into++ = UpperAscii(c);
    }
    return into;
}

/// `DocumentoDe`'s checks of a cleaned number: digits are taken as they are; letters only in a valid CNPJ.
void ConferirLetras(TextView documento) {
    if (IsAllDigits(documento)) return;
    if (!IsCNPJForm(documento)) throw Exception(u"não é um CPF nem um CNPJ");
    if (const Text error = ValidarCNPJ(documento); !error.empty()) throw Exception(error);
}

}  // namespace

Text LimparCNPJCPF(TextView documento) {
    Text kept(Trim(documento).size(), u'\0');
    kept.resize(static_cast<std::size_t>(WriteDocumentCharacters(documento, kept.data()) - kept.data()));
    return kept;
}

Text DocumentoDe(TextView value) {
    Text documento = LimparCNPJCPF(value);
    ConferirLetras(documento);
    return documento;
}

// The rules of `CheckCPF` and `CheckCNPJ`, with their words, for a number that `DocumentoDe` has cleaned and whose
// letters it has checked, without a validator of its own: a host adds titles by the hundred thousand.
TextView ConferirCNPJCPF(TextView value) {
    const std::size_t written = Trim(value).size();
    if (written == 0) return value;
    // Cleaned in place when it has a document's length, punctuated or not, as `DocumentoDe` cleans it.
    std::array<char16_t, 20> inPlace;
    Text longer;
    TextView documento;
    if (written <= inPlace.size()) {
        const auto size = static_cast<std::size_t>(WriteDocumentCharacters(value, inPlace.data()) - inPlace.data());
        documento = TextView(inPlace.data(), size);
    } else {
        longer = LimparCNPJCPF(value);
        documento = longer;
    }
    const bool digits = IsAllDigits(documento);
    if (!digits) ConferirLetras(documento);
    // The bank takes the number as it comes: a short one filled with zeros, or a long one cut, is another's document.
    if (documento.size() == 11 && digits) {
        if (AllEqual(documento)) throw Exception(u"CPF inválido !");
        if (!HasCheckDigits(documento, 11)) throw Exception(u"CPF inválido.");
    } else if (documento.size() == 14 && digits) {
        if (documento == u"00000000000000" || !HasCheckDigits(documento, 9)) throw Exception(u"CNPJ inválido.");
    } else if (!IsCNPJForm(documento)) {
        throw Exception(u"não é um CPF nem um CNPJ");
    }
    return value;
}

Text ValidarDocumento(TOrvoValTipoDocto TipoDocto, TextView Documento, TextView Complemento) {
    TOrvoValidador validador;
    validador.TipoDocto = TipoDocto;
    validador.SetDocumento(Documento);
    validador.Complemento = Complemento;
    validador.Validar();
    return validador.MsgErro();
}

Text ValidarCPF(TextView Documento) {
    return ValidarDocumento(docCPF, Documento);
}

Text ValidarCNPJ(TextView Documento) {
    return ValidarDocumento(docCNPJ, Documento);
}

Text CalcularDigitoGTIN(TextView codigo) {
    const int sum = WeightedSum(PadLeftText(codigo, 13, u'0'), u"3131313131313");
    return IntToStr((10 - sum % 10) % 10);
}

}  // namespace pelmo
