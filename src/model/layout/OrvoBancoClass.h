#pragma once

#include <optional>
#include <span>

#include "model/OrvoCedente.h"
#include "model/cnab/CodeTables.h"
#include "model/cnab/Line.h"
#include "model/cnab/Record.h"
#include "model/title/OrvoTitulo.h"
#include "model/validation/OrvoCalcDigito.h"

namespace pelmo {

class TOrvoBanco;

/// A nosso número as a remittance writes it, and its check digit.
struct NossoNumeroRemessa {
    Text Numero;
    Text Digito;
};

/// The beneficiary's document as a return file carries it, with where it stands, which a refusal names. A reader
/// takes it only through `LerDocumentoRetorno`, and compares it only through `ConferirDocumentoRetorno`.
struct DocumentoDoArquivo {
    /// Its digits: the last 11 of the field for a person. Empty when the file carries none.
    Text Numero;
    /// The columns as they stand.
    TextView Campo;
    TOrvoPessoa Pessoa = pJuridica;
    int Linha = 0;
    int Primeira = 0;
    int Ultima = 0;

    bool empty() const { return Numero.empty(); }
};

/// What a return file says about its beneficiary. An empty field is one that the file does not carry.
struct CedenteDoArquivo {
    std::optional<TOrvoPessoaCedente> TipoInscricao;
    DocumentoDoArquivo CNPJCPF;
    TextView Nome;
    TextView Agencia;
    TextView AgenciaDigito;
    TextView Conta;
    TextView ContaDigito;
    TextView CodigoCedente;
    TextView Convenio;
    /// The line that these come from, when one does: an error that they raise names it.
    int Linha = 0;
};

/// A number as a slip prints it with its check digit, "1234-5", or alone when it has none: "1234", not "1234-".
Text ComDigito(TextView numero, TextView digito);
/// The same at the end of a field being built.
void AppendComDigito(Text& campo, TextView numero, TextView digito);

/// The base of every bank layout, and the layout while no bank is chosen. It holds what FEBRABAN's standards and
/// Bradesco's CNAB 400 give all banks; a bank sets its identity and overrides only what it does differently.
class TOrvoBancoClass {
public:
    explicit TOrvoBancoClass(TOrvoBanco& owner) : fpAOwner(owner) {}
    /// The kind of inscription that every record writes for a payer or a guarantor: a document of 11 digits is a CPF
    /// and one of 14 characters a CNPJ, whatever `Pessoa` says, for a bank refuses a kind that its number belies.
    /// `Pessoa` tells only that of a party without a document.
    static TOrvoPessoa TipoInscricaoDe(const DadosPessoa& pessoa);
    TOrvoBancoClass(const TOrvoBancoClass&) = delete;
    TOrvoBancoClass& operator=(const TOrvoBancoClass&) = delete;
    virtual ~TOrvoBancoClass() = default;

    TOrvoBanco& OrvoBanco() const { return fpAOwner; }
    Text LocalPagamento() const { return LocalPagamentoPadrao(); }

    // ---- The slip (OrvoBancoClassBoleto.cpp)

    /// The check digit of the nosso número.
    virtual Text CalcularDigitoVerificador(const TOrvoTitulo& titulo) const;
    virtual int CalcularTamMaximoNossoNumero(TextView Carteira, TextView NossoNumero, TextView Convenio) const;
    /// 44 digits, as long as the bank's free field has its 25. It is never cut to look right.
    Text MontarCodigoBarras(const TOrvoTitulo& titulo) const;
    virtual Text MontarLinhaDigitavel(TextView CodigoBarras, const TOrvoTitulo& titulo) const;
    /// For a bank that takes a wallet under two names: gives the title the one that is printed.
    virtual void NormalizarCarteira(TOrvoTitulo&) const {}
    /// Takes the blanks off the beneficiary's identifiers and refuses, naming it, one that is not of the form this
    /// layout writes: digits alone, save for the fields it writes as text, and check digits of one character.
    void ConferirCedente() const;
    /// What this bank's field most likely lacks, where its refusal has one likely cause; added to the refusal.
    virtual Text DicaDoCampo(TextView /*campo*/) const { return {}; }
    // The texts printed in the slip's boxes.
    virtual Text MontarCampoNossoNumero(const TOrvoTitulo& titulo) const;
    virtual Text MontarCampoCodigoCedente(const TOrvoTitulo& titulo) const;
    virtual Text MontarCampoCarteira(const TOrvoTitulo& titulo) const;

    // ---- The remittance (OrvoBancoClassRemessa.cpp): a header, the details of each title, a trailer

    virtual Text CalcularNomeArquivoRemessa() const;
    // CNAB 400 writers append their records to the list. A writer may count its earlier entries, but not read them.
    void GerarRegistroHeader400(int NumeroRemessa, Lines& ARemessa);
    /// Raises, unless the bank writes this layout.
    virtual void GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa);
    virtual void GerarRegistroTrailler400(Lines& ARemessa);
    // CNAB 240 writers return their records as one text.
    virtual Text GerarRegistroHeader240(int NumeroRemessa);
    /// Raises, unless the bank writes this layout.
    virtual Text GerarRegistroTransacao240(TOrvoTitulo& titulo);
    virtual Text GerarRegistroTrailler240(const Lines& ARemessa);

    // ---- The return (OrvoBancoClassRetorno.cpp): checks bank and beneficiary, then replaces the component's titles

    virtual void LerRetorno400(const ReturnFile& arquivo);
    virtual void LerRetorno240(const ReturnFile& arquivo);
    /// Raises when the file is another beneficiary's. An empty document or account is not compared, nor is anything
    /// under `LeCedenteRetorno`. With `AValidaCodCedente` the account is compared with the beneficiary's code.
    virtual bool ValidarDadosRetorno(TextView AAgencia, TextView AContaCedente, TextView ACNPJCPF = {},
                                     bool AValidaCodCedente = false) const;

    // ---- The code tables (OrvoBancoClassCodigos.cpp), those of the component's `LayoutRemessa` at the time of the
    // call

    virtual TOrvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) const;
    virtual Text TipoOCorrenciaToCod(TOrvoTipoOcorrencia tipo) const;
    virtual Text TipoOcorrenciaToDescricao(TOrvoTipoOcorrencia tipo) const;
    /// The words of an event's code as a return file wrote it, which was read as `tipo`: the code's own row, else
    /// the type's words under that code; empty for a code that the table lacks.
    virtual Text CodOcorrenciaToDescricao(TextView codigo, TOrvoTipoOcorrencia tipo) const;
    virtual Text CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const;
    /// For the banks whose reason codes have letters.
    virtual Text CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, TextView CodMotivo) const;
    virtual TOrvoTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) const;
    virtual Text TipoOcorrenciaToCodRemessa(TOrvoTipoOcorrencia tipo) const;
    virtual Text CompOcorrenciaOutrosDadosToDescricao(TOrvoComplementoOcorrenciaOutrosDados complemento) const;
    virtual Text CompOcorrenciaOutrosDadosToCodigo(TOrvoComplementoOcorrenciaOutrosDados complemento) const;
    virtual Text TipoDescontoToString(TOrvoTipoDesconto AValue) const;

protected:
    TOrvoBoleto& Boleto() const;
    TOrvoCedente& Cedente() const;
    bool EhCnab240() const;

    // ---- Hooks of the slip

    virtual Text LocalPagamentoPadrao() const;
    virtual Text CalcularFatorVencimento(TDateTime vencimento) const;
    virtual char16_t CalcularDigitoCodigoBarras(TextView codigoSemDigito) const;
    /// The bank's 25 digits of the barcode.
    virtual Text MontarCampoLivre(const TOrvoTitulo& titulo) const;
    /// The text that the nosso número's check digit is computed over: wallet and number.
    virtual Text MontarDocumentoDigitoVerificador(const TOrvoTitulo& titulo) const;
    /// `CalcularDigitoVerificador` over that text, for a field that has just built it.
    Text DigitoVerificadorDe(TextView documento) const;
    virtual Text FormatarDigitoVerificador(const DigitoCalculado& calculo) const;

    // ---- Hooks of the remittance. A bank whose record is nearly the standard one takes that and rewrites columns.

    /// A `Record400` for every bank but BRB, whose header is shorter.
    virtual Record MontarHeader400(int NumeroRemessa) const;
    /// Without its sequence number, like the message record: `AppendNumbered` gives it one.
    virtual Record400 MontarTrailler400() const;
    /// Lines 1 to 4 of the title's message, when it has more than the one that its detail carries.
    virtual std::optional<Record400> GerarRegistroMensagem400(const TOrvoTitulo& titulo) const;
    virtual Record240 MontarHeaderArquivo240(int NumeroRemessa) const;
    virtual Record240 MontarHeaderLote240(int NumeroRemessa) const;
    virtual Record240 MontarTraillerLote240() const;
    virtual Record240 MontarTraillerArquivo240() const;
    /// Runs before every header, so that a failed file leaves nothing to the next. Extend it for counters of your own.
    virtual void ZerarContadores();

    /// Columns 1-26, 47-100 and 395-400: what every bank's CNAB 400 header has, the beneficiary's code aside.
    Record400 NovoHeader400() const;
    /// Columns 1-8: bank, batch and record type.
    Record240 NovoRegistro240(int lote, TextView tipo) const;
    /// Columns 1-17 of a detail segment, which is numbered and counted here: make segments in the order of the file.
    Record240 NovoSegmento(TextView letra, TextView movimento);
    /// Adds the title to the count and the total that trailers report.
    void SomarTitulo(const TOrvoTitulo& titulo);
    /// The remittance's directory with `nome` in it.
    Text NoDiretorioRemessa(TextView nome) const;
    /// The first of the names `prefixo` + "01" to "99" + `extensao` that no file has in that directory.
    Text PrimeiroNomeLivre(TextView prefixo, TextView extensao) const;

    virtual Text MontarCampoConvenio(int largura) const;
    virtual Text MontarCampoAgenciaDigito() const;
    virtual Text MontarCampoContaDigito() const;
    /// The digit of agency and account together: as set, else the second of a two-character account digit.
    virtual Text MontarCampoDigitoAgenciaConta() const;
    virtual Text MontarUsoReservadoHeader240() const;
    /// When not empty, stands in the CNAB 240 headers in place of the account and its digits.
    virtual Text ContaAlternativaHeader240() const;

    // ---- A title's codes and dates as records carry them (OrvoBancoClassCodigos.cpp)

    /// The return events; `CodOcorrenciaToTipo`, `TipoOCorrenciaToCod` and the descriptions answer from it.
    virtual TabelaOcorrencias OcorrenciasRetorno() const;
    /// The title's event from the code in those columns of a return's record, which the title keeps as written.
    void LerOcorrencia(TOrvoTitulo& titulo, Line linha, int first, int last) const;
    /// The remittance commands; `CodOcorrenciaToTipoRemessa` and `TipoOcorrenciaToCodRemessa` answer from it.
    virtual TabelaOcorrencias OcorrenciasRemessa() const;
    /// `TipoOcorrenciaToCodRemessa` of the title's command.
    Text CodigoMovimento(const TOrvoTitulo& titulo) const;
    /// The bank's code for a command in `comandos`, the table of the file being written. A new title is "01" in every
    /// bank; any other command without a row raises an `EFieldError` that names it and the bank, since sending it as
    /// "01" would register again a title that the bank already holds.
    Text CodigoComando(const TabelaOcorrencias& comandos, TOrvoTipoOcorrencia tipo) const;
    Text CodigoComando(const TabelaOcorrencias& comandos, const TOrvoTitulo& titulo) const;

    /// Zeros when the bank issues the slips and numbers them itself.
    virtual NossoNumeroRemessa MontarNossoNumeroRemessa(const TOrvoTitulo& titulo) const;
    virtual Text EspecieDocToCodigo(const TOrvoTitulo& titulo) const;
    /// `EspecieDocToCodigo` for a CNAB 400 field of digits: a species that the bank's table has no code for raises,
    /// naming it, instead of going out as letters that the bank cannot read.
    Text EspecieNumerica400(const TOrvoTitulo& titulo) const;
    /// The payer's kind of inscription: "01" CPF, "02" CNPJ, "99" other.
    virtual Text PessoaSacadoToCodigo(const TOrvoTitulo& titulo) const;
    /// The guarantor's: "0" without a document, "1" CPF, "2" CNPJ, "9" other.
    virtual Text PessoaAvalistaToCodigo(const TOrvoTitulo& titulo) const;
    virtual Text CarteiraEnvioToCodigo(const TOrvoTitulo& titulo) const;
    virtual Text CaracTituloToCodigo(const TOrvoTitulo& titulo) const;
    virtual Text CodigoNegativacaoToCodProtesto(const TOrvoTitulo& titulo) const;
    virtual Text TipoDiasProtestoToCodigo(const TOrvoTitulo& titulo) const;
    virtual Text AceiteToCodigo(const TOrvoTitulo& titulo) const;
    virtual Text TipoInscricaoToCodigo() const;
    /// Column 18 of the CNAB 240 file and batch headers: the beneficiary's code, unless a bank codes it apart.
    virtual Text TipoInscricaoHeader240ToCodigo() const { return TipoInscricaoToCodigo(); }
    /// "2" for a company, "1" for any other beneficiary: the headers of banks that send the rest as a person.
    Text TipoInscricaoEmpresaToCodigo() const;
    virtual Text ResponEmissaoToCodigo() const;
    /// The two instruction fields of a CNAB 400 detail: two codes, or a code and its days.
    virtual Text MontarCodigosInstrucao(const TOrvoTitulo& titulo) const;
    virtual Text MontarCodigoMoraJuros(const TOrvoTitulo& titulo) const;
    /// The interest with `fpCasasDecimaisMoraJuros` implied decimals, zero-filled.
    virtual Text MontarValorMoraJuros(int largura, const TOrvoTitulo& titulo) const;
    virtual Text MontarCodigoDesconto(const TOrvoTitulo& titulo) const;
    /// The CNAB 240 code of a discount's kind (segment P 142, segment R 18 and 42). Note C021: "0" grants nothing, so a
    /// discount whose value the host gave without naming its kind is "1", that amount until its date; a named kind
    /// keeps its code, and a title without the value keeps the kind's code as well.
    Text CodigoTipoDesconto240(TOrvoTipoDesconto tipo, Currency valor) const;
    /// "0" for no fine, "1" for an amount, "2" for a percentage.
    virtual Text MontarCodigoMulta(const TOrvoTitulo& titulo) const;
    // No date while the title has no interest, discount or fine. A fine without a date starts the day after it is due.
    virtual TDateTime MontarDataMoraJuros(const TOrvoTitulo& titulo) const;
    virtual TDateTime MontarDataDesconto(const TOrvoTitulo& titulo) const;
    virtual TDateTime MontarDataMulta(const TOrvoTitulo& titulo) const;

    // ---- Hooks of the return

    /// The records that the bank's return files hold, which every return is checked against before it is read: a
    /// layout names the CNAB 400 record types and the CNAB 240 segments that its bank defines beyond the usual.
    virtual RegistrosDoRetorno RegistrosRetorno() const { return {}; }
    /// Raises when the header's bank number is not this layout's.
    virtual void ConferirBancoRetorno(int numero) const;
    /// Takes the file's number and dates, and checks or adopts its beneficiary.
    virtual void LerHeaderRetorno400(const ReturnFile& arquivo);
    virtual bool EhDetalheRetorno400(Line linha) const;
    virtual void LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo);
    virtual void LerMotivosRetorno400(Line linha, TOrvoTitulo& titulo);
    virtual void LerHeaderRetorno240(const ReturnFile& arquivo);
    virtual void LerSegmentoT(Line linha, TOrvoTitulo& titulo);
    virtual void LerMotivosSegmentoT(Line linha, TOrvoTitulo& titulo);
    virtual void LerSegmentoU(Line linha, TOrvoTitulo& titulo);
    /// Segment U's amounts and the date of the event, without the credit date.
    static void LerValoresSegmentoU(Line linha, TOrvoTitulo& titulo);
    /// Any other segment that follows a title's T.
    virtual void LerOutroSegmento(Line, TOrvoTitulo&) {}

    /// The nosso número's columns of a detail or a segment T, which live as long as the line.
    virtual TextView ExtrairNossoNumeroRetorno(Line linha) const;
    virtual int PosicaoNossoNumeroRetorno() const;
    virtual int TamanhoNossoNumeroRetorno() const;
    virtual int PosicaoCarteiraRetorno() const;
    virtual int TamanhoContaRetorno() const;

    /// Raises: the file is no return of this bank.
    [[noreturn]] void RecusarRetorno() const;
    /// The beneficiary takes what the file carries, but its kind and its document only under `LeCedenteRetorno`:
    /// without it a reader compares the document instead.
    void GuardarCedente(const CedenteDoArquivo& dados);
    /// The same, but only under `LeCedenteRetorno`.
    void AdotarCedente(const CedenteDoArquivo& dados);
    /// Checks the agency, the account and the document in columns 2-17 of a CNAB 400 detail, or adopts them.
    void LerCedenteDoDetalhe400(Line detalhe, TextView agencia, TextView conta, TextView contaDigito);
    /// Checks these columns of a CNAB 400 header against the zero-filled `codigo`, or adopts them with the name.
    void LerEmpresaRetorno400(Line header, int first, int last, TextView codigo);
    /// Checks a CNAB 400 header's account and the first detail's document, then stores the account whatever
    /// `LeCedenteRetorno` says, and the document under it. A day without movement has no detail, and so no document.
    void ConferirEGuardarCedente400(const ReturnFile& arquivo, CedenteDoArquivo doHeader);
    /// The beneficiary's document in these columns: the last 11 digits for `pFisica`, else 14. A field of blanks
    /// carries none, and so does a CNAB 400 detail's of zeros: such a file is compared by its other identifiers.
    DocumentoDoArquivo LerDocumentoRetorno(Line linha, int first, int last, TOrvoPessoa pessoa) const;
    /// The one comparison of a return's document with the beneficiary's. Without `LeCedenteRetorno` it refuses
    /// another's with `recusa`, or the usual message; with it, one that no beneficiary could have, naming its line,
    /// columns and value. A file without a document passes, unless `exigir`: the document is all that it tells.
    void ConferirDocumentoRetorno(const DocumentoDoArquivo& documento, TextView recusa = {}, bool exigir = false) const;
    /// `ConferirDocumentoRetorno`, then `ValidarDadosRetorno` with the agency and the account.
    void ConferirCedenteRetorno(TextView agencia, TextView conta, const DocumentoDoArquivo& documento,
                                bool validaCodCedente = false) const;
    /// Raises when a CNAB 400 detail's occurrence code is neither a number nor blank.
    static void ExigirOcorrenciaNumerica(Line linha);
    /// What nearly every CNAB 400 detail has in the same columns: `SeuNumero`, the event and its date, the document
    /// number and the due date.
    void LerTitulo400(Line linha, TOrvoTitulo& titulo) const;
    /// A CNAB 400 detail's 176-201: the bank's fee and other expenses.
    static void LerDespesas400(Line linha, TOrvoTitulo& titulo);
    /// The amounts that nearly every CNAB 400 detail has in the same columns: the face value in 153-165, and IOF,
    /// rebate, discount, amount received, interest and other credits in 215-292.
    static void LerValores400(Line linha, TOrvoTitulo& titulo);
    /// The same but the face value: 215-292.
    static void LerCreditos400(Line linha, TOrvoTitulo& titulo);
    /// A CNAB 400 detail's 228-279: rebate, discount, amount received and interest. A layout whose 215-227 or 280-292
    /// hold something else reads only what it has: an amount is read only from columns that carry one.
    static void LerRecebimento400(Line linha, TOrvoTitulo& titulo);
    /// The file's date and the credit date, from a batch header; zeros leave them as they are.
    void LerDatasDoLote240(Line lote) const;
    /// Segment T, 214-217: a payment or a write-off tells its channel, described by `canal`, and its means; the answer
    /// to an entry, an instruction or a change has one reason.
    void LerCanalOuRejeicaoT(Line linha, TOrvoTitulo& titulo, TextView canal) const;
    /// Segment T's five reasons, for a bank in whose files "00" is one too.
    void LerMotivosPreenchidos(Line linha, TOrvoTitulo& titulo) const;
    /// Adds a reason with the bank's text for its number (0 when it is none) under the title's event.
    void AdicionarMotivo(TOrvoTitulo& titulo, TextView codigo) const;
    /// The same, for a reason whose number is already read.
    void AdicionarMotivo(TOrvoTitulo& titulo, TextView codigo, int numero) const;
    /// For `LerOutroSegmento`: adds the reason of a segment W, which must be a number, and ignores other segments.
    void LerSegmentoW(Line linha, TOrvoTitulo& titulo) const;

    /// A beneficiary's field that this layout writes as text, as it stands, where a letter is no typing mistake.
    virtual bool IdentificadorDeTexto(Text TOrvoCedente::*) const { return false; }
    /// The characters of the agency's and the account's check digits in this layout's records.
    virtual int CasasDoDigitoDaAgencia() const { return 1; }
    virtual int CasasDoDigitoDaConta() const { return 1; }
    /// The letters that the bank itself gives as an agency's or account's check digit, where its modulo 11 leaves 10
    /// (Banco do Brasil's X, Bradesco's P). Any other letter is a typing mistake: no account of the bank has it.
    virtual TextView LetrasDosDigitos() const { return {}; }

    // ---- The bank's identity and sizes, set by its constructor

    int fpNumero = 0;
    int fpDigito = 0;
    Text fpNome = u"Não definido";
    int fpNumeroCorrespondente = 0;  ///< A second institution whose return files this layout accepts.
    int fpTamanhoAgencia = 4;
    int fpTamanhoConta = 10;
    int fpTamanhoCarteira = 0;
    std::span<const TextView> fpCarteirasDeLetras;  ///< The wallets that the bank names with letters, as Caixa's "RG".
    int fpTamanhoMaximoNossoNum = 10;  ///< A reader that needs another size changes it with a `ScopedValue`.
    int fpTamanhoNumeroDocumento = 15;
    Lines fpOrientacoesBanco;
    Text fpCodigosMoraAceitos = u"12";
    Text fpCodigosGeracaoAceitos = u"0123456789";
    int fpLayoutVersaoArquivo = 0;
    int fpLayoutVersaoLote = 0;
    int fpCasasDecimaisMoraJuros = 2;
    Text fpCodParametroMovimento;
    Text fpDensidadeGravacao;
    // The weights of the nosso número's check digit.
    int fpModuloMultiplicadorInicial = 2;
    int fpModuloMultiplicadorFinal = 9;
    int fpModuloMultiplicadorAtual = 0;

    // ---- The file being written

    int fpNumeroRemessa = 0;  ///< As the CNAB 400 header was given it.
    int fpQtdRegsLote = 0;    ///< CNAB 240 detail segments.
    int fpQtdRegsCobranca = 0;
    Currency fpVlrRegsCobranca;

private:
    friend class TOrvoBanco;

    void EscreverConta240(Record240& header, int primeira) const;
    /// The inputs whose size decides the free field's, for an error that names them.
    Text EntradasSemTamanhoFixo(TOrvoTitulo& titulo) const;
    TOrvoTitulo& CriarTituloDeRetorno();
    /// A title's text as the file has it. One that the bank left blank, as most leave the numbers that the remittance
    /// did not carry, is held once for every title that has it.
    CompactText TextoLido(TextView texto) const;
    /// Raises for the first CNAB 400 record that ends before column 400, naming the first field that the cut reaches.
    void RecusarRegistroCortado400(const ReturnFile& arquivo);

    /// The last reason that `AdicionarMotivo` told, and its words as the titles share them.
    struct MotivoLido {
        bool Lido = false;
        TOrvoTipoOcorrencia Tipo = toRemessaRegistrar;
        int Numero = 0;
        CompactText Descricao;
    };

    TOrvoBanco& fpAOwner;
    /// Only while a file is read (see `TOrvoBanco::LerRetorno400`): its titles mostly give the same reason one after
    /// another, whose words are then looked up once. Nothing of it outlasts the file.
    mutable std::optional<MotivoLido> fpMotivoLido;
};

}  // namespace pelmo
