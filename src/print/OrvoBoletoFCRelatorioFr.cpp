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
    page.everyPage.RotatedLabel(name, {0.8, middle - reach, 3.2, 2 * reach}, Arial(9), text);
}

PageSetup PageOf(TOrvoBolLayOut layout, TextView softwareHouse) {
    PageSetup page{.left = 4, .top = 5, .bottom = 5};
    switch (layout) {
        case lCarne: page = {.left = 5, .top = 2, .bottom = 0}; break;
        case lReciboTopo: CutLineWithSign(page.divider, {5.6, 141.3, 199.5, 4.2}); break;
        case lFaturaDetal:
            SoftwareHouseLabel(page, "txtSwHouseCentDet", 171.5, 38, softwareHouse);
            SoftwareHouseLabel(page, "txtSwHouseDet", 251.1, 38, softwareHouse);
            break;
        case lTermica80mm:
            page = {.paper = {240, 80}, .left = 2, .top = 2, .bottom = 0};
            SoftwareHouseLabel(page, "txtSwHouse80mm", 62.2, 16, softwareHouse);
            break;
        default: SoftwareHouseLabel(page, "txtSwHouse", 187.4, 50, softwareHouse);
    }
    return page;
}

std::vector<Band> BandsOf(TOrvoBolLayOut layout, const Slip& slip) {
    const auto fill = [&](auto... band) {
        std::vector<Band> filled;
        (filled.push_back(band(slip)), ...);
        return filled;
    };
    switch (layout) {
        case lCarne: return fill(RLBand3);
        case lReciboTopo: return fill(RLBand5);
        case lFaturaDetal:
            return slip.verso ? fill(RLBandReciboPagDetal, RLBandDetalhamento, RLBand6, RLBand8, rlVerso)
                              : fill(RLBandReciboPagDetal, RLBandDetalhamento, RLBand6, RLBand8);
        case lTermica80mm: return fill(RLBand7);
        case lPadraoEntrega: return fill(RLBand4, RLBand1, RLBand2);
        case lPadraoEntrega2: return fill(rlbndComprovanteEntrega2, RLBand1, RLBand2);
        default: return fill(RLBand1, RLBand2);
    }
}

}  // namespace

std::optional<report::Document> TOrvoBoletoFCRelatorioFr::Prepare(const report::Progress& progress) {
    const int count = fBoletoFC.IndiceImprimirIndividual >= 0 ? 1 : fBoletoFC.OrvoBoleto()->ListadeBoletos.Count();
    const auto bandsOf = [this](size_t record) {
        TOrvoTitulo& titulo = Titulo(record);
        Slip slip = DescribeSlip(titulo);
        slip.logoBanco = BankLogo();
        if (fBoletoFC.LayOut == lFaturaDetal) slip.logoEmpresa = CompanyLogo(titulo);
        return BandsOf(fBoletoFC.LayOut, slip);
    };
    return report::Prepare({.title = fBoletoFC.MontarTituloRelatorio(),
                            .page = PageOf(fBoletoFC.LayOut, fBoletoFC.SoftwareHouse),
                            .scale = Scale(),
                            .recordCount = static_cast<size_t>(count),
                            .bandsOf = bandsOf},
                           progress);
}

TOrvoTitulo& TOrvoBoletoFCRelatorioFr::Titulo(size_t record) const {
    const int single = fBoletoFC.IndiceImprimirIndividual;
    return fBoletoFC.OrvoBoleto()->ListadeBoletos[single >= 0 ? single : static_cast<int>(record)];
}

double TOrvoBoletoFCRelatorioFr::Scale() const {
    if (!fBoletoFC.AlterarEscalaPadrao) return 1;
    if (fBoletoFC.NovaEscala <= 0) throw Exception(u"NovaEscala inválida: " + IntToStr(fBoletoFC.NovaEscala));
    return static_cast<double>(fBoletoFC.NovaEscala) / report::ScreenPixelsPerInch();
}

TPicture TOrvoBoletoFCRelatorioFr::BankLogo() {
    // The host's handler may answer differently each time.
    if (!fBankLogo || fBoletoFC.OnObterLogo) {
        fBoletoFC.CarregaLogo(fBankLogo.emplace(), fBoletoFC.OrvoBoleto()->Banco.Numero());
    }
    return *fBankLogo;
}

TPicture TOrvoBoletoFCRelatorioFr::CompanyLogo(const TOrvoTitulo& titulo) {
    const auto [entry, isNew] = fCompanyLogos.try_emplace(titulo.ArquivoLogoEmp);
    if (isNew) titulo.CarregaLogoEmp(entry->second);
    return entry->second;
}

}  // namespace pelmo
