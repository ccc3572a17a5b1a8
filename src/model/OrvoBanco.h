#pragma once

#include <memory>

#include "model/layout/OrvoBancoClass.h"
#include "platform/text/CompactText.h"

namespace pelmo {

class TOrvoBoleto;

/// The bank facade: holds the layout of the chosen bank and forwards to it.
class TOrvoBanco {
public:
    explicit TOrvoBanco(TOrvoBoleto& owner);
    TOrvoBanco(const TOrvoBanco&) = delete;
    TOrvoBanco& operator=(const TOrvoBanco&) = delete;

    TOrvoBoleto& OrvoBoleto() const { return fOrvoBoleto; }
    TOrvoBancoClass& BancoClass() const { return *fBancoClass; }

    TOrvoTipoCobranca TipoCobranca() const { return fTipoCobranca; }
    /// Chooses the bank. Another type replaces the layout, and with it every setting below but the payment place.
    void SetTipoCobranca(TOrvoTipoCobranca value);

    // The bank's identity and sizes come from its layout alone. `Numero` is 0 while no bank is chosen.
    int Numero() const { return fBancoClass->fpNumero; }
    int Digito() const { return fBancoClass->fpDigito; }
    const Text& Nome() const { return fBancoClass->fpNome; }
    int NumeroCorrespondente() const { return fBancoClass->fpNumeroCorrespondente; }
    int TamanhoAgencia() const { return fBancoClass->fpTamanhoAgencia; }
    int TamanhoConta() const { return fBancoClass->fpTamanhoConta; }
    int TamanhoCarteira() const { return fBancoClass->fpTamanhoCarteira; }
    std::span<const TextView> CarteirasDeLetras() const { return fBancoClass->fpCarteirasDeLetras; }
    int TamanhoNumeroDocumento() const { return fBancoClass->fpTamanhoNumeroDocumento; }
    const Text& CodigosMoraAceitos() const { return fBancoClass->fpCodigosMoraAceitos; }
    const Text& CodigosGeracaoAceitos() const { return fBancoClass->fpCodigosGeracaoAceitos; }

    // What a host may change.
    int TamanhoMaximoNossoNum() const { return fBancoClass->fpTamanhoMaximoNossoNum; }
    void SetTamanhoMaximoNossoNum(int value);
    /// Raises unless `SetTamanhoMaximoNossoNum` takes the value, so that a caller can check it before it sets anything.
    static void ConferirTamanhoMaximoNossoNum(int value);
    int LayoutVersaoArquivo() const { return fBancoClass->fpLayoutVersaoArquivo; }
    void SetLayoutVersaoArquivo(int value) { fBancoClass->fpLayoutVersaoArquivo = value; }
    int LayoutVersaoLote() const { return fBancoClass->fpLayoutVersaoLote; }
    void SetLayoutVersaoLote(int value) { fBancoClass->fpLayoutVersaoLote = value; }
    int CasasDecimaisMoraJuros() const { return fBancoClass->fpCasasDecimaisMoraJuros; }
    void SetCasasDecimaisMoraJuros(int value) { fBancoClass->fpCasasDecimaisMoraJuros = value; }
    const Text& DensidadeGravacao() const { return fBancoClass->fpDensidadeGravacao; }
    void SetDensidadeGravacao(TextView value) { fBancoClass->fpDensidadeGravacao = value; }
    Lines& OrientacoesBanco() const { return fBancoClass->fpOrientacoesBanco; }
    /// What new titles show as their payment place: the bank's own text, unless the host set another.
    /// Kept in one text, which every title given it shares.
    const CompactText& LocalPagamento() const;
    void SetLocalPagamento(TextView value) { fLocalPagamento = TrimRight(value); }

    // The layout's operations; `TOrvoBancoClass` describes them.
    /// Once a bank is chosen: trims the beneficiary's identifiers and refuses one that the layout cannot write as it
    /// stands. The barcode and the remittance's header do the same, for a host that chose the bank last.
    void ConferirCedente() const;
    /// What checking a title built of its slip; empty without a bank.
    struct CamposConferidos {
        Text CodigoBarras;
        Text NossoNumero;  ///< printed, of the wallet as the title has it
    };
    /// Raises, naming the title and the field, when the layout could not make the title's slip: its barcode and its
    /// printed nosso número. A title is asked this when it is added, so that one mistake does not stop the whole run
    /// at its print or its remittance. Without a bank there is nothing to ask yet. Answers the fields it built.
    CamposConferidos ConferirTitulo(const TOrvoTitulo& titulo) const;
    Text CalcularDigitoVerificador(const TOrvoTitulo& titulo) const;
    Text DicaDoCampo(TextView campo) const;
    int CalcularTamMaximoNossoNumero(TextView Carteira, TextView NossoNumero = {}, TextView Convenio = {}) const;
    Text MontarCodigoBarras(const TOrvoTitulo& titulo) const;
    Text MontarLinhaDigitavel(TextView CodigoBarras, const TOrvoTitulo& titulo) const;
    /// Also leaves the title's wallet in the form that the bank prints. `conferido`, the number that checking this
    /// very state of the title built, is the answer while that form is the wallet it had.
    Text MontarCampoNossoNumero(TOrvoTitulo& titulo, const Text* conferido = nullptr) const;
    Text MontarCampoCodigoCedente(const TOrvoTitulo& titulo) const;
    Text MontarCampoCarteira(const TOrvoTitulo& titulo) const;

    Text CalcularNomeArquivoRemessa() const;
    void GerarRegistroHeader400(int NumeroRemessa, Lines& ARemessa);
    void GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa);
    void GerarRegistroTrailler400(Lines& ARemessa);
    Text GerarRegistroHeader240(int NumeroRemessa);
    Text GerarRegistroTransacao240(TOrvoTitulo& titulo);
    Text GerarRegistroTrailler240(const Lines& ARemessa);

    // A reading that fails leaves the beneficiary as it was.
    void LerRetorno400(const FileLines& ARetorno);
    void LerRetorno240(const FileLines& ARetorno);
    void LerRetorno400(const Lines& ARetorno);
    void LerRetorno240(const Lines& ARetorno);
    bool ValidarDadosRetorno(TextView AAgencia, TextView AContaCedente, TextView ACNPJCPF = {},
                             bool AValidaCodCedente = false) const;

    TOrvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) const;
    Text TipoOCorrenciaToCod(TOrvoTipoOcorrencia tipo) const;
    Text TipoOcorrenciaToDescricao(TOrvoTipoOcorrencia tipo) const;
    Text CodOcorrenciaToDescricao(TextView codigo, TOrvoTipoOcorrencia tipo) const;
    Text CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const;
    TOrvoTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) const;
    Text TipoOcorrenciaToCodRemessa(TOrvoTipoOcorrencia tipo) const;
    Text CompOcorrenciaOutrosDadosToDescricao(TOrvoComplementoOcorrenciaOutrosDados complemento) const;
    Text CompOcorrenciaOutrosDadosToCodigo(TOrvoComplementoOcorrenciaOutrosDados complemento) const;

private:
    /// The layout's records, with its name for the refusals.
    RegistrosDoRetorno RegistrosRetorno() const;

    TOrvoBoleto& fOrvoBoleto;
    TOrvoTipoCobranca fTipoCobranca = cobNenhum;
    std::unique_ptr<TOrvoBancoClass> fBancoClass;
    mutable CompactText fLocalPagamento;
};

/// The bank factory, defined in banks/: the layout of a collection type, or the base layout for a type without one.
std::unique_ptr<TOrvoBancoClass> CriarLayout(TOrvoTipoCobranca tipo, TOrvoBanco& owner);

}  // namespace pelmo
