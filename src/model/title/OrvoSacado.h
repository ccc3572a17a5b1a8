#pragma once

#include "model/Enumerations.h"
#include "platform/text/Text.h"

namespace pelmo {

/// What a payer and a guarantor both have. Everything is stored as the host gave it, punctuation included.
struct DadosPessoa {
    TOrvoPessoa Pessoa = pFisica;
    Text CNPJCPF;
    Text Logradouro;
    Text Numero;
    Text Complemento;
    Text Bairro;
    Text Cidade;
    Text UF;
    Text CEP;
    Text Email;
    Text Fone;

    /// Street, number and complement with a space between them, as most layouts write an address.
    Text Endereco() const { return Logradouro + u' ' + Numero + u' ' + Complemento; }
};

/// The guarantor. A title has none while the name is empty.
struct TOrvoSacadoAvalista : DadosPessoa {
    Text NomeAvalista;
    Text InscricaoNr;

    /// Whether the title gives a guarantor's CPF or CNPJ: without one, a record's kind of inscription is "0" (none),
    /// whatever `Pessoa` says.
    bool TemInscricao() const;
};

/// The payer.
struct TOrvoSacado : DadosPessoa {
    Text NomeSacado;
    Text Mensagem;
    TOrvoSacadoAvalista SacadoAvalista;

    const Text& Avalista() const { return SacadoAvalista.NomeAvalista; }
    void SetAvalista(TextView nome) { SacadoAvalista.NomeAvalista = nome; }
};

}  // namespace pelmo
