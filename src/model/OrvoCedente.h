#pragma once

#include <cstdint>

#include "model/Enumerations.h"
#include "platform/text/Text.h"

namespace pelmo {

class TOrvoBoleto;

/// The beneficiary's credentials for the banks' registration services.
struct TOrvoCedenteWS {
    Text ClientID;
    Text ClientSecret;
    Text KeyUser;
    Text Scope;
};

/// The beneficiary: who issues the slips and receives the money.
class TOrvoCedente {
public:
    explicit TOrvoCedente(TOrvoBoleto& owner) : fOrvoBoleto(&owner) {}

    TOrvoBoleto& OrvoBoleto() const { return *fOrvoBoleto; }

    Text Nome;
    Text FantasiaCedente;
    TOrvoPessoaCedente TipoInscricao = pJuridica;
    const Text& CNPJCPF() const { return fCNPJCPF; }
    /// Validates the number as the kind that `TipoInscricao` says now, and stores it with its punctuation.
    void SetCNPJCPF(TextView value);

    Text Logradouro;
    Text NumeroRes;
    Text Complemento;
    Text Bairro;
    Text Cidade;
    Text UF;
    Text CEP;
    Text Telefone;

    // Digits alone, without the blanks around them, zero-filled to the size of the bank that is chosen now. A hyphen,
    // a dot, a letter or more significant digits than the bank's size raise, naming the field: the digit goes in
    // `AgenciaDigito` or `ContaDigito`. Choose the bank first: a later one does not refit what is stored.
    const Text& Agencia() const { return fAgencia; }
    void SetAgencia(TextView value);
    /// The agency's digits in a field of `largura`, zero-filled. A longer one may lose only its leading zeros; any
    /// other excess raises an `EFieldError` that names the agency.
    Text DigitosAgencia(int largura) const;
    /// The same at the end of a field being built.
    void AppendDigitosAgencia(Text& campo, int largura) const;
    const Text& Conta() const { return fConta; }
    void SetConta(TextView value);
    // One character, a digit or the letter that the bank uses (X, P); HSBC's account digit and Sicredi's branch, given
    // as the agency's digit, have two.
    Text AgenciaDigito;
    Text ContaDigito;
    Text DigitoVerificadorAgenciaConta;

    // The agreement with the bank. Each is digits, save where the layout writes it as text (see the banks' notes);
    // the bank trims them and refuses any other character when the beneficiary is given to it and when it writes.
    Text CodigoCedente;
    Text CodigoTransmissao;
    Text Convenio;
    Text Modalidade;
    Text Operacao;
    std::uint8_t TipoDocumento = 0;  ///< 1 for traditional titles, 2 for book-entry ones.
    TOrvoResponEmissao ResponEmissao = tbCliEmite;
    TOrvoIdentDistribuicao IdentDistribuicao = tbClienteDistribui;
    TOrvoCaracTitulo CaracTitulo = tcSimples;  ///< Given to new titles.
    TOrvoTipoCarteira TipoCarteira = tctSimples;
    TOrvoCedenteWS CedenteWS;

private:
    TOrvoBoleto* fOrvoBoleto;
    Text fCNPJCPF;
    Text fAgencia;
    Text fConta;
};

}  // namespace pelmo
