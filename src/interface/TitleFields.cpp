#include "interface/TitleFields.h"

#include <cstdint>

#include "interface/Names.h"
#include "model/OrvoBoleto.h"
#include "platform/values/FormatSettings.h"
#include "platform/values/Numbers.h"

namespace pelmo {
namespace {

constexpr std::size_t kBarcodeLength = 44;

Text NumberText(Currency amount) {
    return FloatToStr(amount.ToDouble());
}

Text OccurrenceName(TOrvoTipoOcorrencia tipo) {
    for (const auto& [text, value] : kOcorrencias) {
        if (value == tipo) return Text(text);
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

/// Changes whenever a title, the bank or the beneficiary may have changed; 0 is no fields kept.
std::uint64_t generation = 1;

/// A host that reads a return's titles back, maybe more than once, would otherwise have the barcode built again on
/// every call.
const TOrvoCamposBoleto& SlipFieldsOf(const TOrvoTitulo& titulo) {
    if (const TOrvoCamposBoleto* kept = titulo.CamposGuardados(generation)) return *kept;

    const TOrvoBanco& banco = titulo.OrvoBoleto().Banco;
    const auto printed = [&](auto montar) { return SlipField(titulo, [&] { return (banco.*montar)(titulo); }); };
    Text barcode = printed(&TOrvoBanco::MontarCodigoBarras);
    if (titulo.LidoDeRetorno && (barcode.size() != kBarcodeLength || !IsAllDigits(barcode))) barcode.clear();
    const Text typedLine =
        barcode.empty() ? Text() : SlipField(titulo, [&] { return banco.MontarLinhaDigitavel(barcode, titulo); });
    TOrvoCamposBoleto fields(barcode, typedLine, printed(&TOrvoBanco::MontarCampoCodigoCedente),
                             printed(&TOrvoBanco::MontarCampoCarteira));
    return titulo.GuardarCampos(generation, std::move(fields));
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

void ForgetSlipFields() {
    ++generation;
}

Text TitleFields(TOrvoTitulo& titulo, NossoNumeroForm form) {
    const TOrvoBanco& banco = titulo.OrvoBoleto().Banco;
    const TOrvoCamposBoleto& slip = SlipFieldsOf(titulo);
    Text text;
    text.reserve(256);  // the fields of a usual title, with a long payer's name
    const auto add = [&](TextView field) { text.append(u"|").append(field); };
    add(titulo.NossoNumero());
    add(titulo.NumeroDocumento);
    add(NumberText(titulo.ValorDocumento()));
    add(NumberText(titulo.ValorRecebido));
    add(slip.CodigoBarras());
    add(slip.LinhaDigitavel());
    add(slip.CodigoCedente());
    add(form == NossoNumeroForm::kPrinted ? SlipField(titulo, [&] { return banco.MontarCampoNossoNumero(titulo); })
                                          : titulo.NossoNumero().str());
    add(slip.Carteira());
    add(OccurrenceName(titulo.OcorrenciaOriginal.Tipo));
    add(titulo.OcorrenciaOriginal.Descricao());
    add(titulo.OcorrenciaOriginal.CodigoBanco());
    add(titulo.Sacado.NomeSacado);
    add(NumberText(titulo.ValorDesconto));
    static DateText creditDate, writeOffDate;
    add(creditDate(titulo.DataCredito));
    add(writeOffDate(titulo.DataBaixa));
    add(NumberText(titulo.ValorDespesaCobranca));
    return text;
}

}  // namespace pelmo
