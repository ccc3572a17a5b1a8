/*
 * Writes and reads the parts of the CNAB 400 and CNAB 240 files that two collection systems of one
 * bank share. The derived classes fill in the columns of the beneficiary's account, the nosso
 * número and the species, and supply the table of return events that CodOcorrenciaToTipo looks up.
 * Most writers start from the base class or a shared helper and then overwrite single columns, so
 * a later line often depends on an earlier one having run.
 */
#include "banks/caixa/FamiliaCaixa.h"

#include "banks/common/Cnab240.h"
#include "banks/common/Cnab400.h"
#include "model/OrvoBoleto.h"

namespace pelmo {

TOrvoFamiliaCaixa::TOrvoFamiliaCaixa(TOrvoBanco& owner, TextView ouvidoria) : TOrvoBancoClass(owner) {
    fpNumero = 104;
    fpDigito = 0;
    fpNome = u"Caixa Economica Federal";
    fpTamanhoAgencia = 5;
    // A single text: the adjacent literals are joined first, and `ouvidoria` is then appended as
    // the last line of the notice.
    fpOrientacoesBanco = {
        u"SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) \r\n"
        u"Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 \r\n" +
        ouvidoria};
}

Text TOrvoFamiliaCaixa::LocalPagamentoPadrao() const {
    return u"Preferencialmente nas Casas Lotéricas até o valor limite";
}

// ---- CNAB 400

Record TOrvoFamiliaCaixa::MontarHeader400(int NumeroRemessa) const {
    Record400 header = NovoHeader400();
    header.text(80, 94, u"C ECON FEDERAL");
    header.count(390, 394, NumeroRemessa, u"NumeroRemessa");
    header.upperCase();
    return header;
}

Record400 TOrvoFamiliaCaixa::NovoRegistro400(TextView tipo) const {
    Record400 record;
    record.text(1, 1, tipo);
    record.zeroFilled(2, 3, TipoInscricaoToCodigo());
    record.document(4, 17, Cedente().CNPJCPF());
    return record;
}

void TOrvoFamiliaCaixa::EscreverTitulo400(Record400& detail, const TOrvoTitulo& titulo) const {
    const TOrvoSacado& sacado = titulo.Sacado;
    EscreverDocumento400(detail, titulo);
    detail.number(140, 142, fpNumero);
    detail.zeros(143, 147);  // collecting agency
    detail.text(150, 150, AceiteToCodigo(titulo));
    detail.zeroFilled(157, 158, DigitosDe(titulo.Instrucao1, u"Instrucao1"));
    detail.zeroFilled(159, 160, DigitosDe(titulo.Instrucao2, u"Instrucao2"));
    EscreverValores400(detail, titulo);
    detail.date(174, 179, MontarDataDesconto(titulo));
    // A date up to 1 January 2000 counts as missing. A discount of 10.00 with such a date sends
    // 777777 in place of the date written just above, so this test has to come second.
    if (titulo.ValorDesconto.IsPositive() && titulo.DataDesconto <= EncodeDate(2000, 1, 1)) {
        detail.text(174, 179, u"777777");  // a discount without a date
    }
    EscreverSacado400(detail, sacado);
    // Any inscription that is not a person's goes out as a company's, the unknown kind included.
    if (TipoInscricaoDe(sacado) != pFisica) detail.text(219, 220, u"02");
    EscreverEndereco400(detail, 275, sacado);
    // Replaces the street that EscreverEndereco400 wrote in these columns by street, number and
    // complement together, as in "Rua A, 10 Sala 2".
    detail.text(275, 314, Trim(sacado.Logradouro) + u", " + Trim(sacado.Numero) + u" " + Trim(sacado.Complemento));
    detail.text(335, 349, Trim(sacado.Cidade));
    // The field takes an amount of money, so a fine given as a percentage is converted by
    // MultaEmValor first.
    detail.cents(358, 367, titulo.MultaEmValor(), u"PercentualMulta");
    detail.zeros(390, 391);
    detail.text(394, 394, u"1");
}

// ---- CNAB 240

Record240 TOrvoFamiliaCaixa::MontarHeaderArquivo240(int NumeroRemessa) const {
    Record240 header = TOrvoBancoClass::MontarHeaderArquivo240(NumeroRemessa);
    header.text(103, 132, UpperCase(fpNome));
    header.zeros(167, 171);  // recording density
    return header;
}

Text TOrvoFamiliaCaixa::MontarUsoReservadoHeader240() const {
    // The literal must fit the phase the beneficiary is in; the bank's rejection reasons 81 and 82
    // are about a test literal out of place or lacking.
    return SpaceString(20) + (Boleto().Homologacao ? u"REMESSA-TESTE" : u"REMESSA-PRODUCAO");
}

Record240 TOrvoFamiliaCaixa::MontarHeaderLote240(int NumeroRemessa) const {
    Record240 header = TOrvoBancoClass::MontarHeaderLote240(NumeroRemessa);
    header.zeros(12, 13);
    header.digits(54, 58, Cedente().Agencia(), u"Agencia");
    return header;
}

void TOrvoFamiliaCaixa::EscreverTituloP(Record240& p, const TOrvoTitulo& titulo) const {
    p.digits(18, 22, Cedente().Agencia(), u"Agencia");
    p.text(23, 23, MontarCampoAgenciaDigito());
    p.text(58, 60, u"112");  // simple collection, registered, book-entry
    EscreverDocumentoP(p, titulo);
    // Has to follow EscreverDocumentoP, as it clears the tail of the document field.
    p.blank(74, 77);    // the document number has eleven columns here
    p.zeros(101, 106);  // collecting agency
    p.text(109, 109, AceiteToCodigo(titulo));
    p.date(143, 150, MontarDataDesconto(titulo));
    EscreverValoresP(p, titulo);
    p.text(228, 229, u"09");  // reais
}

Record240 TOrvoFamiliaCaixa::MontarTraillerLote240() const {
    Record240 trailer = TOrvoBancoClass::MontarTraillerLote240();
    trailer.blank(93, 115);
    return trailer;
}

Record240 TOrvoFamiliaCaixa::MontarTraillerArquivo240() const {
    Record240 trailer = TOrvoBancoClass::MontarTraillerArquivo240();
    trailer.blank(30, 35);
    return trailer;
}

// ---- The return

TOrvoTipoOcorrencia TOrvoFamiliaCaixa::CodOcorrenciaToTipo(int CodOcorrencia) const {
    // The table depends on the system and the layout, so the same number can give different types.
    // A number without a row gives toTipoOcorrenciaNenhum.
    return OcorrenciasRetorno().TipoOu(CodOcorrencia, toTipoOcorrenciaNenhum);
}

void TOrvoFamiliaCaixa::LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) {
    LerTitulo400(linha, titulo);
    LerValores400(linha, titulo);
    titulo.DataCredito = linha.date(294, 299);
}

void TOrvoFamiliaCaixa::LerSegmentoT(Line linha, TOrvoTitulo& titulo) {
    LerOcorrencia(titulo, linha, 16, 17);
    // The same eleven-column width that EscreverTituloP leaves for the document number on the way
    // out.
    titulo.NumeroDocumento = linha.whole(59, 69);
    LerTituloT(linha, titulo);
}

}  // namespace pelmo
