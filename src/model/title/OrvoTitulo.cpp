#include "model/title/OrvoTitulo.h"

#include <algorithm>

#include "model/OrvoBoleto.h"
#include "model/OrvoBoletoFCClass.h"
#include "model/validation/OrvoValidador.h"
#include "platform/ScopedValue.h"
#include "platform/files/Files.h"
#include "platform/report/Picture.h"
#include "platform/values/Forms.h"

namespace pelmo {

using namespace std::string_view_literals;  // a field's name sized as it is compiled, not counted at each call

Text DadosPessoa::Endereco() const {
    Text endereco;
    endereco.reserve(Logradouro.size() + Numero.size() + Complemento.size() + 2);
    return endereco.append(Logradouro).append(u" ").append(Numero).append(u" ").append(Complemento);
}

bool TOrvoSacadoAvalista::TemInscricao() const {
    return DocumentCharacters(CNPJCPF).find_first_not_of(u'0') != Text::npos;  // a CNPJ's letters count
}

namespace {

bool IsAccepted(TextView code, TextView accepted) {
    return !code.empty() && accepted.find(code) != TextView::npos;
}

}  // namespace

void TOrvoOcorrencia::SetDoArquivo(TextView codigo, TOrvoTipoOcorrencia tipo) {
    codigo = Trim(codigo).substr(0, fCodigo.size());
    std::ranges::copy(codigo, fCodigo.begin());
    fTamanhoCodigo = static_cast<std::uint8_t>(codigo.size());
    Tipo = fTipoDoCodigo = tipo;
}

TextView TOrvoOcorrencia::CodigoArquivo() const {
    return Tipo == fTipoDoCodigo ? TextView(fCodigo.data(), fTamanhoCodigo) : TextView();
}

Text TOrvoOcorrencia::Descricao() const {
    const TOrvoBanco& banco = fOwner.OrvoBoleto().Banco;
    const TextView codigo = CodigoArquivo();
    return codigo.empty() ? banco.TipoOcorrenciaToDescricao(Tipo) : banco.CodOcorrenciaToDescricao(codigo, Tipo);
}

Text TOrvoOcorrencia::CodigoBanco() const {
    const TextView codigo = CodigoArquivo();
    return codigo.empty() ? fOwner.OrvoBoleto().Banco.TipoOCorrenciaToCod(Tipo) : Text(codigo);
}

TOrvoTitulo::TOrvoTitulo(TOrvoBoleto& boleto) : TOrvoTitulo(boleto, Now()) {}

TOrvoTitulo::TOrvoTitulo(TOrvoBoleto& boleto, TDateTime dataProcessamento)
    : DataProcessamento(dataProcessamento),
      LocalPagamento(boleto.Banco.LocalPagamento()),
      CaracTitulo(boleto.Cedente.CaracTitulo),
      CarteiraEnvio(boleto.Cedente.ResponEmissao == tbCliEmite ? tceCedente : tceBanco),
      fOrvoBoleto(boleto) {}

void TOrvoTitulo::SetNossoNumero(TextView value) {
    // "00000001-6" and "7X914628" are not numbers of eight digits: without their hyphen or letter they are others. A
    // return's columns are the bank's own, and keep what they have of digits as the file has them.
    const bool fromFile = LidoDeRetorno && !std::ranges::all_of(value, IsDigit);
    const Text keptDigits = fromFile ? DigitsOnly(value) : Text();
    const TextView digits = fromFile        ? TextView(keptDigits)
                            : LidoDeRetorno ? value
                                            : DigitosDe(value, u"NossoNumero"sv);
    const int size = fOrvoBoleto.Banco.CalcularTamMaximoNossoNumero(fCarteira, digits, fOrvoBoleto.Cedente.Convenio);
    // Only leading zeros may be dropped: the first digits kept would be another title's number.
    if (std::ssize(digits) > size && std::ssize(StripLeadingZeros(digits)) > size) {
        const Text dica = LidoDeRetorno ? Text() : fOrvoBoleto.Banco.DicaDoCampo(u"NossoNumero");  // the host's typing
        throw Exception(u"Tamanho Máximo do Nosso Número é: " + IntToStr(size) + (dica.empty() ? u"" : u"; " + dica));
    }
    // A return's columns are of the bank's size already, as a host's number mostly is; another is zero-filled to it,
    // in place.
    if (std::ssize(digits) == size) {
        fNossoNumero = digits;
        return;
    }
    const TextView kept = RightText(digits, size);
    const auto zeros = static_cast<std::size_t>(size) - kept.size();
    fNossoNumero = CompactText::Written(static_cast<std::size_t>(size), [&](char16_t* filled) {
        std::fill_n(filled, zeros, u'0');
        kept.copy(filled + zeros, kept.size());
    });
}

void TOrvoTitulo::SetCarteira(TextView value) {
    if (value == fCarteira) return;
    // A wallet of letters, as Caixa's "RG", is one of those that the bank names so: any other would be taken for
    // another of its wallets, or written as wallet 0 by a bank whose wallets are numbers. One with a digit in it is a
    // number, and "1-9" or "-9" is no wallet of the bank. A return's columns are kept as the file has them.
    const TOrvoBanco& banco = fOrvoBoleto.Banco;
    // What most return readers give: the file's digits, at the bank's width or wider, which the rules below keep as
    // this does, with nothing to trim or to check again.
    if (const auto width = static_cast<std::size_t>(std::max(banco.TamanhoCarteira(), 0));
        LidoDeRetorno && width > 0 && value.size() >= width && std::ranges::all_of(value, IsDigit)) {
        const TextView digits = StripLeadingZeros(value);
        fCarteira = digits == u"0" ? value : digits.size() > width ? digits : value.substr(value.size() - width);
        return;
    }
    const TextView trimmed = Trim(value);
    const bool letras = std::ranges::none_of(trimmed, IsDigit);
    if (letras && !trimmed.empty() && !LidoDeRetorno) return SetCarteiraDeLetras(UpperCase(trimmed));
    const bool numero = !letras && (!LidoDeRetorno || std::ranges::all_of(trimmed, IsDigit));
    const TextView digits = numero ? StripLeadingZeros(DigitosDe(trimmed, u"Carteira"sv)) : TextView{};
    const int size = banco.TamanhoCarteira();
    if (digits.empty() || digits == u"0") {
        fCarteira = value;
    } else if (size > 0) {
        // Only leading zeros may be dropped: the first digits of a longer one would be another wallet of the bank. A
        // return may carry a wider one, of the institution that sent it: the title keeps it as the file has it.
        const auto width = static_cast<std::size_t>(size);
        if (LidoDeRetorno && digits.size() > width) {
            fCarteira = digits;
        } else if (LidoDeRetorno && trimmed.size() >= width) {
            fCarteira = trimmed.substr(trimmed.size() - width);  // zero-filled by the bank to its width, or beyond
        } else if (trimmed.size() == width) {
            fCarteira = trimmed;  // of the bank's width already, as a host's wallet mostly is
        } else {
            fCarteira = FitDigits(digits, size, u"Carteira"sv);
        }
    } else {
        fCarteira.clear();  // no bank chosen yet: a number has no wallet to be
    }
}

void TOrvoTitulo::SetCarteiraDeLetras(const Text& carteira) {
    const TOrvoBanco& banco = fOrvoBoleto.Banco;
    const std::span<const TextView> carteiras = banco.CarteirasDeLetras();
    if (banco.Numero() != 0 && std::ranges::find(carteiras, carteira) == carteiras.end()) {
        if (carteiras.empty()) DigitosDe(carteira, u"Carteira");  // raises
        Text nomes;
        for (const TextView nome : carteiras) nomes.append(nomes.empty() ? u"" : u", ").append(nome);
        throw EFieldError(u"Carteira: " + Quoted(carteira) + u" não é uma carteira do banco, que são " + nomes);
    }
    fCarteira = carteira;
}

void TOrvoTitulo::SetVencimento(TDateTime value) {
    if (value == fVencimento) return;
    fVencimento = value;
    fProtesto.Derivar(value);
    fNegativacao.Derivar(value);
}

void TOrvoTitulo::SetCodigoMora(TextView value) {
    if (value != fCodigoMora && !IsAccepted(value, fOrvoBoleto.Banco.CodigosMoraAceitos())) {
        throw Exception(u"Código de Mora/Juros informado não é permitido para este banco!");
    }
    fCodigoMora = value;
}

void TOrvoTitulo::SetCodigoGeracao(TextView value) {
    if (value != fCodigoGeracao && !IsAccepted(value, fOrvoBoleto.Banco.CodigosGeracaoAceitos())) {
        throw Exception(u"Código de Geração Inválido!");
    }
    fCodigoGeracao = value;
}

bool TOrvoTitulo::ImpressoEmCarne() const {
    return fOrvoBoleto.OrvoBoletoFC() != nullptr && fOrvoBoleto.OrvoBoletoFC()->LayOut == lCarne;
}

void TOrvoTitulo::SetParcela(int value) {
    if (ImpressoEmCarne() && value > fTotalParcelas) {
        throw Exception(u"Numero da Parcela Atual deve ser menor que o Total de Parcelas do Carnê");
    }
    fParcela = value;
}

void TOrvoTitulo::SetTotalParcelas(int value) {
    if (ImpressoEmCarne() && value < fParcela) {
        throw Exception(u"Numero da Parcela Atual deve ser menor ou igual o Total de Parcelas do Carnê");
    }
    fTotalParcelas = value;
}

double TOrvoTitulo::MultaEmPercentual() const {
    if (!MultaValorFixo) return PercentualMulta;
    return fValorDocumento.IsPositive() ? PercentualMulta / fValorDocumento.ToDouble() * 100 : 0;
}

Currency TOrvoTitulo::MultaEmValor() const {
    return MultaValorFixo ? RoundHalfToEven(Currency::FromDouble(PercentualMulta), 2)
                          : fValorDocumento.PercentRounded(PercentualMulta);
}

void TOrvoTitulo::AdicionarMotivo(TextView codigo, TextView descricao) {
    AdicionarMotivoCompartilhado(codigo, fOrvoBoleto.TextoRepetido(descricao));
}

void TOrvoTitulo::AdicionarMotivoCompartilhado(TextView codigo, CompactText descricao) {
    MotivoRejeicaoComando.emplace_back(codigo);
    DescricaoMotivoRejeicaoComando.push_back(std::move(descricao));
}

void TOrvoTitulo::CarregaLogoEmp(TPicture& PictureLogo) const {
    if (FileExists(ArquivoLogoEmp)) PictureLogo.LoadFromFile(ArquivoLogoEmp);
}

Text TOrvoTitulo::Identificacao() const {
    return u"Título " + Abridged(Trim(NumeroDocumento)) + u" (nosso número " + Abridged(fNossoNumero) + u")";
}

void TOrvoTitulo::ConferirDocumentos() const {
    const TextView avalista = Sacado.SacadoAvalista->TemInscricao() ? TextView(Sacado.SacadoAvalista->CNPJCPF) : u"";
    for (const auto& [campo, documento] :
         {std::pair{u"Sacado.CNPJCPF", TextView(Sacado.CNPJCPF)}, {u"Sacado.SacadoAvalista.CNPJCPF", avalista}}) {
        try {
            ConferirCNPJCPF(documento);
        } catch (const Exception& error) {
            throw Exception(Identificacao() + u": " + campo + u": " + Quoted(documento) + u" " + error.Message());
        }
    }
}

int TOrvoTitulo::IndiceParaImpressao() const {
    if (fOrvoBoleto.ListadeBoletos.IsEmpty()) throw Exception(u"Nenhum Título encontrado na Lista de Boletos");
    // To the printer, "no index" means every payer's slip.
    const int index = fOrvoBoleto.ListadeBoletos.IndexOf(*this);
    if (index < 0) throw Exception(Identificacao() + u" não está na Lista de Boletos");
    return index;
}

void TOrvoTitulo::Imprimir() {
    TOrvoBoletoFCClass& printer = fOrvoBoleto.ImpressoraAssociada();
    const ScopedValue alone(printer.IndiceImprimirIndividual, IndiceParaImpressao(), -1);
    fOrvoBoleto.Imprimir();
}

void TOrvoTitulo::GerarPDF() {
    TOrvoBoletoFCClass& printer = fOrvoBoleto.ImpressoraAssociada();
    const ScopedValue alone(printer.IndiceImprimirIndividual, IndiceParaImpressao(), -1);
    fOrvoBoleto.GerarPDF();
}

}  // namespace pelmo
