#include "webservice/clients/OrvoBoletoRet_BancoBrasil.h"

#include "model/RetEnvio.h"

namespace pelmo {

void TRetornoEnvio_BancoBrasil::LerCorpo(const TLeitor& body, TRetEnvio& retorno) const {
    const TLeitor resposta = body.rExtrai(u"resposta").value_or(TLeitor());
    retorno.CodRetorno = resposta.rCampo(u"codigoRetornoPrograma");
    retorno.OriRetorno = resposta.rCampo(u"nomeProgramaErro");
    retorno.MsgRetorno = resposta.rCampo(u"textoMensagemErro");

    TDadosRet& dados = retorno.DadosRet;
    dados.Excecao = resposta.rCampo(u"numeroPosicaoErroPrograma");
    dados.ControleNegocial.OriRetorno = resposta.rCampo(u"codigoCliente");
    dados.ControleNegocial.CodRetorno = resposta.rCampo(u"numeroContratoCobranca");
    dados.IDBoleto.CodBarras = resposta.rCampo(u"codigoBarraNumerico");
    dados.IDBoleto.LinhaDig = resposta.rCampo(u"linhaDigitavel");
    dados.IDBoleto.NossoNum = resposta.rCampo(u"textoNumeroTITULOCobrancaBb");
}

}  // namespace pelmo
