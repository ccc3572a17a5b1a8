/*
 * Linear searches over a bank's constant code rows, in both directions: from a code to an event
 * type, wording or abbreviation, and back. The event lookups share one walk and differ in the
 * predicate they hand it, which also honours a row's `Uso`. A miss comes back as a null pointer or
 * an empty optional, except where the caller supplies a default or a reason's text is built, which
 * gives a generic phrase instead.
 */
#include "model/cnab/CodeTables.h"

#include <algorithm>

namespace pelmo {
namespace {

// `Proprias` is walked before `Comuns`, so a layout's own row hides a shared one that matches too.
// The loop copies the spans, not the rows, so the pointer returned refers to the table's own data
// and lives as long as that.
template <typename Predicate>
const Ocorrencia* FindRow(const TabelaOcorrencias& tabela, Predicate matches) {
    for (const auto rows : {tabela.Proprias, tabela.Comuns}) {
        for (const Ocorrencia& row : rows) {
            if (matches(row)) return &row;
        }
    }
    return nullptr;
}

/// Whether the row gives the code's type: `PorCodigo`'s rows.
bool DaOCodigo(const Ocorrencia& row, int codigo) {
    return row.Codigo == codigo && row.Uso != kSoTipoParaCodigo;
}

/// Whether the row gives the type's code: `PorTipo`'s rows.
bool DaOTipo(const Ocorrencia& row, TOrvoTipoOcorrencia tipo) {
    return row.Tipo == tipo && row.Uso != kSoCodigoParaTipo;
}

}  // namespace

const Ocorrencia* TabelaOcorrencias::PorCodigo(int codigo) const {
    return FindRow(*this, [=](const Ocorrencia& row) { return DaOCodigo(row, codigo); });
}

// `Uso` is ignored here, so a row kept for one direction can still supply its wording; a row
// without a description is passed over for a later one.
const Ocorrencia* TabelaOcorrencias::DoCodigo(int codigo, TOrvoTipoOcorrencia tipo) const {
    return FindRow(*this, [=](const Ocorrencia& row) {
        return row.Codigo == codigo && row.Tipo == tipo && !row.Descricao.empty();
    });
}

const Ocorrencia* TabelaOcorrencias::PorTipo(TOrvoTipoOcorrencia tipo) const {
    return FindRow(*this, [=](const Ocorrencia& row) { return DaOTipo(row, tipo); });
}

TOrvoTipoOcorrencia TabelaOcorrencias::TipoOu(int codigo, TOrvoTipoOcorrencia padrao) const {
    const Ocorrencia* row = PorCodigo(codigo);
    return row != nullptr ? row->Tipo : padrao;
}

const Ocorrencia* TabelaOcorrencias::Relatada(TOrvoTipoOcorrencia tipo) const {
    // `PorTipo`, else `PorCodigo(CodigoPadrao)`, in one pass: every answer of a title that no return has touched asks
    // for a type that the table lacks.
    const Ocorrencia* padrao = nullptr;
    for (const auto rows : {Proprias, Comuns}) {
        for (const Ocorrencia& row : rows) {
            if (DaOTipo(row, tipo)) return &row;
            // Only the first default row is kept, as `PorCodigo` would choose, and the walk goes
            // on because a later row may still match the type itself.
            if (!padrao && DaOCodigo(row, CodigoPadrao)) padrao = &row;
        }
    }
    return tipo == toRetornoOutrasOcorrencias ? nullptr : padrao;
}

std::optional<TextView> BuscarMotivo(std::span<const Motivo> motivos, int codigo) {
    for (const Motivo& motivo : motivos) {
        if (motivo.Codigo == codigo) return motivo.Descricao;
    }
    return std::nullopt;
}

std::optional<TextView> BuscarMotivo(std::span<const MotivosDaOcorrencia> tabela, TOrvoTipoOcorrencia tipo,
                                     int codigo) {
    for (const MotivosDaOcorrencia& row : tabela) {
        if (row.Tipo != tipo) continue;
        // A row of the right type that lacks the code does not end the search, since a later row
        // of that type may have it.
        if (const auto descricao = BuscarMotivo(row.Motivos, codigo)) return descricao;
    }
    return std::nullopt;
}

Text DescreverMotivo(std::span<const MotivosDaOcorrencia> tabela, TOrvoTipoOcorrencia tipo, int codigo) {
    if (const auto descricao = BuscarMotivo(tabela, tipo, codigo)) return Text(*descricao);
    const bool listed = std::ranges::any_of(tabela, [&](const MotivosDaOcorrencia& row) {
        return row.Tipo == tipo && std::ranges::find(row.SemTexto, codigo) != row.SemTexto.end();
    });
    // With code 5, a listed one gives "05-Motivo informado pelo banco" and an unlisted one "05 -
    // Outros Motivos".
    return listed ? MotivoSemTexto(DoisDigitos(codigo)) : OutrosMotivos(codigo);
}

Text MotivoSemTexto(TextView codigo) {
    return codigo + u"-Motivo informado pelo banco";
}

Text OutrosMotivos(int codigo) {
    return DoisDigitos(codigo) + u" - Outros Motivos";
}

Text OutrosMotivosTresDigitos(int codigo) {
    return ZeroPadAtLeast(codigo, 3) + u" - Outros Motivos";
}

Text DoisDigitos(int codigo) {
    // Only 0 to 9 are padded, so 7 gives "07", while 123 and negative codes keep their plain form.
    return codigo >= 0 && codigo < 10 ? ZeroPadInt(codigo, 2) : IntToStr(codigo);
}

std::optional<TextView> BuscarSigla(std::span<const Especie> especies, int codigo) {
    for (const Especie& especie : especies) {
        // Compared as numbers, so the row "01" answers to code 1.
        if (TryTextToInt(especie.Codigo) == codigo) return especie.Sigla;
    }
    return std::nullopt;
}

std::optional<TextView> BuscarEspecie(std::span<const Especie> especies, TextView sigla) {
    for (const Especie& especie : especies) {
        if (especie.Sigla == sigla) return especie.Codigo;
    }
    return std::nullopt;
}

}  // namespace pelmo
