/*
 * Holds what Banco do Brasil and its sister banks have in common when they write slips and
 * remittance files. Header methods return finished records or adjust those of the base class,
 * while the `Novo...` methods return records already begun, for a derived bank to complete. The
 * assignor's data come from `Cedente()`, and the length of its agreement number decides where that
 * number goes in the CNAB 400 header. Small rules on discounts, fines and numbering are kept
 * apart, so that derived banks can call them for either layout.
 */
#include "banks/brasil/FamiliaBrasil.h"

#include "banks/common/Cnab240.h"
#include "banks/common/Cnab400.h"

namespace pelmo {
namespace {

// A species that is not listed here is written as "00" by `NovoDetalhe400`.
constexpr Especie kEspecies[] = {
    {u"DM", u"01"}, {u"NP", u"02"}, {u"NS", u"03"}, {u"RC", u"05"}, {u"LC", u"08"}, {u"DS", u"12"}, {u"ND", u"13"},
};

TextView TipoDeCobranca(int carteira, TOrvoCaracTitulo caracteristica) {
    // Only wallets 11 and 17 have a type of charge; for others, and for other characteristics, the
    // five columns get empty text.
    if (carteira != 11 && carteira != 17) return {};
    switch (caracteristica) {
        case tcVinculada: return u"02VIN";
        case tcDescontada: return u"04DSC";
        case tcVendor: return u"08VDR";
        default: return {};
    }
}

/// Fourteen columns: agency and account, each with its digit.
void EscreverConta400(Record400& record, int primeira, const TOrvoCedente& cedente) {
    // Offsets count from `primeira`: with 18, the agency takes 18-21, its digit 22, the account
    // 23-30 and its digit 31. In the header the block starts at 27 and ends at 40, just before the
    // agreement number.
    record.digits(primeira, primeira + 3, cedente.Agencia(), u"Agencia");
    record.text(primeira + 4, primeira + 4, cedente.AgenciaDigito);
    record.digits(primeira + 5, primeira + 12, cedente.Conta(), u"Conta");
    record.text(primeira + 13, primeira + 13, cedente.ContaDigito);
}

}  // namespace

// Passing the account through a number drops surplus leading zeros before it is fitted, so
// "0000012345" still goes into eight digits. An account that is no number counts as 0.
Text AgenciaEContaEmOitoDigitos(const TOrvoCedente& cedente) {
    return ComDigito(cedente.Agencia(), cedente.AgenciaDigito) + u"/" +
           FitDigits(IntToStr(TryTextToInt64(cedente.Conta()).value_or(0)), 8, u"Conta") + u"-" + cedente.ContaDigito;
}

std::int64_t ValorDosDigitos(TextView texto) {
    const Text digitos = DigitsOnly(texto);
    const auto valor = TryTextToInt64(digitos);
    // Digits that do not convert, such as an empty text, go on to `StrToInt`, which decides the
    // outcome; no silent 0 is returned here.
    return valor ? *valor : StrToInt(digitos);
}

bool TOrvoFamiliaBrasil::ConvenioLongo() const {
    // Six characters still count as short and seven as long; spaces at the ends are not counted.
    return Trim(Cedente().Convenio).size() > 6;
}

// ---- The slip

Text TOrvoFamiliaBrasil::ContaSemZeros() const {
    // "00012345" becomes "12345", and an account that is no number becomes "0".
    return IntToStr(TryTextToInt64(Cedente().Conta()).value_or(0));
}

Text TOrvoFamiliaBrasil::MontarCampoCodigoCedente(const TOrvoTitulo&) const {
    const TOrvoCedente& cedente = Cedente();
    return Concat(
        {ComDigito(cedente.Agencia(), cedente.AgenciaDigito), u"/", ContaSemZeros(), u"-", cedente.ContaDigito});
}

Text TOrvoFamiliaBrasil::CarteiraComVariacao(const TOrvoTitulo& titulo) const {
    return Cedente().Modalidade.empty() ? titulo.Carteira().str() : titulo.Carteira() + u"/" + Cedente().Modalidade;
}

// ---- CNAB 400

Record TOrvoFamiliaBrasil::MontarHeader400(int NumeroRemessa) const {
    const TextView convenio = Trim(Cedente().Convenio);

    Record400 header = NovoHeader400();
    header.text(80, 94, u"BANCODOBRASIL");  // as Banco do Brasil's manual writes it; its sister banks write their own
    EscreverConta400(header, 27, Cedente());
    // An agreement number goes into one place only. A long one leaves zeros in these six columns
    // and is written at 130-136, while a short one is written here and 130-136 is left alone.
    header.zeroFilled(41, 46, ConvenioLongo() ? TextView{} : convenio, u"Convenio");
    header.count(101, 107, NumeroRemessa, u"NumeroRemessa");
    if (ConvenioLongo()) header.zeroFilled(130, 136, convenio, u"Convenio");
    header.upperCase();
    return header;
}

Record400 TOrvoFamiliaBrasil::NovoDetalhe400(TextView tipo, const TOrvoTitulo& titulo,
                                             TOrvoCaracTitulo caracteristica) const {
    const TOrvoSacado& sacado = titulo.Sacado;

    Record400 detail;
    detail.text(1, 1, tipo);
    detail.zeroFilled(2, 3, TipoInscricaoToCodigo());
    detail.document(4, 17, Cedente().CNPJCPF());
    EscreverConta400(detail, 18, Cedente());
    // A wallet of letters, or a wider one that a return brought, is no wallet of this bank: refused by name.
    const TextView carteira = DigitosDe(titulo.Carteira(), u"Carteira");
    // Must come before `StrToInt` below, so that a missing wallet is reported by name and not as a
    // failed conversion.
    if (carteira.empty()) throw EFieldError(u"Carteira não informada");
    detail.zeroFilled(107, 108, carteira, u"Carteira");
    detail.text(102, 106, TipoDeCobranca(StrToInt(carteira), caracteristica));
    EscreverDocumento400(detail, titulo);
    detail.number(140, 142, fpNumero);
    detail.zeros(143, 146);  // collecting agency
    detail.text(148, 149, BuscarEspecie(kEspecies, titulo.EspecieDoc).value_or(u"00"));
    detail.text(150, 150, AceiteToCodigo(titulo));
    detail.text(219, 220, PessoaSacadoToCodigo(titulo));
    detail.document(221, 234, sacado.CNPJCPF);
    detail.text(235, 271, sacado.NomeSacado);
    detail.text(315, 326, Trim(sacado.Bairro));
    detail.rightAligned(327, 334, DigitsOnly(sacado.CEP));
    detail.text(335, 349, Trim(sacado.Cidade));
    detail.text(350, 351, sacado.UF);
    return detail;
}

// Fills columns 1-22 only. The caller chooses the code and the date, and has to add the record to
// the file itself.
Record400 TOrvoFamiliaBrasil::RegistroMulta400(TextView codigo, TDateTime data, double multa) {
    Record400 record;
    record.text(1, 3, u"599");
    record.text(4, 4, codigo);
    record.date(5, 10, data);
    record.percent(11, 22, multa, u"PercentualMulta");
    return record;
}

Text TOrvoFamiliaBrasil::PessoaSacadoToCodigo(const TOrvoTitulo& titulo) const {
    const TOrvoPessoa pessoa = TipoInscricaoDe(titulo.Sacado);
    // A payer whose document shows neither a person nor a company gets "00".
    return pessoa == pFisica ? u"01" : pessoa == pJuridica ? u"02" : u"00";
}

// ---- CNAB 240

Record240 TOrvoFamiliaBrasil::MontarHeaderArquivo240(int NumeroRemessa) const {
    // The base's record comes first, since the writes that follow replace its columns.
    Record240 header = TOrvoBancoClass::MontarHeaderArquivo240(NumeroRemessa);
    header.digits(59, 70, Cedente().Conta(), u"Conta");
    header.text(73, 102, RemoveAccents(UpperCaseLatin(Cedente().Nome)));
    return header;
}

Record240 TOrvoFamiliaBrasil::MontarHeaderLote240(int NumeroRemessa) const {
    Record240 header = TOrvoBancoClass::MontarHeaderLote240(NumeroRemessa);
    // These columns lie one further right than in the file header: the account is at 60-71 here
    // and at 59-70 there.
    header.digits(54, 58, Cedente().Agencia(), u"Agencia");
    header.digits(60, 71, Cedente().Conta(), u"Conta");
    return header;
}

Text TOrvoFamiliaBrasil::MontarCampoDigitoAgenciaConta() const {
    return {};
}

Text TOrvoFamiliaBrasil::MontarUsoReservadoHeader240() const {
    return {};
}

Record240 TOrvoFamiliaBrasil::NovoSegmentoP(const TOrvoTitulo& titulo, TextView movimento) {
    Record240 p = NovoSegmento(u"P", movimento);
    EscreverContaP(p, Cedente());
    p.text(59, 59, u"1");  // registered
    p.text(61, 62, EmissaoDistribuicao240(Cedente().ResponEmissao, u"22"));
    EscreverDocumentoP(p, titulo);
    p.zeros(101, 105);  // collecting agency
    p.text(109, 109, AceiteToCodigo(titulo));
    p.date(119, 126, MontarDataMoraJuros(titulo));
    p.text(142, 142, MontarCodigoDesconto(titulo));
    p.date(143, 150, MontarDataDesconto(titulo));
    p.text(196, 220, titulo.SeuNumero);
    p.text(228, 229, u"09");  // reais
    p.zeros(230, 239);
    return p;
}

Record240 TOrvoFamiliaBrasil::NovoSegmentoQ(const TOrvoTitulo& titulo, TextView movimento) {
    Record240 q = NovoSegmento(u"Q", movimento);
    EscreverSacadoQ(q, titulo.Sacado);
    q.zeros(154, 169);  // the guarantor's document
    q.zeros(210, 212);  // correspondent bank
    return q;
}

Text TOrvoFamiliaBrasil::MontarCodigoDesconto(const TOrvoTitulo& titulo) const {
    // An amount that is not positive gives "0", whatever the date. A positive one gives "1" with a
    // discount date and "3" without.
    if (!titulo.ValorDesconto.IsPositive()) return u"0";
    return titulo.DataDesconto.IsSet() ? u"1" : u"3";
}

bool TOrvoFamiliaBrasil::BancoNumera240(const TOrvoTitulo& titulo) const {
    // A wallet that is no number becomes 0, which is not in the list, so the answer is then false.
    const int carteira = TextToIntDef(titulo.Carteira(), 0);
    const bool registrada =
        carteira == 11 || carteira == 12 || carteira == 15 || carteira == 17 || carteira == 31 || carteira == 51;
    // The bank assigns the number only if all three hold: a listed wallet, slips not issued by the
    // client, and a nosso número of zero. A number already given is thus kept.
    return registrada && Cedente().ResponEmissao != tbCliEmite && SameNumber(titulo.NossoNumero(), u"0");
}

TDateTime TOrvoFamiliaBrasil::DataMultaComJuros(const TOrvoTitulo& titulo) const {
    // With a fine and an interest date both set, the fine starts on the interest date, even if
    // `MontarDataMulta` would give another day.
    return titulo.TemMulta() && titulo.DataMoraJuros.IsSet() ? titulo.DataMoraJuros : MontarDataMulta(titulo);
}

}  // namespace pelmo
