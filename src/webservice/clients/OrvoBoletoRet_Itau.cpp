/*
 * Turns Itaú's JSON reply into a TRetEnvio. EhRecusa tells a refusal by the reply's own members,
 * and LerDocumento then goes one of two ways on the inherited Recusado: the refusal's code,
 * message and fields in error, or the parties and the title under DadosRet.TituloRet. The helpers
 * keep no state and write straight into the result they are given.
 */
#include "webservice/clients/OrvoBoletoRet_Itau.h"

#include "model/RetEnvio.h"

namespace pelmo {
namespace {

/// In yyyy-mm-dd or the user's short date format; anything else is no date.
TDateTime ReadDate(const JsonReader& json, TextView name) {
    // In yyyy-mm-dd the fifth character is the hyphen after the year, and it selects that format.
    // The cut to ten characters drops a time that may follow the date.
    const Text text = json.TextOf(name);
    if (MidText(text, 5, 1) == u"-") return TextToDateDef(LeftText(text, 10), {}, u"yyyy-mm-dd");
    return TryStrToDate(text).value_or(TDateTime());
}

/// A JSON number, or a text with the user's decimal separator; anything else is zero.
Currency ReadAmount(const JsonReader& json, TextView name) {
    const Text text = json.TextOf(name);
    return (json.IsNumber(name) ? TryTextToCurr(text, u'.') : TryTextToCurr(text)).value_or(Currency());
}

// CriarRejeicaoLista hands back a reference to the new rejection, so each entry of campos is
// filled in place. A refusal without entries still leaves its code and message.
void ReadRefusal(const JsonReader& json, TRetEnvio& retorno) {
    retorno.CodRetorno = json.TextOf(u"codigo");
    retorno.OriRetorno = json.TextOf(u"mensagem");
    for (const JsonReader& field : json.Array(u"campos")) {
        TRejeicao& rejeicao = retorno.CriarRejeicaoLista();
        rejeicao.Campo = field.TextOf(u"campo");
        rejeicao.Mensagem = field.TextOf(u"mensagem");
        rejeicao.Valor = field.TextOf(u"valor");
    }
}

// The answer's member names differ from the request's: a payer's name sent as nome_pagador comes
// back as nome_razao_social_pagador.
void ReadPartes(const JsonReader& json, TTituloRet& titulo) {
    const JsonReader pagador = json.Object(u"pagador");
    titulo.Sacado.CNPJCPF = pagador.TextOf(u"cpf_cnpj_pagador");
    titulo.Sacado.NomeSacado = pagador.TextOf(u"nome_razao_social_pagador");
    titulo.Sacado.Logradouro = pagador.TextOf(u"logradouro_pagador");
    titulo.Sacado.Bairro = pagador.TextOf(u"bairro_pagador");
    titulo.Sacado.Cidade = pagador.TextOf(u"cidade_pagador");
    titulo.Sacado.UF = pagador.TextOf(u"uf_pagador");
    titulo.Sacado.CEP = pagador.TextOf(u"cep_pagador");

    const JsonReader avalista = json.Object(u"sacador_avalista");
    titulo.SacadoAvalista.CNPJCPF = avalista.TextOf(u"cpf_cnpj_sacador_avalista");
    titulo.SacadoAvalista.NomeAvalista = avalista.TextOf(u"nome_razao_social_sacador_avalista");
}

void ReadTitulo(const JsonReader& json, TTituloRet& titulo) {
    titulo.Vencimento = ReadDate(json, u"vencimento_titulo");
    titulo.Carteira = json.TextOf(u"tipo_carteira_titulo");
    titulo.NossoNumero = json.TextOf(u"nosso_numero");
    titulo.SeuNumero = json.TextOf(u"seu_numero");
    titulo.EspecieDoc = json.TextOf(u"especie");
    titulo.CodBarras = json.TextOf(u"codigo_barras");
    titulo.LinhaDig = json.TextOf(u"numero_linha_digitavel");
    // Appended, not assigned: lines already in Mensagem stay in front, as with Informativo below.
    titulo.Mensagem.push_back(json.TextOf(u"local_pagamento"));
    titulo.DataProcessamento = ReadDate(json, u"data_processamento");
    titulo.DataDocumento = ReadDate(json, u"data_emissao");
    titulo.UsoBanco = json.TextOf(u"uso_banco");
    titulo.ValorDocumento = ReadAmount(json, u"valor_titulo");
    titulo.ValorDesconto = ReadAmount(json, u"valor_desconto");
    titulo.ValorDespesaCobranca = ReadAmount(json, u"valor_outra_deducao");
    titulo.ValorMoraJuros = ReadAmount(json, u"valor_juro_multa");
    titulo.ValorOutrosCreditos = ReadAmount(json, u"valor_outro_acrescimo");
    titulo.ValorPago = ReadAmount(json, u"valor_total_cobrado");
    titulo.Informativo.push_back(json.TextOf(u"texto_informacao_cliente_beneficiario"));
}

}  // namespace

// Both members must have text; codigo alone does not make a refusal.
bool TRetornoEnvio_Itau::EhRecusa(const JsonReader& document) const {
    return !document.TextOf(u"codigo").empty() && !document.TextOf(u"mensagem").empty();
}

void TRetornoEnvio_Itau::LerDocumento(const JsonReader& document, TRetEnvio& retorno) const {
    // A refusal ends here, so this method leaves DadosRet alone and fills MsgRetorno only for an
    // accepted title.
    if (Recusado) return ReadRefusal(document, retorno);
    ReadPartes(document, retorno.DadosRet.TituloRet);
    ReadTitulo(document, retorno.DadosRet.TituloRet);
    retorno.MsgRetorno = document.TextOf(u"codigo_mensagem_erro");
}

}  // namespace pelmo
