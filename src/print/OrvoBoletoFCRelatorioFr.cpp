/*
 * Turns the titles into a document, one record for each. A layout is a page setup plus a list of
 * band functions, chosen once for the run from LayOut. For every record the title is described as
 * a Slip, given its logos and passed to each of those functions in turn. The logos are kept in the
 * object between records.
 */
#include "print/OrvoBoletoFCRelatorioFr.h"

#include "model/OrvoBoleto.h"
#include "platform/report/Desktop.h"
#include "print/bands/Bands.h"

namespace pelmo {
namespace {

using namespace bands;
using report::PageSetup;

// Centred on a height of the left margin, and free to run that far each way.
void SoftwareHouseLabel(PageSetup& page, const char* name, double middle, double reach, TextView text) {
    // The box starts at `middle` less `reach` and is twice `reach` high: 187.4 and 50 give 137.4
    // to 237.4.
    page.everyPage.RotatedLabel(name, {0.8, middle - reach, 3.2, 2 * reach}, Arial(9), text);
}

struct Layout {
    // Serves the layouts that name only their bands. One that gives a page of its own replaces all
    // of this, and what it omits falls back to PageSetup's defaults, not to these margins.
    PageSetup page{.left = 4, .top = 5, .bottom = 5};
    std::vector<Band (*)(const Slip&)> bands;
};

Layout LayoutBoleto(const TOrvoBoletoFCClass& printer) {
    // Long instructions push the compensation form down, at most until its bars, its last ink, meet the bottom
    // margin. The banks want the bars' centre 12 mm above the sheet's edge: with 6 mm it stands 12.5 mm up.
    Layout layout{.page = {.left = 4, .top = 5, .bottom = 6}};
    SoftwareHouseLabel(layout.page, "txtSwHouse", 187.4, 50, printer.SoftwareHouse);
    // The delivery receipt, where there is one, goes in before the two bands that every variant
    // has.
    if (printer.LayOut == lPadraoEntrega) layout.bands.push_back(RLBand4);
    if (printer.LayOut == lPadraoEntrega2) layout.bands.push_back(rlbndComprovanteEntrega2);
    layout.bands.push_back(RLBand1);
    layout.bands.push_back(RLBand2);
    return layout;
}

Layout BoletoCarne() {
    return {.page = {.left = 5, .top = 2, .bottom = 0}, .bands = {RLBand3}};
}

Layout BoletoReciboTopo() {
    Layout layout{.bands = {RLBand5}};
    CutLineWithSign(layout.page.divider, kCutUnderRLBand5);
    return layout;
}

Layout LayoutFaturaDetal(const TOrvoBoletoFCClass& printer) {
    Layout layout{.bands = {RLBandReciboPagDetal, RLBandDetalhamento, RLBand6, RLBand8}};
    // The two labels share the margin without touching: the first runs from 133.5 to 209.5, the
    // second from 213.1 to 289.1.
    SoftwareHouseLabel(layout.page, "txtSwHouseCentDet", 171.5, 38, printer.SoftwareHouse);
    SoftwareHouseLabel(layout.page, "txtSwHouseDet", 251.1, 38, printer.SoftwareHouse);
    return layout;
}

Layout LayoutTermica(const TOrvoBoletoFCClass& printer) {
    Layout layout{.page = {.paper = {240, 80}, .left = 2, .top = 2, .bottom = 0}, .bands = {RLBand7}};
    SoftwareHouseLabel(layout.page, "txtSwHouse80mm", 62.2, 16, printer.SoftwareHouse);
    return layout;
}

Layout LayoutOf(const TOrvoBoletoFCClass& printer) {
    switch (printer.LayOut) {
        case lCarne: return BoletoCarne();
        case lReciboTopo: return BoletoReciboTopo();
        case lFaturaDetal: return LayoutFaturaDetal(printer);
        case lTermica80mm: return LayoutTermica(printer);
        // Covers the plain form and both delivery variants, which LayoutBoleto tells apart itself.
        default: return LayoutBoleto(printer);
    }
}

}  // namespace

std::optional<report::Document> TOrvoBoletoFCRelatorioFr::Prepare(const report::Progress& progress) {
    // An index of zero or more selects a single title; a negative one prints the whole list.
    const int count = fBoletoFC.IndiceImprimirIndividual >= 0 ? 1 : fBoletoFC.OrvoBoleto()->ListadeBoletos.Count();
    const Layout layout = LayoutOf(fBoletoFC);
    const bool invoice = fBoletoFC.LayOut == lFaturaDetal;
    // Refers to locals of this method, so it is good only while report::Prepare runs. It is called
    // with a record number, not with an index into the list; Titulo translates one into the other.
    const auto bandsOf = [&](size_t record) {
        TOrvoTitulo& titulo = Titulo(record);
        Slip slip = DescribeSlip(titulo);
        slip.logoBanco = BankLogo();
        // Only the invoice layout pays for loading the company's logo.
        if (invoice) slip.logoEmpresa = CompanyLogo(titulo);
        std::vector<Band> filled;
        for (const auto band : layout.bands) filled.push_back(band(slip));
        // The back belongs to the title and not to the layout, so one invoice may have it and the
        // next not.
        if (invoice && titulo.Verso) filled.push_back(rlVerso(slip));
        return filled;
    };
    return report::Prepare({.title = fBoletoFC.MontarTituloRelatorio(),
                            .page = layout.page,
                            .scale = Scale(),
                            .recordCount = static_cast<size_t>(count),
                            .bandsOf = bandsOf},
                           progress);
}

TOrvoTitulo& TOrvoBoletoFCRelatorioFr::Titulo(size_t record) const {
    const int single = fBoletoFC.IndiceImprimirIndividual;
    // With an index of 4 there is one record, number 0, and it shows title 4. The index is not
    // compared with the length of the list here.
    return fBoletoFC.OrvoBoleto()->ListadeBoletos[single >= 0 ? single : static_cast<int>(record)];
}

double TOrvoBoletoFCRelatorioFr::Scale() const {
    if (!fBoletoFC.AlterarEscalaPadrao) return 1;
    if (fBoletoFC.NovaEscala <= 0) throw Exception(u"NovaEscala inválida: " + IntToStr(fBoletoFC.NovaEscala));
    // NovaEscala is a density in pixels an inch, set against the screen's. On a screen of 96, a
    // value of 120 enlarges to 1.25; on one of 120, a value of 96 reduces to 0.8.
    return static_cast<double>(fBoletoFC.NovaEscala) / report::ScreenPixelsPerInch();
}

TPicture TOrvoBoletoFCRelatorioFr::BankLogo() {
    // The host's handler may answer differently each time.
    if (!fBankLogo || fBoletoFC.OnObterLogo) {
        // emplace puts a fresh picture in place of the old one before loading, so nothing of an
        // earlier answer remains.
        fBoletoFC.CarregaLogo(fBankLogo.emplace(), fBoletoFC.OrvoBoleto()->Banco.Numero());
    }
    return *fBankLogo;
}

TPicture TOrvoBoletoFCRelatorioFr::CompanyLogo(const TOrvoTitulo& titulo) {
    // Titles that name the same file share one entry. The reference into the map lets the picture
    // be loaded in place, and only when the entry has just been added.
    const auto [entry, isNew] = fCompanyLogos.try_emplace(titulo.ArquivoLogoEmp);
    if (isNew) titulo.CarregaLogoEmp(entry->second);
    return entry->second;
}

}  // namespace pelmo
