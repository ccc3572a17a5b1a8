// The two files exchanged with the bank: the remittance going out and the return coming in.

#include <istream>
#include <iterator>
#include <ostream>

#include "model/OrvoBoleto.h"
#include "model/cnab/Line.h"
#include "platform/files/Files.h"

namespace pelmo {
namespace {

std::string EncodeRemessa(const Lines& records, bool removeAccents) {
    std::size_t size = 0;
    for (const Text& record : records) size += record.size() + kLineBreak.size();
    std::string bytes;
    bytes.reserve(size);
    for (const Text& record : records) {
        if (removeAccents) {
            AppendAnsi(bytes, RemoveAccents(record));
        } else {
            AppendAnsi(bytes, record);
        }
        bytes += "\r\n";
    }
    return bytes;
}

struct Recognised {
    TOrvoLayoutRemessa Layout;
    TextView Banco;
};

Recognised Recognise(TextView firstLine, TextView fileName) {
    const Line header(firstLine);
    const auto refusal = [&](TextView reason) { return Exception(fileName + kLineBreak + reason); };
    if (firstLine.size() == 240) {
        if (header.at(143) != u'2') throw refusal(u"Não é um arquivo de Retorno de cobrança com layout CNAB240");
        return {c240, header.text(1, 3)};
    }
    if (firstLine.size() == 400) {
        if (header.text(1, 9) != u"02RETORNO")
            throw refusal(u"Não é um arquivo de Retorno de cobrança com layout CNAB400");
        return {c400, header.text(77, 79)};
    }
    throw refusal(u"Não é um arquivo de  Retorno de cobrança CNAB240 ou CNAB400");
}

}  // namespace

Text TOrvoBoleto::GerarRemessa(int NumeroRemessa) {
    ChecarLista();
    if (!ForceDirectories(DirArqRemessa)) throw Exception(u"Diretório inválido:\r\n" + DirArqRemessa);
    Text name = NomeDaRemessa();
    WriteAllBytes(name, MontarRemessa(NumeroRemessa));
    return name;
}

Text TOrvoBoleto::GerarRemessaStream(int NumeroRemessa, std::ostream& Stream) {
    ChecarLista();
    Text name = NomeDaRemessa();
    if (!(Stream << MontarRemessa(NumeroRemessa) << std::flush)) throw Exception(u"Stream write error");
    return name;
}

Text TOrvoBoleto::NomeDaRemessa() const {
    return NomeArqRemessa.empty() ? Banco.CalcularNomeArquivoRemessa()
                                  : DirArqRemessa + os::kPathSeparator + NomeArqRemessa;
}

std::string TOrvoBoleto::MontarRemessa(int NumeroRemessa) {
    Lines records;
    if (LayoutRemessa == c240) {
        records.push_back(Banco.GerarRegistroHeader240(NumeroRemessa));
        for (TOrvoTitulo& titulo : ListadeBoletos) records.push_back(Banco.GerarRegistroTransacao240(titulo));
        records.push_back(Banco.GerarRegistroTrailler240(records));
    } else {
        Banco.GerarRegistroHeader400(NumeroRemessa, records);
        for (TOrvoTitulo& titulo : ListadeBoletos) Banco.GerarRegistroTransacao400(titulo, records);
        Banco.GerarRegistroTrailler400(records);
    }
    return EncodeRemessa(records, RemoveAcentosArqRemessa);
}

void TOrvoBoleto::LerRetorno() {
    ListadeBoletos.Clear();
    if (NomeArqRetorno.empty()) throw Exception(u"NomeArqRetorno deve ser informado.");
    const Text name =
        FileExists(NomeArqRetorno) ? NomeArqRetorno : IncludeTrailingSeparator(DirArqRetorno) + NomeArqRetorno;
    if (!FileExists(name)) throw Exception(u"Arquivo não encontrado:\r\n" + name);
    const Lines lines = SplitLines(DecodeFileText(ReadAllBytes(name)));
    LerLinhasRetorno(lines, name);
}

void TOrvoBoleto::LerRetorno(std::istream& AStream) {
    ListadeBoletos.Clear();
    AStream.clear();
    AStream.seekg(0);
    LerRetornoBytes(std::string(std::istreambuf_iterator<char>(AStream), {}));
}

void TOrvoBoleto::LerRetornoBytes(std::string_view bytes) {
    ListadeBoletos.Clear();
    const Lines lines = SplitLines(DecodeFileText(bytes));
    LerLinhasRetorno(lines, {});
}

void TOrvoBoleto::LerLinhasRetorno(const Lines& lines, TextView fileName) {
    if (lines.empty()) {
        throw Exception(u"O Arquivo de Retorno:\r\n" + fileName + u"\r\nestá vazio.\r\n Não há dados para processar");
    }
    const Recognised file = Recognise(lines.front(), fileName);
    LayoutRemessa = file.Layout;

    if (file.Banco != ZeroPadInt(Banco.Numero(), 3) && file.Banco != ZeroPadInt(Banco.NumeroCorrespondente(), 3)) {
        if (!LeCedenteRetorno) throw Exception(u"Arquivo de retorno de banco diferente do Cedente");
        Banco.SetTipoCobranca(GetTipoCobranca(TextToIntDef(file.Banco, 0)));
    }
    if (LayoutRemessa == c240) {
        Banco.LerRetorno240(lines);
    } else {
        Banco.LerRetorno400(lines);
    }
}

}  // namespace pelmo
