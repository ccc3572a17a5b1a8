#include "interface/TitleFields.h"

#include "interface/Names.h"
#include "model/OrvoBoleto.h"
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

}  // namespace

Text TitleFields(TOrvoTitulo& titulo, NossoNumeroForm form) {
    const TOrvoBanco& banco = titulo.OrvoBoleto().Banco;
    const auto printed = [&](auto montar) { return SlipField(titulo, [&] { return (banco.*montar)(titulo); }); };

    Text barcode = printed(&TOrvoBanco::MontarCodigoBarras);
    if (titulo.LidoDeRetorno && (barcode.size() != kBarcodeLength || !IsAllDigits(barcode))) barcode.clear();

    const Text fields[] = {
        titulo.NossoNumero(),
        titulo.NumeroDocumento,
        NumberText(titulo.ValorDocumento()),
        NumberText(titulo.ValorRecebido),
        barcode,
        barcode.empty() ? Text() : SlipField(titulo, [&] { return banco.MontarLinhaDigitavel(barcode, titulo); }),
        printed(&TOrvoBanco::MontarCampoCodigoCedente),
        form == NossoNumeroForm::kPrinted ? printed(&TOrvoBanco::MontarCampoNossoNumero) : titulo.NossoNumero(),
        printed(&TOrvoBanco::MontarCampoCarteira),
        OccurrenceName(titulo.OcorrenciaOriginal.Tipo),
        titulo.OcorrenciaOriginal.Descricao(),
        titulo.OcorrenciaOriginal.CodigoBanco(),
        titulo.Sacado.NomeSacado,
        NumberText(titulo.ValorDesconto),
        DateToStr(titulo.DataCredito),
        DateToStr(titulo.DataBaixa),
        NumberText(titulo.ValorDespesaCobranca),
    };
    Text text;
    for (const Text& field : fields) text.append(u"|").append(field);
    return text;
}

}  // namespace pelmo
