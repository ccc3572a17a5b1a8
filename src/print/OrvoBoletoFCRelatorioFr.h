#pragma once

#include <map>
#include <optional>

#include "model/OrvoBoletoFCClass.h"
#include "platform/report/Report.h"
#include "print/Slip.h"

namespace pelmo {

/// The five reports, for the length of one run: their pages, their bands and the title that each record shows.
class TOrvoBoletoFCRelatorioFr {
public:
    /// The printer must be linked to a component.
    explicit TOrvoBoletoFCRelatorioFr(const TOrvoBoletoFCClass& printer) : fBoletoFC(printer) {}

    /// Nothing when cancelled.
    std::optional<report::Document> Prepare(const report::Progress& progress);

private:
    TOrvoTitulo& Titulo(size_t record) const;
    double Scale() const;
    TPicture BankLogo();
    TPicture CompanyLogo(const TOrvoTitulo& titulo);

    const TOrvoBoletoFCClass& fBoletoFC;
    // A logo file is read once in a run.
    std::optional<TPicture> fBankLogo;
    std::map<Text, TPicture> fCompanyLogos;
};

}  // namespace pelmo
