/*
 * Writes and reads the CNAB 400 records shared by the Safra layouts. Each title passes through the
 * virtual Detalhe400, gets the remittance number, is appended and then added to the totals, so the
 * trailer must be generated after the last title. On a return, the first detail identifies the
 * beneficiary before the titles are read. Derived classes supply the command table and the
 * remaining columns.
 */
#include "banks/safra/FamiliaSafra.h"

#include "banks/common/Cnab400.h"
#include "model/OrvoBoleto.h"
#include "platform/values/Forms.h"

namespace pelmo {
namespace {

constexpr Especie kEspecies[] = {{u"DM", u"01"}, {u"NP", u"02"}, {u"NS", u"03"}, {u"RC", u"05"}, {u"DS", u"09"}};

}  // namespace

TOrvoFamiliaSafra::TOrvoFamiliaSafra(TOrvoBanco& owner) : TOrvoBancoClass(owner) {
    fpNome = u"Banco Safra";
    fpTamanhoMaximoNossoNum = 9;
}

// ---- The remittance

Record TOrvoFamiliaSafra::MontarHeader400(int NumeroRemessa) const {
    Record400 header = NovoHeader400();
    header.zeroFilled(27, 40, Cedente().CodigoCedente, u"CodigoCedente");
    // Uses kSafra and not fpNumero, because a derived class may set another bank number; that one
    // goes to 140-142 of the detail.
    header.number(77, 79, kSafra);
    header.count(392, 394, NumeroRemessa, u"NumeroRemessa");
    header.upperCase();
    return header;
}

void TOrvoFamiliaSafra::Anexar(Lines& remessa, Record400 record) const {
    record.count(392, 394, fpNumeroRemessa, u"NumeroRemessa");
    AppendNumbered(remessa, std::move(record));
}

void TOrvoFamiliaSafra::GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) {
    // Detalhe400 can throw, and does so before anything is appended or added up: a refused title
    // leaves neither a line nor a trace in the trailer's totals.
    Anexar(ARemessa, Detalhe400(titulo));
    SomarTitulo(titulo);
}

Record400 TOrvoFamiliaSafra::Detalhe400(const TOrvoTitulo& titulo) const {
    Record400 detail;
    detail.text(1, 1, u"1");
    detail.zeroFilled(2, 3, TipoInscricaoToCodigo());
    detail.document(4, 17, Cedente().CNPJCPF());
    detail.text(63, 71, FitDigits(titulo.NossoNumero(), 9, u"NossoNumero"));
    detail.zeros(102, 104);
    detail.text(109, 110, Movimento400(titulo));
    EscreverDocumento400(detail, titulo);
    detail.number(140, 142, fpNumero);  // collecting bank
    detail.text(150, 150, AceiteToCodigo(titulo));
    EscreverValores400(detail, titulo);
    detail.date(174, 179, titulo.DataDesconto);
    EscreverSacadoSemComplemento400(detail, titulo.Sacado);
    detail.text(219, 220, PessoaSacadoToCodigo(titulo));
    detail.blank(325, 326);  // the district has only ten columns
    detail.text(352, 381, titulo.Sacado.Avalista());
    detail.number(389, 391, kSafra);
    return detail;
}

void TOrvoFamiliaSafra::EscreverMulta400(Record400& detail, const TOrvoTitulo& titulo) const {
    // Six columns of date, four of rate and three of zeros cover all 13, so nothing written there
    // earlier remains.
    detail.date(206, 211, MontarDataMulta(titulo));
    detail.percent(212, 215, titulo.MultaEmPercentual(), u"PercentualMulta");
    detail.zeros(216, 218);
}

void TOrvoFamiliaSafra::GerarRegistroTrailler400(Lines& ARemessa) {
    Record400 trailer = MontarTrailler400();
    trailer.count(369, 376, fpQtdRegsCobranca, u"quantidade de títulos");
    trailer.cents(377, 391, fpVlrRegsCobranca, u"valor total dos títulos");
    Anexar(ARemessa, std::move(trailer));
}

Text TOrvoFamiliaSafra::Movimento400(const TOrvoTitulo& titulo) const {
    return CodigoComando(Comandos400(), titulo);
}

TOrvoTipoOcorrencia TOrvoFamiliaSafra::CodOcorrenciaToTipoRemessa(int CodOcorrencia) const {
    // A code missing from the derived class's table is read as a registration.
    return Comandos400().TipoOu(CodOcorrencia, toRemessaRegistrar);
}

Text TOrvoFamiliaSafra::PessoaSacadoToCodigo(const TOrvoTitulo& titulo) const {
    const TOrvoPessoa pessoa = TipoInscricaoDe(titulo.Sacado);
    // Any kind other than the two named, including none, gives 03.
    return pessoa == pFisica ? u"01" : pessoa == pJuridica ? u"02" : u"03";
}

Text TOrvoFamiliaSafra::Especie400(TextView sigla, const TOrvoTitulo& titulo) {
    // DS gives 09. Without a match the title's own EspecieDoc is tried: "1" is padded to "01", two
    // characters go as they stand, and an empty text, a single letter or anything longer throws.
    const TextView codigo = BuscarEspecie(kEspecies, sigla).value_or(titulo.EspecieDoc);
    if (codigo.size() == 2 || (codigo.size() == 1 && IsDigit(codigo.front()))) return PadLeftText(codigo, 2, u'0');
    throw EFieldError(u"Espécie de documento informada incorretamente! EspecieDoc: " + Quoted(titulo.EspecieDoc));
}

// ---- The return

void TOrvoFamiliaSafra::LerHeaderRetorno400(const ReturnFile& arquivo) {
    Boleto().DataArquivo = arquivo.Header().date(95, 100);
    Boleto().NumeroArquivo = arquivo.Header().number(392, 394);
    // A file without details still yields its date and number, but the beneficiary is neither
    // checked nor adopted.
    if (const auto detalhe = arquivo.FirstDetail()) {
        // Any value but 1 is taken as a company, and the kind is needed to read the document that
        // follows.
        const TOrvoPessoa pessoa = detalhe->number(2, 3) == 1 ? pFisica : pJuridica;
        const DocumentoDoArquivo documento = LerDocumentoRetorno(*detalhe, 4, 17, pessoa);
        ConferirDocumentoRetorno(documento);
        AdotarCedente({.TipoInscricao = pessoa, .CNPJCPF = documento, .Linha = detalhe->Number()});
    }
}

void TOrvoFamiliaSafra::LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) {
    LerTitulo400(linha, titulo);
    // The same nine columns that Detalhe400 fills in the remittance.
    titulo.SetNossoNumero(linha.whole(63, 71));
    titulo.SetCarteira(linha.text(108, 108));
    LerMotivosRetorno400(linha, titulo);
    LerDespesas400(linha, titulo);
    LerValores400(linha, titulo);
    titulo.DataCredito = linha.date(296, 301);
}

}  // namespace pelmo
