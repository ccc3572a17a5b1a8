/*
 * Shapes a title into Caixa's SICOB slip texts and reads the bank's CNAB 400 and CNAB 240 returns
 * back into titles. MontarNossoNumeroPorCarteira settles the number's form, and the free field,
 * the printed number and the check digit start from it, so a change there reaches them together;
 * FimDoCodigo plays the same part for the beneficiary's code. The header readers check the file
 * against the beneficiary before adopting its data. The detail readers let the base class read
 * first and then set the columns that SICOB has its own way.
 */
#include "banks/caixa/OrvoBancoCaixaSICOB.h"

#include "model/OrvoBoleto.h"

namespace pelmo {
namespace {

/// The number that follows the wallet's prefix, in `quantos` digits. A host may give the number with that prefix in
/// front; any other digit beyond `quantos` but zeros would make it another title's number.
Text SemPrefixo(TextView numero, TextView prefixo, int quantos) {
    // Zeros are dropped only for the comparison. With prefix "82" and 8 digits, "8212345678" has 2
    // + 8 significant digits and gives "12345678"; "0012345678" has only 8, so nothing is cut and
    // it goes to FitDigits whole.
    const TextView significativos = StripLeadingZeros(numero);
    if (std::ssize(significativos) == std::ssize(prefixo) + quantos && significativos.starts_with(prefixo)) {
        return Text(significativos.substr(prefixo.size()));
    }
    return FitDigits(numero, quantos, u"NossoNumero");
}

bool EhOperacao870(TextView carteira, TextView convenio) {
    return carteira == u"SR" && convenio.starts_with(u"870");
}

}  // namespace

TOrvoCaixaEconomicaSICOB::TOrvoCaixaEconomicaSICOB(TOrvoBanco& owner)
    : TOrvoFamiliaCaixa(owner, u"Ouvidoria: 0800 725 7474\r\n     caixa.gov.br      ") {
    // Zero because the length is not one fixed number: CalcularTamMaximoNossoNumero works it out
    // from wallet and agreement.
    fpTamanhoMaximoNossoNum = 0;
    fpTamanhoConta = 8;
    fpTamanhoCarteira = 2;  // room for the numbers by which a return names the wallets
    // Static storage, so the list outlives this constructor even if the field merely refers to it.
    static constexpr TextView kCarteiras[] = {u"SR", u"CR", u"DE", u"CS"};
    fpCarteirasDeLetras = kCarteiras;
}

// ---- The slip

int TOrvoCaixaEconomicaSICOB::CalcularTamMaximoNossoNumero(TextView Carteira, TextView NossoNumero,
                                                           TextView Convenio) const {
    if (EhOperacao870(Carteira, Convenio)) return 15;
    // Outside "CR" and operation 870 the given number's own size is the answer, which sets no
    // limit.
    return Carteira == u"CR" ? 10 : static_cast<int>(NossoNumero.size());
}

Text TOrvoCaixaEconomicaSICOB::MontarNossoNumeroPorCarteira(const TOrvoTitulo& titulo) const {
    const Text& numero = titulo.NossoNumero();
    // Must be tested before the plain "SR" case, which would catch these titles too. It gives 1 +
    // 14 = 15 digits; the cases below give ten, as 2 + 8 for "SR", unprefixed for "CS" and 1 + 9
    // for the remaining wallets.
    if (EhOperacao870(titulo.Carteira(), Cedente().Convenio) && Cedente().TipoCarteira == tctEletronica) {
        return Concat({u"8", SemPrefixo(numero, u"8", 14)});
    }
    if (titulo.Carteira() == u"SR") return Concat({u"82", SemPrefixo(numero, u"82", 8)});
    if (titulo.Carteira() == u"CS") return FitDigits(numero, 10, u"NossoNumero");
    return Concat({u"9", SemPrefixo(numero, u"9", 9)});
}

Text TOrvoCaixaEconomicaSICOB::MontarDocumentoDigitoVerificador(const TOrvoTitulo& titulo) const {
    return MontarNossoNumeroPorCarteira(titulo);
}

Text TOrvoCaixaEconomicaSICOB::FimDoCodigo(int quantos) const {
    // The code is operation and account in eleven digits; each field takes its last `quantos`.
    return Text(RightText(FitDigits(Trim(Cedente().CodigoCedente), 11, u"CodigoCedente"), quantos));
}

Text TOrvoCaixaEconomicaSICOB::CalcularDVCedente(bool UsaAgencia) const {
    return Modulo11(UsaAgencia ? Agencia4() + FimDoCodigo(11) : FimDoCodigo(8)).ToText();
}

// The filling is not neutral: zeros between agency and account move the agency's digits to other
// weights, so one account can have different digits at widths 8 and 12.
Text TOrvoCaixaEconomicaSICOB::CalcularDVAgenciaConta(int tamanhoConta) const {
    return Modulo11(Cedente().Agencia() + PadLeftText(FimDoCodigo(8), tamanhoConta, u'0')).ToText();
}

Text TOrvoCaixaEconomicaSICOB::MontarCampoLivre(const TOrvoTitulo& titulo) const {
    const Text numero = MontarNossoNumeroPorCarteira(titulo);
    // Both forms fill the 25 positions of a barcode's free field: 10 + 4 + 11 here, and 5 + 4 + 2
    // + 14 below, where the fifteen-digit number loses its leading "8".
    if (numero.size() == 10) return Concat({numero, Agencia4(), FimDoCodigo(11)});
    return Concat({FimDoCodigo(5), Agencia4(), u"87", RightText(numero, 14)});
}

Text TOrvoCaixaEconomicaSICOB::MontarCampoNossoNumero(const TOrvoTitulo& titulo) const {
    const Text numero = MontarNossoNumeroPorCarteira(titulo);  // which is what the digit is computed over
    return Concat({numero, u"-", DigitoVerificadorDe(numero)});
}

Text TOrvoCaixaEconomicaSICOB::CodigoCedenteImpresso() const {
    // Agency 1234 and code 87000000123 print as "1234.870.00000123-" and the digit over all
    // fifteen. The local must live until Concat returns, since the pieces are views into it.
    const Text codigo = FimDoCodigo(11);
    return Concat({Agencia4(), u".", TextView(codigo).substr(0, 3), u".", TextView(codigo).substr(3), u"-",
                   CalcularDVCedente(true)});
}

// ---- The return

void TOrvoCaixaEconomicaSICOB::LerHeaderRetorno400(const ReturnFile& arquivo) {
    const Line header = arquivo.Header();
    Boleto().DataArquivo = header.date(95, 100);
    Boleto().NumeroArquivo = header.number(101, 107);

    // The check has to come before AdotarCedente, or the file could be compared with values just
    // taken from itself.
    ValidarDadosRetorno(header.trimmed(27, 30), header.trimmed(32, 39));
    AdotarCedente({.Nome = header.trimmed(47, 76),
                   .Agencia = header.trimmed(27, 30),
                   .AgenciaDigito = header.text(31, 31),
                   .Conta = header.trimmed(32, 39),
                   .ContaDigito = header.text(40, 40),
                   .CodigoCedente = header.text(150, 156)});
}

void TOrvoCaixaEconomicaSICOB::LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) {
    TOrvoFamiliaCaixa::LerDetalheRetorno400(linha, titulo);
    titulo.SetCarteira(linha.text(107, 108));
    titulo.SetNossoNumero(linha.whole(63, 73));
    titulo.ValorDespesaCobranca = linha.cents(182, 188);
    titulo.ValorOutrasDespesas = linha.cents(189, 201);
    const int movimento = linha.number(109, 110);
    // Column 87 is taken as a reason only for movements 2 to 10; for others the title gets none
    // here.
    if (movimento < 2 || movimento > 10) return;
    const Text motivo = linha.reason(87);
    titulo.AdicionarMotivo(motivo, CodMotivoRejeicaoToDescricao(titulo.OcorrenciaOriginal.Tipo, StrToInt(motivo)));
}

void TOrvoCaixaEconomicaSICOB::LerHeaderRetorno240(const ReturnFile& arquivo) {
    const Line header = arquivo.Header();
    const Line lote = arquivo.BatchHeader();
    // Column 143 tells a remittance ("1") from a return ("2"), so this is tested before anything
    // is stored.
    if (header.at(143) != u'2') RecusarRetorno();
    Boleto().DataArquivo = header.date(144, 151);
    Boleto().NumeroArquivo = header.number(158, 163);
    // A batch without a credit date leaves the earlier one in place.
    if (const TDateTime data = lote.date(200, 207); data.IsSet()) Boleto().DataCreditoLanc = data;

    const TOrvoPessoa pessoa = lote.at(18) == u'1' ? pFisica : pJuridica;
    const DocumentoDoArquivo documento = LerDocumentoRetorno(lote, 19, 33, pessoa);
    ConferirCedenteRetorno(header.trimmed(53, 57), header.trimmed(63, 70), documento);
    // The kind defaults to a company when column 18 is not "1", so it is adopted only along with a
    // document that bears it out.
    if (!documento.empty()) AdotarCedente({.TipoInscricao = pessoa});
    AdotarCedente({.CNPJCPF = documento,
                   .Nome = header.trimmed(73, 102),
                   .Agencia = header.trimmed(53, 57),
                   .AgenciaDigito = u"0",
                   .Conta = header.trimmed(63, 70),
                   .ContaDigito = header.text(72, 72)});
}

void TOrvoCaixaEconomicaSICOB::LerSegmentoT(Line linha, TOrvoTitulo& titulo) {
    TOrvoFamiliaCaixa::LerSegmentoT(linha, titulo);
    // Ten columns, without the check digit that segment P writes in the eleventh.
    titulo.SetNossoNumero(linha.whole(47, 56));
    if (linha.reason(214) != u"00") AdicionarMotivo(titulo, linha.reason(214));
}

}  // namespace pelmo
