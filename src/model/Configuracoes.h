#pragma once

#include "model/Enumerations.h"
#include "model/ServicosBancos.h"
#include "platform/Exception.h"
#include "platform/net/OrvoSSL.h"

namespace pelmo {

/// The files that an on-line registration leaves.
struct TOrvoArquivos {
    bool LogRegistro = false;  ///< Also write the requests and the replies' INI form.
    Text PathGravarRegistro;
};

/// The settings of on-line registration.
class TOrvoWebService : public TOrvoSSL {
public:
    virtual ~TOrvoWebService() = default;

    TvyrTipoAmbiente Ambiente = taHomologacao;
    TOperacao Operacao = tpInclui;
    Text VersaoDF = u"1.2";

    TServicoCaixa Caixa;
    TServicoBancoBrasil BancoBrasil;
    TServicoItau Itau;

    virtual bool Enviar() { throw Exception(u"Método Enviar não implementado no OrvoBoleto!"); }
};

struct TConfiguracoes {
    TOrvoArquivos Arquivos;
    TOrvoWebService WebService;
};

}  // namespace pelmo
