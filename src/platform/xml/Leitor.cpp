/*
 * Loads an XML text into a pugixml tree and finds elements in it by their local name. A reader is
 * a node pointer together with shared ownership of the document, so the groups it hands out stay
 * valid after it is gone. The typed fields go through Converted, which separates empty content
 * from content that cannot be read. A null group stands for the empty one: searches in it find
 * nothing and its text is empty.
 */
#include "platform/xml/Leitor.h"

#include <pugixml.hpp>

#include "platform/Exception.h"

namespace pelmo {
namespace {

bool HasTag(pugi::xml_node node, TextView tag) {
    std::string_view name = node.name();
    name.remove_prefix(name.find(':') + 1);  // npos + 1 is 0
    // The name's bytes are counted against the tag's UTF-16 units, so the tags asked for have to
    // be plain ASCII.
    return node.type() == pugi::node_element && name.size() == tag.size() && SameText(FromUtf8(name), tag);
}

template <typename Predicate>
std::vector<pugi::xml_node> FindAll(pugi::xml_node group, Predicate matches) {
    std::vector<pugi::xml_node> found;
    // find_node stops at the first true. Answering false each time makes it walk every descendant,
    // in the order of the text.
    group.find_node([&](pugi::xml_node node) {
        if (matches(node)) found.push_back(node);
        return false;
    });
    return found;
}

/// Gives an element whose text is itself XML the elements of that text, and leaves it the text too.
void OpenEscapedXml(pugi::xml_document& document) {
    // An element has no value of its own, so what begins with "<" here is text that was escaped or
    // in a CDATA section. It must also be the last child of its parent.
    const auto holdsMarkup = [](pugi::xml_node node) { return node.value()[0] == '<' && !node.next_sibling(); };
    // The list is complete before the tree grows, so the copies added below are not searched: XML
    // escaped a second time inside the first stays text.
    for (const pugi::xml_node text : FindAll(document, holdsMarkup)) {
        pugi::xml_document inner;
        // Text that merely begins like markup is left as it was.
        if (!inner.load_string(text.value())) continue;
        for (const pugi::xml_node element : inner.children()) text.parent().append_copy(element);
    }
}

/// `convert` gives nothing for content that it cannot read.
template <typename Convert>
auto Converted(const TLeitor& group, TextView tag, Convert convert) {
    const Text content = group.rCampo(tag);
    using Value = typename decltype(convert(content))::value_type;
    // An absent element and an empty one both give the default value of the converted type.
    if (content.empty()) return Value{};
    if (const auto value = convert(content)) return *value;
    throw Exception(u"Tag <" + tag + u"> com conteúdo inválido. " + content);
}

/// -1 when those characters are not all there, or not all digits.
int NumberAt(TextView text, int position, int count) {
    // Positions count from 1. If the text ends early or holds another character, fewer digits than
    // `count` remain and the result is -1.
    const Text digits = DigitsOnly(MidText(text, position, count));
    return std::ssize(digits) == count ? StrToInt(digits) : -1;
}

// In 20240131235958 the hour 23 is read at position 9, the minute 59 at 11 and the second 58 at
// 13. A date alone is refused, as its hour comes out as -1.
std::optional<TDateTime> TryCompactDateTime(TextView text) {
    const auto date = TryEncodeDate(NumberAt(text, 1, 4), NumberAt(text, 5, 2), NumberAt(text, 7, 2));
    const int hour = NumberAt(text, 9, 2);
    const int minute = NumberAt(text, 11, 2);
    const int second = NumberAt(text, 13, 2);
    if (!date || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    return date->AtTime(hour, minute, second);
}

}  // namespace

TLeitor::TLeitor(std::string_view xml) : document_(std::make_shared<pugi::xml_document>()) {
    const std::string utf8 = EnsureUtf8(xml);
    constexpr unsigned kOptions = pugi::parse_default | pugi::parse_trim_pcdata;
    // pugixml may keep the part it read before an error; leaving `group_` null hides it.
    if (!document_->load_buffer(utf8.data(), utf8.size(), kOptions, pugi::encoding_utf8)) return;
    OpenEscapedXml(*document_);
    // The group is the document itself and not its root element, because a search covers only what
    // lies below the group and would miss the root.
    group_ = document_->internal_object();
}

TLeitor TLeitor::Within(pugi::xml_node_struct* group) const {
    TLeitor reader = *this;
    reader.group_ = group;
    return reader;
}

std::optional<TLeitor> TLeitor::rExtrai(TextView tag) const {
    const auto found = pugi::xml_node(group_).find_node([&](pugi::xml_node node) { return HasTag(node, tag); });
    if (!found) return std::nullopt;
    return Within(found.internal_object());
}

std::vector<TLeitor> TLeitor::rExtraiTodos(TextView tag) const {
    std::vector<TLeitor> groups;
    for (const auto found : FindAll(pugi::xml_node(group_), [&](pugi::xml_node node) { return HasTag(node, tag); })) {
        groups.push_back(Within(found.internal_object()));
    }
    return groups;
}

Text TLeitor::Conteudo() const {
    // Takes the first text child. XML opened by OpenEscapedXml was appended behind its text, so
    // that text is still what comes back here.
    return Text(Trim(FromUtf8(pugi::xml_node(group_).child_value())));
}

Text TLeitor::rCampo(TextView tag) const {
    return rExtrai(tag).value_or(TLeitor()).Conteudo();
}

int TLeitor::rCampoInteiro(TextView tag) const {
    return Converted(*this, tag, TryTextToInt);
}

Currency TLeitor::rCampoValor(TextView tag) const {
    return Converted(*this, tag, [](TextView text) { return TryTextToCurr(text, u'.'); });
}

TDateTime TLeitor::rCampoData(TextView tag) const {
    return Converted(*this, tag, [](TextView text) {
        // The characters at positions 5 and 8 are skipped unchecked, whatever separator they hold.
        return TryEncodeDate(NumberAt(text, 1, 4), NumberAt(text, 6, 2), NumberAt(text, 9, 2));
    });
}

TDateTime TLeitor::rCampoDataHora(TextView tag) const {
    return Converted(*this, tag, TryCompactDateTime);
}

Text TLeitor::rCampoCNPJCPF() const {
    const Text cnpj = rCampo(u"CNPJ");
    // An empty CNPJ element also leads to the CPF, not just an absent one.
    return cnpj.empty() ? rCampo(u"CPF") : cnpj;
}

}  // namespace pelmo
