/*
 * Changes the family's layout where Cresol differs: a five-digit agency, its own document kinds,
 * some commands, and some columns of the CNAB 400 records. The record methods let the family's
 * version run first and then overwrite its columns, so the base call must stay at the top. Slips
 * carry 237, while returns are accepted under 237 or 133.
 */
#include "banks/uniprime/OrvoBancoCresol.h"

#include "banks/bradesco/FamiliaBradesco.h"

namespace pelmo {
namespace {

// Over Bradesco's commands: stopping a protest is 10 or 11, and 18 and 19 mean nothing.
constexpr Ocorrencia kMovimentos[] = {
    {10, toRemessaCancelarInstrucaoProtestoBaixa},
    {11, toRemessaCancelarInstrucaoProtesto},
    {18, toRemessaRegistrar, {}, kSoCodigoParaTipo},
    {19, toRemessaRegistrar, {}, kSoCodigoParaTipo},
};

// Replaces Bradesco's table instead of adding to it: a kind missing here is sent as the title
// spells it.
constexpr Especie kEspecies[] = {
    {u"CH", u"01"}, {u"DM", u"02"}, {u"DS", u"04"}, {u"DR", u"06"},  {u"LC", u"07"}, {u"NP", u"12"}, {u"RC", u"17"},
    {u"ND", u"19"}, {u"WR", u"26"}, {u"DE", u"27"}, {u"DAM", u"28"}, {u"DU", u"29"}, {u"EC", u"30"}, {u"OU", u"99"},
};

}  // namespace

TOrvoBancoCresol::TOrvoBancoCresol(TOrvoBanco& owner) : TOrvoFamiliaUniprime(owner) {
    fpNumero = 237;
    fpDigito = 2;
    fpNome = u"Bradesco";
    fpNumeroCorrespondente = 133;
    // The family's constructor has already set 4. With 5, its return reader takes the agency from
    // column 30 - 5 = 25 on.
    fpTamanhoAgencia = 5;
}

// ---- The slip

Text TOrvoBancoCresol::AgenciaDoBoleto() const {
    // Going through an integer drops the leading zeros, so 01234 becomes 1234 before it is fitted
    // to four digits. Text that is not a number counts as 0.
    return FitDigits(IntToStr(TextToIntDef(Cedente().Agencia(), 0)), 4, u"Agencia");
}

Text TOrvoBancoCresol::MontarCampoLivre(const TOrvoTitulo& titulo) const {
    return CampoLivreBradesco(AgenciaDoBoleto(), titulo.Carteira(), titulo.NossoNumero(), Cedente().Conta());
}

Text TOrvoBancoCresol::MontarCampoCodigoCedente(const TOrvoTitulo&) const {
    return Concat(
        {ComDigito(AgenciaDoBoleto(), Cedente().AgenciaDigito), u"/", Cedente().Conta(), u"-", Cedente().ContaDigito});
}

// ---- The files

TabelaOcorrencias TOrvoBancoCresol::Movimentos() const {
    // Both the command written to the detail and the lookup from code to type use this table, so a
    // change here affects both.
    return {kMovimentos, MovimentosBradesco400().Proprias};
}

Text TOrvoBancoCresol::EspecieDocToCodigo(const TOrvoTitulo& titulo) const {
    return Text(BuscarEspecie(kEspecies, Trim(titulo.EspecieDoc)).value_or(titulo.EspecieDoc));
}

Record TOrvoBancoCresol::MontarHeader400(int NumeroRemessa) const {
    Record header = TOrvoFamiliaUniprime::MontarHeader400(NumeroRemessa);
    header.zeroFilled(27, 46, Cedente().Convenio, u"Convenio");
    header.text(47, 76, Cedente().Nome);
    header.upperCase();
    return header;
}

Record400 TOrvoBancoCresol::Detalhe400(const TOrvoTitulo& titulo) const {
    Record400 detail = TOrvoFamiliaUniprime::Detalhe400(titulo);
    detail.blank(63, 65);
    detail.blank(83, 92);  // no discount per day
    detail.blank(140, 147);
    detail.blank(150, 150);
    return detail;
}

std::optional<Record400> TOrvoBancoCresol::GerarRegistroMensagem400(const TOrvoTitulo& titulo) const {
    auto message = TOrvoFamiliaUniprime::GerarRegistroMensagem400(titulo);
    // The family has just blanked these same columns, so the zeros must come after its call.
    if (message) message->zeros(322, 359);
    return message;
}

void TOrvoBancoCresol::ConferirBancoRetorno(int numero) const {
    if (numero != fpNumero && numero != fpNumeroCorrespondente) RecusarRetorno();
}

}  // namespace pelmo
