#pragma once

#include "platform/text/Text.h"

/// Where the banks' registration services are. Each bank gives these values to its customers, so none is built in.
/// A host is a bare name, with ":port" where needed; a domain is that of the XML namespaces of the bank's messages.
namespace pelmo {

struct TServicoCaixa {
    Text Host;
    Text DominioNamespace;
    Text UsuarioServico = u"ZAOTQ18O";  ///< Sent when `CedenteWS.ClientID` is empty.
};

struct TServicoBancoBrasil {
    Text HostProducao;  ///< The two registration hosts are reached on port 7101 unless they name another.
    Text HostHomologacao;
    Text HostOAuthProducao;
    Text HostOAuthHomologacao;
    Text DominioNamespace;
    Text ChaveUsuario = u"K8080919";  ///< Sent when `CedenteWS.KeyUser` is empty.
};

struct TServicoItau {
    Text Host;
    Text HostOAuth;
};

}  // namespace pelmo
