#pragma once

#include <array>

#include "platform/report/Band.h"
#include "print/Slip.h"

/// The bands of the five reports, each filled for one title. Their tables are in millimetres, fonts in pixels.
namespace pelmo::bands {

using report::Arial;
using report::ArialNarrow;
using report::Band;
using report::Box;
using report::Courier;
using report::Style;

// The standard slip.
Band rlbndComprovanteEntrega2(const Slip& slip);  ///< Delivery receipt with the typed line.
Band RLBand4(const Slip& slip);                   ///< Delivery receipt.
Band RLBand1(const Slip& slip);                   ///< Payer's receipt.
Band RLBand2(const Slip& slip);                   ///< Compensation form.

Band RLBand3(const Slip& slip);  ///< Booklet leaf.
Band RLBand5(const Slip& slip);  ///< Receipt on top of the compensation form.
/// Two of them fill an A4 sheet, cut apart under the first: the cut lies 12.6 mm below its bars' centre, where the
/// banks want 12 or more.
inline constexpr double kRLBand5Height = 143.4;
inline constexpr Box kCutUnderRLBand5 = {1.6, 139.9, 199.5, 4.2};
Band RLBand7(const Slip& slip);  ///< Thermal slip.

// The detailed invoice.
Band RLBandReciboPagDetal(const Slip& slip);  ///< Heading.
Band RLBandDetalhamento(const Slip& slip);    ///< Free text.
Band RLBand6(const Slip& slip);               ///< Payer's receipt.
Band RLBand8(const Slip& slip);               ///< Compensation form.
Band rlVerso(const Slip& slip);               ///< Back page, a mailing cover.

/// The captions of the fields.
inline constexpr Style kTitle = Arial(8);

/// The typed line, which a payer keys in when the bars will not scan. Its digits stand 3.7 mm high: Banco do Brasil
/// (2.3.5) and Itaú (8.4.2) ask for 3.5 to 4.5 mm, Caixa's manual for 3.5 to 4. In Arial that wants 145 mm, more
/// than the first rows have beside the logo and the bank code, so the narrow face sets it in 119 mm.
inline constexpr Style kTypedLine = ArialNarrow(19.5);
inline constexpr double kTypedLineWidth = 119.2;

/// The guarantor's name and document, then its address, as one line: Banco do Brasil's field reads
/// "SACADOR/AVALISTA: Nome e CNPJ/CPF". Empty without a guarantor.
inline Text GuarantorLine(const Slip& slip) {
    return slip.enderecoAvalista.empty() ? slip.linhaAvalista : slip.linhaAvalista + u" " + slip.enderecoAvalista;
}

/// The bars in their control: FEBRABAN's 103 x 13 mm in every report. Beside them the banks want 5 mm of blank paper
/// (Banco do Brasil 2.3.3 b, Itaú 8.3.4, Caixa 4.2.10.1), which no layout may print on, cut lines included.
constexpr Box BarsIn(Box control, double leftMargin) {
    return {control.x + leftMargin, control.y + (control.height - 13) / 2, 103, 13};
}

/// 9 points, or 8 for a long one.
constexpr Style AddressStyle(TextView address) {
    return Arial((address.size() > 73 ? 8 : 9) * 96.0 / 72);
}

/// The courier's nine check boxes.
void ReasonsForNonDelivery(Band& band, std::array<double, 3> rows, double lastColumn);

inline void CutLineWithSign(Band& band, Box strip) {
    band.CutLine(strip);
    band.CutSign(strip.x + 2.3, strip.y + strip.height / 2);
}

}  // namespace pelmo::bands
