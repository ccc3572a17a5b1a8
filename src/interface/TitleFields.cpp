#include "interface/TitleFields.h"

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
        if (!made_ || date != date_ || formats.ShortDateFormat != format_ || formats.DateSeparator != separator_) {
            text_ = DateToStr(date);
            date_ = date;
            format_ = formats.ShortDateFormat;
            separator_ = formats.DateSeparator;
            made_ = true;
        }
        return text_;
    }

private:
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

    // Written in one text, field after field, each after its "|".
    Text text;
    text.reserve(320);  // the fields of a usual title, with a long payer's name
    const auto add = [&](TextView field) { text.append(1, u'|').append(field); };
    const auto addNumber = [&](Currency amount) {
        text.append(1, u'|');
        AppendFloatText(text, amount);
    };
    text.append(u"OK");
    add(titulo.NossoNumero());
    add(titulo.NumeroDocumento);
    addNumber(titulo.ValorDocumento());
    addNumber(titulo.ValorRecebido);
    add(barcode);
    add(typedLine);
    add(codigoCedente);
    if (form == NossoNumeroForm::kPrinted) {
        const Text* conferido = conferidos ? &conferidos->NossoNumero : nullptr;
        add(SlipField(titulo, [&] { return banco.MontarCampoNossoNumero(titulo, conferido); }));
    } else {
        add(titulo.NossoNumero());
    }
    add(carteira);
    add(OccurrenceName(titulo.OcorrenciaOriginal.Tipo));
    add(titulo.OcorrenciaOriginal.Descricao());
    add(titulo.OcorrenciaOriginal.CodigoBanco());
    add(titulo.Sacado.NomeSacado);
    addNumber(titulo.ValorDesconto);
    static DateText creditDate, writeOffDate;
    add(creditDate(titulo.DataCredito));
    add(writeOffDate(titulo.DataBaixa));
    addNumber(titulo.ValorDespesaCobranca);
    return text;
}

}  // namespace pelmo
