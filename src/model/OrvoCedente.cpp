#include "model/OrvoCedente.h"

#include "model/OrvoBoleto.h"
#include "model/cnab/Record.h"
#include "model/validation/OrvoValidador.h"

namespace pelmo {
namespace {

/// A number zero-filled to the bank's size. It may lose only its leading zeros: keeping its first digits would make
/// it another agency or account. Blanks around it go; any other character that is not a digit raises, naming the
/// field. None, or 0, stays as given.
Text ZeroFillNumber(TextView value, int size, TextView field) {
    const TextView digits = DigitosDe(value, field);
    const TextView number = StripLeadingZeros(digits);
    if (number.empty() || number == u"0") return Text(digits);
    return FitDigits(number, size, field);
}

}  // namespace

// Checked every time, the stored number too: the kind may have changed since, and a CNPJ kept under a person's kind
// would go to the bank as a CPF.
void TOrvoCedente::SetCNPJCPF(TextView value) {
    if (Trim(value).empty()) return fCNPJCPF.clear();
    const Text documento = DocumentoDe(value);

    const bool company = TipoInscricao == pJuridica;
    // Only leading zeros may go: the last digits of a longer number would be another company's, or person's, document.
    const TextView number = StripLeadingZeros(documento, company ? 14 : 11);
    const Text error = company ? ValidarCNPJ(number) : ValidarCPF(number);
    if (!error.empty()) throw Exception(error);
    fCNPJCPF = company ? FormatarCNPJ(number) : FormatarCPF(number);
}

void TOrvoCedente::SetAgencia(TextView value) {
    if (value != fAgencia) fAgencia = ZeroFillNumber(value, fOrvoBoleto->Banco.TamanhoAgencia(), u"Agencia");
}

Text TOrvoCedente::DigitosAgencia(int largura) const {
    return FitDigits(DigitsOnly(fAgencia), largura, u"Agencia");
}

void TOrvoCedente::AppendDigitosAgencia(Text& campo, int largura) const {
    AppendDigitsOf(campo, fAgencia, largura, u"Agencia");
}

void TOrvoCedente::SetConta(TextView value) {
    if (value != fConta) fConta = ZeroFillNumber(value, fOrvoBoleto->Banco.TamanhoConta(), u"Conta");
}

}  // namespace pelmo
