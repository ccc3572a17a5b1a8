#pragma once

#include <memory>
#include <string>

#include "model/OrvoBoleto.h"
#include "webservice/BoletoWSClass.h"
#include "webservice/RetornoEnvio.h"

namespace pelmo {

/// One registration run over the component's titles. The exchanges use the component's `Configuracoes.WebService`,
/// not the settings that this object inherits.
class TBoletoWS : public TOrvoWebService {
public:
    explicit TBoletoWS(TOrvoBoleto& boleto);
    TBoletoWS(const TBoletoWS&) = delete;
    TBoletoWS& operator=(const TBoletoWS&) = delete;

    TOrvoBoleto& Boleto;
    std::string RetornoWS;  ///< The reply to the last title sent.

    TOrvoTipoCobranca Banco() const { return fBanco; }
    /// Makes the request builder and the reply reader of that bank, unless it is the current one.
    void SetBanco(TOrvoTipoCobranca banco);
    TBoletoWSClass& BoletoWSClass() { return *fBoletoWSClass; }
    /// None until a bank is chosen.
    TRetornoEnvioClass* RetornoBanco() { return fRetornoBanco.get(); }
    /// Puts a builder that serves no bank in place of the current one.
    void Clear();

    /// Sends every title, and adds a record for each reply to `ListaRetornoWeb`. True when every exchange succeeded.
    bool Enviar() override;
    /// Builds every title's message without sending it. With `LogRegistro` it writes the request files and returns
    /// their names, each after a line break.
    Text GerarRemessa();
    /// The request file of the current title.
    Text ObterNomeArquivo() const;

private:
    template <typename Builder, typename Reader>
    void Use();
    bool EnviarTitulo(const TOrvoTitulo& titulo);
    Text NomeArquivo(TextView suffix) const;

    TOrvoTipoCobranca fBanco = cobNenhum;
    std::unique_ptr<TBoletoWSClass> fBoletoWSClass;
    std::unique_ptr<TRetornoEnvioClass> fRetornoBanco;
};

}  // namespace pelmo
