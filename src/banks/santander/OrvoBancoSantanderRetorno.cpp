/*
 * Reads Santander return files in both CNAB layouts. The header methods work out whose file it is,
 * check that against the beneficiary and only then store the new data; the detail and segment
 * methods each fill one title from fixed columns. Reasons are read after the occurrence, because
 * its code decides whether the reason columns mean anything.
 */
#include <algorithm>

#include "banks/common/Cnab240.h"
#include "banks/santander/OrvoBancoSantander.h"
#include "model/OrvoBoleto.h"

namespace pelmo {

void TOrvoBancoSantander::ConferirBancoRetorno(int numero) const {
    // In CNAB 400 the number 353 is accepted as the bank's own by swapping it for fpNumero before
    // the general check. CNAB 240 gets no such allowance and throws on any number but fpNumero.
    if (!EhCnab240()) return TOrvoBancoClass::ConferirBancoRetorno(numero == 353 ? fpNumero : numero);
    if (numero != fpNumero) {
        throw Exception(Boleto().NomeArqRetorno + u"não é um arquivo de retorno do banco" + kLineBreak + fpNome);
    }
}

// ---- CNAB 400

void TOrvoBancoSantander::LerHeaderRetorno400(const ReturnFile& arquivo) {
    const Line header = arquivo.Header();
    const TextView nome = header.trimmed(47, 76);
    Boleto().DataArquivo = Boleto().DataCreditoLanc = header.date(95, 100);
    Boleto().NumeroArquivo = header.number(392, 394);

    // Only the details tell whose file this is; a day without movement has none.
    const auto detalhe = arquivo.FirstDetail();
    // Without a detail there is no document, agency or account to check, so only the name from the
    // header is adopted.
    if (!detalhe) return AdotarCedente({.Nome = nome});

    const TOrvoPessoa pessoa = detalhe->number(2, 3) == 1 ? pFisica : pJuridica;
    const DocumentoDoArquivo documento = LerDocumentoRetorno(*detalhe, 4, 17, pessoa);
    const TextView agencia = detalhe->trimmed(18, 21);
    // Eight digits from 22-29 and a ninth from column 384, padded to the stored width of 11:
    // "01234567" and "8" give "00012345678".
    const Text conta = ZeroPadText(detalhe->digits(22, 29) + detalhe->digits(384, 384), fpTamanhoConta);
    // Has to run before GuardarCedente, while the beneficiary still holds the data from before
    // this file.
    ConferirCedenteRetorno(agencia, conta, documento);
    GuardarCedente({.TipoInscricao = pessoa,
                    .CNPJCPF = documento,
                    .Nome = nome,
                    .Agencia = agencia,
                    .Conta = conta,
                    .ContaDigito = detalhe->text(385, 385),
                    .Linha = detalhe->Number()});
    AdotarCedente({.AgenciaDigito = u"0"});
}

void TOrvoBancoSantander::LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) {
    LerTitulo400(linha, titulo);
    titulo.SetNossoNumero(linha.whole(63, 69));
    titulo.SetCarteira(linha.text(108, 108));
    LerMotivosRetorno400(linha, titulo);
    titulo.EspecieDoc = CodEspecieDocToTipo(linha.text(174, 175));
    LerDespesas400(linha, titulo);
    LerValores400(linha, titulo);
    // Added and not assigned, so it must stay below the calls that read the other amounts.
    titulo.ValorMoraJuros += linha.cents(202, 214);  // the interest comes in two fields
    titulo.Aceite = linha.at(294) == u'N' ? atNao : atSim;
    titulo.DataCredito = linha.date(296, 301);
    titulo.Sacado.NomeSacado = linha.text(302, 337);
}

void TOrvoBancoSantander::LerMotivosRetorno400(Line linha, TOrvoTitulo& titulo) {
    // Reasons count only when 135-136 holds an occurrence above zero. Up to three follow, three
    // columns each, and blank ones are skipped.
    if (linha.number(135, 136) <= 0) return;
    for (const int coluna : {137, 140, 143}) {
        if (!linha.trimmed(coluna, coluna + 2).empty()) AdicionarMotivo(titulo, linha.text(coluna, coluna + 2));
    }
}

// ---- CNAB 240

void TOrvoBancoSantander::LerHeaderRetorno240(const ReturnFile& arquivo) {
    const Line header = arquivo.Header();
    const TOrvoPessoa pessoa = header.at(17) == u'1' ? pFisica : pJuridica;
    const DocumentoDoArquivo documento = LerDocumentoRetorno(header, 19, 32, pessoa);
    const Text conta = ZeroPadText(header.digits(38, 46), fpTamanhoConta);
    // The file has nine columns for the code; the barcode takes the first seven of what is stored.
    const TextView codigo = StripLeadingZeros(header.text(53, 61), 7);

    ConferirCedenteRetorno(header.text(33, 36), conta, documento);
    GuardarCedente({.TipoInscricao = pessoa,
                    .CNPJCPF = documento,
                    .Nome = header.text(73, 102),
                    .Agencia = header.text(33, 36),
                    .AgenciaDigito = header.text(37, 37),
                    .Conta = conta,
                    .ContaDigito = header.text(47, 47),
                    .CodigoCedente = codigo,
                    .Linha = header.Number()});
    Boleto().DataArquivo = header.date(144, 151);
    Boleto().NumeroArquivo = header.number(158, 163);
}

void TOrvoBancoSantander::LerSegmentoT(Line linha, TOrvoTitulo& titulo) {
    const bool fisica = linha.at(128) == u'1';
    LerOcorrencia(titulo, linha, 16, 17);
    titulo.GuardarNossoNumero(ZeroPadText(DigitsOnly(linha.whole(41, 53)), 13));  // with its check digit
    titulo.SetCarteira(linha.text(54, 54));
    titulo.NumeroDocumento = linha.whole(55, 69);
    titulo.SetVencimento(linha.date(70, 77));
    titulo.SetValorDocumento(linha.cents(78, 92));
    titulo.SeuNumero = linha.whole(101, 125);
    titulo.Sacado.Pessoa = fisica ? pFisica : pJuridica;
    // A CPF has 11 digits and fills only 133-143, so reading starts later for a person than for a
    // company, whose number takes the field from 129.
    titulo.Sacado.CNPJCPF = linha.trimmed(fisica ? 133 : 129, 143);
    titulo.Sacado.NomeSacado = linha.trimmed(144, 183);
    titulo.ValorDespesaCobranca = linha.cents(194, 208);
    LerMotivosSegmentoT(linha, titulo);
}

void TOrvoBancoSantander::LerMotivosSegmentoT(Line linha, TOrvoTitulo& titulo) {
    constexpr int kComMotivos[] = {3, 6, 9, 17, 26, 30};
    // Any other movement leaves 209-218 unread, so whatever stands there is not reported as a
    // reason. For the listed ones there are five pairs of columns, and a pair of "00" means no
    // reason.
    if (std::ranges::count(kComMotivos, linha.number(16, 17)) == 0) return;
    for (int coluna = 209; coluna <= 217; coluna += 2) {
        if (linha.number(coluna, coluna + 1) > 0) AdicionarMotivo(titulo, linha.reason(coluna));
    }
}

void TOrvoBancoSantander::LerSegmentoU(Line linha, TOrvoTitulo& titulo) {
    TOrvoBancoClass::LerSegmentoU(linha, titulo);
    // Must precede the comparison below, which relies on ValorPago. With 100.00 from segment T and
    // 103.50 paid, the face value stays 100.00; with 0.00 from T it becomes 103.50.
    LerPagoELiquidoU(linha, titulo);
    // Segment T's 78-92 hold the face value (Santander H7815: "valor nominal do título"), and U's the amount paid,
    // which other credits or interest may raise above it: U's stands in only for a T that has none.
    if (titulo.ValorDocumento() == Currency{}) titulo.SetValorDocumento(titulo.ValorPago);
}

}  // namespace pelmo
