#pragma once

#include "model/Enumerations.h"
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
};

/// The guarantor. A title has none while the name is empty.
struct TOrvoSacadoAvalista : DadosPessoa {
    CompactText NomeAvalista;
    CompactText InscricaoNr;

    /// Whether the title gives a guarantor's CPF or CNPJ: without one, a record's kind of inscription is "0" (none),
    /// whatever `Pessoa` says.
    bool TemInscricao() const;
};

/// The payer.
struct TOrvoSacado : DadosPessoa {
    CompactText NomeSacado;
    CompactText Mensagem;
    TOrvoSacadoAvalista SacadoAvalista;

    const CompactText& Avalista() const { return SacadoAvalista.NomeAvalista; }
    void SetAvalista(TextView nome) { SacadoAvalista.NomeAvalista = nome; }
};

}  // namespace pelmo
