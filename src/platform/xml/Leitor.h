#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/text/Text.h"
#include "platform/values/Currency.h"
#include "platform/values/DateTime.h"

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace pelmo {

/// Reads one group of an XML text. Tags match without regard to case or namespace prefix, at any depth within the
/// group, in the order of the text. An absent element reads as empty or zero; content that does not convert raises.
class TLeitor {
public:
    /// An empty group.
    TLeitor() = default;
    /// The whole text, in UTF-8 or else in the 8-bit code page; an empty group when it is not well formed. XML that
    /// travels escaped within an element is opened as well.
    explicit TLeitor(std::string_view xml);

    /// The first group of that tag.
    std::optional<TLeitor> rExtrai(TextView tag) const;
    std::vector<TLeitor> rExtraiTodos(TextView tag) const;
    /// This group's own text, trimmed.
    Text Conteudo() const;

    Text rCampo(TextView tag) const;
    int rCampoInteiro(TextView tag) const;
    /// A number with a decimal point.
    Currency rCampoValor(TextView tag) const;
    /// yyyy-mm-dd; a time after it is ignored.
    TDateTime rCampoData(TextView tag) const;
    /// yyyymmddhhnnss.
    TDateTime rCampoDataHora(TextView tag) const;
    /// The element CNPJ, else CPF.
    Text rCampoCNPJCPF() const;

private:
    TLeitor Within(pugi::xml_node_struct* group) const;

    std::shared_ptr<pugi::xml_document> document_;
    pugi::xml_node_struct* group_ = nullptr;
};

}  // namespace pelmo
