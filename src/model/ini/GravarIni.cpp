// The results that a host reads back in INI form. The file may hold the host's own sections, which stay; whatever an
// earlier, longer run left in it goes, or it would read as this run's payments and registrations.

#include "model/OrvoBoleto.h"
#include "platform/files/Files.h"
#include "platform/ini/MemIniFile.h"

namespace pelmo {
namespace {

// The first three are prefixes that take a number from 1; `kReturnedTitle` is a whole section
// name. Writing and clearing share these constants, so a changed name would no longer clear what
// earlier runs wrote under the old one.
constexpr TextView kTitle = u"Titulo";
constexpr TextView kReason = u"MotivoRejeicao";
constexpr TextView kReply = u"REGISTRO";
constexpr TextView kReturnedTitle = u"CONSULTA_BOLETO";

/// Picks the names that are `prefix` followed by a number above `count`.
IniSection::NameTest NumberedBeyond(TextView prefix, std::int64_t count) {
    // The test holds `prefix` as a view, so the prefix must outlive it; the callers here pass
    // constants.
    return [prefix, count](TextView name) {
        // A name shorter than the prefix fails here, which keeps the `substr` below within the
        // name.
        if (!SameText(name.substr(0, prefix.size()), prefix)) return false;
        const TextView number = name.substr(prefix.size());
        // Picks only names in the form that this code writes. With a count of 3, "Titulo4" and
        // "Titulo12" are picked, while "Titulo3", "Titulo04" and "TituloX" stay, as the last two
        // may be the host's own.
        return IsAllDigits(number) && !number.starts_with(u'0') && TextToIntDef(number, 0) > count;
    };
}

// Starting from the file's present content is what keeps the host's sections, since saving writes
// the whole file again.
TMemIniFile CurrentContent(TextView fileName) {
    return FileExists(fileName) ? TMemIniFile::FromFile(fileName) : TMemIniFile();
}

// With no directory the name stands alone, without a separator in front that would point it at the
// root.
Text FileIn(TextView directory, TextView name, TextView defaultName) {
    return (directory.empty() ? Text() : IncludeTrailingSeparator(directory)) + (name.empty() ? defaultName : name);
}

void WriteCedente(IniSection& ini, const TOrvoCedente& cedente) {
    ini.WriteString(u"Nome", cedente.Nome);
    ini.WriteString(u"CNPJCPF", cedente.CNPJCPF());
    ini.WriteString(u"CodigoCedente", cedente.CodigoCedente);
    ini.WriteString(u"MODALIDADE", cedente.Modalidade);
    ini.WriteString(u"CODTRANSMISSAO", cedente.CodigoTransmissao);
    ini.WriteString(u"CONVENIO", cedente.Convenio);
}

void WriteBanco(IniSection& ini, const TOrvoBanco& banco) {
    ini.WriteInteger(u"Numero", banco.Numero());
    ini.WriteInteger(u"IndiceOrvo", banco.TipoCobranca());
    ini.WriteInteger(u"NumeroCorrespondente", banco.NumeroCorrespondente());
    ini.WriteInteger(u"VersaoArquivo", banco.LayoutVersaoArquivo());
    ini.WriteInteger(u"VersaoLote", banco.LayoutVersaoLote());
}

// Numbers and their check digits go under separate keys, so a host need not split them.
void WriteConta(IniSection& ini, const TOrvoCedente& cedente) {
    ini.WriteString(u"Conta", cedente.Conta());
    ini.WriteString(u"DigitoConta", cedente.ContaDigito);
    ini.WriteString(u"Agencia", cedente.Agencia());
    ini.WriteString(u"DigitoAgencia", cedente.AgenciaDigito);
    ini.WriteString(u"DigitoVerificadorAgenciaConta", cedente.DigitoVerificadorAgenciaConta);
}

// Writes a title into its own section, which may still hold the keys of an earlier run's title.
// The fixed keys are all written each time, whatever the title holds, so only the numbered reasons
// need clearing afterwards.
void WriteTitulo(IniSection& ini, const TOrvoTitulo& titulo) {
    ini.WriteString(u"Sacado.Nome", titulo.Sacado.NomeSacado);
    ini.WriteString(u"Sacado.CNPJCPF", titulo.Sacado.CNPJCPF);
    ini.WriteDate(u"Vencimento", titulo.Vencimento());
    ini.WriteDate(u"DataDocumento", titulo.DataDocumento);
    ini.WriteString(u"NumeroDocumento", titulo.NumeroDocumento);
    ini.WriteDate(u"DataProcessamento", titulo.DataProcessamento);
    ini.WriteString(u"NossoNumero", titulo.NossoNumero());
    ini.WriteString(u"Carteira", titulo.Carteira());
    ini.WriteCurrency(u"ValorDocumento", titulo.ValorDocumento());
    ini.WriteDate(u"DataOcorrencia", titulo.DataOcorrencia);
    ini.WriteDate(u"DataCredito", titulo.DataCredito);
    ini.WriteDate(u"DataBaixa", titulo.DataBaixa);
    ini.WriteDate(u"DataMoraJuros", titulo.DataMoraJuros);
    ini.WriteCurrency(u"ValorDespesaCobranca", titulo.ValorDespesaCobranca);
    ini.WriteCurrency(u"ValorAbatimento", titulo.ValorAbatimento);
    ini.WriteCurrency(u"ValorDesconto", titulo.ValorDesconto);
    ini.WriteCurrency(u"ValorMoraJuros", titulo.ValorMoraJuros);
    ini.WriteCurrency(u"ValorIOF", titulo.ValorIOF);
    ini.WriteCurrency(u"ValorOutrasDespesas", titulo.ValorOutrasDespesas);
    ini.WriteCurrency(u"ValorOutrosCreditos", titulo.ValorOutrosCreditos);
    ini.WriteCurrency(u"ValorRecebido", titulo.ValorRecebido);
    ini.WriteString(u"SeuNumero", titulo.SeuNumero);
    ini.WriteString(u"CodTipoOcorrencia", TipoOcorrenciaToNome(titulo.OcorrenciaOriginal.Tipo));
    ini.WriteString(u"DescricaoTipoOcorrencia", titulo.OcorrenciaOriginal.Descricao());

    int count = 0;
    for (const TextView reason : titulo.DescricaoMotivoRejeicaoComando)
        ini.WriteString(kReason + IntToStr(++count), reason);
    // `count` is now the number of the last reason written. If an earlier run left five reasons
    // and this title has two, `MotivoRejeicao3` to `MotivoRejeicao5` go; with no reason at all,
    // every numbered one goes.
    ini.DeleteKeysIf(NumberedBeyond(kReason, count));
}

void WriteOutcome(IniSection& ini, const TRetEnvio& reply) {
    ini.WriteString(u"Cod_Retorno", reply.CodRetorno);
    ini.WriteString(u"Msg_Retorno", reply.MsgRetorno);
    ini.WriteString(u"Ori_Retorno", reply.OriRetorno);
}

void WriteHeader(IniSection& ini, const THeader& header) {
    ini.WriteString(u"Versao", header.Versao);
    ini.WriteString(u"Autenticacao", header.Autenticacao);
    ini.WriteString(u"Usuario_Servico", header.Usuario_Servico);
    ini.WriteString(u"Usuario", header.Usuario);
    ini.WriteString(u"Operacao", OperacaoToStr(header.Operacao));
    ini.WriteInteger(u"Indice", header.Indice);
    ini.WriteString(u"Sistema_Origem", header.Sistema_Origem);
    ini.WriteInteger(u"Agencia", header.Agencia);
    ini.WriteString(u"ID_Origem", header.Id_Origem);
    ini.WriteString(u"Data_Hora", DateTimeToStr(header.Data_Hora));
    ini.WriteString(u"ID_Processo", header.Id_Processo);
}

// Shares the keys `Cod_Retorno` and `Msg_Retorno` with `WriteOutcome`, so the two must be given
// different sections or one would replace the other's values.
void WriteControle(IniSection& ini, const TControleNegocial& controle) {
    ini.WriteString(u"Origem_Retorno", controle.OriRetorno);
    ini.WriteString(u"NSU", controle.NSU);
    ini.WriteString(u"Cod_Retorno", controle.CodRetorno);
    ini.WriteString(u"Msg_Retorno", controle.Retorno);
}

void WriteComprovante(IniSection& ini, const TComprovante& comprovante) {
    ini.WriteDate(u"Data", comprovante.Data);
    ini.WriteString(u"Hora", comprovante.Hora);
}

void WriteIdBoleto(IniSection& ini, const TIDBoleto& id) {
    ini.WriteString(u"Codigo_Barras", id.CodBarras);
    ini.WriteString(u"Linha_Digitavel", id.LinhaDig);
    ini.WriteString(u"Nosso_Numero", id.NossoNum);
    ini.WriteString(u"URL", id.URL);
}

void WriteReturnedTitle(IniSection& ini, const TTituloRet& titulo) {
    ini.WriteString(u"Numero_Documento", titulo.NumeroDocumento);
    ini.WriteDate(u"Data_Vencimento", titulo.Vencimento);
    ini.WriteCurrency(u"Valor", titulo.ValorDocumento);
}

// Only the outcome has a section for each reply; in the others the last reply prevails.
void WriteReplies(TMemIniFile& ini, const TListaRetEnvio& replies) {
    int count = 0;
    bool anyTitle = false;
    for (const TRetEnvio& reply : replies) {
        const TDadosRet& dados = reply.DadosRet;
        WriteOutcome(ini.Section(kReply + IntToStr(++count)), reply);
        WriteHeader(ini.Section(u"HEADER"), reply.Header);
        // The host finds the value by this key, whose spelling differs from the field's; changing
        // it would break that reading.
        ini.Section(u"DADOS").WriteString(u"Excessao", dados.Excecao);
        WriteControle(ini.Section(u"CONTROLE_NEGOCIAL"), dados.ControleNegocial);
        WriteComprovante(ini.Section(u"COMPROVANTE"), dados.Comprovante);
        WriteIdBoleto(ini.Section(u"ID_BOLETO"), dados.IDBoleto);
        // Skips only the title's section, so it must come after the others are written. A reply
        // without a document number leaves the title of an earlier reply in place: if the second
        // of three replies is the last with a number, its title is the one that stays.
        if (dados.TituloRet.NumeroDocumento.empty()) continue;
        WriteReturnedTitle(ini.Section(kReturnedTitle), dados.TituloRet);
        anyTitle = true;
    }
    // Three replies after a run of five leave `REGISTRO1` to `REGISTRO3`; the fourth and fifth are
    // erased.
    ini.EraseSectionsIf(NumberedBeyond(kReply, count));
    // When some reply had a title, its section was just overwritten. Without one, the section
    // could only be an earlier run's and would read as an answer to this one.
    if (!anyTitle) ini.EraseSectionsIf([](TextView name) { return SameText(name, kReturnedTitle); });
}

}  // namespace

// Everything is gathered in memory and saved once at the end, so an error raised while a section
// is being written leaves the file on disk as it was.
void TOrvoBoleto::GravarArqIni(TextView DirIniRetorno, TextView NomeArquivo) const {
    const Text fileName = FileIn(DirIniRetorno, NomeArquivo, u"Retorno.ini");
    TMemIniFile ini = CurrentContent(fileName);
    WriteCedente(ini.Section(u"CEDENTE"), Cedente);
    WriteBanco(ini.Section(u"BANCO"), Banco);
    WriteConta(ini.Section(u"CONTA"), Cedente);

    int count = 0;
    for (const TOrvoTitulo& titulo : ListadeBoletos) WriteTitulo(ini.Section(kTitle + IntToStr(++count)), titulo);
    // Must follow the loop, when `count` is the number of titles. With an empty list it is 0, and
    // every numbered title section of an earlier run goes.
    ini.EraseSectionsIf(NumberedBeyond(kTitle, count));
    ini.SaveToFile(fileName);
}

void TOrvoBoleto::GravarIniRetornoWeb(TextView DirRetorno, TextView NomeArquivo) const {
    // An empty directory is replaced before it is used, so here, unlike in `GravarArqIni`, the
    // file never falls back to a bare name.
    const Text directory = DirRetorno.empty() ? os::HostDirectory() : Text(DirRetorno);
    // The directory is created when missing, ahead of any other work, so a path that cannot be
    // made is reported by its name rather than as a failed save.
    if (!ForceDirectories(directory)) throw Exception(u"Diretório inválido:\r\n" + directory);

    const Text fileName = FileIn(directory, NomeArquivo, u"Retorno_Registro.ini");
    // With no replies an existing file is left as it stands, earlier replies included. Where there
    // is no file yet, the code goes on and saves one without reply sections.
    if (ListaRetornoWeb.IsEmpty() && FileExists(fileName)) return;
    TMemIniFile ini = CurrentContent(fileName);
    WriteReplies(ini, ListaRetornoWeb);
    ini.SaveToFile(fileName);
}

}  // namespace pelmo
