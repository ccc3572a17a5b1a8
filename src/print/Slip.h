#pragma once

#include "platform/report/Picture.h"
#include "platform/text/Text.h"

namespace pelmo {

class TOrvoTitulo;

/// The beneficiary, the payer or the guarantor.
struct SlipParty {
    Text nome;
    Text prefixo;    ///< "CPF: ", "CNPJ: " or "DOC.: ".
    Text documento;  ///< With its punctuation.
    Text logradouro;
    Text numero;
    Text complemento;
    Text bairro;
    Text cidade;
    Text uf;
    Text cep;

    /// "Rua A 1 Casa"
    Text Street() const;
    /// "Rua A 1 Casa - Centro, Tatuí / SP - 18270-000"
    Text LongAddress() const;
    /// "Rua A 1 Casa Centro Tatuí SP 18270-000"
    Text SpacedAddress() const;
    /// "18270-000 Tatuí SP"
    Text PostalLine() const;
};

/// Everything that the five reports show of one title, as text.
struct Slip {
    Text numeroBanco;  ///< "237-2"
    Text codigoBarras;
    Text linhaDigitavel;
    Text nossoNumero;
    Text codigoCedente;
    Text carteira;  ///< As the bank prints it.
    Text carteiraDoTitulo;
    Text carteiraComVariacao;  ///< Banco do Brasil's "17/19"; the title's own for any other bank.

    Text vencimento;
    Text vencimentoOuVazio;  ///< Blank for a title without one.
    Text dataDocumento;
    Text dataProcessamento;  ///< Today's for a title without one.
    Text dataProcessamentoDoTitulo;
    Text valor;
    Text valorOuVazio;  ///< Blank where the payer fills it in.

    Text numeroDocumento;
    Text especieDoc;
    Text aceite;
    Text especieMoeda;
    Text usoBanco;
    Text competencia;
    Text parcela;
    Text totalParcelas;
    Text localPagamento;
    Lines instrucoes;
    Lines orientacoes;
    Lines detalhamento;

    SlipParty cedente;
    Text linhaCedente;  ///< Name and document.
    Text fantasiaCedente;
    Text telefoneCedente;
    SlipParty sacado;
    bool sacadoPessoaJuridica = false;
    SlipParty avalista;
    Text linhaAvalista;  ///< Name and document. This and the address are empty without a guarantor.
    Text enderecoAvalista;

    TPicture logoBanco;
    TPicture logoEmpresa;
};

/// Zero-filled; a larger number keeps all its digits.
Text ThreeDigits(int number);

/// All but the logos. Raises when the title's barcode is not one that a bank would take.
Slip DescribeSlip(TOrvoTitulo& titulo);

}  // namespace pelmo
