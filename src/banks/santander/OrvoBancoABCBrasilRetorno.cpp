#include "banks/santander/OrvoBancoABCBrasil.h"
#include "model/OrvoBoleto.h"

namespace pelmo {

void TOrvoBancoABCBrasil::LerRetorno400(const ReturnFile&) {
    throw Exception(u"Retorno CNAB400 não suportado para o banco " + fpNome);
}

void TOrvoBancoABCBrasil::ConferirBancoRetorno(int numero) const {
    if (numero == fpNumero) return;
    throw Exception(Boleto().NomeArqRetorno + u" não é um arquivo de retorno do banco\r\nBanco ABC Brasil");
}

void TOrvoBancoABCBrasil::LerHeaderRetorno240(const ReturnFile& arquivo) {
    const Line header = arquivo.Header();
    const TOrvoPessoa pessoa = header.at(18) == u'1' ? pFisica : pJuridica;
    const DocumentoDoArquivo documento = LerDocumentoRetorno(header, 19, 32, pessoa);
    ConferirDocumentoRetorno(documento, u"CNPJ\\CPF do arquivo inválido", true);
    GuardarCedente({.TipoInscricao = pessoa,
                    .CNPJCPF = documento,
                    .Nome = header.text(73, 102),
                    .CodigoCedente = header.text(33, 52)});
    Boleto().DataArquivo = header.date(144, 151);
    Boleto().NumeroArquivo = header.number(158, 163);
}

void TOrvoBancoABCBrasil::LerSegmentoT(Line linha, TOrvoTitulo& titulo) {
    LerOcorrencia(titulo, linha, 16, 17);
    titulo.SetNossoNumero(linha.whole(47, 46 + fpTamanhoMaximoNossoNum));
    titulo.SetCarteira(linha.text(58, 58));
    titulo.SeuNumero = titulo.NumeroDocumento = linha.whole(59, 73);
    titulo.SetVencimento(linha.date(74, 81));
    titulo.SetValorDocumento(linha.cents(82, 96));
    titulo.Sacado.Pessoa = linha.at(133) == u'1' ? pFisica : pJuridica;
    titulo.Sacado.CNPJCPF = linha.trimmed(134, 148);
    titulo.Sacado.NomeSacado = linha.trimmed(149, 188);
    titulo.ValorDespesaCobranca = linha.cents(199, 213);
    LerMotivosSegmentoT(linha, titulo);
}

void TOrvoBancoABCBrasil::LerMotivosSegmentoT(Line linha, TOrvoTitulo& titulo) {
    for (int coluna = 214; coluna <= 222; coluna += 2) {
        const Text codigo = linha.reason(coluna);
        if (codigo == u"00") continue;
        titulo.AdicionarMotivo(codigo, CodMotivoRejeicaoToDescricao(titulo.OcorrenciaOriginal.Tipo, codigo));
    }
}

void TOrvoBancoABCBrasil::LerSegmentoU(Line linha, TOrvoTitulo& titulo) {
    TOrvoBancoClass::LerSegmentoU(linha, titulo);
    titulo.ValorPago = titulo.ValorRecebido;
}

}  // namespace pelmo
