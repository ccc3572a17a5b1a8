/*
 * Turns one title into a Slip, the ready-made texts that the bands print. DescribeSlip creates an
 * empty one and passes it through four steps, for the bank, the terms, the beneficiary and the
 * payer, each of which fills its own members. What a step leaves out stays empty. The address
 * methods join the parts of a party in the forms that the different bands need.
 */
#include "print/Slip.h"

#include <algorithm>

#include "model/OrvoBoleto.h"
#include "model/layout/OrvoBancoClass.h"
#include "model/validation/OrvoValidador.h"

namespace pelmo {
namespace {

constexpr int kBancoDoBrasil = 1;

Text DateText(TDateTime date) {
    return FormatDateTime(u"dd/mm/yyyy", date);
}

Text DocumentPrefix(TOrvoPessoa pessoa) {
    return pessoa == pFisica ? u"CPF: " : pessoa == pJuridica ? u"CNPJ: " : u"DOC.: ";
}

SlipParty DescribeParty(const Text& nome, TOrvoPessoa pessoa, const DadosPessoa& dados) {
    // Nothing but the order ties these values to the members of SlipParty; DescribeBeneficiary
    // lists its own in the same order.
    return {nome,
            DocumentPrefix(pessoa),
            FormatarCNPJouCPF(dados.CNPJCPF),
            dados.Logradouro,
            dados.Numero,
            dados.Complemento,
            dados.Bairro,
            dados.Cidade,
            dados.UF,
            dados.CEP};
}

void DescribeBankFields(Slip& slip, const TOrvoBoleto& boleto, TOrvoTitulo& titulo) {
    const TOrvoBanco& banco = boleto.Banco;
    // Number 1 with digit 9 is written 001-9; a check digit of 10 or more is written as X.
    slip.numeroBanco = ZeroPadInt(banco.Numero(), 3) + u"-" + (banco.Digito() >= 10 ? u"X" : IntToStr(banco.Digito()));
    slip.codigoBarras = banco.MontarCodigoBarras(titulo);  // 44 digits, or an error that names the title
    // Built from the barcode, which therefore has to exist first.
    slip.linhaDigitavel = banco.MontarLinhaDigitavel(slip.codigoBarras, titulo);
    slip.nossoNumero = banco.MontarCampoNossoNumero(titulo);  // before the wallet, which it may rename
    slip.codigoCedente = banco.MontarCampoCodigoCedente(titulo);
    slip.carteira = banco.MontarCampoCarteira(titulo);
    // Read after MontarCampoNossoNumero, so it shows the wallet under the name it may just have
    // received.
    slip.carteiraDoTitulo = slip.carteiraComVariacao = titulo.Carteira();
    if (const Text& modalidade = boleto.Cedente.Modalidade;
        banco.Numero() == kBancoDoBrasil && !Trim(modalidade).empty()) {
        // Wallet 17 with modality 019 gives 17/19: the detour through a number drops the leading
        // zeros, and text that is no number counts as 0.
        slip.carteiraComVariacao += u"/" + IntToStr(TextToIntDef(modalidade, 0));
    }
    slip.orientacoes = banco.OrientacoesBanco();
}

void DescribeTerms(Slip& slip, const TOrvoBoleto& boleto, const TOrvoTitulo& titulo) {
    slip.vencimento = DateText(titulo.Vencimento());
    // The members ending in OuVazio stay empty when there is no due date or, further down, no
    // positive amount. Their plain counterparts are filled in any case.
    if (titulo.Vencimento() > TDateTime()) slip.vencimentoOuVazio = slip.vencimento;
    slip.dataDocumento = DateText(titulo.DataDocumento);
    slip.dataProcessamentoDoTitulo = DateText(titulo.DataProcessamento);
    // Only this one falls back to today; dataProcessamentoDoTitulo shows what the title says.
    slip.dataProcessamento = titulo.DataProcessamento.IsSet() ? slip.dataProcessamentoDoTitulo : DateText(Now());
    slip.valor = FormatAmount(titulo.ValorDocumento());
    if (titulo.ValorDocumento().IsPositive()) slip.valorOuVazio = slip.valor;

    slip.numeroDocumento = titulo.NumeroDocumento;
    slip.especieDoc = titulo.EspecieDoc;
    slip.aceite = titulo.Aceite == atSim ? u"S" : u"N";
    slip.especieMoeda = Trim(titulo.EspecieMod).empty() ? u"R$" : titulo.EspecieMod;
    slip.usoBanco = titulo.UsoBanco;
    slip.competencia = titulo.Competencia;
    // Instalment 3 of 12 gives "003 /" here and "012" in the next member.
    slip.parcela = ThreeDigits(titulo.Parcela()) + u" /";
    slip.totalParcelas = ThreeDigits(titulo.TotalParcelas());
    slip.localPagamento = titulo.LocalPagamento;
    slip.instrucoes = *titulo.Mensagem;
    // The standard messages go into the slip's list and not into the title's, which is passed as
    // constant, so describing a title again does not pile them up.
    boleto.AdicionarMensagensPadroes(titulo, slip.instrucoes);
    slip.detalhamento = *titulo.Detalhamento;
}

void DescribeBeneficiary(Slip& slip, const TOrvoCedente& cedente) {
    slip.cedente = {cedente.Nome,      DocumentPrefix(cedente.TipoInscricao),
                    cedente.CNPJCPF(), cedente.Logradouro,
                    cedente.NumeroRes, cedente.Complemento,
                    cedente.Bairro,    cedente.Cidade,
                    cedente.UF,        cedente.CEP};
    // No space is added before the document, as the prefix already ends in one.
    slip.linhaCedente = cedente.Nome + u" - " + slip.cedente.prefixo + slip.cedente.documento;
    slip.fantasiaCedente = cedente.FantasiaCedente;
    slip.telefoneCedente = cedente.Telefone;
}

void DescribePayer(Slip& slip, const TOrvoSacado& sacado) {
    const TOrvoPessoa pessoa = TOrvoBancoClass::TipoInscricaoDe(sacado);
    // A payer who is not a company is labelled as a natural person, even when the kind is neither.
    // The guarantor below keeps the third kind and its own prefix.
    slip.sacado = DescribeParty(sacado.NomeSacado, pessoa == pJuridica ? pJuridica : pFisica, sacado);
    slip.sacadoPessoaJuridica = pessoa == pJuridica;

    const TOrvoSacadoAvalista& avalista = *sacado.SacadoAvalista;
    // Without a name there is no guarantor, and all of its members stay empty. Anything added to
    // this function for every payer belongs above this return.
    if (avalista.NomeAvalista.empty()) return;
    slip.avalista = DescribeParty(avalista.NomeAvalista, TOrvoBancoClass::TipoInscricaoDe(avalista), avalista);
    slip.linhaAvalista = slip.avalista.nome + u" - " + slip.avalista.prefixo + u" " + slip.avalista.documento;
    slip.enderecoAvalista = slip.avalista.LongAddress();
}

}  // namespace

Text ThreeDigits(int number) {
    // 7 becomes 007, while 1000 is written in full.
    return number > 999 ? IntToStr(number) : ZeroPadInt(number, 3);
}

Text SlipParty::Street() const {
    // Empty parts still leave their spaces, so without a complement the text ends in a blank.
    // LongAddress trims it when no district follows.
    return logradouro + u" " + numero + u" " + complemento;
}

Text SlipParty::LongAddress() const {
    // Without a district the street runs on to the city, not to " - , ".
    const Text street = Trim(bairro).empty() ? Text(TrimRight(Street())) : Street() + u" - " + bairro;
    return street + u", " + cidade + u" / " + uf + u" - " + cep;
}

Text SlipParty::SpacedAddress() const {
    return Street() + u" " + bairro + u" " + cidade + u" " + uf + u" " + cep;
}

Text SlipParty::PostalLine() const {
    return cep + u" " + cidade + u" " + uf;
}

Slip DescribeSlip(TOrvoTitulo& titulo) {
    const TOrvoBoleto& boleto = titulo.OrvoBoleto();
    Slip slip;
    // The barcode is built in this step and raises when it cannot be, so such a title never yields
    // a half-filled slip.
    DescribeBankFields(slip, boleto, titulo);
    DescribeTerms(slip, boleto, titulo);
    DescribeBeneficiary(slip, boleto.Cedente);
    DescribePayer(slip, titulo.Sacado);
    return slip;
}

}  // namespace pelmo
