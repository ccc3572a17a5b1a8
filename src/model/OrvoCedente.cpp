#include "model/OrvoCedente.h"

#include "model/OrvoBoleto.h"
#include "model/validation/OrvoValidador.h"

namespace pelmo {
namespace {

Text ZeroFillNumber(TextView value, int size) {
    const int number = TextToIntDef(Trim(value), 0);
    return number != 0 ? ZeroPadInt(number, size) : Text(value);
}

}  // namespace

void TOrvoCedente::SetCNPJCPF(TextView value) {
    if (value == fCNPJCPF) return;
    const Text digits = DigitsOnly(value);
    if (digits.empty()) return fCNPJCPF.clear();

    const bool company = TipoInscricao == pJuridica;
    const TextView number = RightText(digits, company ? 14 : 11);
    const Text error = company ? ValidarCNPJ(number) : ValidarCPF(number);
    if (!error.empty()) throw Exception(error);
    fCNPJCPF = company ? FormatarCNPJ(number) : FormatarCPF(number);
}

void TOrvoCedente::SetAgencia(TextView value) {
    if (value != fAgencia) fAgencia = ZeroFillNumber(value, fOrvoBoleto->Banco.TamanhoAgencia());
}

void TOrvoCedente::SetConta(TextView value) {
    if (value != fConta) fConta = ZeroFillNumber(value, fOrvoBoleto->Banco.TamanhoConta());
}

}  // namespace pelmo
