// The component's way into on-line registration. It has a file of its own, so that a program that never registers
// links neither libcurl nor OpenSSL.

#include "model/OrvoBoleto.h"
#include "webservice/OrvoBoletoWS.h"

namespace pelmo {

bool TOrvoBoleto::EnviarBoleto() {
    ChecarLista();
    TBoletoWS service(*this);
    ListaRetornoWeb.Clear();
    try {
        const bool succeeded = service.Enviar();
        if (const TOrvoArquivos& arquivos = Configuracoes.Arquivos; arquivos.LogRegistro) {
            GravarIniRetornoWeb(arquivos.PathGravarRegistro, u"ret" + FormatDateTime(u"ddmmyyhhnn", Now()) + u".txt");
        }
        return succeeded;
    } catch (const std::exception& cause) {
        const TRetornoEnvioClass* reader = service.RetornoBanco();
        throw Exception(u"Erro: " + IntToStr(reader ? reader->CodRetorno : 0) + kLineBreak +
                        (reader ? reader->Msg : Text()) + kLineBreak + FromUtf8(cause.what()));
    }
}

}  // namespace pelmo
