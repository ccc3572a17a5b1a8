// The ten exported functions. A failed call undoes nothing, so hosts can see the order in which arguments are applied.

#include "interface/Boundary.h"
#include "interface/Names.h"
#include "interface/PelmoBoleto.h"
#include "interface/TitleFields.h"
#include "model/OrvoBoletoFCClass.h"
#include "platform/files/Files.h"

namespace pelmo {
namespace {

constexpr TextView kOk = u"OK";

Text AsText(const char* argument) {
    return argument ? os::FromHostText(argument) : Text();
}

TDateTime AsDate(const char* argument) {
    return StrToDate(AsText(argument));
}

TDateTime AsDateOr(TDateTime current, const char* argument) {
    return AsText(argument).empty() ? current : AsDate(argument);
}

/// The value that the argument names; an empty text keeps the current one.
template <typename Enum, std::size_t N>
Enum AsNameOr(Enum current, const char* argument, const Name<Enum> (&names)[N], TextView parameter) {
    const Text given = AsText(argument);
    if (given.empty()) return current;
    for (const auto& [text, value] : names) {
        if (text == given) return value;
    }
    throw Exception(u"Valor inválido para " + parameter + u": \"" + given + u"\"");
}

}  // namespace
}  // namespace pelmo

using namespace pelmo;

// The bank's name, number and digit come from its layout, whatever the host says.
BOL_Result BOL_CALL BOL_Banco(const char* TipoCobranca, const char* /*Nome*/, const char* OrientacoesBanco,
                              int32_t TamanhoMaximoNossoNum, int32_t /*Numero*/, int32_t /*Digito*/) {
    return Answer(OnError::kAnswer, [&](TOrvoBoleto& boleto) {
        TOrvoBanco& banco = boleto.Banco;
        banco.OrientacoesBanco() = {AsText(OrientacoesBanco)};
        const TOrvoTipoCobranca tipo = AsNameOr(banco.TipoCobranca(), TipoCobranca, kTiposCobranca, u"TipoCobranca");
        if (tipo != banco.TipoCobranca()) {
            banco.SetTipoCobranca(tipo);
            banco.OrientacoesBanco().push_back(AsText(OrientacoesBanco));  // after the new layout's own lines
        }
        if (TamanhoMaximoNossoNum > 0) banco.SetTamanhoMaximoNossoNum(TamanhoMaximoNossoNum);
        return Text(kOk);
    });
}

BOL_Result BOL_CALL BOL_Cedente(const char* Agencia, const char* AgenciaDigito, const char* Bairro,
                                const char* CaracTitulo, const char* CEP, const char* Cidade, const char* CNPJCPF,
                                const char* CodigoCedente, const char* CodigoTransmissao, const char* Complemento,
                                const char* Conta, const char* ContaDigito, const char* Convenio,
                                const char* Logradouro, const char* Modalidade, const char* Nome, const char* NumeroRes,
                                const char* ResponEmissao, const char* Telefone, const char* TipoCarteira,
                                const char* TipoInscricao, const char* UF) {
    return Answer(OnError::kAnswer, [&](TOrvoBoleto& boleto) {
        TOrvoCedente& cedente = boleto.Cedente;
        cedente.SetAgencia(AsText(Agencia));
        cedente.AgenciaDigito = AsText(AgenciaDigito);
        cedente.Bairro = AsText(Bairro);
        cedente.CEP = AsText(CEP);
        cedente.Cidade = AsText(Cidade);
        cedente.TipoInscricao = AsNameOr(cedente.TipoInscricao, TipoInscricao, kPessoas, u"TipoInscricao");
        cedente.SetCNPJCPF(AsText(CNPJCPF));  // checked as the kind just set
        cedente.CodigoCedente = AsText(CodigoCedente);
        cedente.CodigoTransmissao = AsText(CodigoTransmissao);
        cedente.Complemento = AsText(Complemento);
        cedente.SetConta(AsText(Conta));
        cedente.ContaDigito = AsText(ContaDigito);
        cedente.Convenio = AsText(Convenio);
        cedente.Logradouro = AsText(Logradouro);
        cedente.Modalidade = AsText(Modalidade);
        cedente.Nome = AsText(Nome);
        cedente.NumeroRes = AsText(NumeroRes);
        cedente.Telefone = AsText(Telefone);
        cedente.UF = AsText(UF);
        cedente.CaracTitulo = AsNameOr(cedente.CaracTitulo, CaracTitulo, kCaracsTitulo, u"CaracTitulo");
        cedente.ResponEmissao = AsNameOr(cedente.ResponEmissao, ResponEmissao, kResponsEmissao, u"ResponEmissao");
        cedente.TipoCarteira = AsNameOr(cedente.TipoCarteira, TipoCarteira, kTiposCarteira, u"TipoCarteira");
        boleto.Banco.ConferirCedente();  // the message the barcode would give, now
        return Text(kOk);
    });
}

BOL_Result BOL_CALL BOL_Boleto(const char* DataArquivo, const char* DataCreditoLanc, const char* DirArqRemessa,
                               const char* DirArqRetorno, const char* ImprimirMensagemPadrao, const char* LayoutRemessa,
                               const char* LeCedenteRetorno, const char* NomeArqRemessa, const char* NomeArqRetorno,
                               const char* DirLogo, int32_t NumeroArquivo) {
    return Answer(OnError::kShowAndAnswer, [&](TOrvoBoleto& boleto) {
        boleto.DataArquivo = AsDateOr(boleto.DataArquivo, DataArquivo);
        boleto.DataCreditoLanc = AsDateOr(boleto.DataCreditoLanc, DataCreditoLanc);
        boleto.ImpressoraAssociada().SetDirLogo(AsText(DirLogo));
        boleto.DirArqRemessa = AsText(DirArqRemessa);
        boleto.DirArqRetorno = AsText(DirArqRetorno);
        boleto.ImprimirMensagemPadrao = StrToBool(AsText(ImprimirMensagemPadrao));
        boleto.LeCedenteRetorno = StrToBool(AsText(LeCedenteRetorno));
        boleto.NomeArqRemessa = AsText(NomeArqRemessa);
        boleto.NomeArqRetorno = AsText(NomeArqRetorno);
        boleto.NumeroArquivo = NumeroArquivo;
        boleto.LayoutRemessa = AsNameOr(boleto.LayoutRemessa, LayoutRemessa, kLayoutsRemessa, u"LayoutRemessa");
        return Text(kOk);
    });
}

BOL_Result BOL_CALL BOL_NovoTitulo(const char* DataDocumento, const char* Vencimento, const char* NumeroDocumento,
                                   const char* EspecieDoc, const char* Aceite, const char* DataProcessamento,
                                   const char* Carteira, const char* NossoNumero, const char* NomeSacado,
                                   const char* CNPJCPF, const char* Logradouro, const char* Numero, const char* Bairro,
                                   const char* Cidade, const char* UF, const char* CEP, const char* LocalPagamento,
                                   const char* DataMoraJuros, const char* DataDesconto, const char* /*Ignorado20*/,
                                   const char* DataProtesto, const char* Mensagem, const char* /*Ignorado23*/,
                                   const char* Instrucao1, const char* Instrucao2, const char* Pessoa,
                                   BOL_Currency ValorDocumento, BOL_Currency ValorMoraJuros, BOL_Currency ValorDesconto,
                                   BOL_Currency ValorAbatimento, BOL_Currency PercentualMulta) {
    return Answer(OnError::kShowAndAnswer, [&](TOrvoBoleto& boleto) {
        TOrvoTitulo& titulo = boleto.CriarTituloNaLista();
        TOrvoSacado& sacado = titulo.Sacado;
        titulo.SetVencimento(AsDate(Vencimento));
        titulo.DataDocumento = AsDate(DataDocumento);
        titulo.NumeroDocumento = AsText(NumeroDocumento);
        titulo.EspecieDoc = AsText(EspecieDoc);
        titulo.DataProcessamento = AsDate(DataProcessamento);
        titulo.SetCarteira(AsText(Carteira));
        titulo.SetNossoNumero(AsText(NossoNumero));  // its size can depend on the wallet
        titulo.SetValorDocumento(Currency::FromScaled(ValorDocumento));
        sacado.NomeSacado = AsText(NomeSacado);
        sacado.CNPJCPF = AsText(CNPJCPF);
        sacado.Logradouro = AsText(Logradouro);
        sacado.Numero = AsText(Numero);
        sacado.Bairro = AsText(Bairro);
        sacado.Cidade = AsText(Cidade);
        sacado.UF = AsText(UF);
        sacado.CEP = AsText(CEP);
        titulo.ValorAbatimento = Currency::FromScaled(ValorAbatimento);
        titulo.LocalPagamento = AsText(LocalPagamento);
        titulo.ValorMoraJuros = Currency::FromScaled(ValorMoraJuros);
        titulo.ValorDesconto = Currency::FromScaled(ValorDesconto);
        titulo.DataMoraJuros = AsDate(DataMoraJuros);
        titulo.DataDesconto = AsDate(DataDesconto);
        titulo.SetDataProtesto(AsDate(DataProtesto));
        titulo.PercentualMulta = Currency::FromScaled(PercentualMulta).ToDouble();
        titulo.Mensagem = SplitLines(AsText(Mensagem));
        titulo.Instrucao1 = AsText(Instrucao1);
        titulo.Instrucao2 = AsText(Instrucao2);
        sacado.Pessoa = AsNameOr(sacado.Pessoa, Pessoa, kPessoas, u"Pessoa");
        titulo.Aceite = AsNameOr(titulo.Aceite, Aceite, kAceites, u"Aceite");
        return Text(kOk);
    });
}

BOL_Result BOL_CALL BOL_Imprimir() {
    return Answer(OnError::kShowAndAnswer, [](TOrvoBoleto& boleto) {
        boleto.Imprimir();
        return Text(kOk);
    });
}

BOL_Result BOL_CALL BOL_GerarRemessa(int32_t NumeroRemessa) {
    return Answer(OnError::kShowAndAnswer, [&](TOrvoBoleto& boleto) {
        boleto.GerarRemessa(NumeroRemessa);
        return Text(kOk);
    });
}

BOL_Result BOL_CALL BOL_LerRetorno(const char* Arquivo) {
    return Answer(OnError::kShowAndAnswer, [&](TOrvoBoleto& boleto) {
        boleto.ListadeBoletos.Clear();  // also when the file cannot be opened
        boleto.LerRetornoBytes(ReadAllBytes(AsText(Arquivo), os::File::Mode::kReadUnshared));
        return kOk + u"|" + IntToStr(boleto.ListadeBoletos.Count());
    });
}

BOL_Result BOL_CALL BOL_DadosTitulo(int32_t Index) {
    return Answer(OnError::kAnswer, [&](TOrvoBoleto& boleto) {
        return kOk + TitleFields(boleto.ListadeBoletos[Index], NossoNumeroForm::kStored);
    });
}

BOL_Result BOL_CALL BOL_LimparBoletos() {
    return Answer(OnError::kShowAndAnswer, [](TOrvoBoleto& boleto) {
        boleto.ListadeBoletos.Clear();
        return Text(kOk);
    });
}

BOL_Result BOL_CALL BOL_DadosUltimoTitulo() {
    return Answer(OnError::kAnswer, [](TOrvoBoleto& boleto) {
        TListadeBoletos& titulos = boleto.ListadeBoletos;
        return kOk + TitleFields(titulos[titulos.Count() - 1], NossoNumeroForm::kPrinted);
    });
}
