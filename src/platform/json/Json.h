#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/text/Text.h"

namespace pelmo {

/// Builds a JSON object whose members keep the order in which they were added.
class JsonWriter {
public:
    JsonWriter();
    JsonWriter(JsonWriter&&) noexcept;
    ~JsonWriter();

    void AddText(TextView name, TextView value);
    void AddInteger(TextView name, std::int64_t value);
    void AddBoolean(TextView name, bool value);
    void AddObject(TextView name, const JsonWriter& object);
    /// Appends to the array of that name, which the first call creates.
    void AddToArray(TextView name, const JsonWriter& object);

    /// Compact and in pure ASCII, other characters being escaped: valid in any code page.
    Text ToText() const;

private:
    struct Value;
    std::unique_ptr<Value> value_;
};

/// Reads a JSON object. A member that is absent, null or of another kind reads as empty.
class JsonReader {
public:
    /// From UTF-8 or else the 8-bit code page. Nothing when the text is not one JSON object.
    static std::optional<JsonReader> Parse(std::string_view json);

    /// A number or a boolean gives its JSON text.
    Text TextOf(TextView name) const;
    bool IsNumber(TextView name) const;
    JsonReader Object(TextView name) const;
    std::vector<JsonReader> Array(TextView name) const;

private:
    struct Value;
    explicit JsonReader(const Value& value);

    std::shared_ptr<const Value> value_;
};

}  // namespace pelmo
