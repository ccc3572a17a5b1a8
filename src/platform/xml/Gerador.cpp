/*
 * Builds an XML text as a pugixml tree and prints it on demand. The state's `group` is a cursor:
 * wGrupo moves it down when it opens a group and up when it closes one, and the fields are
 * appended beneath it. Every typed wCampo ends in the text version, which escapes the value
 * itself. Xml therefore prints with pugixml's own escaping turned off, and the two have to change
 * together.
 */
#include "platform/xml/Gerador.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "platform/Exception.h"

namespace pelmo {
namespace {

/// The banks expect the quotation marks escaped too, which pugixml would leave as they are.
Text Escape(TextView value) {
    Text escaped;
    for (const char16_t c : value) {
        switch (c) {
            case u'&': escaped += u"&amp;"; break;
            case u'<': escaped += u"&lt;"; break;
            case u'>': escaped += u"&gt;"; break;
            case u'"': escaped += u"&quot;"; break;
            case u'\'': escaped += u"&apos;"; break;
            case u'\b': escaped += u' '; break;  // XML has no way to write it
            default: escaped += c;
        }
    }
    return escaped;
}

}  // namespace

struct TGerador::State {
    pugi::xml_document document;
    // Has to stay below `document`, from which it is initialised.
    pugi::xml_node group = document.root();
};

TGerador::TGerador() : state_(std::make_unique<State>()) {}
TGerador::~TGerador() = default;

void TGerador::Clear() {
    state_ = std::make_unique<State>();
}

void TGerador::wGrupo(TextView tag) {
    pugi::xml_node& group = state_->group;
    if (tag.starts_with(u'/')) {
        // Groups close from the inside out, and Prefixo must be the same as when the group was
        // opened, since the full name is compared.
        if (ToUtf8(Prefixo + tag.substr(1)) != group.name()) throw Exception(u"Grupo XML não aberto: " + tag);
        group = group.parent();
        return;
    }
    // Parsed as a small text of its own rather than added by name, because the tag may bring
    // attributes along.
    const std::string element = ToUtf8(u"<" + Prefixo + tag + u"/>");
    if (!group.append_buffer(element.data(), element.size(), pugi::parse_minimal, pugi::encoding_utf8)) {
        throw Exception(u"Grupo XML inválido: " + tag);
    }
    group = group.last_child();
}

void TGerador::wCampo(TextView tag, TextView value) {
    const pugi::xml_node element = state_->group.append_child(ToUtf8(Prefixo + tag).c_str());
    // Escaping comes last, on the text as it will be printed. A value of spaces alone ends up
    // empty, gets no text node and so takes the short form.
    const Text content = Escape(RemoveAccents(Trim(value)));
    if (!content.empty()) element.text() = ToUtf8(content).c_str();
}

void TGerador::wCampo(TextView tag, std::int64_t value, int minLength) {
    wCampo(tag, ZeroPadAtLeast(value, minLength));
}

void TGerador::wCampo(TextView tag, Currency value, int decimals) {
    // One digit more than the decimals, so that a digit always precedes the point: 0.05 with 2
    // decimals goes from 5 to 005 to 0.05.
    Text number = ZeroPadAtLeast(value.WithDecimals(decimals), decimals + 1);
    wCampo(tag, number.insert(number.size() - static_cast<std::size_t>(decimals), u"."));
}

void TGerador::wCampo(TextView tag, TDateTime value, TextView picture) {
    wCampo(tag, value.IsSet() ? FormatDateTime(picture, value) : Text());
}

void TGerador::wCampoCNPJCPF(TextView document) {
    // A CNPJ of letters and digits keeps its letters; any other document gives its digits.
    const Text digits = std::ranges::all_of(document, IsAlphanumeric) ? Text(document) : DigitsOnly(document);
    const bool cpf = !digits.empty() && digits.size() <= 11;
    // Nine digits become a CPF with two zeros in front, twelve a CNPJ with two. The maximum keeps
    // a number that is longer than its element's usual length whole.
    wCampo(cpf ? u"CPF" : u"CNPJ", PadLeftText(digits, std::max(cpf ? 11 : 14, static_cast<int>(digits.size())), u'0'));
}

Text TGerador::Xml() const {
    std::ostringstream xml;
    state_->document.print(xml, "", pugi::format_raw | pugi::format_no_escapes, pugi::encoding_utf8);
    return FromUtf8(xml.view());
}

}  // namespace pelmo
