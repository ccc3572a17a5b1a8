#include "banks/common/Cnab240.h"
#include "banks/safra/OrvoBancoSafra.h"

namespace pelmo {

// ---- CNAB 400

void TOrvoBancoSafra::LerHeaderRetorno400(const ReturnFile& arquivo) {
    // Only the details carry the account; a day without movement has none.
    if (const auto detalhe = arquivo.FirstDetail()) {
        const CedenteDoArquivo cedente{.Agencia = detalhe->trimmed(18, 22),
                                       .AgenciaDigito = detalhe->trimmed(22, 22),
                                       .Conta = detalhe->trimmed(23, 22 + fpTamanhoConta),
                                       .ContaDigito = detalhe->text(31, 31)};
        ValidarDadosRetorno(cedente.Agencia, cedente.Conta);
        AdotarCedente(cedente);
    }
    LerEmpresaRetorno400(arquivo.Header(), 27, 40, Cedente().CodigoCedente);
    TOrvoFamiliaSafra::LerHeaderRetorno400(arquivo);
}

void TOrvoBancoSafra::LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) {
    TOrvoFamiliaSafra::LerDetalheRetorno400(linha, titulo);
    titulo.EspecieDoc = linha.text(174, 175);
}

void TOrvoBancoSafra::LerMotivosRetorno400(Line linha, TOrvoTitulo& titulo) {
    if (titulo.OcorrenciaOriginal.Tipo == toRetornoRegistroRecusado) AdicionarMotivo(titulo, linha.text(105, 107));
}

// ---- CNAB 240

void TOrvoBancoSafra::LerHeaderRetorno240(const ReturnFile& arquivo) {
    TOrvoBancoClass::LerHeaderRetorno240(arquivo);
    AdotarCedente({.Convenio = Trim(StripLeadingZeros(arquivo.Header().text(33, 41)))});
}

void TOrvoBancoSafra::LerSegmentoT(Line linha, TOrvoTitulo& titulo) {
    LerOcorrencia(titulo, linha, 16, 17);
    titulo.SetNossoNumero(linha.whole(38, 37 + fpTamanhoMaximoNossoNum));
    titulo.SetCarteira(linha.text(58, 58));
    titulo.NumeroDocumento = linha.whole(59, 73);
    LerTituloT(linha, titulo);
    LerMotivosPreenchidos(linha, titulo);
}

void TOrvoBancoSafra::LerSegmentoU(Line linha, TOrvoTitulo& titulo) {
    TOrvoBancoClass::LerSegmentoU(linha, titulo);
    LerPagoELiquidoU(linha, titulo);
}

}  // namespace pelmo
