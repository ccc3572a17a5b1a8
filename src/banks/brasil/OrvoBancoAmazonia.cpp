// The slip, the return files and their codes.

#include "banks/brasil/OrvoBancoAmazonia.h"

#include "banks/brasil/FamiliaBrasilTabelas.h"

namespace pelmo {
namespace {

constexpr TextView kCarteira001 = u"001";

constexpr Ocorrencia kRetorno400[] = {
    {3, toRetornoRegistroRecusado, u"03-Comando recusado"},
    {9, toRetornoBaixado, u"09-Baixa de Título"},
};

// Write-off occurrences are absent because CodMotivoRejeicaoToDescricao answers them before it
// searches here. An occurrence or reason that is not found gets an empty description.
constexpr MotivosDaOcorrencia kMotivos[] = {
    {toRetornoRegistroConfirmado, kMotivosEntradaBrasil},
    {toRetornoLiquidado, kMotivosLiquidacaoBrasil400},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, kMotivosLiquidacaoBrasil400},
    {toRetornoLiquidadoEmCartorio, kMotivosLiquidacaoBrasil400},
    {toRetornoLiquidadoPorConta, kMotivosLiquidacaoBrasil400},
    {toRetornoLiquidadoSemRegistro, kMotivosLiquidacaoBrasil400},
    {toRetornoTituloPagoEmCheque, kMotivosLiquidacaoBrasil400},
    {toRetornoTipoCobrancaAlterado, kMotivosTransferenciaBrasil},
    {toRetornoComandoRecusado, kMotivosRecusaBrasil400},
    {toRetornoDebitoTarifas, kMotivosTarifaBrasil},
};

// The fill side depends on the wallet: "001" is filled on the right, the others with zeros on the
// left. Outside "001", "123" at size 10 becomes "0000000123".
Text NossoNumeroNoTamanho(const TOrvoTitulo& titulo, int tamanho) {
    const Text numero = FitIdentifier(titulo.NossoNumero(), tamanho, u"NossoNumero");
    return titulo.Carteira() == kCarteira001 ? PadRightText(numero, tamanho) : PadLeftText(numero, tamanho, u'0');
}

}  // namespace

TOrvoBancoAmazonia::TOrvoBancoAmazonia(TOrvoBanco& owner) : TOrvoFamiliaBrasil(owner) {
    fpNumero = 3;
    fpDigito = 5;
    fpNome = u"Banco da Amazônia";
    fpTamanhoMaximoNossoNum = 16;
    fpTamanhoAgencia = 3;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 3;
    fpCodigosMoraAceitos = u"123";
    fpModuloMultiplicadorInicial = 9;
    fpModuloMultiplicadorFinal = 2;
}

// ---- The nosso número

int TOrvoBancoAmazonia::CalcularTamMaximoNossoNumero(TextView Carteira, TextView, TextView) const {
    // The size of a number cannot be told without the agreement, so whatever formats or stores a
    // number through TamanhoNossoNumero raises here too when it is empty.
    if (Cedente().Convenio.empty()) {
        throw Exception(u"Banco da Amazonia requer que o número do convênio seja informado.");
    }
    if (Carteira == kCarteira001) return 20;
    // An agreement "1234" gives numbers of 16 digits and "123456" gives 10. Wallet "001" has
    // already returned 20, whatever the agreement's length.
    return Trim(Cedente().Convenio).size() <= 4 ? 16 : 10;
}

int TOrvoBancoAmazonia::TamanhoNossoNumero(const TOrvoTitulo& titulo) const {
    // The number and the agreement are left empty because the method called ignores both
    // arguments.
    return CalcularTamMaximoNossoNumero(titulo.Carteira(), {}, {});
}

Text TOrvoBancoAmazonia::FormatarNossoNumero(const TOrvoTitulo& titulo) const {
    return NossoNumeroNoTamanho(titulo, TamanhoNossoNumero(titulo));
}

Text TOrvoBancoAmazonia::MontarDocumentoDigitoVerificador(const TOrvoTitulo& titulo) const {
    // The number is fitted to 16 digits here even when the title's own size is 10 or 20, and then
    // cut. "1234567890123456" is weighed as "12345678901".
    return PadRightText(NossoNumeroNoTamanho(titulo, fpTamanhoMaximoNossoNum), 11);  // only the first 11 are weighed
}

Text TOrvoBancoAmazonia::FormatarDigitoVerificador(const DigitoCalculado& calculo) const {
    // A final modulus of 1 is written as the letter X; the other results are written as their
    // digit.
    return calculo.ModuloFinal == 1 ? u"X" : calculo.ToText();
}

// ---- The slip

Text TOrvoBancoAmazonia::MontarCampoLivre(const TOrvoTitulo& titulo) const {
    // Both forms fill the 25 positions of the barcode's free field: 3 + 1 + 7 + 6 + 8 for wallet
    // "001" and 3 + 1 + 4 + 16 + 1 for the others, given a branch digit of one character.
    const TOrvoCedente& cedente = Cedente();
    if (titulo.Carteira() == kCarteira001) {
        const TDateTime vencimento = titulo.Vencimento();
        // Without a due date, six zeros hold its place, so the positions after it do not move.
        return FitDigits(cedente.Agencia(), fpTamanhoAgencia, u"Agencia") + cedente.AgenciaDigito +
               FitDigits(titulo.NossoNumero(), 7, u"NossoNumero") +
               (vencimento.IsSet() ? FormatDateTime(u"ddmmyy", vencimento) : u"000000") + u"00000000";
    }
    // A branch digit that is empty or a letter becomes "0" here, which keeps the following parts
    // in place.
    return cedente.DigitosAgencia(fpTamanhoAgencia) + ZeroPadText(DigitsOnly(cedente.AgenciaDigito), 1) +
           FitDigits(DigitsOnly(cedente.Convenio), 4, u"Convenio") +
           FitDigits(titulo.NossoNumero(), fpTamanhoMaximoNossoNum, u"NossoNumero") + u"8";
}

Text TOrvoBancoAmazonia::MontarCampoNossoNumero(const TOrvoTitulo& titulo) const {
    const Text numero = FormatarNossoNumero(titulo);
    // The digit is shown only for a four-digit agreement outside wallet "001". The number 56 is
    // then printed as "0000000000000056", a point and the digit.
    const bool comDigito = Cedente().Convenio.size() == 4 && titulo.Carteira() != kCarteira001;
    return comDigito ? numero + u"." + CalcularDigitoVerificador(titulo) : numero;
}

Text TOrvoBancoAmazonia::MontarCampoCodigoCedente(const TOrvoTitulo&) const {
    const TOrvoCedente& cedente = Cedente();
    return Concat(
        {ComDigito(cedente.Agencia(), cedente.AgenciaDigito), u" / ", ContaSemZeros(), u"-", cedente.ContaDigito});
}

// ---- The return

void TOrvoBancoAmazonia::LerHeaderRetorno400(const ReturnFile& arquivo) {
    TOrvoFamiliaBrasil::LerHeaderRetorno400(arquivo);
    // The agreement the beneficiary already has chooses the columns: 150-156 if it is long, 41-46
    // otherwise.
    AdotarConvenio400(arquivo.Header(), ConvenioLongo());
}

void TOrvoBancoAmazonia::LerHeaderRetorno240(const ReturnFile& arquivo) {
    LerHeaderComConvenioLargo240(arquivo);
}

/// The files' fields can be wider than the wallet's numbers: the zero fill goes, a digit never does.
void TOrvoBancoAmazonia::AtribuirNossoNumero(TOrvoTitulo& titulo, TextView numero) const {
    const Text digitos = DigitsOnly(numero);
    const TextView significativos = StripLeadingZeros(digitos);
    // The limit depends on the wallet and the agreement, so both must be set before the number.
    // With a limit of 10, "00012345678901" still has 11 digits once its zeros are gone, so it goes
    // to GuardarNossoNumero uncut.
    if (std::ssize(significativos) > TamanhoNossoNumero(titulo)) return titulo.GuardarNossoNumero(significativos);
    titulo.SetNossoNumero(significativos);
}

TabelaOcorrencias TOrvoBancoAmazonia::OcorrenciasRetorno() const {
    // In CNAB 400 the bank's own meanings for codes 3 and 9 stand ahead of the table shared with
    // Banco do Brasil.
    return EhCnab240() ? TabelaOcorrencias{kRetornoBrasil240} : TabelaOcorrencias{kRetorno400, kRetornoBrasil400};
}

Text TOrvoBancoAmazonia::CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const {
    // These three types share one set of write-off reasons, which differs by layout, so they are
    // answered apart from the table.
    if (tipo == toRetornoBaixado || tipo == toRetornoBaixaSolicitada || tipo == toRetornoDebitoEmConta) {
        return MotivoDeBaixaBrasil(CodMotivo, EhCnab240());
    }
    return Text(BuscarMotivo(kMotivos, tipo, CodMotivo).value_or(u""));
}

}  // namespace pelmo
