#include "platform/json/Json.h"

#include <nlohmann/json.hpp>

#include "platform/text/Encoding.h"

namespace pelmo {

struct JsonWriter::Value {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();

    nlohmann::ordered_json& Member(TextView name) { return object[ToUtf8(name)]; }
};

JsonWriter::JsonWriter() : value_(std::make_unique<Value>()) {}
JsonWriter::JsonWriter(JsonWriter&&) noexcept = default;
JsonWriter::~JsonWriter() = default;

void JsonWriter::AddText(TextView name, TextView value) {
    value_->Member(name) = ToUtf8(value);
}

void JsonWriter::AddInteger(TextView name, std::int64_t value) {
    value_->Member(name) = value;
}

void JsonWriter::AddBoolean(TextView name, bool value) {
    value_->Member(name) = value;
}

void JsonWriter::AddObject(TextView name, const JsonWriter& object) {
    value_->Member(name) = object.value_->object;
}

void JsonWriter::AddToArray(TextView name, const JsonWriter& object) {
    value_->Member(name).push_back(object.value_->object);
}

Text JsonWriter::ToText() const {
    return FromUtf8(value_->object.dump(-1, ' ', /*ensure_ascii=*/true));
}

// A reader points into its document and never copies a part of it: copying recurses, and the sender chooses the depth.
struct JsonReader::Value {
    std::shared_ptr<const nlohmann::json> document;
    const nlohmann::json* node;

    const nlohmann::json& Member(TextView name) const {
        static const nlohmann::json null;
        const auto found = node->find(ToUtf8(name));
        return found != node->end() ? *found : null;
    }
};

JsonReader::JsonReader(const Value& value) : value_(std::make_shared<Value>(value)) {}

std::optional<JsonReader> JsonReader::Parse(std::string_view json) {
    const auto document =
        std::make_shared<nlohmann::json>(nlohmann::json::parse(EnsureUtf8(json), nullptr, /*allow_exceptions=*/false));
    if (!document->is_object()) return std::nullopt;
    return JsonReader({document, document.get()});
}

Text JsonReader::TextOf(TextView name) const {
    const nlohmann::json& member = value_->Member(name);
    if (member.is_string()) return FromUtf8(member.get_ref<const std::string&>());
    return member.is_number() || member.is_boolean() ? FromUtf8(member.dump()) : Text();
}

bool JsonReader::IsNumber(TextView name) const {
    return value_->Member(name).is_number();
}

JsonReader JsonReader::Object(TextView name) const {
    return JsonReader({value_->document, &value_->Member(name)});
}

std::vector<JsonReader> JsonReader::Array(TextView name) const {
    std::vector<JsonReader> elements;
    if (const nlohmann::json& member = value_->Member(name); member.is_array()) {
        for (const nlohmann::json& element : member) elements.push_back(JsonReader({value_->document, &element}));
    }
    return elements;
}

}  // namespace pelmo
