/*
 * Holds a registration reply as a tree of values. Each TRetEnvio has a header, the return code and
 * message, the title's data under DadosRet and a list of refused fields; TListaRetEnvio gathers
 * the replies. Whoever reads the bank's answer fills the fields, and nothing here keeps those that
 * occur in two places in step.
 */
#pragma once

// What a bank's registration service answered for one title. Plain data: nothing here is validated.

#include "model/Enumerations.h"
#include "model/title/OrvoSacado.h"
#include "platform/ObjectList.h"
#include "platform/values/Currency.h"
#include "platform/values/DateTime.h"

namespace pelmo {

struct THeader {
    Text Versao;
    Text Autenticacao;
    Text Usuario_Servico;
    Text Usuario;
    // A starting value, which by itself does not show that the reply named an operation.
    TOperacao Operacao = tpInclui;
    int Indice = 0;
    Text Sistema_Origem;
    // Held as a number, so leading zeros are lost: "0123" becomes 123 and must be filled again for
    // display.
    int Agencia = 0;
    Text Id_Origem;
    TDateTime Data_Hora;
    Text Id_Processo;
    Text CNPJCPF_Beneficiario;
};

// OriRetorno and CodRetorno also exist in TRetEnvio as separate fields; setting one pair leaves
// the other as it was.
struct TControleNegocial {
    Text OriRetorno;
    Text CodRetorno;
    Text NSU;
    Text Retorno;
};

struct TComprovante {
    Text Hora;
    TDateTime Data;
};

struct TIDBoleto {
    Text CodBarras;
    Text LinhaDig;
    Text NossoNum;
    Text URL;
};

/// A field that the bank refused, the reason and the value sent.
struct TRejeicao {
    Text Campo;
    Text Mensagem;
    Text Valor;
};
using TListaRejeicao = ObjectList<TRejeicao>;

struct TSacadoRet : DadosPessoa {
    Text NomeSacado;
};

// Unlike TSacadoRet, this does not derive from DadosPessoa: it carries the kind of person, the
// name and the document, with no address.
struct TSacadoAvalistaRet {
    TOrvoPessoa Pessoa = pFisica;
    Text NomeAvalista;
    Text CNPJCPF;
};

/// The title as the bank holds it; the fields mirror those of `TOrvoTitulo`.
struct TTituloRet {
    // These three also exist in TIDBoleto, and a reader must look where the reply was stored.
    Text CodBarras;
    Text LinhaDig;
    Text URL;

    Text Instrucao1;
    Text Instrucao2;
    Text Instrucao3;
    int Parcela = 0;
    double PercentualMulta = 0;
    bool MultaValorFixo = false;
    Text SeuNumero;
    TOrvoTipoDiasIntrucao TipoDiasProtesto = diCorridos;

    TDateTime Vencimento;
    TDateTime DataDocumento;
    Text NumeroDocumento;
    Text EspecieDoc;
    TOrvoAceiteTitulo Aceite = atSim;
    TDateTime DataProcessamento;
    Text NossoNumero;
    Text UsoBanco;
    Text Carteira;
    Text EspecieMod;
    Currency ValorDocumento;

    Lines Mensagem;
    Lines Informativo;
    Lines Instrucoes;
    TSacadoRet Sacado;
    TSacadoAvalistaRet SacadoAvalista;

    TDateTime DataCredito;
    TDateTime DataAbatimento;
    TDateTime DataDesconto;
    TDateTime DataDesconto2;
    TDateTime DataMoraJuros;
    TDateTime DataMulta;
    TDateTime DataProtesto;
    int DiasDeProtesto = 0;
    TDateTime DataBaixa;
    TDateTime DataLimitePagto;

    Currency ValorDespesaCobranca;
    Currency ValorAbatimento;
    Currency ValorDesconto;
    Currency ValorDesconto2;
    Currency ValorMoraJuros;
    Currency ValorIOF;
    Currency ValorOutrasDespesas;
    Currency ValorOutrosCreditos;
    Currency ValorRecebido;

    Text CodigoMora;
    // The enumerations start at ordinary values, not at an "unknown" one. A field the reply left
    // out therefore reads like an answer: CodigoMoraJuros says cjValorDia even when ValorMoraJuros
    // was never filled.
    TOrvoCarteiraEnvio CarteiraEnvio = tceCedente;
    TOrvoCodigoNegativacao CodigoNegativacao = cnNenhum;
    TOrvoCodigoDesconto CodigoDesconto = cdSemDesconto;
    TOrvoCodigoJuros CodigoMoraJuros = cjValorDia;
    TOrvoCodigoMulta CodigoMulta = cmValorFixo;

    Currency ValorPago;
    TOrvoCaracTitulo CaracTitulo = tcSimples;
    TTipo_Pagamento TipoPagamento = tpAceita_Qualquer_Valor;
    int QtdePagamentoParcial = 0;
    int QtdeParcelas = 0;
    Currency ValorMinPagamento;
    Currency ValorMaxPagamento;
    // Percentages, though they share the Currency type with the two amounts above: do not add them
    // or print them as money.
    Currency PercentualMinPagamento;
    Currency PercentualMaxPagamento;
};

struct TDadosRet {
    TControleNegocial ControleNegocial;
    TComprovante Comprovante;
    Text Excecao;
    TIDBoleto IDBoleto;
    TTituloRet TituloRet;
};

/// One reply.
struct TRetEnvio {
    THeader Header;
    Text CodRetorno;
    Text OriRetorno;
    Text MsgRetorno;
    TDadosRet DadosRet;
    TListaRejeicao ListaRejeicao;

    // Adds an empty entry to this reply's list and returns it for the caller to fill, so call it
    // once for each refused field.
    TRejeicao& CriarRejeicaoLista() { return ListaRejeicao.Emplace(); }
};
using TListaRetEnvio = ObjectList<TRetEnvio>;

}  // namespace pelmo
