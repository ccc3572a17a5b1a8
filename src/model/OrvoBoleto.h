#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "model/Configuracoes.h"
#include "model/OrvoBanco.h"
#include "model/OrvoCedente.h"
#include "model/RetEnvio.h"
#include "model/title/OrvoTitulo.h"

namespace pelmo {

class TOrvoBoletoFCClass;
class TOrvoMail;

/// The boleto component: one run, with its bank, its beneficiary and its titles. Choose the bank first, then describe
/// the beneficiary, then add titles: each takes its sizes and defaults from the one before. Failures raise `Exception`.
class TOrvoBoleto {
public:
    TOrvoBoleto() = default;
    TOrvoBoleto(const TOrvoBoleto&) = delete;
    TOrvoBoleto& operator=(const TOrvoBoleto&) = delete;
    ~TOrvoBoleto();

    TOrvoBanco Banco{*this};
    TOrvoCedente Cedente{*this};
    TConfiguracoes Configuracoes;
    TListadeBoletos ListadeBoletos;
    TListaRetEnvio ListaRetornoWeb;

    TOrvoLayoutRemessa LayoutRemessa = c400;  ///< Reading a return file sets it to that file's layout.
    Text DirArqRemessa;
    Text NomeArqRemessa;  ///< When empty, the bank's layout names the file.
    Text DirArqRetorno;
    Text NomeArqRetorno;
    int NumeroArquivo = 0;
    TDateTime DataArquivo;
    TDateTime DataCreditoLanc;
    bool ImprimirMensagemPadrao = true;
    bool LeCedenteRetorno = false;  ///< Take bank and beneficiary from a return file, rather than check it.
    bool Homologacao = false;       ///< Label remittances as tests, where the layout can.
    bool RemoveAcentosArqRemessa = false;
    bool LerNossoNumeroCompleto = false;

    TOrvoTitulo& CriarTituloNaLista() { return ListadeBoletos.Emplace(*this); }
    TRetEnvio& CriarRetornoWebNaLista() { return ListaRetornoWeb.Emplace(); }
    /// Raises when the beneficiary lacks a name, an account or an agency.
    void ChecarDadosObrigatorios() const;
    /// The collection type that serves a bank number; raises for an unknown one.
    static TOrvoTipoCobranca GetTipoCobranca(int NumeroBanco, TextView Carteira = {});
    static TOrvoOcorrenciasRemessa GetOcorrenciasRemessa() { return OcorrenciasRemessaDescritas(); }
    /// The text, shared with the titles that were given it before: a return's reasons repeat from title to title.
    CompactText TextoRepetido(TextView texto) { return fTextosRepetidos.Share(texto); }
    /// A text of blanks, shared as `TextoRepetido` shares its texts: the columns that a return leaves blank.
    CompactText Brancos(std::size_t tamanho) { return fTextosRepetidos.Blanks(tamanho); }

    // The files exchanged with the bank.
    /// Writes the remittance file, whole or not at all, and returns its name.
    Text GerarRemessa(int NumeroRemessa);
    /// Writes the remittance's bytes to the stream, and returns the name that the file would have.
    Text GerarRemessaStream(int NumeroRemessa, std::ostream& Stream);
    /// Replaces the titles with those of the return file `NomeArqRetorno`.
    void LerRetorno();
    void LerRetorno(std::istream& AStream);
    /// The same, from the bytes of a return file; `fileName` is the name that a refusal gives it.
    void LerRetornoBytes(std::string_view bytes, TextView fileName = {});
    /// The same, from the file of that name. One that cannot be read, or whose first line is no return's, is refused
    /// before the rest of it is read.
    void LerRetornoArquivo(TextView fileName);

    // The INI form; docs/ini.md lists the keys.
    /// Loads a run from INI text, or from the file of that name. Tells whether it held any part of a run.
    bool LerArqIni(TextView AIniBoletos);
    /// Writes the beneficiary and the titles into an existing directory, by default as "Retorno.ini".
    void GravarArqIni(TextView DirIniRetorno, TextView NomeArquivo = {}) const;
    /// Writes the registration replies, by default as "Retorno_Registro.ini" in the host program's directory.
    void GravarIniRetornoWeb(TextView DirRetorno, TextView NomeArquivo = {}) const;

    // Printing.
    TOrvoBoletoFCClass* OrvoBoletoFC() const { return fOrvoBoletoFC; }
    /// Links a printer, which the caller owns. The link goes both ways and ends when either side is destroyed.
    void SetOrvoBoletoFC(TOrvoBoletoFCClass* printer);
    /// The linked printer; raises when there is none.
    TOrvoBoletoFCClass& ImpressoraAssociada() const;
    void Imprimir();
    void GerarPDF();
    void GerarHTML();
    void GerarJPG();
    /// Appends the standard instruction lines for the title's protest, discounts, interest and fine.
    void AdicionarMensagensPadroes(const TOrvoTitulo& Titulo, Lines& AStringList) const;

    // Mail.
    TOrvoMail* MAIL() const { return fMAIL.lock().get(); }
    /// Links a mail component, which the caller owns. The link ends when that is destroyed.
    void SetMAIL(TOrvoMail* mail);
    /// Sends the slips as one message, in PDF or else in HTML. `sPara` holds addresses separated by ";" or ",";
    /// `Anexos` names further files to attach.
    void EnviarEmail(TextView sPara, TextView sAssunto, const Lines& sMensagem, bool EnviaPDF, const Lines& sCC = {},
                     const Lines& Anexos = {});

    /// Sends every title to the bank's on-line service and fills `ListaRetornoWeb`; defined in webservice/. True when
    /// every exchange succeeded: whether the bank accepted a title stands in its reply.
    bool EnviarBoleto();

private:
    void ChecarLista() const;
    TOrvoBoletoFCClass& ImpressoraPronta() const;
    Text NomeDaRemessa() const;
    std::string MontarRemessa(int NumeroRemessa);
    void LerLinhasRetorno(const FileLines& lines, TextView fileName);

    TOrvoBoletoFCClass* fOrvoBoletoFC = nullptr;
    std::weak_ptr<TOrvoMail> fMAIL;
    CompactTextPool fTextosRepetidos;
};

}  // namespace pelmo
