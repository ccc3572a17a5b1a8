#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Exception.h"
#include "platform/text/Text.h"
#include "platform/values/Currency.h"
#include "platform/values/DateTime.h"

namespace pelmo {

/// One key's value in the forms of an INI text. An absent value, or an empty one of a form other than text, gives
/// the fallback; any other that does not have the form asked for raises an error that says which form it lacks.
class IniValue {
public:
    explicit IniValue(std::optional<TextView> value) : value_(value) {}

    Text String(TextView fallback = {}) const { return Text(value_.value_or(fallback)); }
    /// Decimal, or hexadecimal after "0x".
    int Integer(int fallback = 0) const;
    /// An integer: 0 is false, any other true.
    bool Boolean(bool fallback = false) const;
    /// With the user's decimal separator, and no thousands separator or exponent.
    double Number(double fallback = 0) const;
    /// The same, to four decimals.
    Currency Amount(Currency fallback = {}) const;
    /// In the user's short date format.
    TDateTime Date(TDateTime fallback = {}) const;

private:
    bool Empty() const { return value_.value_or(TextView{}).empty(); }

    std::optional<TextView> value_;
};

/// One section of an INI text. Keys compare without regard to case; of a repeated key the first one counts.
class IniSection {
public:
    using NameTest = std::function<bool(TextView name)>;

    explicit IniSection(TextView name = {}) : name_(name) {}

    const Text& Name() const { return name_; }

    /// The value without surrounding blanks; valid until the section changes.
    std::optional<TextView> Find(TextView key) const;

    /// Hands the key's value to `store`, and puts the section, the key and the value in front of any error that
    /// reading or storing it raises, so that the user can find the line at fault.
    template <typename Store>
    void Read(TextView key, Store&& store) const {
        const std::optional<TextView> value = Find(key);
        try {
            std::forward<Store>(store)(IniValue(value));
        } catch (const Exception& error) {
            RaiseAt(key, value, error);
        }
    }

    // As `IniValue` reads them, through `Read`.
    Text ReadString(TextView key, TextView fallback = {}) const;
    int ReadInteger(TextView key, int fallback = 0) const { return ReadAs(key, &IniValue::Integer, fallback); }
    bool ReadBool(TextView key, bool fallback = false) const { return ReadAs(key, &IniValue::Boolean, fallback); }
    double ReadFloat(TextView key, double fallback = 0) const { return ReadAs(key, &IniValue::Number, fallback); }
    Currency ReadCurrency(TextView key, Currency fallback = {}) const {
        return ReadAs(key, &IniValue::Amount, fallback);
    }
    TDateTime ReadDate(TextView key, TDateTime fallback = {}) const { return ReadAs(key, &IniValue::Date, fallback); }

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

    template <typename Value>
    Value ReadAs(TextView key, Value (IniValue::*form)(Value) const, Value fallback) const {
        Value value{};
        Read(key, [&](IniValue found) { value = (found.*form)(fallback); });
        return value;
    }
    [[noreturn]] void RaiseAt(TextView key, std::optional<TextView> value, const Exception& error) const;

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
/// repeated section the first one counts, unless the reader asks for `RequireWellFormed`.
class TMemIniFile {
public:
    explicit TMemIniFile(TextView content = {});

    /// The file is as its byte-order mark says; without one, UTF-8 when it is valid UTF-8, else the 8-bit code page.
    static TMemIniFile FromFile(TextView fileName);
    /// In the 8-bit code page, whole or not at all.
    void SaveToFile(TextView fileName) const;

    /// Null when absent. Adding or erasing a section invalidates what these two gave.
    const IniSection* FindSection(TextView name) const;
    /// The section of that name, added at the end when absent.
    IniSection& Section(TextView name);

    void EraseSectionsIf(const IniSection::NameTest& test);

    /// Raises, naming the first line at fault, when the text had a section twice or a line that opens with "[" and is
    /// no heading: the keys after either would be taken for another section's. A file that is only rewritten may
    /// keep them.
    void RequireWellFormed() const;

    /// In the order of the text, a repeated one too.
    const std::vector<IniSection>& Sections() const { return sections_; }

private:
    IniSection& Append(TextView name);

    IniSection preamble_;
    std::vector<IniSection> sections_;
    std::map<Text, std::size_t> indexByUpperName_;  // numbered names stay close in a tree; a hash scatters them
    Text fault_;
};

/// A text that holds "[", "]" and "=" is INI content; any other is the name of a file.
TMemIniFile LoadIniFromTextOrFile(TextView textOrFileName);

}  // namespace pelmo
