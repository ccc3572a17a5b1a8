#pragma once

// A bank's codes are rows of data; these are the row types and the lookups over them. The first matching row wins.

#include <cstdint>
#include <optional>
#include <span>

#include "model/title/TipoOcorrencia.h"

namespace pelmo {

/// Which lookups a row serves, where a bank's table is not its own inverse.
enum Sentido : std::uint8_t { kAmbos, kSoCodigoParaTipo, kSoTipoParaCodigo };

/// A return event or a remittance command. One row serves code to type, type to code, and the description.
struct Ocorrencia {
    int Codigo;
    TOrvoTipoOcorrencia Tipo;
    TextView Descricao = {};
    Sentido Uso = kAmbos;
};

/// The rows of one CNAB layout, laid over the rows that it shares with the other layout or with other banks.
struct TabelaOcorrencias {
    std::span<const Ocorrencia> Proprias = {};
    std::span<const Ocorrencia> Comuns = {};
    /// The return code reported for a type that has no row, a new title's among them; negative for none.
    int CodigoPadrao = 2;

    bool IsEmpty() const { return Proprias.empty() && Comuns.empty(); }
    const Ocorrencia* PorCodigo(int codigo) const;
    const Ocorrencia* PorTipo(TOrvoTipoOcorrencia tipo) const;
    /// The row of that code and type that has words, whatever lookups it serves.
    const Ocorrencia* DoCodigo(int codigo, TOrvoTipoOcorrencia tipo) const;
    TOrvoTipoOcorrencia TipoOu(int codigo, TOrvoTipoOcorrencia padrao) const;
    /// The row that a type is reported by: its own, else that of `CodigoPadrao`. An unknown event of a return file
    /// (`toRetornoOutrasOcorrencias`) never borrows that one, which would report it as a confirmed entry.
    const Ocorrencia* Relatada(TOrvoTipoOcorrencia tipo) const;
};

/// A code's text: a reason for a rejection, a kind of fee, a settlement channel.
struct Motivo {
    int Codigo;
    TextView Descricao;
};

/// The reasons that go with one return event.
struct MotivosDaOcorrencia {
    TOrvoTipoOcorrencia Tipo;
    std::span<const Motivo> Motivos;
    std::span<const int> SemTexto = {};  ///< Codes that the bank uses, and whose wording we do not have.
};

std::optional<TextView> BuscarMotivo(std::span<const Motivo> motivos, int codigo);
/// An event may have several rows of reasons; all are searched, in order.
std::optional<TextView> BuscarMotivo(std::span<const MotivosDaOcorrencia> tabela, TOrvoTipoOcorrencia tipo, int codigo);
/// The table's text, `MotivoSemTexto` for a code that it only lists, else `OutrosMotivos`.
Text DescreverMotivo(std::span<const MotivosDaOcorrencia> tabela, TOrvoTipoOcorrencia tipo, int codigo);
/// "76-Motivo informado pelo banco".
Text MotivoSemTexto(TextView codigo);
/// "05 - Outros Motivos".
Text OutrosMotivos(int codigo);
/// "005 - Outros Motivos".
Text OutrosMotivosTresDigitos(int codigo);
/// At least two digits, never cut.
Text DoisDigitos(int codigo);

/// A kind of document, such as "DM", and the bank's code for it.
struct Especie {
    TextView Sigla;
    TextView Codigo;
};

/// Compares the abbreviation exactly.
std::optional<TextView> BuscarEspecie(std::span<const Especie> especies, TextView sigla);
std::optional<TextView> BuscarSigla(std::span<const Especie> especies, int codigo);

/// FEBRABAN's species of CNAB 240. Some banks know only the first 22, up to "PC".
inline constexpr Especie kEspecies240[] = {
    {u"CH", u"01"},  {u"DM", u"02"}, {u"DMI", u"03"}, {u"DS", u"04"},  {u"DSI", u"05"},
    {u"DR", u"06"},  {u"LC", u"07"}, {u"NCC", u"08"}, {u"NCE", u"09"}, {u"NCI", u"10"},
    {u"NCR", u"11"}, {u"NP", u"12"}, {u"NPR", u"13"}, {u"TM", u"14"},  {u"TS", u"15"},
    {u"NS", u"16"},  {u"RC", u"17"}, {u"FAT", u"18"}, {u"ND", u"19"},  {u"AP", u"20"},
    {u"ME", u"21"},  {u"PC", u"22"}, {u"NF", u"23"},  {u"DD", u"24"},  {u"CPR", u"25"},
};

/// Bradesco's species of CNAB 400, which many banks follow.
inline constexpr Especie kEspecies400[] = {
    {u"DM", u"01"}, {u"NP", u"02"}, {u"NS", u"03"}, {u"CS", u"04"}, {u"REC", u"05"},
    {u"LC", u"10"}, {u"ND", u"11"}, {u"DS", u"12"}, {u"OU", u"99"},
};

}  // namespace pelmo
