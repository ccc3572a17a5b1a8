/*
 * Supplies the slip, remittance and return code shared by the layouts built on the ASBACE key. For
 * a slip, the subclass gives the start of the key, the bank number and check digits complete it,
 * and MontarCampoLivre keeps the result for ASBACE to display. The CNAB 400 remittance takes its
 * account from the subclass's Conta400, and the return header is checked against that same value
 * or the stored account. Subclasses finish what the detail methods leave open, on writing as on
 * reading.
 */
#include "banks/asbace/FamiliaBanestes.h"

#include "banks/asbace/ChaveASBACE.h"
#include "banks/common/Cnab240.h"
#include "banks/common/Cnab400.h"
#include "model/OrvoBoleto.h"

namespace pelmo {
namespace {

// Codes 21 to 25, 30 and 31 repeat the abbreviations of 01 to 05, 10 and 11, so 01 and 21 both
// read as DM.
constexpr Especie kEspeciesRetorno400[] = {
    {u"DM", u"01"}, {u"NP", u"02"}, {u"NS", u"03"}, {u"CS", u"04"}, {u"RC", u"05"}, {u"LC", u"10"}, {u"DS", u"11"},
    {u"DM", u"21"}, {u"NP", u"22"}, {u"NS", u"23"}, {u"CS", u"24"}, {u"RC", u"25"}, {u"LC", u"30"}, {u"DS", u"31"},
};

}  // namespace

// ---- The slip

Text TOrvoFamiliaBanestes::CalcularCampoASBACE(const TOrvoTitulo& titulo) const {
    // The start has 20 digits, the bank number 3 and the check digits 2, which makes 25. The bank
    // number must be joined first, because the check digits cover it too.
    return ComDigitosASBACE(MontarInicioDaChave(titulo) + ZeroPadInt(fpNumero, 3));
}

// Although const, this replaces the stored key, so ASBACE shows the title handled last.
Text TOrvoFamiliaBanestes::MontarCampoLivre(const TOrvoTitulo& titulo) const {
    fASBACE = CalcularCampoASBACE(titulo);
    return fASBACE;
}

// Groups start at positions 1, 5, 9, 13, 17 and 21, and the 25th digit stands alone:
// 1234567890123456789012345 becomes "1234 5678 9012 3456 7890 1234 5".
Text TOrvoFamiliaBanestes::ASBACE() const {
    Text grupos;
    for (int posicao = 1; posicao < 25; posicao += 4) grupos += MidText(fASBACE, posicao, 4) + u" ";
    return grupos + MidText(fASBACE, 25, 1);
}

// ---- The CNAB 400 remittance

Record TOrvoFamiliaBanestes::MontarHeader400(int) const {
    Record400 header = NovoHeader400();
    header.digits(27, 37, Conta400(), u"Conta");
    header.upperCase();
    return header;
}

// Fills the four columns 157 to 160. A protest date after the due date takes all four, as "P6" and
// the day count, and the title's own two instructions are then not sent.
Text TOrvoFamiliaBanestes::MontarCodigosInstrucao(const TOrvoTitulo& titulo) const {
    if (!titulo.AposVencimento(titulo.DataProtesto())) {
        return ZeroPadText(DigitosDe(titulo.Instrucao1, u"Instrucao1"), 2) +
               ZeroPadText(DigitosDe(titulo.Instrucao2, u"Instrucao2"), 2);
    }
    return u"P6" + FitCount(titulo.DiasAposVencimento(titulo.DataProtesto()), 2, u"DiasDeProtesto");
}

Record400 TOrvoFamiliaBanestes::NovoDetalhe400(const TOrvoTitulo& titulo) const {
    const TOrvoSacadoAvalista& avalista = *titulo.Sacado.SacadoAvalista;
    // A reissue counts as issue by the bank. The flag sets columns 143-147 and 148-149 together,
    // so they pair as 00000 with 21 or 00501 with 01.
    const bool bancoEmite = Cedente().ResponEmissao == tbBancoEmite || Cedente().ResponEmissao == tbBancoReemite;

    Record400 detail;
    detail.text(1, 1, u"1");
    detail.zeroFilled(2, 3, TipoInscricaoToCodigo());
    detail.document(4, 17, Cedente().CNPJCPF());
    detail.digits(18, 28, Conta400(), u"Conta");
    detail.text(38, 62, titulo.SeuNumero);
    detail.text(73, 73, titulo.TemMulta() ? u"1" : u"0");
    detail.percent(74, 82, titulo.MultaEmPercentual(), u"PercentualMulta");
    detail.zeros(89, 92);
    detail.text(93, 93, avalista.TemInscricao() ? CodigoPessoa240(TipoInscricaoDe(avalista)) : u"0");
    detail.document(94, 107, avalista.CNPJCPF);
    detail.number(108, 108, titulo.Carteira());
    detail.text(109, 110, CodigoMovimento(titulo));
    EscreverDocumento400(detail, titulo);
    detail.cents(130, 139, titulo.ValorDocumento(), u"ValorDocumento");  // ten digits here
    detail.number(140, 142, fpNumero);
    detail.text(143, 147, bancoEmite ? u"00000" : u"00501");
    detail.text(148, 149, bancoEmite ? u"21" : u"01");
    detail.text(150, 150, AceiteToCodigo(titulo));
    detail.text(157, 160, MontarCodigosInstrucao(titulo));
    EscreverValores400(detail, titulo);
    // Comes after EscreverValores400 so that this width prevails over whatever the shared call put
    // in these columns. Column 161 is left to the subclass.
    detail.cents(162, 173, titulo.ValorMoraJuros, u"ValorMoraJuros");  // twelve digits here
    EscreverSacadoSemComplemento400(detail, titulo.Sacado);
    detail.text(275, 314, titulo.Sacado.Logradouro + titulo.Sacado.Numero);
    detail.text(352, 391, titulo.LinhaMensagem(0));
    detail.zeros(392, 394);
    detail.upperCase();
    return detail;
}

// ---- The CNAB 400 return

void TOrvoFamiliaBanestes::LerHeaderRetorno400(const ReturnFile& arquivo) {
    const Line header = arquivo.Header();
    const bool conferir = !Boleto().LeCedenteRetorno;
    Boleto().DataArquivo = header.date(95, 100);

    // Only the details carry the document; a day without movement has none.
    if (const auto detalhe = arquivo.FirstDetail()) {
        const TOrvoPessoa pessoa = detalhe->number(2, 3) == 1 ? pFisica : pJuridica;
        const DocumentoDoArquivo documento = LerDocumentoRetorno(*detalhe, 4, 17, pessoa);
        ConferirDocumentoRetorno(documento, u"CNPJ\\CPF do arquivo inválido");
        AdotarCedente({.TipoInscricao = pessoa, .CNPJCPF = documento, .Linha = detalhe->Number()});
    }
    const TextView conta = header.trimmed(27, 37);
    // The comparison must come before GuardarCedente, which is handed this same account; a
    // mismatch has to raise first.
    if (conferir && !ContaDoArquivo400(conta)) throw Exception(u"Agencia\\Conta do arquivo inválido");
    GuardarCedente({.Nome = header.trimmed(47, 76), .Conta = conta});
}

bool TOrvoFamiliaBanestes::ContaDoArquivo400(TextView conta) const {
    // The stored account is cut to its last digits, as many as the file's has: "1234567" in the
    // file matches a stored 0001234567.
    return SameNumber(conta, RightText(DigitsOnly(Cedente().Conta()), static_cast<int>(conta.size()))) ||
           SameNumber(conta, Conta400());
}

void TOrvoFamiliaBanestes::LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) {
    LerTitulo400(linha, titulo);
    titulo.CodigoLiquidacao = linha.text(83, 84);
    titulo.SetCarteira(linha.text(108, 108));
    // Copies the occurrence date the title holds after LerTitulo400, so it must stay below that
    // call.
    titulo.DataCredito = titulo.DataBaixa = titulo.DataOcorrencia;
    titulo.SetValorDocumento(linha.cents(156, 165));
    LerCreditos400(linha, titulo);
    // Blank columns give 99, a listed code its abbreviation (22 gives NP) and an unlisted one DV.
    titulo.EspecieDoc = linha.trimmed(174, 175).empty()
                            ? u"99"
                            : BuscarSigla(kEspeciesRetorno400, linha.number(174, 175)).value_or(u"DV");
    titulo.ValorDespesaCobranca = linha.cents(176, 188);
}

void TOrvoFamiliaBanestes::LerMotivos400(Line linha, int first, int last, TOrvoTitulo& titulo) const {
    // Codes are two columns wide and `last` is the final column of the field: 10 to 19 reads five
    // codes, at 10, 12, 14, 16 and 18.
    for (int coluna = first; coluna < last; coluna += 2) {
        const Text codigo = linha.reason(coluna);
        // "00" is no reason, and has no text; it keeps its place so that both lists stay in step.
        codigo == u"00" ? titulo.AdicionarMotivo(codigo, {}) : AdicionarMotivo(titulo, codigo);
    }
}

}  // namespace pelmo
