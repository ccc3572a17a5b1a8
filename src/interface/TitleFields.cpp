#include "interface/TitleFields.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "interface/Names.h"
#include "model/OrvoBoleto.h"
#include "platform/values/FormatSettings.h"
#include "platform/values/Numbers.h"

namespace pelmo {
namespace {

constexpr std::size_t kBarcodeLength = 44;

TextView OccurrenceName(TOrvoTipoOcorrencia tipo) {
    for (const auto& [text, value] : kOcorrencias) {
        if (value == tipo) return text;
    }
    return u"0";
}

/// A return file may lack what the bank needs to build a slip's field, and that must not hide the payment.
template <typename Build>
Text SlipField(const TOrvoTitulo& titulo, Build build) {
    try {
        return build();
    } catch (const Exception&) {
        if (!titulo.LidoDeRetorno) throw;
        return {};
    }
}

/// Most titles of a return share their dates, whose text costs more to make than the rest of the answer.
class DateText {
public:
    TextView operator()(TDateTime date) {
        const FormatSettings& formats = Formats();
        if (!made_ || date != date_ || !SameFormat(formats.ShortDateFormat) || formats.DateSeparator != separator_) {
            text_ = DateToStr(date);
            date_ = date;
            format_ = formats.ShortDateFormat;
            separator_ = formats.DateSeparator;
            made_ = true;
        }
        return text_;
    }

private:
    /// Compared as bytes, at once: a text's own comparison of its characters goes one at a time.
    bool SameFormat(TextView format) const {
        return format.size() == format_.size() &&
               std::memcmp(format.data(), format_.data(), format.size() * sizeof(char16_t)) == 0;
    }

    bool made_ = false;
    TDateTime date_;
    Text format_;
    char16_t separator_ = 0;
    Text text_;
};

}  // namespace

Text TitleFields(TOrvoTitulo& titulo, NossoNumeroForm form, const TOrvoBanco::CamposConferidos* conferidos) {
    const TOrvoBanco& banco = titulo.OrvoBoleto().Banco;
    const auto printed = [&](auto montar) { return SlipField(titulo, [&] { return (banco.*montar)(titulo); }); };
    Text built;
    if (!conferidos) {
        built = printed(&TOrvoBanco::MontarCodigoBarras);
        if (titulo.LidoDeRetorno && (built.size() != kBarcodeLength || !IsAllDigits(built))) built.clear();
    }
    const TextView barcode = conferidos ? TextView(conferidos->CodigoBarras) : TextView(built);
    const Text typedLine =
        barcode.empty() ? Text() : SlipField(titulo, [&] { return banco.MontarLinhaDigitavel(barcode, titulo); });
    const Text codigoCedente = printed(&TOrvoBanco::MontarCampoCodigoCedente);
    // Before the printed nosso número, which may normalise the title's wallet.
    const Text carteira = printed(&TOrvoBanco::MontarCampoCarteira);

    Text printedNossoNumero;
    if (form == NossoNumeroForm::kPrinted) {
        const Text* conferido = conferidos ? &conferidos->NossoNumero : nullptr;
        printedNossoNumero = SlipField(titulo, [&] { return banco.MontarCampoNossoNumero(titulo, conferido); });
    }
    const Text descricao = titulo.OcorrenciaOriginal.Descricao();
    const Text codigoBanco = titulo.OcorrenciaOriginal.CodigoBanco();
    std::array<FloatTextRoom, 4> amounts;
    static DateText creditDate, writeOffDate;
    const TextView fields[] = {
        u"OK",
        titulo.NossoNumero(),
        titulo.NumeroDocumento,
        WriteFloatText(titulo.ValorDocumento(), amounts[0]),
        WriteFloatText(titulo.ValorRecebido, amounts[1]),
        barcode,
        typedLine,
        codigoCedente,
        form == NossoNumeroForm::kPrinted ? TextView(printedNossoNumero) : TextView(titulo.NossoNumero()),
        carteira,
        OccurrenceName(titulo.OcorrenciaOriginal.Tipo),
        descricao,
        codigoBanco,
        titulo.Sacado.NomeSacado,
        WriteFloatText(titulo.ValorDesconto, amounts[2]),
        creditDate(titulo.DataCredito),
        writeOffDate(titulo.DataBaixa),
        WriteFloatText(titulo.ValorDespesaCobranca, amounts[3]),
    };

    // Written at once: the size first, then each field after its "|".
    std::size_t size = std::size(fields) - 1;
    for (const TextView field : fields) size += field.size();
    Text text(size, u'|');
    char16_t* at = text.data();
    for (const TextView field : fields) {
        at = std::copy(field.begin(), field.end(), at) + 1;
    }
    return text;
}

}  // namespace pelmo
