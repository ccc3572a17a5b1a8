/*
 * Builds slips and CNAB 400 remittances, and reads CNAB 400 returns, by calling Bradesco's helpers
 * and then changing what differs. For a remittance, GerarRegistroTransacao400 asks the virtual
 * Detalhe400 for the detail, sets it in upper case and appends it, followed by the message record
 * if there is one. Derived layouts call the Detalhe400 here first and write their own columns over
 * it. The command and reason tables are virtual too, so that a layout can change codes without
 * rewriting the lookups.
 */
#include "banks/uniprime/FamiliaUniprime.h"

#include "banks/bradesco/FamiliaBradesco.h"
#include "banks/common/Cnab400.h"
#include "model/OrvoBoleto.h"

namespace pelmo {

TOrvoFamiliaUniprime::TOrvoFamiliaUniprime(TOrvoBanco& owner) : TOrvoBancoClass(owner) {
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
    fpModuloMultiplicadorFinal = 7;
}

// ---- The slip

Text TOrvoFamiliaUniprime::MontarCampoLivre(const TOrvoTitulo& titulo) const {
    return CampoLivreBradesco(Cedente().Agencia(), titulo.Carteira(), titulo.NossoNumero(), Cedente().Conta());
}

Text TOrvoFamiliaUniprime::FormatarDigitoVerificador(const DigitoCalculado& calculo) const {
    return DigitoBradesco(calculo);
}

Text TOrvoFamiliaUniprime::MontarCampoNossoNumero(const TOrvoTitulo& titulo) const {
    return Concat({titulo.Carteira(), u"/", titulo.NossoNumero(), u"-", CalcularDigitoVerificador(titulo)});
}

// ---- Codes

TabelaOcorrencias TOrvoFamiliaUniprime::OcorrenciasRetorno() const {
    return OcorrenciasRetornoBradesco(Boleto().LayoutRemessa);
}

TabelaOcorrencias TOrvoFamiliaUniprime::Movimentos() const {
    return MovimentosBradesco400();
}

TOrvoTipoOcorrencia TOrvoFamiliaUniprime::CodOcorrenciaToTipoRemessa(int CodOcorrencia) const {
    return Movimentos().TipoOu(CodOcorrencia, toRemessaRegistrar);
}

Text TOrvoFamiliaUniprime::CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const {
    // The co-operative's own wording wins, and a reason that it does not list falls through to
    // Bradesco's table. The base list is empty, so without an override each reason is Bradesco's.
    const auto proprio = BuscarMotivo(MotivosProprios(), tipo, CodMotivo);
    return proprio ? Text(*proprio) : DescreverMotivo(MotivosBradesco(), tipo, CodMotivo);
}

Text TOrvoFamiliaUniprime::EspecieDocToCodigo(const TOrvoTitulo& titulo) const {
    // Bradesco's table, but that "other" is spelt out.
    const TextView sigla = Trim(titulo.EspecieDoc);
    // Compared after trimming and with this exact spelling. An abbreviation that the table lacks
    // is returned as the title has it, blanks included.
    if (sigla == u"Outros") return u"99";
    return sigla == u"OU" ? titulo.EspecieDoc.str()
                          : Text(BuscarEspecie(kEspecies400, sigla).value_or(titulo.EspecieDoc));
}

// ---- The remittance

NossoNumeroRemessa TOrvoFamiliaUniprime::MontarNossoNumeroRemessa(const TOrvoTitulo& titulo) const {
    const Text& numero = titulo.NossoNumero();
    // A title has no number yet if the field is empty, or if the bank issues the slip and the
    // field is all zeros: 00000000000 strips to 0. Its check digit is then a plain 0. The same
    // zeros on a slip that the bank does not issue get a calculated digit.
    const bool semNumero =
        numero.empty() || (Cedente().ResponEmissao == tbBancoEmite && StripLeadingZeros(numero) == u"0");
    return {numero, semNumero ? u"0" : CalcularDigitoVerificador(titulo)};
}

void TOrvoFamiliaUniprime::GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) {
    Record400 detail = Detalhe400(titulo);
    // Done here and not in Detalhe400, because the overrides still add text after the base has
    // returned.
    detail.upperCase();
    AppendNumbered(ARemessa, std::move(detail));
    if (auto mensagem = GerarRegistroMensagem400(titulo)) AppendNumbered(ARemessa, std::move(*mensagem));
}

Record400 TOrvoFamiliaUniprime::Detalhe400(const TOrvoTitulo& titulo) const {
    Record400 detail = NovoDetalheBradesco(titulo, MontarNossoNumeroRemessa(titulo));
    detail.text(93, 93, CarteiraEnvioToCodigo(titulo));
    detail.text(109, 110, CodigoComando(Movimentos(), titulo));
    detail.text(148, 149, EspecieDocToCodigo(titulo));
    detail.text(275, 314, EnderecoComCidade(titulo.Sacado));
    return detail;
}

std::optional<Record400> TOrvoFamiliaUniprime::GerarRegistroMensagem400(const TOrvoTitulo& titulo) const {
    auto message = TOrvoBancoClass::GerarRegistroMensagem400(titulo);
    if (!message) return message;
    // Applied to the message that the base class built; with no message there is nothing to
    // change, and no record is appended.
    message->blank(322, 359);
    message->upperCase();
    return message;
}

// ---- The CNAB 400 return

void TOrvoFamiliaUniprime::LerHeaderRetorno400(const ReturnFile& arquivo) {
    const Line header = arquivo.Header();
    Boleto().NumeroArquivo = header.number(109, 113);
    Boleto().DataArquivo = header.date(95, 100);
    Boleto().DataCreditoLanc = header.date(380, 385);
    if (const auto detalhe = arquivo.FirstDetail()) {
        // The agency ends at column 29 and its start follows from its length: with four digits, 30
        // - 4 gives columns 26 to 29. A file without details skips this step.
        LerCedenteDoDetalhe400(*detalhe, detalhe->trimmed(30 - fpTamanhoAgencia, 29), detalhe->trimmed(30, 36),
                               detalhe->text(37, 37));
    }
    LerEmpresaRetorno400(header, 27, 46, CodigoDaEmpresa());
}

void TOrvoFamiliaUniprime::LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) {
    LerTitulo400(linha, titulo);
    titulo.SetNossoNumero(linha.whole(71, 81));
    titulo.SetCarteira(linha.text(22, 24));
    LerDespesas400(linha, titulo);
    LerValores400(linha, titulo);
    titulo.DataCredito = linha.date(296, 301);
    LerMotivosRetorno400(linha, titulo);
}

}  // namespace pelmo
