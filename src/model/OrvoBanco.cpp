/*
 * Passes each bank operation to the layout of the chosen collection type, adding what a layout
 * does not do for itself. Building calls check the beneficiary first or put the title's name on a
 * refusal, and return files are read under a guard that restores the beneficiary when the reading
 * fails. The layout object holds the bank's settings, so choosing another type replaces them all
 * at once; only the payment place is kept here.
 */
#include "model/OrvoBanco.h"

#include "model/OrvoBoleto.h"
#include "platform/ScopedValue.h"
#include "platform/files/Files.h"

namespace pelmo {
namespace {

/// No bank's number comes near this; it keeps a wrong argument from zero-filling gigabytes into every title.
constexpr int kLongestNossoNumero = 255;

/// A field that cannot take its value knows only its own name: this adds the title's.
template <typename Operation>
auto NamingTheTitle(const TOrvoTitulo& titulo, Operation operation) {
    // Only EFieldError is caught; other exceptions pass unchanged. The new one is a plain
    // Exception, so a second NamingTheTitle around this one would not add the name twice.
    try {
        return operation();
    } catch (const EFieldError& error) {
        throw Exception(titulo.Identificacao() + u": " + error.Message());
    }
}

/// A refused file leaves the beneficiary as it was; a damaged one leaves no title either, since any of them may hold
/// what another title's columns said.
template <typename Operation>
void UndoOnFailure(TOrvoBoleto& boleto, Operation operation) {
    // Copied before the operation runs, because a reading may overwrite the beneficiary long
    // before it fails.
    TOrvoCedente before = boleto.Cedente;
    try {
        operation();
    } catch (const ERetornoDanificado&) {
        boleto.ListadeBoletos.Clear();
        boleto.Cedente = std::move(before);
        throw;
    } catch (const EFileChanged&) {  // what was read may be of two files
        boleto.ListadeBoletos.Clear();
        boleto.Cedente = std::move(before);
        throw;
    } catch (...) {
        // Any other failure restores the beneficiary only; the list of titles stays as the
        // operation left it.
        boleto.Cedente = std::move(before);
        throw;
    }
}

}  // namespace

// The layout receives this object while it is still being built: fBancoClass is not yet set and
// fLocalPagamento not yet constructed. A layout's constructor may keep the reference but must not
// call accessors that use either.
TOrvoBanco::TOrvoBanco(TOrvoBoleto& owner) : fOrvoBoleto(owner), fBancoClass(CriarLayout(cobNenhum, *this)) {}

void TOrvoBanco::SetTipoCobranca(TOrvoTipoCobranca value) {
    // Choosing the same type again keeps the layout, and with it the sizes and versions that the
    // host has set.
    if (value == fTipoCobranca) return;
    // A text equal to the old layout's counts as the bank's own and is dropped, so that the next
    // LocalPagamento takes the new bank's. A different text came from the host and survives the
    // change. The comparison needs the old layout, so it must come before the replacement.
    if (fLocalPagamento == fBancoClass->LocalPagamento()) fLocalPagamento.clear();
    // The type is recorded only after the new layout exists: if making it throws, the old type and
    // the old layout still belong together.
    fBancoClass = CriarLayout(value, *this);
    fTipoCobranca = value;
}

// 255 passes and 256 raises.
void TOrvoBanco::ConferirTamanhoMaximoNossoNum(int value) {
    if (value > kLongestNossoNumero) {
        throw Exception(u"TamanhoMaximoNossoNum: " + IntToStr(value) + u" não é um tamanho de até " +
                        IntToStr(kLongestNossoNumero) + u" dígitos");
    }
}

void TOrvoBanco::SetTamanhoMaximoNossoNum(int value) {
    // Checked before the assignment, so a refused value leaves the layout's size as it was.
    ConferirTamanhoMaximoNossoNum(value);
    fBancoClass->fpTamanhoMaximoNossoNum = value;
}

const CompactText& TOrvoBanco::LocalPagamento() const {
    // Empty means that nothing is set, so the bank's text is fetched at the first reading and
    // kept. A host that sets only blanks, which SetLocalPagamento trims away, thereby returns to
    // the bank's text.
    if (fLocalPagamento.empty()) fLocalPagamento = fBancoClass->LocalPagamento();
    return fLocalPagamento;
}

Text TOrvoBanco::CalcularDigitoVerificador(const TOrvoTitulo& titulo) const {
    return fBancoClass->CalcularDigitoVerificador(titulo);
}

Text TOrvoBanco::DicaDoCampo(TextView campo) const {
    return fBancoClass->DicaDoCampo(campo);
}

int TOrvoBanco::CalcularTamMaximoNossoNumero(TextView Carteira, TextView NossoNumero, TextView Convenio) const {
    return fBancoClass->CalcularTamMaximoNossoNumero(Carteira, NossoNumero, Convenio);
}

void TOrvoBanco::ConferirCedente() const {
    if (Numero() != 0) fBancoClass->ConferirCedente();
}

// The title is const here, so its wallet is not normalized: the number answered belongs to the
// wallet as it stands, which MontarCampoNossoNumero tests before reusing it. Unlike
// NamingTheTitle, this names the title on every Exception, including a refusal of the beneficiary.
TOrvoBanco::CamposConferidos TOrvoBanco::ConferirTitulo(const TOrvoTitulo& titulo) const {
    if (Numero() == 0) return {};
    try {
        fBancoClass->ConferirCedente();
        Text codigoBarras = fBancoClass->MontarCodigoBarras(titulo);
        return {std::move(codigoBarras), fBancoClass->MontarCampoNossoNumero(titulo)};
    } catch (const Exception& error) {
        // A layout's own refusal knows the field, not which of the host's titles it was.
        throw Exception(titulo.Identificacao() + u": " + error.Message());
    }
}

Text TOrvoBanco::MontarCodigoBarras(const TOrvoTitulo& titulo) const {
    return NamingTheTitle(titulo, [&] {
        fBancoClass->ConferirCedente();
        return fBancoClass->MontarCodigoBarras(titulo);
    });
}

// Works from a barcode already built, so the beneficiary is not checked again, and a refusal
// passes on without the title's name.
Text TOrvoBanco::MontarLinhaDigitavel(TextView CodigoBarras, const TOrvoTitulo& titulo) const {
    return fBancoClass->MontarLinhaDigitavel(CodigoBarras, titulo);
}

Text TOrvoBanco::MontarCampoNossoNumero(TOrvoTitulo& titulo, const Text* conferido) const {
    // Copied first, because NormalizarCarteira may rewrite the title's wallet. If it turned "9"
    // into "09", the checked number would belong to the old form and is built anew.
    const CompactText carteira = titulo.Carteira();
    fBancoClass->NormalizarCarteira(titulo);
    if (conferido && titulo.Carteira() == carteira) return *conferido;
    return fBancoClass->MontarCampoNossoNumero(titulo);
}

Text TOrvoBanco::MontarCampoCodigoCedente(const TOrvoTitulo& titulo) const {
    return fBancoClass->MontarCampoCodigoCedente(titulo);
}

Text TOrvoBanco::MontarCampoCarteira(const TOrvoTitulo& titulo) const {
    return fBancoClass->MontarCampoCarteira(titulo);
}

Text TOrvoBanco::CalcularNomeArquivoRemessa() const {
    return fBancoClass->CalcularNomeArquivoRemessa();
}

// The header checks the beneficiary before it writes, so a refusal here leaves ARemessa without a
// header line.
void TOrvoBanco::GerarRegistroHeader400(int NumeroRemessa, Lines& ARemessa) {
    fBancoClass->ConferirCedente();
    fBancoClass->GerarRegistroHeader400(NumeroRemessa, ARemessa);
}

void TOrvoBanco::GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) {
    NamingTheTitle(titulo, [&] { fBancoClass->GerarRegistroTransacao400(titulo, ARemessa); });
}

void TOrvoBanco::GerarRegistroTrailler400(Lines& ARemessa) {
    fBancoClass->GerarRegistroTrailler400(ARemessa);
}

Text TOrvoBanco::GerarRegistroHeader240(int NumeroRemessa) {
    fBancoClass->ConferirCedente();
    return fBancoClass->GerarRegistroHeader240(NumeroRemessa);
}

Text TOrvoBanco::GerarRegistroTransacao240(TOrvoTitulo& titulo) {
    return NamingTheTitle(titulo, [&] { return fBancoClass->GerarRegistroTransacao240(titulo); });
}

Text TOrvoBanco::GerarRegistroTrailler240(const Lines& ARemessa) {
    return fBancoClass->GerarRegistroTrailler240(ARemessa);
}

RegistrosDoRetorno TOrvoBanco::RegistrosRetorno() const {
    RegistrosDoRetorno registros = fBancoClass->RegistrosRetorno();
    // The layout's records do not carry the bank's name by themselves; ReturnFile receives it
    // through this field.
    registros.Banco = fBancoClass->fpNome;
    return registros;
}

void TOrvoBanco::LerRetorno400(const FileLines& ARetorno) {
    UndoOnFailure(fOrvoBoleto, [&] {
        // Lives inside the lambda, so it ends with the reading, before UndoOnFailure handles a
        // failure.
        const ScopedValue motivos(fBancoClass->fpMotivoLido, TOrvoBancoClass::MotivoLido{}, std::nullopt);
        fBancoClass->LerRetorno400(ReturnFile(ARetorno, c400, RegistrosRetorno()));
        // Must follow the reading: a file that changed meanwhile may have given lines of two
        // versions. EFileChanged then makes UndoOnFailure drop the titles too.
        ARetorno.CheckUnchanged();
    });
}

void TOrvoBanco::LerRetorno240(const FileLines& ARetorno) {
    UndoOnFailure(fOrvoBoleto, [&] {
        const ScopedValue motivos(fBancoClass->fpMotivoLido, TOrvoBancoClass::MotivoLido{}, std::nullopt);
        fBancoClass->LerRetorno240(ReturnFile(ARetorno, c240, RegistrosRetorno()));
        ARetorno.CheckUnchanged();
    });
}

void TOrvoBanco::LerRetorno400(const Lines& ARetorno) {
    // The views point into ARetorno's own texts, and FileLines is built on the views. Both outlive
    // the call, which goes to the FileLines overload and so shares its guard.
    const std::vector<TextView> views(ARetorno.begin(), ARetorno.end());
    LerRetorno400(FileLines(views));
}

void TOrvoBanco::LerRetorno240(const Lines& ARetorno) {
    const std::vector<TextView> views(ARetorno.begin(), ARetorno.end());
    LerRetorno240(FileLines(views));
}

bool TOrvoBanco::ValidarDadosRetorno(TextView AAgencia, TextView AContaCedente, TextView ACNPJCPF,
                                     bool AValidaCodCedente) const {
    return fBancoClass->ValidarDadosRetorno(AAgencia, AContaCedente, ACNPJCPF, AValidaCodCedente);
}

TOrvoTipoOcorrencia TOrvoBanco::CodOcorrenciaToTipo(int CodOcorrencia) const {
    return fBancoClass->CodOcorrenciaToTipo(CodOcorrencia);
}

Text TOrvoBanco::TipoOCorrenciaToCod(TOrvoTipoOcorrencia tipo) const {
    return fBancoClass->TipoOCorrenciaToCod(tipo);
}

Text TOrvoBanco::TipoOcorrenciaToDescricao(TOrvoTipoOcorrencia tipo) const {
    return fBancoClass->TipoOcorrenciaToDescricao(tipo);
}

Text TOrvoBanco::CodOcorrenciaToDescricao(TextView codigo, TOrvoTipoOcorrencia tipo) const {
    return fBancoClass->CodOcorrenciaToDescricao(codigo, tipo);
}

Text TOrvoBanco::CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const {
    return fBancoClass->CodMotivoRejeicaoToDescricao(tipo, CodMotivo);
}

// Remittance codes have their own layout method, apart from the one behind CodOcorrenciaToTipo;
// the two must not be exchanged, as one number may mean different occurrences.
TOrvoTipoOcorrencia TOrvoBanco::CodOcorrenciaToTipoRemessa(int CodOcorrencia) const {
    return fBancoClass->CodOcorrenciaToTipoRemessa(CodOcorrencia);
}

Text TOrvoBanco::TipoOcorrenciaToCodRemessa(TOrvoTipoOcorrencia tipo) const {
    return fBancoClass->TipoOcorrenciaToCodRemessa(tipo);
}

Text TOrvoBanco::CompOcorrenciaOutrosDadosToDescricao(TOrvoComplementoOcorrenciaOutrosDados complemento) const {
    return fBancoClass->CompOcorrenciaOutrosDadosToDescricao(complemento);
}

Text TOrvoBanco::CompOcorrenciaOutrosDadosToCodigo(TOrvoComplementoOcorrenciaOutrosDados complemento) const {
    return fBancoClass->CompOcorrenciaOutrosDadosToCodigo(complemento);
}

}  // namespace pelmo
