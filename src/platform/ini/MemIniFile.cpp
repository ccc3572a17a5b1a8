#include "platform/ini/MemIniFile.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/Exception.h"
#include "platform/files/Files.h"
#include "platform/text/Encoding.h"
#include "platform/values/Forms.h"
#include "platform/values/Numbers.h"

namespace pelmo {
namespace {

bool IsLineBreak(char16_t c) {
    return c == u'\r' || c == u'\n';
}

std::optional<int> TryHexToInt(TextView text) {
    const std::string digits = ToUtf8(text);
    const char* end = digits.data() + digits.size();
    unsigned value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
    if (error != std::errc() || stop != end || !std::in_range<int>(value)) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<int> TryIniInteger(TextView text) {
    return SameText(LeftText(text, 2), u"0x") ? TryHexToInt(text.substr(2)) : TryTextToInt(text);
}

// The name between the brackets of a section's heading.
std::optional<TextView> HeadingOf(TextView line) {
    const std::size_t close = line.starts_with(u'[') ? line.rfind(u']') : TextView::npos;
    if (close == TextView::npos) return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

}  // namespace

int IniValue::Integer(int fallback) const {
    if (Empty()) return fallback;
    const auto number = TryIniInteger(*value_);
    if (!number) throw Exception(u"não é um número inteiro");
    return *number;
}

bool IniValue::Boolean(bool fallback) const {
    if (Empty()) return fallback;
    const auto number = TryIniInteger(*value_);
    if (!number) throw Exception(u"não é um número inteiro: 0 para não, outro para sim");
    return *number != 0;
}

double IniValue::Number(double fallback) const {
    return Empty() ? fallback : NumberOfForm(*value_);
}

Currency IniValue::Amount(Currency fallback) const {
    return Empty() ? fallback : AmountOfForm(*value_);
}

TDateTime IniValue::Date(TDateTime fallback) const {
    return Empty() ? fallback : DateOfForm(*value_);
}

std::optional<TextView> IniSection::Find(TextView key) const {
    const std::size_t index = IndexOf(key);
    if (index == lines_.size()) return std::nullopt;
    const TextView line = TextOf(lines_[index]);
    return Trim(line.substr(line.find(u'=', key.size()) + 1));
}

Text IniSection::ReadString(TextView key, TextView fallback) const {
    return IniValue(Find(key)).String(fallback);
}

void IniSection::RaiseAt(TextView key, std::optional<TextView> value, const Exception& error) const {
    Text where = u"Seção [" + name_ + u"], chave " + key;
    if (value && !value->empty()) where += u", valor " + Quoted(*value);
    throw Exception(where + u": " + error.Message());
}

void IniSection::WriteString(TextView key, TextView value) {
    Text text = key + u"=" + ReplaceAll(value, kLineBreak, u" ");
    std::ranges::replace_if(text, IsLineBreak, u' ');

    const std::size_t index = IndexOf(key);
    if (index == lines_.size()) {
        lines_.push_back(Store(text));
    } else {
        lines_[index] = Store(text);
    }
}

void IniSection::DeleteKeysIf(const NameTest& test) {
    std::erase_if(lines_, [&](const Line& line) { return line.keySize > 0 && test(KeyOf(line)); });
}

IniSection::Line IniSection::Store(TextView line) {
    const std::size_t equals = line.starts_with(u';') ? TextView::npos : line.find(u'=');
    const std::size_t keySize = equals == TextView::npos ? 0 : TrimRight(line.substr(0, equals)).size();
    const Line stored{static_cast<std::uint32_t>(text_.size()), static_cast<std::uint32_t>(line.size()),
                      static_cast<std::uint32_t>(keySize)};
    text_ += line;
    return stored;
}

void IniSection::AppendAnsiLines(std::string& bytes) const {
    for (const Line& line : lines_) {
        AppendAnsi(bytes, TextOf(line));
        bytes += "\r\n";
    }
    bytes += "\r\n";
}

std::size_t IniSection::IndexOf(TextView key) const {
    if (key.empty()) return lines_.size();
    const auto found = std::ranges::find_if(
        lines_, [&](const Line& line) { return line.keySize == key.size() && SameText(KeyOf(line), key); });
    return static_cast<std::size_t>(found - lines_.begin());
}

TMemIniFile::TMemIniFile(TextView content) {
    if (content.starts_with(u'\uFEFF')) content.remove_prefix(1);
    IniSection* section = &preamble_;
    for (int number = 1; !content.empty(); ++number) {
        const TextView line = Trim(TakeLine(content));
        if (const auto name = HeadingOf(line)) {
            const TextView after = Trim(line.substr(line.rfind(u']') + 1));
            if (!after.empty() && !after.starts_with(u';') && fault_.empty()) {
                fault_ = u"Linha " + IntToStr(number) + u": " + Quoted(line) +
                         u" tem texto depois do \"]\" do título da seção";
            }
            if (FindSection(*name) != nullptr && fault_.empty()) {
                fault_ = u"Linha " + IntToStr(number) + u": a seção [" + *name + u"] aparece mais de uma vez";
            }
            section = &Append(*name);
        } else if (!line.empty()) {
            if (line.starts_with(u'[') && fault_.empty()) {
                fault_ =
                    u"Linha " + IntToStr(number) + u": " + Quoted(line) + u" não é o título de uma seção: falta \"]\"";
            }
            section->lines_.push_back(section->Store(line));
        }
    }
}

void TMemIniFile::RequireWellFormed() const {
    if (!fault_.empty()) throw Exception(fault_);
}

TMemIniFile TMemIniFile::FromFile(TextView fileName) {
    return TMemIniFile(DecodeFileText(ReadAllBytes(fileName)));
}

void TMemIniFile::SaveToFile(TextView fileName) const {
    std::size_t size = 0;
    for (const IniSection& section : sections_)
        size += section.name_.size() + section.text_.size() + kLineBreak.size() * (section.lines_.size() + 3);
    std::string bytes;
    bytes.reserve(size);  // growing by halves would hold a large file three times over
    if (!preamble_.lines_.empty()) preamble_.AppendAnsiLines(bytes);
    for (const IniSection& section : sections_) {
        AppendAnsi(bytes, u"[" + section.Name() + u"]\r\n");
        section.AppendAnsiLines(bytes);
    }
    WriteAllBytes(fileName, bytes);
}

const IniSection* TMemIniFile::FindSection(TextView name) const {
    const auto found = indexByUpperName_.find(UpperCase(name));
    return found == indexByUpperName_.end() ? nullptr : &sections_[found->second];
}

IniSection& TMemIniFile::Section(TextView name) {
    const auto found = indexByUpperName_.find(UpperCase(name));
    return found == indexByUpperName_.end() ? Append(name) : sections_[found->second];
}

void TMemIniFile::EraseSectionsIf(const IniSection::NameTest& test) {
    if (std::erase_if(sections_, [&](const IniSection& section) { return test(section.Name()); }) == 0) return;
    indexByUpperName_.clear();
    for (std::size_t i = 0; i < sections_.size(); ++i) indexByUpperName_.try_emplace(UpperCase(sections_[i].Name()), i);
}

IniSection& TMemIniFile::Append(TextView name) {
    IniSection& section = sections_.emplace_back(name);
    indexByUpperName_.try_emplace(UpperCase(name), sections_.size() - 1);
    return section;
}

TMemIniFile LoadIniFromTextOrFile(TextView textOrFileName) {
    const auto holds = [textOrFileName](char16_t c) { return textOrFileName.find(c) != TextView::npos; };
    if (holds(u'[') && holds(u']') && holds(u'=')) return TMemIniFile(textOrFileName);

    const bool couldNameFile =
        !Trim(textOrFileName).empty() && std::ranges::none_of(textOrFileName, [](char16_t c) { return c < u' '; });
    if (!couldNameFile) throw Exception(u"String INI informada não é válida.");
    if (DirectoryExists(textOrFileName))
        throw Exception(u"Arquivo: " + textOrFileName + u" é uma pasta, não um arquivo.");
    if (!FileExists(textOrFileName)) throw Exception(u"Arquivo: " + textOrFileName + u" não encontrado.");
    return TMemIniFile::FromFile(textOrFileName);
}

}  // namespace pelmo
