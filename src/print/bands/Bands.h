#pragma once

#include <array>

#include "platform/report/Band.h"
#include "print/Slip.h"

/// The bands of the five reports, each filled for one title. Their tables are in millimetres, fonts in pixels.
namespace pelmo::bands {

using report::Arial;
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
Band RLBand7(const Slip& slip);  ///< Thermal slip.

// The detailed invoice.
Band RLBandReciboPagDetal(const Slip& slip);  ///< Heading.
Band RLBandDetalhamento(const Slip& slip);    ///< Free text.
Band RLBand6(const Slip& slip);               ///< Payer's receipt.
Band RLBand8(const Slip& slip);               ///< Compensation form.
Band rlVerso(const Slip& slip);               ///< Back page, a mailing cover.

/// The captions of the fields.
inline constexpr Style kTitle = Arial(8);

/// The bars in their control: FEBRABAN's 103 x 13 mm in every report.
constexpr Box BarsIn(Box control, double leftMargin = 1) {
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
