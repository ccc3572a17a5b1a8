#pragma once

#include <cstdint>
#include <functional>

#include "model/validation/OrvoCalcDigito.h"
#include "platform/text/Text.h"

namespace pelmo {

enum TOrvoValTipoDocto : std::uint8_t {
    docCPF,
    docCNPJ,
    docUF,
    docInscEst,
    docNumCheque,
    docPIS,
    docCEP,
    docCartaoCredito,
    docSuframa,
    docGTIN,
    docRenavam,
    docEmail,
    docCNH,
    docPrefixoGTIN,
    docCAEPF,
    docPlacaMercosul,
};

using TOrvoValidadorMsg = std::function<void(const Text& Mensagem)>;

/// Checks and formats Brazilian identification numbers.
class TOrvoValidador {
public:
    TOrvoValTipoDocto TipoDocto = docCPF;
    Text Complemento;                 ///< the UF, for docInscEst and docCEP
    bool ExibeDigitoCorreto = false;  ///< a wrong check digit's message also gives the right one
    Text IgnorarChar = u"./-";
    bool AjustarTamanho = false;  ///< fill a short number with zeros on the left
    bool PermiteVazio = false;
    bool RaiseExcept = false;
    TOrvoValidadorMsg OnMsgErro;
    TOrvoCalcDigito Modulo;

    const Text& Documento() const { return fDocumento; }
    void SetDocumento(TextView documento);

    /// False leaves the reason in MsgErro, after telling OnMsgErro; with RaiseExcept the reason is raised instead.
    bool Validar();
    /// The cleaned Documento with its kind's punctuation. It checks nothing.
    Text Formatar() const;

    const Text& MsgErro() const { return fMsgErro; }
    const Text& DoctoValidado() const { return fDocto; }
    const Text& DigitoCalculado() const { return fDigitoCalculado; }

private:
    Text Cleaned() const;
    bool HasDigits(int count);
    Text DigitOf(Text body);
    Text TwoDigitsOf(const Text& body);
    Text Expect(Text digits, std::size_t position, TextView message, TextView suffix);

    // Each rule answers with its message, empty for a valid text.
    Text Check();
    Text CheckCPF();
    Text CheckFourteenDigits(const Text& kind);
    Text CheckCNPJ();
    Text CheckPIS();
    Text CheckCheque();
    Text CheckSuframa();
    Text CheckRenavam();
    Text CheckCartao();
    Text CheckGTIN();
    Text CheckPrefixoGTIN();
    Text CheckCEP();
    Text CheckInscEst();
    static Text CheckUF(TextView uf);

    Text fDocumento;
    Text fDocto;
    Text fMsgErro;
    Text fDigitoCalculado;
};

/// Empty when the text is valid, else the reason.
Text ValidarDocumento(TOrvoValTipoDocto TipoDocto, TextView Documento, TextView Complemento = {});
Text ValidarCPF(TextView Documento);
Text ValidarCNPJ(TextView Documento);

/// A CPF or CNPJ as a record carries it: the blanks and the punctuation of its printed form (".", "/", "-") dropped,
/// small letters taken as capitals. Anything else stays, so that a check can refuse it.
Text LimparCNPJCPF(TextView documento);
/// The CPF or CNPJ that a host gives, cleaned as `LimparCNPJCPF` does. One of digits is taken as it is; one with
/// letters must be a valid CNPJ of letters and digits. Punctuation alone, or any other character, is neither a CPF
/// nor a CNPJ and raises; the caller names the field and the value.
Text DocumentoDe(TextView value);
/// A payer's or guarantor's CPF or CNPJ as the host gave it, once checked: 11 digits with a CPF's check digits, or 14
/// characters with a CNPJ's. Any other length, or a wrong digit, raises the validator's words; none stays none.
TextView ConferirCNPJCPF(TextView value);
/// Whether 14 characters have the form of a CNPJ: twelve digits or capital letters, then two digits. Since July 2026
/// the Receita issues CNPJs whose first twelve characters may be letters.
bool IsCNPJForm(TextView documento);
/// The characters of a CPF or CNPJ that records, barcodes and services carry: a CNPJ of letters and digits keeps its
/// letters; any other document gives its digits, as ever.
Text DocumentCharacters(TextView text);
/// The two check digits of a CNPJ's first twelve characters, each counting as its code less that of "0".
Text DigitosCNPJ(TextView base);

/// The GS1 check digit of a GTIN given without it.
Text CalcularDigitoGTIN(TextView codigo);

Text FormatarCPF(TextView text);
Text FormatarCNPJ(TextView text);
Text FormatarCAEPF(TextView text);
/// A CNPJ for exactly 14 digits, nothing for none, else a CPF.
Text FormatarCNPJouCPF(TextView text);
Text FormatarPlaca(TextView text);
Text FormatarCheque(TextView text);
Text FormatarPIS(TextView text);
Text FormatarCEP(TextView text);
Text FormatarSUFRAMA(TextView text);
Text FormatarIE(TextView IE, TextView UF);
/// One "*" for each character of the state's registration number, with its punctuation.
Text MascaraIE(TextView IE, TextView UF);
/// Fills the mask's "*" from the right, with zeros once the digits run out.
Text FormatarMascaraNumerica(TextView digits, TextView mask);

}  // namespace pelmo
