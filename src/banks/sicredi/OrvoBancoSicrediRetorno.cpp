#include "banks/common/Cnab240.h"
#include "banks/sicredi/OrvoBancoSicredi.h"
#include "model/OrvoBoleto.h"
#include "model/validation/OrvoValidador.h"
#include "platform/ScopedValue.h"

namespace pelmo {
namespace {

/// A return has the whole nosso número: year, generation code, number and check digit.
constexpr int kNossoNumeroCompleto = 9;

bool TemDocumento(TextView campo) {
    return !Trim(campo).empty() && !campo.starts_with(u"0000000000");
}

bool Registrado(const TOrvoTitulo& titulo) {
    return titulo.Carteira() == u"1" || titulo.Carteira() == u"A";
}

}  // namespace

void TOrvoBancoSicredi::AdicionarMotivoAlfanumerico(TOrvoTitulo& titulo, TextView codigo) const {
    titulo.AdicionarMotivo(codigo, CodMotivoRejeicaoToDescricao(titulo.OcorrenciaOriginal.Tipo, codigo));
}

// ---- CNAB 400

void TOrvoBancoSicredi::LerRetorno400(const ReturnFile& arquivo) {
    const ScopedValue tamanho(fpTamanhoMaximoNossoNum, kNossoNumeroCompleto);
    TOrvoBancoClass::LerRetorno400(arquivo);
}

void TOrvoBancoSicredi::LerHeaderRetorno400(const ReturnFile& arquivo) {
    const Line header = arquivo.Header();
    Boleto().DataArquivo = header.dateYearFirst(95);
    Boleto().NumeroArquivo = header.number(111, 117);

    const TextView codigo = header.trimmed(27, 31);
    if (!Boleto().LeCedenteRetorno && !SameNumber(codigo, DigitsOnly(Cedente().CodigoCedente))) {
        throw Exception(u"Agencia\\Conta do arquivo inválido");
    }
    GuardarCedente({.CodigoCedente = codigo});

    // The header does not say which kind of document it has, and a CNPJ too can begin with zeros.
    const TextView campo = header.trimmed(32, 45);
    if (!TemDocumento(campo)) return;
    const bool cpf = campo.starts_with(u"000") && !ValidarCNPJ(campo).empty();
    const DocumentoDoArquivo documento = LerDocumentoRetorno(header, 32, 45, cpf ? pFisica : pJuridica);
    ConferirDocumentoRetorno(documento);
    if (!Boleto().LeCedenteRetorno) return;
    AdotarCedente({.TipoInscricao = documento.Pessoa, .CNPJCPF = documento});
}

void TOrvoBancoSicredi::LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) {
    titulo.SetCarteira(linha.text(14, 14));
    titulo.SetNossoNumero(linha.whole(48, Registrado(titulo) ? 62 : 56));
    LerOcorrencia(titulo, linha, 109, 110);
    titulo.DataOcorrencia = linha.date(111, 116);
    titulo.SeuNumero = titulo.NumeroDocumento = linha.whole(117, 126);
    if (Registrado(titulo)) {
        titulo.SetVencimento(linha.date(147, 152));
        if (const auto especie = LetraToEspecieDoc(linha.trimmed(175, 175))) titulo.EspecieDoc = *especie;
        LerDespesas400(linha, titulo);
    }
    titulo.SetValorDocumento(linha.cents(153, 165));
    LerRecebimento400(linha, titulo);  // 215-227 are not used here
    titulo.ValorOutrosCreditos = linha.cents(280, 292);
    LerMotivosRetorno400(linha, titulo);
    titulo.DataCredito = linha.dateYearFirst(329);
}

void TOrvoBancoSicredi::LerMotivosRetorno400(Line linha, TOrvoTitulo& titulo) {
    // The answer to a protest instruction.
    if (linha.number(109, 110) == 19) return TOrvoBancoClass::LerMotivosRetorno400(linha, titulo);

    // 319-328 hold up to five reasons, "cada dois dígitos... um motivo", whatever the wallet.
    AdicionarMotivoAlfanumerico(titulo, linha.reason(319));
    for (int coluna = 321; coluna <= 327; coluna += 2) {
        if (linha.reason(coluna) != u"00") AdicionarMotivoAlfanumerico(titulo, linha.reason(coluna));
    }
}

// ---- CNAB 240

void TOrvoBancoSicredi::LerRetorno240(const ReturnFile& arquivo) {
    if (arquivo.Header().number(1, 3, -1) != fpNumero) {
        throw Exception(u"\"" + Boleto().NomeArqRetorno + u"\" não é um arquivo de retorno do(a) " + UpperCase(fpNome));
    }
    const ScopedValue tamanho(fpTamanhoMaximoNossoNum, kNossoNumeroCompleto);
    TOrvoBancoClass::LerRetorno240(arquivo);
}

void TOrvoBancoSicredi::LerHeaderRetorno240(const ReturnFile& arquivo) {
    const Line header = arquivo.Header();
    const Line lote = arquivo.BatchHeader();
    Boleto().DataArquivo = header.date(144, 151);
    Boleto().NumeroArquivo = header.number(158, 163);
    if (const TDateTime data = lote.date(200, 207); data.IsSet()) Boleto().DataCreditoLanc = data;

    const TextView codigo = header.trimmed(33, 37);
    const TextView conta = header.text(59, 70);
    const TOrvoPessoa pessoa = header.at(18) == u'1' ? pFisica : pJuridica;
    const DocumentoDoArquivo documento =
        TemDocumento(header.text(19, 32)) ? LerDocumentoRetorno(header, 19, 32, pessoa) : DocumentoDoArquivo{};
    ConferirCedenteRetorno(header.text(54, 57), codigo.empty() ? conta : codigo, documento, !codigo.empty());
    if (!documento.empty()) AdotarCedente({.TipoInscricao = pessoa, .CNPJCPF = documento});
    GuardarCedente({.Nome = header.trimmed(73, 102),
                    .Agencia = header.text(54, 57),
                    .Conta = conta,
                    .ContaDigito = header.text(71, 71),
                    .CodigoCedente = codigo});
    // One column cannot replace the branch's two digits, which are part of every barcode.
    if (Cedente().AgenciaDigito.empty()) Cedente().AgenciaDigito = header.digits(58, 58);
}

void TOrvoBancoSicredi::LerSegmentoT(Line linha, TOrvoTitulo& titulo) {
    LerOcorrencia(titulo, linha, 16, 17);
    // The nine digits as the bank prints them, "182xxxxxD" with the check digit (Sicredi CNAB 240 manual, field
    // 13.3T), as the CNAB 400 reader takes them: eight of them with a zero in front would be another number.
    titulo.SetNossoNumero(linha.whole(38, 46));
    titulo.SetCarteira(linha.text(58, 58));
    LerTituloESacadoT(linha, titulo);
    titulo.NumeroDocumento = Trim(linha.whole(59, 73));
    if (titulo.Sacado.Pessoa == pOutras) titulo.Sacado.CNPJCPF = linha.text(134, 148);
    for (int coluna = 214; coluna <= 222; coluna += 2) {
        if (!linha.trimmed(coluna, coluna + 1).empty()) AdicionarMotivoAlfanumerico(titulo, linha.reason(coluna));
    }
}

void TOrvoBancoSicredi::LerSegmentoU(Line linha, TOrvoTitulo& titulo) {
    TOrvoBancoClass::LerSegmentoU(linha, titulo);
    LerPagoELiquidoU(linha, titulo);
    if (linha.trimmed(146, 147).empty()) titulo.DataCredito = titulo.DataOcorrencia;
}

}  // namespace pelmo
