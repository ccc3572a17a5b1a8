// The walk over a return file, which all banks share, and the columns that most of them use.

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "model/OrvoBoleto.h"
#include "model/validation/OrvoValidador.h"
#include "platform/files/Files.h"

namespace pelmo {
namespace {

/// Reads one detail or segment. What its columns raise names the line, so that the file can be mended; a damaged line
/// has named it already.
template <typename Read>
void LerLinha(int numero, Read read) {
    try {
        read();
    } catch (const ERetornoDanificado&) {
        throw;
    } catch (const EFileChanged&) {  // the file's fault, not the line's
        throw;
    } catch (const Exception& error) {
        if (numero <= 0) throw;
        throw Exception(u"Linha " + IntToStr(numero) + u": " + error.Message());
    }
}

template <typename Read>
void LerLinha(Line linha, Read read) {
    LerLinha(linha.Number(), read);
}

/// Reads a detail or a segment into its title. A title that its lines could not give whole is none: it leaves the list
/// with the error, which names the line.
template <typename Read>
void LerLinhaDoTitulo(TListadeBoletos& titulos, TOrvoTitulo& titulo, Line linha, Read read) {
    try {
        LerLinha(linha, [&] { read(titulo); });
    } catch (...) {
        titulos.Delete(titulos.IndexOf(titulo));
        throw;
    }
}

}  // namespace

// ---- The bank and the beneficiary

void TOrvoBancoClass::ConferirBancoRetorno(int numero) const {
    if (numero != fpNumero) RecusarRetorno();
}

void TOrvoBancoClass::RecusarRetorno() const {
    throw Exception(Boleto().NomeArqRetorno + u"não é um arquivo de retorno do " + fpNome);
}

bool TOrvoBancoClass::ValidarDadosRetorno(TextView AAgencia, TextView AContaCedente, TextView ACNPJCPF,
                                          bool AValidaCodCedente) const {
    if (Boleto().LeCedenteRetorno) return true;
    const TOrvoCedente& cedente = Cedente();

    ConferirDocumentoRetorno({.Numero = Text(ACNPJCPF)});
    if (AContaCedente.empty()) return true;

    // A file may have room for only the account's last digits.
    const Text conta = AValidaCodCedente
                           ? DigitsOnly(cedente.CodigoCedente)
                           : Text(RightText(DigitsOnly(cedente.Conta()), static_cast<int>(AContaCedente.size())));
    if (!SameNumber(AAgencia, DigitsOnly(cedente.Agencia())) || !SameNumber(AContaCedente, conta)) {
        throw Exception(u"Agencia: " + AAgencia + u" \\ Conta: " + AContaCedente +
                        u" do arquivo não correspondem aos dados do Cedente!");
    }
    return true;
}

DocumentoDoArquivo TOrvoBancoClass::LerDocumentoRetorno(Line linha, int first, int last, TOrvoPessoa pessoa) const {
    DocumentoDoArquivo documento{.Numero = linha.document(first, last, pessoa),
                                 .Campo = linha.trimmed(first, last),
                                 .Pessoa = pessoa,
                                 .Linha = linha.Number(),
                                 .Primeira = first,
                                 .Ultima = last};
    // Some banks fill a detail's document with zeros; its agency and account still tell whose file it is.
    if (!EhCnab240() && documento.Numero.find_first_not_of(u'0') == Text::npos) documento.Numero.clear();
    return documento;
}

void TOrvoBancoClass::ConferirDocumentoRetorno(const DocumentoDoArquivo& documento, TextView recusa,
                                               bool exigir) const {
    const TOrvoCedente& cedente = Cedente();
    if (!Boleto().LeCedenteRetorno) {
        if (documento.empty() && !exigir) return;
        const Text proprio = DocumentCharacters(cedente.CNPJCPF());
        if (!proprio.empty() && !documento.empty() && SameDocument(documento.Numero, proprio)) return;
        if (!recusa.empty()) throw Exception(Text(recusa));
        throw Exception(u"CNPJ\\CPF: " + documento.Numero + u" do arquivo não corresponde aos dados do Cedente!");
    }
    if (documento.empty()) return;
    // As the beneficiary would take it: only leading zeros may go.
    const bool empresa = documento.Pessoa != pFisica;
    const TextView numero = StripLeadingZeros(documento.Numero, empresa ? 14 : 11);
    const Text erro = empresa ? ValidarCNPJ(numero) : ValidarCPF(numero);
    if (erro.empty()) return;
    Text onde = u"Linha " + IntToStr(documento.Linha);
    if (documento.Primeira != 0) {
        onde += u", colunas " + IntToStr(documento.Primeira) + u"-" + IntToStr(documento.Ultima);
    }
    throw Exception(onde + u": CNPJCPF: \"" + documento.Campo + u"\" " + erro);
}

void TOrvoBancoClass::ConferirCedenteRetorno(TextView agencia, TextView conta, const DocumentoDoArquivo& documento,
                                             bool validaCodCedente) const {
    ConferirDocumentoRetorno(documento);
    ValidarDadosRetorno(agencia, conta, {}, validaCodCedente);
}

void TOrvoBancoClass::AdotarCedente(const CedenteDoArquivo& dados) {
    if (Boleto().LeCedenteRetorno) GuardarCedente(dados);
}

void TOrvoBancoClass::GuardarCedente(const CedenteDoArquivo& dados) {
    TOrvoCedente& cedente = Cedente();
    const auto carried = [](TextView field) { return !Trim(field).empty(); };

    // A reader compares the document unless it is told to adopt it: a file must not turn a company into a person, or
    // give it another's number.
    if (Boleto().LeCedenteRetorno) {
        if (dados.TipoInscricao) cedente.TipoInscricao = *dados.TipoInscricao;  // first: it decides how it is checked
        if (!dados.CNPJCPF.empty()) {
            DocumentoDoArquivo documento = dados.CNPJCPF;
            documento.Pessoa = cedente.TipoInscricao == pJuridica ? pJuridica : pFisica;
            if (documento.Linha == 0) documento.Linha = dados.Linha;
            ConferirDocumentoRetorno(documento);
            LerLinha(documento.Linha, [&] { cedente.SetCNPJCPF(documento.Numero); });
        }
    }
    LerLinha(dados.Linha, [&] {
        if (carried(dados.Nome)) cedente.Nome = dados.Nome;
        if (carried(dados.Agencia)) cedente.SetAgencia(dados.Agencia);
        if (carried(dados.AgenciaDigito)) cedente.AgenciaDigito = dados.AgenciaDigito;
        if (carried(dados.Conta)) cedente.SetConta(dados.Conta);
        if (carried(dados.ContaDigito)) cedente.ContaDigito = dados.ContaDigito;
        if (carried(dados.CodigoCedente)) cedente.CodigoCedente = dados.CodigoCedente;
        if (carried(dados.Convenio)) cedente.Convenio = dados.Convenio;
    });
}

// ---- A title

TOrvoTitulo& TOrvoBancoClass::CriarTituloDeRetorno() {
    TOrvoTitulo& titulo = Boleto().CriarTituloNaLista();
    titulo.LidoDeRetorno = true;
    return titulo;
}

CompactText TOrvoBancoClass::TextoLido(TextView texto) const {
    // The fields that a bank leaves blank are the most of a return's: their blanks are passed four at a time.
    constexpr std::uint64_t kFourBlanks = 0x0020'0020'0020'0020;
    std::size_t at = 0;
    for (std::uint64_t four = 0;
         at + 4 <= texto.size() && (std::memcpy(&four, texto.data() + at, sizeof four), four == kFourBlanks);) {
        at += 4;
    }
    const bool branco = std::ranges::all_of(texto.substr(at), [](char16_t c) { return c == u' '; });
    return branco ? Boleto().Brancos(texto.size()) : CompactText(texto);
}

void TOrvoBancoClass::AdicionarMotivo(TOrvoTitulo& titulo, TextView codigo) const {
    AdicionarMotivo(titulo, codigo, TextToIntDef(codigo, 0));
}

void TOrvoBancoClass::AdicionarMotivo(TOrvoTitulo& titulo, TextView codigo, int numero) const {
    const TOrvoTipoOcorrencia tipo = titulo.OcorrenciaOriginal.Tipo;
    if (!fpMotivoLido) return titulo.AdicionarMotivo(codigo, CodMotivoRejeicaoToDescricao(tipo, numero));
    MotivoLido& ultimo = *fpMotivoLido;
    if (!ultimo.Lido || ultimo.Tipo != tipo || ultimo.Numero != numero) {
        ultimo = {.Lido = true,
                  .Tipo = tipo,
                  .Numero = numero,
                  .Descricao = Boleto().TextoRepetido(CodMotivoRejeicaoToDescricao(tipo, numero))};
    }
    titulo.AdicionarMotivoCompartilhado(codigo, ultimo.Descricao);
}

TextView TOrvoBancoClass::ExtrairNossoNumeroRetorno(Line linha) const {
    const int tamanho = Boleto().LerNossoNumeroCompleto ? fpTamanhoMaximoNossoNum : TamanhoNossoNumeroRetorno();
    return linha.whole(PosicaoNossoNumeroRetorno(), PosicaoNossoNumeroRetorno() + tamanho - 1);
}

int TOrvoBancoClass::PosicaoNossoNumeroRetorno() const {
    return EhCnab240() ? 46 : 71;
}

int TOrvoBancoClass::TamanhoNossoNumeroRetorno() const {
    return fpTamanhoMaximoNossoNum;
}

int TOrvoBancoClass::PosicaoCarteiraRetorno() const {
    return EhCnab240() ? 39 : 22;
}

int TOrvoBancoClass::TamanhoContaRetorno() const {
    return fpTamanhoConta;
}

// ---- CNAB 400

void TOrvoBancoClass::LerRetorno400(const ReturnFile& arquivo) {
    ConferirBancoRetorno(arquivo.Header().number(77, 79, -1));
    RecusarRegistroCortado400(arquivo);
    LerHeaderRetorno400(arquivo);
    Boleto().ListadeBoletos.Clear();
    Boleto().ListadeBoletos.Reserve(static_cast<int>(arquivo.Body().size()));  // at most a title a line
    for (const Line linha : arquivo.Body()) {
        if (!EhDetalheRetorno400(linha)) continue;
        LerLinhaDoTitulo(Boleto().ListadeBoletos, CriarTituloDeRetorno(), linha,
                         [&](TOrvoTitulo& titulo) { LerDetalheRetorno400(linha, titulo); });
    }
}

void TOrvoBancoClass::RecusarRegistroCortado400(const ReturnFile& arquivo) {
    // Every CNAB 400 record ends with its sequence number, so one that ends early was cut. Before the header's
    // reader compares the beneficiary with a detail's columns, a cut detail is read with its missing fields as blank,
    // to name the first of them that its reader takes: the sequence number of 395-400 when it takes none.
    const std::optional<Line> cortado = arquivo.FirstShortRecord();
    if (!cortado) return;
    CampoCortado campo;
    if (EhDetalheRetorno400(*cortado)) {
        try {
            LerDetalheRetorno400(cortado->Probing(campo), CriarTituloDeRetorno());
        } catch (const std::exception&) {
            // A field read as blank may break a bank's rule; the cut is the fault, and is what the refusal names.
        }
    }
    campo.First() != 0 ? cortado->RaiseCut(campo.First(), campo.Last()) : cortado->RaiseCut(395, 400);
}

void TOrvoBancoClass::LerHeaderRetorno400(const ReturnFile& arquivo) {
    TOrvoBoleto& boleto = Boleto();
    const Line header = arquivo.Header();
    boleto.NumeroArquivo = header.number(109, 113);
    if (const TDateTime data = header.date(95, 100); data.IsSet()) boleto.DataArquivo = data;
    if (const TDateTime data = header.date(380, 385); data.IsSet()) boleto.DataCreditoLanc = data;

    // Only the details carry the account and the document; a day without movement has none.
    if (const auto detalhe = arquivo.FirstDetail()) {
        const int fimConta = 29 + TamanhoContaRetorno();
        LerCedenteDoDetalhe400(*detalhe, detalhe->trimmed(26, 25 + fpTamanhoAgencia), detalhe->trimmed(30, fimConta),
                               detalhe->text(fimConta + 1, fimConta + 1));
    }
    LerEmpresaRetorno400(header, 27, 46, Cedente().CodigoCedente);
}

void TOrvoBancoClass::LerCedenteDoDetalhe400(Line detalhe, TextView agencia, TextView conta, TextView contaDigito) {
    const int inscricao = detalhe.number(2, 3);
    const TOrvoPessoa pessoa = inscricao == 1 || inscricao == 11 ? pFisica : pJuridica;
    const DocumentoDoArquivo documento = LerDocumentoRetorno(detalhe, 4, 17, pessoa);
    ConferirCedenteRetorno(agencia, conta, documento);

    // A document that no beneficiary could have is ignored here, and the beneficiary's stays.
    const bool valido = (pessoa == pFisica ? ValidarCPF(documento.Numero) : ValidarCNPJ(documento.Numero)).empty();
    AdotarCedente({.TipoInscricao = pessoa,
                   .CNPJCPF = valido ? documento : DocumentoDoArquivo{},
                   .Agencia = agencia,
                   .AgenciaDigito = u"0",
                   .Conta = conta,
                   .ContaDigito = contaDigito,
                   .Linha = detalhe.Number()});
}

void TOrvoBancoClass::LerEmpresaRetorno400(Line header, int first, int last, TextView codigo) {
    const TextView empresa = header.trimmed(first, last);
    if (!Boleto().LeCedenteRetorno && empresa != PadLeftText(codigo, last - first + 1, u'0')) {
        throw Exception(u"Código da Empresa do arquivo inválido");
    }
    AdotarCedente({.Nome = header.trimmed(47, 76), .CodigoCedente = empresa});
}

void TOrvoBancoClass::ConferirEGuardarCedente400(const ReturnFile& arquivo, CedenteDoArquivo doHeader) {
    const auto detalhe = arquivo.FirstDetail();
    const TOrvoPessoa pessoa = detalhe && detalhe->number(2, 3) == 1 ? pFisica : pJuridica;
    const DocumentoDoArquivo documento = detalhe ? LerDocumentoRetorno(*detalhe, 4, 17, pessoa) : DocumentoDoArquivo{};
    ConferirCedenteRetorno(doHeader.Agencia, doHeader.Conta, documento);
    if (detalhe) GuardarCedente({.TipoInscricao = pessoa, .CNPJCPF = documento, .Linha = detalhe->Number()});
    doHeader.Linha = arquivo.Header().Number();
    GuardarCedente(doHeader);
}

bool TOrvoBancoClass::EhDetalheRetorno400(Line linha) const {
    return linha.at(1) == u'1';
}

void TOrvoBancoClass::LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) {
    LerTitulo400(linha, titulo);
    titulo.Liquidacao.Banco = linha.number(166, 168, -1);
    titulo.Liquidacao.Agencia = Boleto().TextoRepetido(linha.text(169, 172));  // a few agencies receive them all
    LerDespesas400(linha, titulo);
    LerValores400(linha, titulo);
    titulo.ValorPago = titulo.ValorRecebido;
    titulo.DataCredito = linha.date(296, 301);
    titulo.SetNossoNumero(ExtrairNossoNumeroRetorno(linha));
    titulo.SetCarteira(linha.text(PosicaoCarteiraRetorno(), PosicaoCarteiraRetorno() + 2));
    LerMotivosRetorno400(linha, titulo);
}

void TOrvoBancoClass::ExigirOcorrenciaNumerica(Line linha) {
    linha.numericCode(109, 110);
}

void TOrvoBancoClass::LerTitulo400(Line linha, TOrvoTitulo& titulo) const {
    titulo.SeuNumero = TextoLido(linha.whole(38, 62));
    LerOcorrencia(titulo, linha, 109, 110);
    titulo.DataOcorrencia = linha.date(111, 116);
    titulo.NumeroDocumento = TextoLido(linha.whole(117, 126));
    titulo.SetVencimento(linha.date(147, 152));
}

void TOrvoBancoClass::LerDespesas400(Line linha, TOrvoTitulo& titulo) {
    titulo.ValorDespesaCobranca = linha.cents(176, 188);
    titulo.ValorOutrasDespesas = linha.cents(189, 201);
}

void TOrvoBancoClass::LerValores400(Line linha, TOrvoTitulo& titulo) {
    titulo.SetValorDocumento(linha.cents(153, 165));
    LerCreditos400(linha, titulo);
}

void TOrvoBancoClass::LerCreditos400(Line linha, TOrvoTitulo& titulo) {
    titulo.ValorIOF = linha.cents(215, 227);
    LerRecebimento400(linha, titulo);
    titulo.ValorOutrosCreditos = linha.cents(280, 292);
}

void TOrvoBancoClass::LerRecebimento400(Line linha, TOrvoTitulo& titulo) {
    titulo.ValorAbatimento = linha.cents(228, 240);
    titulo.ValorDesconto = linha.cents(241, 253);
    titulo.ValorRecebido = linha.cents(254, 266);
    titulo.ValorMoraJuros = linha.cents(267, 279);
}

void TOrvoBancoClass::LerMotivosRetorno400(Line linha, TOrvoTitulo& titulo) {
    // Of lengths known at once: a literal given as a view is measured every time it is given, at every title.
    constexpr TextView kCincoZeros = u"0000000000";
    constexpr TextView kZero = u"00";
    constexpr TextView kSemMotivo = u"Sem Motivo";
    const int ocorrencia = linha.number(109, 110);
    if (ocorrencia == 19) {  // the answer to a protest instruction
        const char16_t resposta = linha.at(295);
        return titulo.AdicionarMotivo(Text(1, resposta), resposta == u'A' ? u"A - Aceito" : u"D - Desprezado");
    }

    // For an entry, a payment or a write-off, reason 00 has a meaning of its own, such as "paid in cash".
    const bool zeroTemTexto = ocorrencia == 2 || ocorrencia == 6 || ocorrencia == 9 || ocorrencia == 10 ||
                              ocorrencia == 15 || ocorrencia == 17;
    // Most titles have no reason, and the bank fills its five places with zeros: the first alone is told.
    if (linha.text(319, 328) == kCincoZeros) {
        return zeroTemTexto ? AdicionarMotivo(titulo, kZero, 0) : titulo.AdicionarMotivo(kZero, kSemMotivo);
    }
    for (int coluna = 319; coluna <= 327; coluna += 2) {
        if (linha.numericCode(coluna, coluna + 1) != 0 || (coluna == 319 && zeroTemTexto)) {
            AdicionarMotivo(titulo, linha.reason(coluna));
        } else if (coluna == 319) {
            titulo.AdicionarMotivo(kZero, kSemMotivo);
        }
    }
}

// ---- CNAB 240

void TOrvoBancoClass::LerRetorno240(const ReturnFile& arquivo) {
    ConferirBancoRetorno(arquivo.Header().number(1, 3, -1));
    LerHeaderRetorno240(arquivo);
    Boleto().ListadeBoletos.Clear();
    Boleto().ListadeBoletos.Reserve(static_cast<int>(arquivo.Body().size() / 2));  // a T and a U segment each

    TListadeBoletos& titulos = Boleto().ListadeBoletos;
    TOrvoTitulo* titulo = nullptr;
    for (const Line linha : arquivo.Body()) {
        if (linha.at(8) != u'3') continue;  // a batch's header or trailer
        if (linha.at(14) == u'T') {
            titulo = &CriarTituloDeRetorno();
            LerLinhaDoTitulo(titulos, *titulo, linha, [&](TOrvoTitulo& t) { LerSegmentoT(linha, t); });
        } else if (linha.at(14) == u'U' && titulo != nullptr) {
            LerLinhaDoTitulo(titulos, *titulo, linha, [&](TOrvoTitulo& t) { LerSegmentoU(linha, t); });
        } else if (titulo != nullptr) {
            LerLinhaDoTitulo(titulos, *titulo, linha, [&](TOrvoTitulo& t) { LerOutroSegmento(linha, t); });
        }
    }
}

void TOrvoBancoClass::LerHeaderRetorno240(const ReturnFile& arquivo) {
    const Line header = arquivo.Header();
    Boleto().DataArquivo = header.date(144, 151);
    Boleto().NumeroArquivo = header.number(158, 163);

    const TOrvoPessoa pessoa = header.at(18) == u'1' ? pFisica : pJuridica;
    const DocumentoDoArquivo documento = LerDocumentoRetorno(header, 19, 32, pessoa);
    ConferirDocumentoRetorno(documento);
    AdotarCedente({.TipoInscricao = pessoa,
                   .CNPJCPF = documento,
                   .Nome = header.trimmed(73, 102),
                   .Agencia = header.trimmed(53, 57),
                   .AgenciaDigito = header.trimmed(58, 58),
                   .Convenio = header.trimmed(33, 52),
                   .Linha = header.Number()});
    if (Trim(ContaAlternativaHeader240()).empty()) {
        AdotarCedente(
            {.Conta = header.trimmed(59, 70), .ContaDigito = header.trimmed(71, 71), .Linha = header.Number()});
    } else {
        AdotarCedente({.CodigoCedente = header.trimmed(59, 72), .Linha = header.Number()});
    }
}

void TOrvoBancoClass::LerSegmentoT(Line linha, TOrvoTitulo& titulo) {
    LerOcorrencia(titulo, linha, 16, 17);
    titulo.SetCarteira(linha.text(PosicaoCarteiraRetorno(), PosicaoCarteiraRetorno() + fpTamanhoCarteira - 1));
    titulo.SetNossoNumero(ExtrairNossoNumeroRetorno(linha));
    constexpr TOrvoCaracTitulo kCaracteristicas[] = {tcSimples, tcVinculada, tcCaucionada, tcDescontada, tcVendor};
    linha.require(58, 58);  // read before the amounts: a line cut before it was cut through them too
    const int caracteristica = linha.numericCode(58, 58);
    if (caracteristica >= 1 && caracteristica <= 5) titulo.CaracTitulo = kCaracteristicas[caracteristica - 1];
    titulo.NumeroDocumento = TextoLido(linha.whole(59, 58 + fpTamanhoNumeroDocumento));
    titulo.SetVencimento(linha.date(74, 81));
    titulo.SetValorDocumento(linha.cents(82, 96));
    titulo.SeuNumero = TextoLido(linha.whole(106, 130));
    titulo.ValorDespesaCobranca = linha.cents(199, 213);
    LerMotivosSegmentoT(linha, titulo);
}

void TOrvoBancoClass::LerMotivosSegmentoT(Line linha, TOrvoTitulo& titulo) {
    for (int coluna = 214; coluna <= 222; coluna += 2) {
        // Blank or zeros, as `reason` reads them: no reason.
        constexpr TextView kZero = u"00";
        if (const TextView codigo = linha.code(coluna, coluna + 1); !Trim(codigo).empty() && codigo != kZero) {
            AdicionarMotivo(titulo, linha.reason(coluna));
        }
    }
}

void TOrvoBancoClass::LerDatasDoLote240(Line lote) const {
    if (const TDateTime data = lote.date(192, 199); data.IsSet()) Boleto().DataArquivo = data;
    if (const TDateTime data = lote.date(200, 207); data.IsSet()) Boleto().DataCreditoLanc = data;
}

void TOrvoBancoClass::LerCanalOuRejeicaoT(Line linha, TOrvoTitulo& titulo, TextView canal) const {
    const int movimento = linha.number(16, 17);
    if (movimento == 6 || movimento == 9 || movimento == 17) {
        titulo.CodigoLiquidacao = linha.code(214, 215);
        titulo.CodigoLiquidacaoDescricao = canal;
        const int forma = linha.number(216, 217);
        titulo.Liquidacao.FormaPagto = forma == 1 ? u"Dinheiro" : forma == 2 ? u"Cheque" : u"";
    } else if (movimento == 2 || movimento == 3 || movimento == 26 || movimento == 30) {
        if (const int motivo = linha.number(214, 215); motivo != 0) AdicionarMotivo(titulo, IntToStr(motivo));
    }
}

void TOrvoBancoClass::LerMotivosPreenchidos(Line linha, TOrvoTitulo& titulo) const {
    for (int coluna = 214; coluna <= 222; coluna += 2) {
        if (!linha.trimmed(coluna, coluna + 1).empty()) AdicionarMotivo(titulo, linha.reason(coluna));
    }
}

void TOrvoBancoClass::LerSegmentoU(Line linha, TOrvoTitulo& titulo) {
    LerValoresSegmentoU(linha, titulo);
    if (const TDateTime data = linha.date(146, 153); data.IsSet()) titulo.DataCredito = data;
}

void TOrvoBancoClass::LerValoresSegmentoU(Line linha, TOrvoTitulo& titulo) {
    titulo.ValorMoraJuros = linha.cents(18, 32);
    titulo.ValorDesconto = linha.cents(33, 47);
    titulo.ValorAbatimento = linha.cents(48, 62);
    titulo.ValorIOF = linha.cents(63, 77);
    titulo.ValorRecebido = linha.cents(78, 92);
    titulo.ValorOutrasDespesas = linha.cents(108, 122);
    titulo.ValorOutrosCreditos = linha.cents(123, 137);
    if (const TDateTime data = linha.date(138, 145); data.IsSet()) titulo.DataOcorrencia = data;
}

void TOrvoBancoClass::LerSegmentoW(Line linha, TOrvoTitulo& titulo) const {
    if (linha.at(14) != u'W') return;
    const Text codigo = linha.reason(29);
    titulo.AdicionarMotivo(
        codigo, CodMotivoRejeicaoToDescricao(CodOcorrenciaToTipo(linha.number(16, 17)), linha.numericCode(29, 30)));
}

}  // namespace pelmo
