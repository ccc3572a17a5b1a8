/*
 * Adds to the family's CNAB 400 detail the instructions and a message line, and reads a CNAB 240
 * return with columns of its own. The header reader checks the file's document against the
 * beneficiary before it adopts the file's data. Segment T then fills one title for each call.
 */
#include "banks/uniprime/OrvoUniprime.h"

#include "banks/bradesco/FamiliaBradesco.h"
#include "banks/common/Cnab240.h"
#include "model/OrvoBoleto.h"

namespace pelmo {
namespace {

constexpr Motivo kBaixaRejeitada[] = {{42, u"42-Codigo para baixa/devolucao invalido"}};
constexpr Motivo kComandoRecusado[] = {{28, u"28-Código de desconto inválido"}};
constexpr Motivo kDebitoTarifas[] = {{13, u"13-Tarifa titulo pago no Uniprime"},
                                     {110, u"110-Tarifa reg/pagto Uniprime"}};
// Pairs an occurrence with its own reasons, because the same number means different things under
// different occurrences. Reason 13 of the tariff debit is found here, while a reason 14 would come
// from Bradesco's table.
constexpr MotivosDaOcorrencia kMotivos[] = {
    {toRetornoBaixaRejeitada, kBaixaRejeitada},
    {toRetornoComandoRecusado, kComandoRecusado},
    {toRetornoDebitoTarifas, kDebitoTarifas},
};

}  // namespace

TOrvoUniprime::TOrvoUniprime(TOrvoBanco& owner) : TOrvoFamiliaUniprime(owner) {
    fpNumero = 99;
    fpDigito = 4;
    fpNome = u"Uniprime";
    fpCodParametroMovimento = u"MX";
}

std::span<const MotivosDaOcorrencia> TOrvoUniprime::MotivosProprios() const {
    return kMotivos;
}

Record400 TOrvoUniprime::Detalhe400(const TOrvoTitulo& titulo) const {
    Record400 detail = TOrvoFamiliaUniprime::Detalhe400(titulo);
    detail.text(157, 160, InstrucoesComProtesto(titulo));
    detail.text(335, 394, titulo.LinhaMensagem(0));
    return detail;
}

void TOrvoUniprime::LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) {
    // Checked before the family's reader touches the title.
    ExigirOcorrenciaNumerica(linha);
    TOrvoFamiliaUniprime::LerDetalheRetorno400(linha, titulo);
}

void TOrvoUniprime::LerHeaderRetorno240(const ReturnFile& arquivo) {
    const Line header = arquivo.Header();
    Boleto().DataArquivo = header.date(144, 151);
    Boleto().NumeroArquivo = header.number(158, 163);

    // Any mark other than 1 counts as a company. The kind of person must be known first, since the
    // document is read according to it.
    const TOrvoPessoa pessoa = header.at(18) == u'1' ? pFisica : pJuridica;
    const DocumentoDoArquivo documento = LerDocumentoRetorno(header, 19, 32, pessoa);
    ConferirDocumentoRetorno(documento, u"CNPJ\\CPF do arquivo inválido", true);
    AdotarCedente({.TipoInscricao = pessoa,
                   .CNPJCPF = documento,
                   .Nome = header.trimmed(73, 102),
                   .Convenio = header.trimmed(33, 52)});
}

void TOrvoUniprime::LerSegmentoT(Line linha, TOrvoTitulo& titulo) {
    LerOcorrencia(titulo, linha, 16, 17);
    titulo.SetCarteira(linha.text(58, 58));
    // Columns 38 to 48 hold eleven digits, the length that the family sets as the maximum for this
    // number.
    titulo.SetNossoNumero(linha.whole(38, 48));
    titulo.NumeroDocumento = linha.whole(59, 73);
    LerTituloT(linha, titulo);
    LerMotivosPreenchidos(linha, titulo);
}

}  // namespace pelmo
