#pragma once

#include <memory>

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

/// A payer's guarantor, held apart from the title: nearly no title of a return and few of a remittance have one, and
/// a title without one carries only a pointer's room. Reading gives the guarantor or, while there is none, an empty
/// one that every title shares; only `Edit` makes one, so that reading a title never gives it a guarantor. A copy has
/// a guarantor of its own: a title's defaults or its copy never write another title's.
class AvalistaHolder {
public:
    AvalistaHolder() noexcept = default;
    AvalistaHolder(const AvalistaHolder& other)
        : fAvalista(other.fAvalista ? std::make_unique<TOrvoSacadoAvalista>(*other.fAvalista) : nullptr) {}
    AvalistaHolder(AvalistaHolder&&) noexcept = default;
    AvalistaHolder& operator=(const AvalistaHolder& other) {
        if (this != &other) *this = AvalistaHolder(other);
        return *this;
    }
    AvalistaHolder& operator=(AvalistaHolder&&) noexcept = default;
    ~AvalistaHolder() = default;

    const TOrvoSacadoAvalista& operator*() const noexcept { return fAvalista ? *fAvalista : kNenhum; }
    const TOrvoSacadoAvalista* operator->() const noexcept { return &**this; }

    /// The guarantor to write, made empty the first time.
    TOrvoSacadoAvalista& Edit() {
        if (!fAvalista) fAvalista = std::make_unique<TOrvoSacadoAvalista>();
        return *fAvalista;
    }
    /// Whether a guarantor was made: reads alike either way while it is empty.
    bool Held() const noexcept { return fAvalista != nullptr; }

private:
    static constinit const TOrvoSacadoAvalista kNenhum;

    std::unique_ptr<TOrvoSacadoAvalista> fAvalista;
};

/// The payer.
struct TOrvoSacado : DadosPessoa {
    CompactText NomeSacado;
    CompactText Mensagem;
    AvalistaHolder SacadoAvalista;

    const CompactText& Avalista() const { return SacadoAvalista->NomeAvalista; }
    /// An empty name leaves a title without a guarantor as it is: it reads the same as one with an empty name.
    void SetAvalista(TextView nome) {
        if (!nome.empty() || SacadoAvalista.Held()) SacadoAvalista.Edit().NomeAvalista = nome;
    }
};

}  // namespace pelmo
