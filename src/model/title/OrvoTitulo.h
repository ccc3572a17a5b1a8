#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>

#include "model/Enumerations.h"
#include "model/title/OrvoSacado.h"
#include "model/title/Prazo.h"
#include "model/title/TipoOcorrencia.h"
#include "platform/ObjectList.h"
#include "platform/text/CompactText.h"
#include "platform/values/Currency.h"
#include "platform/values/DateTime.h"

namespace pelmo {

class TOrvoBoleto;
class TOrvoTitulo;
class TPicture;

/// The command that a remittance sends for a title, or the event that a return file reports for it.
class TOrvoOcorrencia {
public:
    explicit TOrvoOcorrencia(const TOrvoTitulo& owner) : fOwner(owner) {}

    TOrvoTipoOcorrencia Tipo = toRemessaRegistrar;
    TOrvoComplementoOcorrenciaOutrosDados ComplementoOutrosDados = TCompDesconto;

    /// The event as a return file reports it: its type and the code that the file wrote, such as "16" or "AB".
    void SetDoArquivo(TextView codigo, TOrvoTipoOcorrencia tipo);
    /// The code that the return file wrote, while `Tipo` is still the type read with it; else empty.
    TextView CodigoArquivo() const;

    // In the words and codes of the bank that is chosen now. Of an event read from a return, the code is the file's
    // and the words are those of that code, empty when the bank's table has none: codes that share a type are
    // different events to the bank.
    Text Descricao() const;
    Text CodigoBanco() const;

private:
    // The small ones first, beside the public ones: the event takes three words of its title.
    std::uint8_t fTamanhoCodigo = 0;
    TOrvoTipoOcorrencia fTipoDoCodigo = toRemessaRegistrar;
    std::array<char16_t, 3> fCodigo{};
    const TOrvoTitulo& fOwner;
};

/// Where and how a title was paid.
struct TOrvoTituloLiquidacao {
    int Banco = 0;
    CompactText Agencia;
    CompactText Origem;
    CompactText FormaPagto;
};

/// An invoice behind the title.
struct TOrvoDadosNFe {
    Text ChaveNFe;
    TDateTime EmissaoNFe;
    Text NumNFe;
    Currency ValorNFe;
};
using TOrvoListadeNFes = ObjectList<TOrvoDadosNFe>;

/// One boleto: the debt, its terms and, once a return file was read, the bank's answer about it.
/// A setter that refuses a value raises and keeps the old one.
class TOrvoTitulo {
public:
    /// Takes its defaults from the bank and the beneficiary as they are now. See `TOrvoBoleto::CriarTituloNaLista`.
    explicit TOrvoTitulo(TOrvoBoleto& boleto);
    /// The same, processed on the day given: a title whose host gives that day need not ask the clock for it.
    TOrvoTitulo(TOrvoBoleto& boleto, TDateTime dataProcessamento);
    TOrvoTitulo(const TOrvoTitulo&) = delete;
    TOrvoTitulo& operator=(const TOrvoTitulo&) = delete;

    TOrvoBoleto& OrvoBoleto() const { return fOrvoBoleto; }

    // Identity.
    CompactText NumeroDocumento;
    CompactText SeuNumero;
    CompactText NossoNumeroCorrespondente;
    CompactText EspecieDoc = u"DM";
    CompactText EspecieMod;
    TDateTime DataDocumento;
    TDateTime DataProcessamento;
    TOrvoSacado Sacado;
    TOrvoOcorrencia OcorrenciaOriginal{*this};
    HeldApart<TOrvoListadeNFes> ListaDadosNFe;  ///< Nearly no title has invoices.

    const CompactText& NossoNumero() const { return fNossoNumero; }
    /// Digits alone, without the blanks around them, zero-filled to the bank's size; only leading zeros may go beyond
    /// it. Any other character, or excess, raises; of a title read from a return, the digits of the file's columns are
    /// kept. Set the wallet first: the size can depend on it.
    void SetNossoNumero(TextView value);
    /// For return readers: stores the digits of the bank's own number whole, whatever size the bank allows a host.
    void GuardarNossoNumero(TextView value) { fNossoNumero = DigitsOnly(value); }
    const CompactText& Carteira() const { return fCarteira; }
    /// A positive number, however large, is zero-filled to the bank's size, and one that does not fit raises, as one
    /// with a hyphen, a dot or a blank inside does. A wallet of letters, as "RG", is taken in capitals without the
    /// blanks around it, and must be one of those that the bank names so.
    void SetCarteira(TextView value);
    /// Puts back a wallet and a nosso número exactly as they were, past the setters, which would fit them to the bank
    /// chosen now: for a check that tries other values on the title itself.
    void RestaurarCarteiraENossoNumero(CompactText carteira, CompactText nossoNumero) {
        fCarteira = std::move(carteira);
        fNossoNumero = std::move(nossoNumero);
    }
    Currency ValorDocumento() const { return fValorDocumento; }
    void SetValorDocumento(Currency value) { fValorDocumento = RoundHalfToEven(value, 2); }
    TDateTime Vencimento() const { return fVencimento; }
    void SetVencimento(TDateTime value);
    const CompactText& CodigoGeracao() const { return fCodigoGeracao; }
    void SetCodigoGeracao(TextView value);
    int Parcela() const { return fParcela; }
    void SetParcela(int value);
    int TotalParcelas() const { return fTotalParcelas; }
    void SetTotalParcelas(int value);

    // Discounts and rebate.
    Currency ValorDesconto;
    Currency ValorDesconto2;
    Currency ValorDescontoAntDia;  ///< Per day of early payment.
    TDateTime DataDesconto;
    TDateTime DataDesconto2;
    Currency ValorAbatimento;
    TDateTime DataAbatimento;
    Currency ValorIOF;

    // Interest and fine.
    Currency ValorMoraJuros;  ///< Per day, or a monthly rate.
    TDateTime DataMoraJuros;
    double PercentualMulta = 0;  ///< An amount, not a percentage, under `MultaValorFixo`.
    TDateTime DataMulta;

    const CompactText& CodigoMora() const { return fCodigoMora; }
    void SetCodigoMora(TextView value);
    bool TemMulta() const { return PercentualMulta > 0; }
    /// The fine as a percentage of the face value, for a record that has no code for a fixed fine.
    double MultaEmPercentual() const;
    /// The fine as an amount, rounded to the cent, for a record that has no code for a percentage.
    Currency MultaEmValor() const;

    // What happens when the title stays unpaid.
    CompactText Instrucao1;
    CompactText Instrucao2;
    CompactText Instrucao3;
    TDateTime DataBaixa;
    TDateTime DataLimitePagto;

    TDateTime DataProtesto() const { return fProtesto.Data(); }
    void SetDataProtesto(TDateTime value) { fProtesto.SetData(value, fVencimento); }
    int DiasDeProtesto() const { return fProtesto.Dias(); }
    void SetDiasDeProtesto(int value) { fProtesto.SetDias(value, fVencimento); }
    TOrvoTipoDiasIntrucao TipoDiasProtesto() const { return fProtesto.TipoDias(); }
    void SetTipoDiasProtesto(TOrvoTipoDiasIntrucao value) { fProtesto.SetTipoDias(value, fVencimento); }

    TDateTime DataNegativacao() const { return fNegativacao.Data(); }
    void SetDataNegativacao(TDateTime value) { fNegativacao.SetData(value, fVencimento); }
    int DiasDeNegativacao() const { return fNegativacao.Dias(); }
    void SetDiasDeNegativacao(int value) { fNegativacao.SetDias(value, fVencimento); }
    TOrvoTipoDiasIntrucao TipoDiasNegativacao() const { return fNegativacao.TipoDias(); }
    void SetTipoDiasNegativacao(TOrvoTipoDiasIntrucao value) { fNegativacao.SetTipoDias(value, fVencimento); }

    /// Whether the date is set and later than the due date.
    bool AposVencimento(TDateTime data) const { return data.IsSet() && data > fVencimento; }
    /// The whole days from the due date to a date after it; 0 for any other date.
    int DiasAposVencimento(TDateTime data) const { return AposVencimento(data) ? DaysBetween(fVencimento, data) : 0; }

    // Which payments the bank accepts.
    int QtdePagamentoParcial = 0;
    int QtdeParcelas = 0;
    Currency ValorMinPagamento;
    Currency ValorMaxPagamento;
    Currency PercentualMinPagamento;
    Currency PercentualMaxPagamento;

    // What the slip shows.
    CompactText LocalPagamento;
    CompactText UsoBanco;
    // Lines that a host may give a slip, and no title of a return has.
    HeldApart<Lines> Mensagem;
    HeldApart<Lines> Informativo;
    HeldApart<Lines> Detalhamento;
    CompactText ArquivoLogoEmp;
    CompactText Competencia;
    CompactText Referencia;
    CompactText Versao;
    CompactText TextoLivre;

    /// Leaves the picture as it is when `ArquivoLogoEmp` names no file.
    void CarregaLogoEmp(TPicture& PictureLogo) const;
    const CompactText& LinhaDigitada() const { return fLinhaDigitada; }
    /// Line `index` (from 0) of `Mensagem`; empty when there is no such line.
    TextView LinhaMensagem(std::size_t index) const {
        return index < Mensagem->size() ? TextView((*Mensagem)[index]) : TextView{};
    }

    // What a return file reported.
    TDateTime DataOcorrencia;
    TDateTime DataCredito;
    Currency ValorPago;
    Currency ValorRecebido;
    Currency ValorDespesaCobranca;
    Currency ValorOutrasDespesas;
    Currency ValorOutrosCreditos;
    CompactText CodigoLiquidacao;
    CompactText CodigoLiquidacaoDescricao;
    TOrvoTituloLiquidacao Liquidacao;
    CompactLines MotivoRejeicaoComando;
    CompactLines DescricaoMotivoRejeicaoComando;

    /// Adds a reason's code and its text to the two lists, in step. Titles that give the same text share it.
    void AdicionarMotivo(TextView codigo, TextView descricao);
    /// The same, with a text that titles share already, as `TOrvoBoleto::TextoRepetido` gives it.
    void AdicionarMotivoCompartilhado(TextView codigo, CompactText descricao);
    TOrvoDadosNFe& CriarNFeNaLista() { return ListaDadosNFe.Edit().Emplace(); }
    /// How an error message names this title: by its document number and its nosso número.
    Text Identificacao() const;
    /// Raises, naming this title, the field and the value, when the payer's or the guarantor's document is neither a
    /// CPF nor a CNPJ: a host may set them directly, and one filled with zeros or cut to its field would be another's.
    /// An empty one passes, and so does a guarantor's of zeros, which is no guarantor to the layouts.
    void ConferirDocumentos() const;

    // The kinds and flags of the groups above, a byte each, together: apart, each would take a word of its own, and a
    // return holds a hundred thousand titles.
    TOrvoAceiteTitulo Aceite = atNao;
    TOrvoCaracTitulo CaracTitulo;
    TOrvoCarteiraEnvio CarteiraEnvio;
    TOrvoCodigoDesconto CodigoDesconto = cdSemDesconto;
    TOrvoTipoDesconto TipoDesconto = tdNaoConcederDesconto;
    TOrvoTipoDesconto TipoDesconto2 = tdNaoConcederDesconto;
    TOrvoCodigoJuros CodigoMoraJuros = cjValorDia;
    TOrvoCodigoMulta CodigoMulta = cmValorFixo;
    bool MultaValorFixo = false;  ///< `PercentualMulta` is then an amount, not a percentage.
    TOrvoCodigoNegativacao CodigoNegativacao = cnNenhum;
    TTipo_Pagamento TipoPagamento = tpAceita_Qualquer_Valor;
    TOrvoTipoImpressao TipoImpressao = tipNormal;
    bool Verso = false;
    bool LidoDeRetorno = false;  ///< The title is one that a return file reported.

    // This title alone.
    void Imprimir();
    void GerarPDF();
    void EnviarEmail(TextView sPara, TextView sAssunto, const Lines& sMensagem, bool EnviaPDF, const Lines& sCC = {},
                     const Lines& Anexos = {});

private:
    void SetCarteiraDeLetras(const Text& carteira);
    bool ImpressoEmCarne() const;
    /// The title's index in the list; raises when it cannot be printed alone.
    int IndiceParaImpressao() const;

    TOrvoBoleto& fOrvoBoleto;
    CompactText fNossoNumero;
    CompactText fCarteira;
    CompactText fCodigoMora;
    CompactText fCodigoGeracao = u"2";
    CompactText fLinhaDigitada;
    Currency fValorDocumento;
    TDateTime fVencimento;
    Prazo fProtesto;
    Prazo fNegativacao;
    int fParcela = 0;
    int fTotalParcelas = 0;
};

using TListadeBoletos = ObjectList<TOrvoTitulo>;

}  // namespace pelmo
