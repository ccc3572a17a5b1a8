// The invoice's back page: folded in three, it is its own envelope.
#include "print/bands/Bands.h"

namespace pelmo::bands {
namespace {

constexpr Style kAddress = Arial(13);

// A letter that comes back must name its sender, and not every beneficiary has a trade name.
const Text& SenderName(const Slip& slip) {
    return slip.fantasiaCedente.empty() ? slip.cedente.nome : slip.fantasiaCedente;
}

void Cover(Band& band, const Slip& slip) {
    band.Frame({4.8, 6.1, 192.6, 78.3});
    band.Image("imgVersoBancoTopDet", {11.1, 20.6, 42.6, 11.1}, slip.logoEmpresa);
    band.Label("txtEmpNome", {55.0, 23.8, 140.0}, Arial(16), SenderName(slip));
}

void Addressee(Band& band, const Slip& slip) {
    const SlipParty& sacado = slip.sacado;
    band.Frame({4.2, 98.2, 192.6, 85.7});
    band.Image("imgVersoBancoTopDet2", {11.1, 101.1, 42.6, 11.1}, slip.logoEmpresa);
    band.Label("txtEmpNome2", {55.0, 104.2, 140.0}, Arial(16), SenderName(slip));
    band.Frame({7.9, 127.0, 184.7, 35.5});
    band.Label("txtDestinatarioNome", {14.8, 129.6, 176.0}, kAddress, sacado.nome);
    band.Label("txtDestinatarioEndereco", {14.8, 135.2, 176.0}, kAddress,
               sacado.logradouro + u"  " + sacado.numero + u"  " + sacado.complemento);
    band.Label("txtDestinatarioBairro", {14.8, 141.6, 176.0}, kAddress, sacado.bairro);
    band.Label("txtDestinatarioCidade", {14.8, 147.9, 176.0}, kAddress, sacado.cidade + u" " + sacado.uf);
    band.Label("txtDestinatarioCEP", {14.8, 154.3, 176.0}, kAddress, sacado.cep);
}

void Sender(Band& band, const Slip& slip) {
    const SlipParty& cedente = slip.cedente;
    band.Label("", {5.3, 195.8, 191.0}, Arial(16).Centred(), u"Remetente");
    band.Frame({5.0, 202.4, 190.2, 33.1});
    band.Label("txtRemententeNome", {12.7, 205.1, 181.0}, kAddress, SenderName(slip) + u"  " + slip.telefoneCedente);
    band.Label("txtRemetenteEndereco", {12.7, 210.6, 181.0}, kAddress, cedente.Street());
    band.Label("txtRemetenteBairro", {12.7, 217.0, 181.0}, kAddress, cedente.bairro);
    band.Label("txtRemetenteCidade", {12.7, 223.3, 181.0}, kAddress, cedente.cidade + u" " + cedente.uf);
    band.Label("txtRemetenteCep", {12.7, 229.7, 181.0}, kAddress, cedente.cep);
}

void PostalService(Band& band) {
    constexpr struct {
        double y;
        TextView left;
        TextView right;
    } kReasons[] = {
        {245.8, u"Mudou-se", u"Não procurado"},
        {251.4, u"Endereço insuficiente", u"Ausente"},
        {256.9, u"Não existe o nº indicado", u"Falecido"},
        {262.5, u"Desconhecido", u"Inf. escrita pelo porteiro / síndico"},
        {268.0, u"Recusado", u""},
    };
    band.Label("", {6.1, 236.8, 188.9}, Arial(16).Centred(), u"Para uso dos Correios");
    band.Frame({5.3, 242.9, 190.2, 32.8});
    for (const auto& row : kReasons) {
        band.Frame({7.1, row.y, 7.4, 4.8});
        band.Frame({62.2, row.y, 7.4, 4.8});
        band.Captions(row.y + 0.7, Arial(11), {{16.0, row.left}, {71.1, row.right}});
    }
    band.VerticalRules(242.9, 275.7, {124.6});
    band.HorizontalRules(124.6, 195.5, {260.6});
    band.Label("", {124.6, 244.7, 70.9}, Arial(11).Centred(), u"Reintegrado ao Serviço Postal em:");
    band.Label("", {124.6, 253.7, 70.9}, Arial(21).Bold().Centred(), u"/     /");
    band.Label("", {124.6, 261.6, 70.9}, Arial(11).Centred(), u"Responsável / Visto");
}

}  // namespace

Band rlVerso(const Slip& slip) {
    Band band(277.5);
    Cover(band, slip);
    CutLineWithSign(band, {0, 91.5, 203.2, 4.2});
    Addressee(band, slip);
    CutLineWithSign(band, {0, 190.5, 203.2, 4.2});
    Sender(band, slip);
    PostalService(band);
    return band;
}

}  // namespace pelmo::bands
