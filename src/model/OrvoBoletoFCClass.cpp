/*
 * Works out the names of a slip's output and logo files, and turns each export into one print run.
 * The Gerar methods settle the name and pass a filter to Exportar, which changes the print
 * settings around a call to Imprimir. That method is virtual: here it only refuses a missing
 * component or an empty list, and a derived printer adds the printing.
 */
#include "model/OrvoBoletoFCClass.h"

#include <utility>

#include "model/OrvoBoleto.h"
#include "platform/ScopedValue.h"
#include "platform/files/Files.h"
#include "platform/report/Picture.h"

namespace pelmo {

TOrvoBoletoFCClass::~TOrvoBoletoFCClass() {
    SetOrvoBoleto(nullptr);
}

void TOrvoBoletoFCClass::SetOrvoBoleto(TOrvoBoleto* boleto) {
    if (boleto == fOrvoBoleto) return;
    // Stored before either component is called, so that a call back with the same pointer ends at
    // the test above. The old component is unlinked only if it still points here, not to another
    // printer.
    TOrvoBoleto* old = std::exchange(fOrvoBoleto, boleto);
    if (old != nullptr && old->OrvoBoletoFC() == this) old->SetOrvoBoletoFC(nullptr);
    if (boleto != nullptr) boleto->SetOrvoBoletoFC(this);
}

TOrvoBoleto& TOrvoBoletoFCClass::BoletoAssociado() const {
    if (fOrvoBoleto == nullptr) throw Exception(u"Componente não está associado a OrvoBoleto");
    return *fOrvoBoleto;
}

Text TOrvoBoletoFCClass::NomeArquivo() const {
    const Text directory = ExtractFilePath(fNomeArquivo);
    const Text name = ExtractFileName(fNomeArquivo);
    return IncludeTrailingSeparator(directory.empty() ? os::HostDirectory() : directory) +
           (name.empty() ? u"boleto" : name);
}

Text TOrvoBoletoFCClass::DirLogo() const {
    return fDirLogo.empty() ? os::HostDirectory() + u"Logos" : fDirLogo;
}

void TOrvoBoletoFCClass::SetDirLogo(TextView value) {
    value = Trim(value);
    // For separators alone the search gives npos, and npos + 1 is 0: the text becomes empty and
    // DirLogo returns its default.
    fDirLogo = value.substr(0, value.find_last_not_of(u"\\/") + 1);
}

Text TOrvoBoletoFCClass::ArquivoLogo() const {
    return IncludeTrailingSeparator(DirLogo()) + ZeroPadInt(BoletoAssociado().Banco.Numero(), 3) + u".bmp";
}

void TOrvoBoletoFCClass::CarregaLogo(TPicture& PictureLogo, int NumeroBanco) const {
    if (OnObterLogo) {
        OnObterLogo(PictureLogo, NumeroBanco);
    } else if (const Text file = ArquivoLogo(); FileExists(file)) {
        PictureLogo.LoadFromFile(file);
    }
}

Text TOrvoBoletoFCClass::MontarTituloRelatorio() const {
    const TOrvoBoleto& boleto = BoletoAssociado();
    const TOrvoCedente& cedente = boleto.Cedente;
    return u"Boleto - " + boleto.Banco.Nome() + u" Ag:" + cedente.Agencia() + u"-" + cedente.AgenciaDigito +
           u" Conta:" + cedente.Conta() + u"-" + cedente.ContaDigito;
}

Text TOrvoBoletoFCClass::MontarNomeArquivoPDFTitulo(TextView NomeBase, int Indice) const {
    const Text digits = DigitsOnly(BoletoAssociado().ListadeBoletos[Indice].NumeroDocumento);
    // Base "boleto.pdf" and document "12/3" give "boleto_123.pdf"; documents with the same digits
    // share a name.
    return (NomeBase.empty() ? os::HostDirectory() : ChangeFileExt(NomeBase, u"_")) + digits + u".pdf";
}

void TOrvoBoletoFCClass::Imprimir() {
    if (BoletoAssociado().ListadeBoletos.IsEmpty()) throw Exception(u"Lista de Boletos está vazia");
}

void TOrvoBoletoFCClass::GerarPDF() {
    // The qualified call runs the base checks alone, so an empty list raises before the name
    // changes and nothing is printed yet.
    TOrvoBoletoFCClass::Imprimir();
    if (IndiceImprimirIndividual < 0) {
        SetNomeArquivo(ChangeFileExt(NomeArquivo(), u".pdf"));
        Exportar(fiPDF);
    } else {
        // The title's name lasts for this export only. If it stayed, the next title would build on
        // it, as in "boleto_123_456.pdf".
        const ScopedValue name(fNomeArquivo, MontarNomeArquivoPDFTitulo(NomeArquivo(), IndiceImprimirIndividual));
        Exportar(fiPDF);
    }
}

void TOrvoBoletoFCClass::GerarHTML() {
    SetNomeArquivo(ChangeFileExt(NomeArquivo(), u".html"));
    Exportar(fiHTML);
}

void TOrvoBoletoFCClass::GerarJPG() {
    SetNomeArquivo(ChangeFileExt(NomeArquivo(), u".jpg"));
    Exportar(fiJPG);
}

void TOrvoBoletoFCClass::Exportar(TOrvoBoletoFCFiltro filtro) {
    const ScopedValue filter(Filtro, filtro);
    const ScopedValue preview(MostrarPreview, false);
    const ScopedValue setup(MostrarSetup, false);
    const ScopedValue printer(PrinterName, {});
    Imprimir();
}

}  // namespace pelmo
