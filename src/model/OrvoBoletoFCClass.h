#pragma once

#include <algorithm>
#include <functional>

#include "model/Enumerations.h"
#include "platform/text/Text.h"

namespace pelmo {

class TOrvoBoleto;
class TPicture;

using TOrvoBoletoFCOnObterLogo = std::function<void(TPicture& PictureLogo, int NumeroBanco)>;

/// The base of printers: the print settings, the link to a component and the checks that every run starts with.
class TOrvoBoletoFCClass {
public:
    TOrvoBoletoFCClass() = default;
    TOrvoBoletoFCClass(const TOrvoBoletoFCClass&) = delete;
    TOrvoBoletoFCClass& operator=(const TOrvoBoletoFCClass&) = delete;
    virtual ~TOrvoBoletoFCClass();

    TOrvoBolLayOut LayOut = lPadrao;
    TOrvoBoletoFCFiltro Filtro = fiNenhum;
    bool MostrarPreview = true;
    bool MostrarSetup = true;
    bool MostrarProgresso = true;
    Text PrinterName;    ///< Empty keeps the current printer.
    Text SoftwareHouse;  ///< Printed up the left margin.
    Text TituloPreview;
    bool AlterarEscalaPadrao = false;
    int NovaEscala = 96;
    int IndiceImprimirIndividual = -1;     ///< The one title to print; negative for all.
    TOrvoBoletoFCOnObterLogo OnObterLogo;  ///< Supplies the bank's logo in place of `ArquivoLogo`.

    TOrvoBoleto* OrvoBoleto() const { return fOrvoBoleto; }
    /// Links a component, which the caller owns. The link goes both ways and ends when either side is destroyed.
    void SetOrvoBoleto(TOrvoBoleto* boleto);
    int NumCopias() const { return fNumCopias; }
    void SetNumCopias(int value) { fNumCopias = std::max(value, 1); }
    /// The output's full name. The directory defaults to the host program's, the name to "boleto".
    Text NomeArquivo() const;
    void SetNomeArquivo(TextView value) { fNomeArquivo = Trim(value); }
    /// Defaults to "Logos" in the host program's directory.
    Text DirLogo() const;
    void SetDirLogo(TextView value);
    /// The chosen bank's logo, such as 237.bmp in `DirLogo`.
    Text ArquivoLogo() const;
    /// Leaves the picture as it is when the bank has no logo file.
    void CarregaLogo(TPicture& PictureLogo, int NumeroBanco) const;

    Text MontarTituloRelatorio() const;
    /// The name of one title's PDF: the base name, "_" and the digits of the title's document number.
    Text MontarNomeArquivoPDFTitulo(TextView NomeBase, int Indice) const;

    /// Raises when there is nothing to print. A printer calls it first, then prints.
    virtual void Imprimir();
    virtual void GerarPDF();
    virtual void GerarHTML();
    virtual void GerarJPG();

protected:
    /// The linked component; raises when there is none.
    TOrvoBoleto& BoletoAssociado() const;

private:
    void Exportar(TOrvoBoletoFCFiltro filtro);

    TOrvoBoleto* fOrvoBoleto = nullptr;
    int fNumCopias = 1;
    Text fNomeArquivo;
    Text fDirLogo;
};

}  // namespace pelmo
