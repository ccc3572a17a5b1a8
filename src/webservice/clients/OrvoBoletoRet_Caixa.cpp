#include "webservice/clients/OrvoBoletoRet_Caixa.h"

#include "model/RetEnvio.h"
#include "webservice/OrvoBoletoConversao.h"

namespace pelmo {
namespace {

/// A text that names no value of the enumeration reads as its first.
template <typename Enum>
Enum ReadEnum(const TLeitor& group, TextView tag, Enum (*convert)(bool&, TextView)) {
    bool known = false;
    return convert(known, group.rCampo(tag));
}

void ReadHeader(const TLeitor& group, THeader& header) {
    header.Versao = group.rCampo(u"VERSAO");
    header.Autenticacao = group.rCampo(u"AUTENTICACAO");
    header.Usuario_Servico = group.rCampo(u"USUARIO_SERVICO");
    header.Usuario = group.rCampo(u"USUARIO");
    header.Operacao = ReadEnum(group, u"OPERACAO", StrToOperacao);
    header.Indice = group.rCampoInteiro(u"INDICE");
    header.Sistema_Origem = group.rCampo(u"SISTEMA_ORIGEM");
    header.Agencia = group.rCampoInteiro(u"UNIDADE");
    header.Id_Origem = group.rCampo(u"IDENTIFICADOR_ORIGEM");
    header.Data_Hora = group.rCampoDataHora(u"DATA_HORA");
    header.Id_Processo = group.rCampo(u"ID_PROCESSO");
}

Text ReadNome(const TLeitor& group) {
    const Text name = group.rCampo(u"NOME");
    return name.empty() ? group.rCampo(u"RAZAO_SOCIAL") : name;
}

void ReadJuros(const TLeitor& group, TTituloRet& titulo) {
    titulo.CodigoMoraJuros = ReadEnum(group, u"TIPO", StrToCodigoJuros);
    titulo.DataMoraJuros = group.rCampoData(u"DATA");
    titulo.ValorMoraJuros = group.rCampoValor(titulo.CodigoMoraJuros == cjValorDia ? u"VALOR" : u"PERCENTUAL");
}

void ReadPosVencimento(const TLeitor& group, TTituloRet& titulo) {
    titulo.CodigoNegativacao = ReadEnum(group, u"ACAO", StrToCodigoNegativacao);
    titulo.DiasDeProtesto = group.rCampoInteiro(u"NUMERO_DIAS");
}

void ReadPagador(const TLeitor& group, TTituloRet& titulo) {
    TSacadoRet& sacado = titulo.Sacado;
    sacado.CNPJCPF = group.rCampoCNPJCPF();
    sacado.NomeSacado = ReadNome(group);
    const TLeitor address = group.rExtrai(u"ENDERECO").value_or(TLeitor());
    sacado.Logradouro = address.rCampo(u"LOGRADOURO");
    sacado.Bairro = address.rCampo(u"BAIRRO");
    sacado.Cidade = address.rCampo(u"CIDADE");
    sacado.UF = address.rCampo(u"UF");
    sacado.CEP = address.rCampo(u"CEP");
}

void ReadAvalista(const TLeitor& group, TTituloRet& titulo) {
    titulo.SacadoAvalista.CNPJCPF = group.rCampoCNPJCPF();
    titulo.SacadoAvalista.NomeAvalista = ReadNome(group);
}

void ReadMulta(const TLeitor& group, TTituloRet& titulo) {
    titulo.DataMulta = group.rCampoData(u"DATA");
    const Currency amount = group.rCampoValor(u"VALOR");
    titulo.CodigoMulta = amount.IsZero() ? cmPercentual : cmValorFixo;
    titulo.PercentualMulta = (amount.IsZero() ? group.rCampoValor(u"PERCENTUAL") : amount).ToDouble();
}

/// The record has no field for a discount rate: of a percentage discount only the date is kept.
void ReadDescontos(const TLeitor& group, TTituloRet& titulo) {
    const auto read = [&](const TLeitor& desconto, TDateTime& date, Currency& value) {
        date = desconto.rCampoData(u"DATA");
        value = desconto.rCampoValor(u"VALOR");
        if (!value.IsZero()) titulo.CodigoDesconto = cdValorFixo;
    };
    const std::vector<TLeitor> descontos = group.rExtraiTodos(u"DESCONTO");
    if (!descontos.empty()) read(descontos[0], titulo.DataDesconto, titulo.ValorDesconto);
    if (descontos.size() > 1) read(descontos[1], titulo.DataDesconto2, titulo.ValorDesconto2);
}

Lines ReadMensagens(const TLeitor& group) {
    Lines lines;
    for (const TLeitor& message : group.rExtrai(u"MENSAGENS").value_or(TLeitor()).rExtraiTodos(u"MENSAGEM")) {
        lines.push_back(message.Conteudo());
    }
    return lines;
}

void ReadRecibo(const TLeitor& group, TTituloRet& titulo) {
    Lines lines = ReadMensagens(group);
    lines.resize(3);
    titulo.Instrucao1 = lines[0];
    titulo.Instrucao2 = lines[1];
    titulo.Instrucao3 = lines[2];
}

void ReadPagamento(const TLeitor& group, TTituloRet& titulo) {
    titulo.QtdePagamentoParcial = group.rCampoInteiro(u"QUANTIDADE_PERMITIDA");
    titulo.TipoPagamento = ReadEnum(group, u"TIPO", StrToTipoPagamento);
    titulo.ValorMinPagamento = group.rCampoValor(u"VALOR_MINIMO");
    titulo.ValorMaxPagamento = group.rCampoValor(u"VALOR_MAXIMO");
    titulo.PercentualMinPagamento = group.rCampoValor(u"PERCENTUAL_MINIMO");
    titulo.PercentualMaxPagamento = group.rCampoValor(u"PERCENTUAL_MAXIMO");
}

void ReadTitulo(const TLeitor& group, TTituloRet& titulo) {
    titulo.NumeroDocumento = group.rCampo(u"NUMERO_DOCUMENTO");
    titulo.Vencimento = group.rCampoData(u"DATA_VENCIMENTO");
    titulo.ValorDocumento = group.rCampoValor(u"VALOR");
    titulo.EspecieDoc = group.rCampo(u"TIPO_ESPECIE");
    titulo.Aceite = ReadEnum(group, u"FLAG_ACEITE", StrToAceiteTitulo);
    titulo.DataDocumento = group.rCampoData(u"DATA_EMISSAO");
    titulo.ValorAbatimento = group.rCampoValor(u"VALOR_ABATIMENTO");
    titulo.EspecieMod = IntToStr(group.rCampoInteiro(u"CODIGO_MOEDA"));
    titulo.ValorIOF = group.rCampoValor(u"VALOR_IOF");
    titulo.NumeroDocumento = group.rCampo(u"IDENTIFICACAO_EMPRESA");  // the same number, in a wider field
    titulo.CodBarras = group.rCampo(u"CODIGO_BARRAS");
    titulo.LinhaDig = group.rCampo(u"LINHA_DIGITAVEL");
    titulo.URL = group.rCampo(u"URL");

    if (const auto part = group.rExtrai(u"JUROS_MORA")) ReadJuros(*part, titulo);
    if (const auto part = group.rExtrai(u"POS_VENCIMENTO")) ReadPosVencimento(*part, titulo);
    if (const auto part = group.rExtrai(u"PAGADOR")) ReadPagador(*part, titulo);
    if (const auto part = group.rExtrai(u"SACADOR_AVALISTA")) ReadAvalista(*part, titulo);
    if (const auto part = group.rExtrai(u"MULTA")) ReadMulta(*part, titulo);
    if (const auto part = group.rExtrai(u"DESCONTOS")) ReadDescontos(*part, titulo);
    if (const auto part = group.rExtrai(u"FICHA_COMPENSACAO")) titulo.Mensagem = ReadMensagens(*part);
    if (const auto part = group.rExtrai(u"RECIBO_PAGADOR")) ReadRecibo(*part, titulo);
    if (const auto part = group.rExtrai(u"PAGAMENTO")) ReadPagamento(*part, titulo);
}

void ReadDados(const TLeitor& group, TDadosRet& dados) {
    dados.Excecao = group.rCampo(u"EXCECAO");
    if (const auto control = group.rExtrai(u"CONTROLE_NEGOCIAL")) {
        dados.ControleNegocial.OriRetorno = control->rCampo(u"ORIGEM_RETORNO");
        dados.ControleNegocial.CodRetorno = control->rCampo(u"COD_RETORNO");
        dados.ControleNegocial.NSU = control->rCampo(u"NSU");
        dados.ControleNegocial.Retorno = control->rExtrai(u"MENSAGENS").value_or(TLeitor()).rCampo(u"RETORNO");
    }
    if (const auto receipt = group.rExtrai(u"COMPROVANTE")) {
        dados.Comprovante.Data = receipt->rCampoData(u"DATA");
        dados.Comprovante.Hora = receipt->rCampo(u"HORA");
    }
    for (const TOperacao operacao : {tpInclui, tpBaixa, tpAltera}) {
        const auto slip = group.rExtrai(OperacaoToStr(operacao));
        if (!slip) continue;
        dados.IDBoleto.CodBarras = slip->rCampo(u"CODIGO_BARRAS");
        dados.IDBoleto.LinhaDig = slip->rCampo(u"LINHA_DIGITAVEL");
        dados.IDBoleto.NossoNum = slip->rCampo(u"NOSSO_NUMERO");
        dados.IDBoleto.URL = slip->rCampo(u"URL");
        break;
    }
    if (const auto titulo = group.rExtrai(u"CONSULTA_BOLETO").value_or(TLeitor()).rExtrai(u"TITULO")) {
        ReadTitulo(*titulo, dados.TituloRet);
    }
}

}  // namespace

void TRetornoEnvio_Caixa::LerCorpo(const TLeitor& body, TRetEnvio& retorno) const {
    retorno.CodRetorno = body.rCampo(u"COD_RETORNO");
    retorno.OriRetorno = body.rCampo(u"ORIGEM_RETORNO");
    retorno.MsgRetorno = body.rCampo(u"MSG_RETORNO");
    if (const auto header = body.rExtrai(u"HEADER")) ReadHeader(*header, retorno.Header);
    if (const auto dados = body.rExtrai(u"DADOS")) ReadDados(*dados, retorno.DadosRet);
}

}  // namespace pelmo
