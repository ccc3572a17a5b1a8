#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/text/Text.h"
#include "platform/values/Currency.h"
#include "platform/values/DateTime.h"

namespace pelmo {

/// One section of an INI text. Keys compare without regard to case; of a repeated key the first one counts.
class IniSection {
public:
    using NameTest = std::function<bool(TextView name)>;

    explicit IniSection(TextView name = {}) : name_(name) {}

    const Text& Name() const { return name_; }

    /// The value without surrounding blanks; valid until the section changes.
    std::optional<TextView> Find(TextView key) const;

    // A missing key, or a value that does not have the form asked for, gives the fallback.
    Text ReadString(TextView key, TextView fallback = {}) const;
    int ReadInteger(TextView key, int fallback = 0) const;
    bool ReadBool(TextView key, bool fallback = false) const;
    double ReadFloat(TextView key, double fallback = 0) const;
    Currency ReadCurrency(TextView key, Currency fallback = {}) const;
    TDateTime ReadDate(TextView key, TDateTime fallback = {}) const;

    /// A line break in the value becomes a space, so that no value can add a key or a section.
    void WriteString(TextView key, TextView value);
    void WriteInteger(TextView key, int value) { WriteString(key, IntToStr(value)); }
    void WriteCurrency(TextView key, Currency value) { WriteString(key, CurrToStr(value)); }
    void WriteDate(TextView key, TDateTime value) { WriteString(key, DateToStr(value)); }

    void DeleteKeysIf(const NameTest& test);

private:
    friend class TMemIniFile;

    /// A stretch of `text_`. Lines are kept as they were written, so that a host's comments survive a rewrite.
    struct Line {
        std::uint32_t start;
        std::uint32_t size;
        std::uint32_t keySize;  // 0 for a comment or a line without "="
    };

    TextView TextOf(Line line) const { return TextView(text_).substr(line.start, line.size); }
    TextView KeyOf(Line line) const { return TextView(text_).substr(line.start, line.keySize); }
    Line Store(TextView line);
    void AppendAnsiLines(std::string& bytes) const;
    std::size_t IndexOf(TextView key) const;

    Text name_;
    Text text_;  // one buffer for all lines: a run can have millions
    std::vector<Line> lines_;
};

/// An INI text in memory. Sections keep their order and are found through an index, without regard to case; of a
/// repeated section the first one counts.
class TMemIniFile {
public:
    explicit TMemIniFile(TextView content = {});

    /// The file is in the 8-bit code page unless it starts with a byte-order mark.
    static TMemIniFile FromFile(TextView fileName);
    /// In the 8-bit code page, whole or not at all.
    void SaveToFile(TextView fileName) const;

    /// Null when absent. Adding or erasing a section invalidates what these two gave.
    const IniSection* FindSection(TextView name) const;
    /// The section of that name, added at the end when absent.
    IniSection& Section(TextView name);

    void EraseSectionsIf(const IniSection::NameTest& test);

private:
    IniSection& Append(TextView name);

    IniSection preamble_;
    std::vector<IniSection> sections_;
    std::map<Text, std::size_t> indexByUpperName_;  // numbered names stay close in a tree; a hash scatters them
};

/// A text that holds "[", "]" and "=" is INI content; any other is the name of a file.
TMemIniFile LoadIniFromTextOrFile(TextView textOrFileName);

}  // namespace pelmo
