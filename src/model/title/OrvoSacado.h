#pragma once

#include "model/Enumerations.h"
#include "platform/HeldApart.h"
#include "platform/text/CompactText.h"

namespace pelmo {

/// What a payer and a guarantor both have. Everything is stored as the host gave it, punctuation included.
struct DadosPessoa {
    TOrvoPessoa Pessoa = pFisica;
    CompactText CNPJCPF;
    CompactText Logradouro;
    CompactText Numero;
    CompactText Complemento;
    CompactText Bairro;
    CompactText Cidade;
    CompactText UF;
    CompactText CEP;
    CompactText Email;
    CompactText Fone;

    /// Street, number and complement with a space between them, as most layouts write an address.
    Text Endereco() const;

    bool operator==(const DadosPessoa&) const = default;
};

/// The guarantor. A title has none while the name is empty.
struct TOrvoSacadoAvalista : DadosPessoa {
    CompactText NomeAvalista;
    CompactText InscricaoNr;

    /// Whether the title gives a guarantor's CPF or CNPJ: without one, a record's kind of inscription is "0" (none),
    /// whatever `Pessoa` says.
    bool TemInscricao() const;

    bool operator==(const TOrvoSacadoAvalista&) const = default;
};

/// The payer.
struct TOrvoSacado : DadosPessoa {
    CompactText NomeSacado;
    CompactText Mensagem;
    HeldApart<TOrvoSacadoAvalista> SacadoAvalista;  ///< Nearly no title has one.

    const CompactText& Avalista() const { return SacadoAvalista->NomeAvalista; }
    /// An empty name leaves a title without a guarantor as it is: it reads the same as one with an empty name.
    void SetAvalista(TextView nome) {
        if (!nome.empty() || SacadoAvalista.Held()) SacadoAvalista.Edit().NomeAvalista = nome;
    }
};

}  // namespace pelmo
