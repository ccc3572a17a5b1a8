// The two files exchanged with the bank: the remittance going out and the return coming in.

#include <istream>
#include <iterator>
#include <ostream>
#include <utility>

#include "model/OrvoBoleto.h"
#include "model/cnab/Line.h"
#include "platform/files/Files.h"
#include "platform/values/Forms.h"

namespace pelmo {
namespace {

/// A remittance as it grows. Record writers need only the number of entries before theirs, so each entry is encoded
/// and emptied as soon as it is complete: a large file is never held twice in a 32-bit host's memory.
class RemessaBuffer {
public:
    RemessaBuffer(int titles, bool removeAccents) : removeAccents_(removeAccents) {
        bytes_.reserve(static_cast<std::size_t>(titles + 2) * 402);  // the least that any layout writes
    }

    Lines entries;

    void Encode() {
        for (; encoded_ < entries.size(); ++encoded_) {
            const Text entry = std::exchange(entries[encoded_], Text{});
            AppendAnsi(bytes_, removeAccents_ ? TextView(RemoveAccents(entry)) : entry);
            bytes_ += "\r\n";
        }
    }

    std::string Finish() && {
        Encode();
        return std::move(bytes_);
    }

private:
    const bool removeAccents_;
    std::string bytes_;
    std::size_t encoded_ = 0;
};

struct Recognised {
    TOrvoLayoutRemessa Layout;
    TextView Banco;
};

Text ControlCharacter(char16_t c) {
    if (c == u'\t') return u"um TAB";
    if (c == u'\0') return u"um NUL";
    return u"o caractere de controle " + IntToStr(c);
}

/// Recognises the layout by the first line as it would be blank-filled to its width: banks deliver files whose lines
/// lost their trailing blanks, and some with blanks past the width.
Recognised Recognise(TextView firstLine, TextView fileName) {
    const Line header(firstLine);
    const auto width = std::ssize(firstLine.substr(0, firstLine.find_last_not_of(u' ') + 1));
    if (width <= 400 && header.text(1, 9) == u"02RETORNO") return {c400, header.text(77, 79)};
    if (width <= 240 && header.at(143) == u'2') return {c240, header.text(1, 3)};

    const auto refusal = [&](TextView reason) { return Exception(fileName + kLineBreak + reason); };
    // A header of its layout's width that goes on with a control character, as a TAB or a NUL, where a bank's file
    // may hold blanks alone: the refusal names where.
    const bool cnab400 = header.text(1, 9) == u"02RETORNO";
    if (cnab400 || header.at(143) == u'2') {
        const std::size_t columns = cnab400 ? 400 : 240;
        const std::size_t past = firstLine.find_first_not_of(u' ', columns);
        if (past != TextView::npos && (firstLine[past] < u' ' || firstLine[past] == u'\x7F')) {
            throw refusal(u"Não é um arquivo de Retorno de cobrança com layout CNAB" + IntToStr(int(columns)) +
                          u": a linha 1 tem " + ControlCharacter(firstLine[past]) + u" na coluna " +
                          IntToStr(int(past + 1)) + u", além da largura do layout");
        }
    }
    if (firstLine.size() == 240) throw refusal(u"Não é um arquivo de Retorno de cobrança com layout CNAB240");
    if (firstLine.size() == 400) throw refusal(u"Não é um arquivo de Retorno de cobrança com layout CNAB400");
    throw refusal(u"Não é um arquivo de  Retorno de cobrança CNAB240 ou CNAB400");
}

}  // namespace

Text TOrvoBoleto::GerarRemessa(int NumeroRemessa) {
    ChecarLista();
    if (DirArqRemessa.empty() || !ForceDirectories(DirArqRemessa)) {
        throw Exception(u"DirArqRemessa: " + Quoted(DirArqRemessa) + u" não é uma pasta que se possa criar");
    }
    Text name = NomeDaRemessa();
    const Text dado = NomeArqRemessa.empty() ? name : NomeArqRemessa;
    if (DirectoryExists(name)) throw Exception(u"NomeArqRemessa: " + Quoted(dado) + u" é uma pasta");
    const std::string bytes = MontarRemessa(NumeroRemessa);
    // The system's reason comes in its own language; what the user can mend is the folder or the name.
    const auto gravar = [&](auto&& write) {
        try {
            return write();
        } catch (const Exception&) {
            throw Exception(u"NomeArqRemessa: " + Quoted(dado) + u" não pôde ser gravado na pasta " +
                            Quoted(DirArqRemessa) + u"; confira se ela permite gravar, se há espaço no disco e se o " +
                            u"nome é válido");
        }
    };
    if (!NomeArqRemessa.empty()) {
        gravar([&] { WriteAllBytes(name, bytes); });
        return name;
    }
    // The layout's name was free when the run began, but another writer in the same folder may have taken it since:
    // the finished file takes it only where nothing is, and the layout's next free name otherwise.
    std::optional<AtomicFile> file;
    gravar([&] { file.emplace(name).Write(bytes); });
    while (!gravar([&] { return file->CommitNew(name); })) name = Banco.CalcularNomeArquivoRemessa();
    return name;
}

Text TOrvoBoleto::GerarRemessaStream(int NumeroRemessa, std::ostream& Stream) {
    ChecarLista();
    Text name = NomeDaRemessa();
    if (!(Stream << MontarRemessa(NumeroRemessa) << std::flush))
        throw Exception(u"Não foi possível gravar a remessa no fluxo");
    return name;
}

Text TOrvoBoleto::NomeDaRemessa() const {
    return NomeArqRemessa.empty() ? Banco.CalcularNomeArquivoRemessa()
                                  : DirArqRemessa + os::kPathSeparator + NomeArqRemessa;
}

/// The most titles that a CNAB 400 remittance holds: its records are numbered in six digits, and the header and the
/// trailer take a number each.
constexpr int kTitulosCnab400 = 999'997;
constexpr std::size_t kRegistrosCnab400 = 999'999;

namespace {

/// A title with more than one record each, such as a guarantor's, fills the file sooner than the count of titles says.
[[noreturn]] void LimiteCnab400(const TOrvoTitulo& titulo) {
    throw Exception(titulo.Identificacao() + u": a remessa CNAB 400 passaria do limite de " +
                    IntToStr(kRegistrosCnab400) +
                    u" registros, o header e o trailer incluídos: divida os títulos em mais de um arquivo");
}

}  // namespace

std::string TOrvoBoleto::MontarRemessa(int NumeroRemessa) {
    // Refused before any record is made: past the limit the trailer's number would not fit, and its refusal would
    // name no title.
    if (LayoutRemessa == c400 && ListadeBoletos.Count() > kTitulosCnab400) {
        throw Exception(ListadeBoletos[kTitulosCnab400].Identificacao() + u", o " + IntToStr(kTitulosCnab400 + 1) +
                        u"º, passa do limite de " + IntToStr(kTitulosCnab400) +
                        u" títulos de uma remessa CNAB 400: divida-os em mais de um arquivo");
    }
    RemessaBuffer file(ListadeBoletos.Count(), RemoveAcentosArqRemessa);
    if (LayoutRemessa == c240) {
        file.entries.push_back(Banco.GerarRegistroHeader240(NumeroRemessa));
        for (TOrvoTitulo& titulo : ListadeBoletos) {
            titulo.ConferirDocumentos();
            file.entries.push_back(Banco.GerarRegistroTransacao240(titulo));
            file.Encode();
        }
        file.entries.push_back(Banco.GerarRegistroTrailler240(file.entries));
    } else {
        Banco.GerarRegistroHeader400(NumeroRemessa, file.entries);
        for (TOrvoTitulo& titulo : ListadeBoletos) {
            titulo.ConferirDocumentos();
            try {
                Banco.GerarRegistroTransacao400(titulo, file.entries);
            } catch (const Exception&) {
                if (file.entries.size() >= kRegistrosCnab400) LimiteCnab400(titulo);
                throw;
            }
            if (file.entries.size() >= kRegistrosCnab400) LimiteCnab400(titulo);  // the trailer needs the last number
            file.Encode();
        }
        Banco.GerarRegistroTrailler400(file.entries);
    }
    return std::move(file).Finish();
}

void TOrvoBoleto::LerRetorno() {
    ListadeBoletos.Clear();
    if (NomeArqRetorno.empty()) throw Exception(u"NomeArqRetorno deve ser informado.");
    const Text name =
        FileExists(NomeArqRetorno) ? NomeArqRetorno : IncludeTrailingSeparator(DirArqRetorno) + NomeArqRetorno;
    if (!FileExists(name)) throw Exception(u"Arquivo não encontrado:\r\n" + name);
    const std::string bytes = ReadAllBytes(name);
    LerLinhasRetorno(FileLines(bytes), name);
}

void TOrvoBoleto::LerRetorno(std::istream& AStream) {
    ListadeBoletos.Clear();
    AStream.clear();
    AStream.seekg(0);
    LerRetornoBytes(std::string(std::istreambuf_iterator<char>(AStream), {}));
}

void TOrvoBoleto::LerRetornoBytes(std::string_view bytes, TextView fileName) {
    ListadeBoletos.Clear();
    LerLinhasRetorno(FileLines(bytes), fileName);
}

void TOrvoBoleto::LerRetornoArquivo(TextView fileName) {
    ListadeBoletos.Clear();
    // More than a return's first line needs, in UTF-16 too; a longer first line is judged by its start, which refuses
    // what the whole line would.
    constexpr std::size_t kFirstLine = 4096;
    NamedFile file(u"Arquivo de retorno", fileName, os::File::Mode::kReadUnshared, kFirstLine,
                   [&](std::string_view start) {
                       const FileLines lines(start);
                       Text first;
                       if (!lines.empty()) Recognise(lines.First().Read(first), fileName);
                   });
    LerLinhasRetorno(FileLines(file), fileName);  // read a block at a time, and each line decoded as it is reached
}

void TOrvoBoleto::LerLinhasRetorno(const FileLines& lines, TextView fileName) {
    if (lines.empty()) {
        throw Exception(u"O Arquivo de Retorno:\r\n" + fileName + u"\r\nestá vazio.\r\n Não há dados para processar");
    }
    Text firstLine;
    const Recognised file = Recognise(lines.First(kLinhaMaisLongaRetorno).Read(firstLine), fileName);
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
