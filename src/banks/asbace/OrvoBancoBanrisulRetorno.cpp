/*
 * Reads Banrisul's return files in both CNAB layouts into the titles and the component. The
 * headers come first: they give the file's date and number and settle whether the file belongs to
 * the configured beneficiary. Each detail then fills one title, and its reasons are described by
 * the kind of occurrence, so the occurrence has to be known before `LerMotivos` runs. The nosso
 * número is read with ten digits in CNAB 400 and with eight in CNAB 240.
 */
#include "banks/asbace/OrvoBancoBanrisul.h"
#include "banks/common/Cnab240.h"
#include "model/OrvoBoleto.h"
#include "platform/ScopedValue.h"

namespace pelmo {

void TOrvoBanrisul::ConferirBancoRetorno(int numero) const {
    if (numero == fpNumero) return;
    throw Exception(u"\"" + Boleto().NomeArqRetorno + u"\" não é um arquivo de retorno do(a) " + UpperCase(fpNome));
}

// Reads five codes of two columns: from 214 they start at 214, 216, 218, 220 and 222. The
// description depends on `OcorrenciaOriginal.Tipo`, so that must be set beforehand. The title
// keeps the code as the file has it, while the lookup gets it trimmed.
void TOrvoBanrisul::LerMotivos(Line linha, int primeira, TOrvoTitulo& titulo) const {
    for (int coluna = primeira; coluna < primeira + 10; coluna += 2) {
        const TextView codigo = linha.code(coluna, coluna + 1);
        if (Trim(codigo).empty()) continue;
        titulo.AdicionarMotivo(codigo, CodMotivoRejeicaoToDescricao(titulo.OcorrenciaOriginal.Tipo, Trim(codigo)));
    }
}

// ---- CNAB 400

void TOrvoBanrisul::LerHeaderRetorno400(const ReturnFile& arquivo) {
    const Line header = arquivo.Header();
    Boleto().DataArquivo = header.date(95, 100);
    Boleto().NumeroArquivo = header.number(386, 394);

    // The beneficiary's code, of nine digits, follows an agency of four or of three.
    const int fimAgencia = header.digits(27, 39).size() == 12 ? 29 : 30;
    // With twelve digits in 27-39 the agency is 27-29 and the code 30-38; otherwise they are 27-30
    // and 31-39.
    const TextView agencia = header.trimmed(27, fimAgencia);
    const TextView codigo = header.trimmed(fimAgencia + 1, fimAgencia + 9);
    // Agency and code must both agree, and the configured code is compared with the file's nine
    // digits, check digits included. With `LeCedenteRetorno` on, a difference is accepted.
    const bool confere =
        SameNumber(agencia, DigitsOnly(Cedente().Agencia())) && SameNumber(codigo, DigitsOnly(Cedente().CodigoCedente));
    if (!confere && !Boleto().LeCedenteRetorno) throw Exception(u"Agência\\Conta do arquivo inválido");
    // The code is also what a reading without `LeCedenteRetorno` compares, so that the file reads the same again.
    AdotarCedente({.Nome = header.trimmed(47, 76), .Agencia = agencia, .Conta = codigo, .CodigoCedente = codigo});
}

void TOrvoBanrisul::LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) {
    // Columns 63-72 hold the eight digits and their two check digits, so the limit is ten for this
    // call alone. It must be in place before `SetNossoNumero`, and the eight return when the scope
    // ends, even through an exception.
    const ScopedValue comDigitos(fpTamanhoMaximoNossoNum, 10);
    titulo.SetNossoNumero(linha.whole(63, 72));
    LerTitulo400(linha, titulo);
    // The kind of wallet (Banrisul 400-position manual, 3.2: "tipo de carteira").
    if (const TextView carteira = linha.trimmed(108, 108); !carteira.empty()) titulo.SetCarteira(carteira);
    LerDespesas400(linha, titulo);
    titulo.SetValorDocumento(linha.cents(153, 165));
    LerRecebimento400(linha, titulo);  // 215-227 are not among this bank's amounts
    titulo.ValorOutrosCreditos = linha.cents(280, 292);
    titulo.DataCredito = linha.date(296, 301);
    const int ocorrencia = linha.number(109, 110);
    // Only these three occurrences have their reasons read, from columns 383-392.
    if (ocorrencia == 3 || ocorrencia == 16 || ocorrencia == 18) LerMotivos(linha, 383, titulo);
}

// ---- CNAB 240

void TOrvoBanrisul::LerHeaderRetorno240(const ReturnFile& arquivo) {
    const Line header = arquivo.Header();
    const Line lote = arquivo.BatchHeader();
    Boleto().DataArquivo = header.date(144, 151);
    Boleto().NumeroArquivo = header.number(158, 163);
    // The credit date is in the batch header, unlike the date and number above, which are in the
    // file header.
    Boleto().DataCreditoLanc = lote.date(200, 207);

    const TOrvoPessoa pessoa = header.at(18) == u'1' ? pFisica : pJuridica;
    const DocumentoDoArquivo documento = LerDocumentoRetorno(lote, 20, 33, pessoa);
    // A document that no beneficiary could have is refused by its place, as in every reader; the rest is this bank's.
    if (Boleto().LeCedenteRetorno) ConferirDocumentoRetorno(documento);
    // Whatever fails inside is reported as one message with the file's name, and the first message
    // is lost. The document's check stays outside so that its own message gets through.
    try {
        ConferirCedenteRetorno(lote.trimmed(54, 58), lote.trimmed(60, 71), documento);
        GuardarCedente({.TipoInscricao = pessoa,
                        .CNPJCPF = documento,
                        .Nome = header.trimmed(73, 102),
                        .Agencia = lote.trimmed(54, 58),
                        .AgenciaDigito = lote.trimmed(59, 59),
                        .Conta = lote.trimmed(60, 71),
                        .ContaDigito = lote.trimmed(72, 72),
                        .Convenio = lote.trimmed(34, 46)});
    } catch (const Exception&) {
        throw Exception(u"Não foi possível realizar a leitura do arquivo de retorno \"" + Boleto().NomeArqRetorno +
                        u"\" do(a) " + UpperCase(fpNome));
    }
}

void TOrvoBanrisul::LerSegmentoT(Line linha, TOrvoTitulo& titulo) {
    // The two columns may hold the letters AB, which are not a number, so they are turned into the
    // 999 that the occurrence table lists. The title still keeps the text as read.
    const int movimento = linha.text(16, 17) == u"AB" ? kEmTransito : linha.number(16, 17);
    titulo.OcorrenciaOriginal.SetDoArquivo(linha.text(16, 17), CodOcorrenciaToTipo(movimento));
    titulo.SetCarteira(linha.text(58, 58));
    // With the limit at eight this reads 38-45, so the check digits that segment P writes in 46-47
    // stay out.
    titulo.SetNossoNumero(Trim(linha.whole(38, 37 + fpTamanhoMaximoNossoNum)));
    LerTituloESacadoT(linha, titulo);
    titulo.SeuNumero = titulo.NumeroDocumento = Trim(linha.whole(59, 73));
    if (titulo.Sacado.Pessoa == pOutras) titulo.Sacado.CNPJCPF = linha.text(134, 148);
    // Comes after the occurrence is set above, because the same reason number has other meanings
    // under another occurrence.
    LerMotivos(linha, 214, titulo);
}

void TOrvoBanrisul::LerSegmentoU(Line linha, TOrvoTitulo& titulo) {
    TOrvoBancoClass::LerSegmentoU(linha, titulo);
    LerPagoELiquidoU(linha, titulo);
}

}  // namespace pelmo
