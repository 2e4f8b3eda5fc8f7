#include "engine/http/Json.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/Text.h"

namespace {

/// Replies come from outside, and copying and destroying a value recurse.
constexpr int deepest = 64;

const Json& null() {
    static const Json value;
    return value;
}

Json::Type typeOf(const nlohmann::json& value) {
    using Type = Json::Type;
    if (value.is_object()) return Type::Object;
    if (value.is_array()) return Type::Array;
    if (value.is_string()) return Type::Text;
    if (value.is_boolean()) return Type::Bool;
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max())
        return Type::Decimal;
    if (value.is_number()) return value.is_number_integer() ? Type::Integer : Type::Decimal;
    return Type::Null;
}

}  // namespace

struct JsonBuilder {
    static bool fill(Json& target, const nlohmann::json& value, int depth) {
        target.type_ = typeOf(value);
        if (value.is_string()) target.scalar_ = value.get<std::string>();
        if (value.is_number() || value.is_boolean()) target.scalar_ = value.dump();
        if (!value.is_structured()) return true;
        if (depth == deepest) return false;
        for (auto child = value.begin(); child != value.end(); ++child) {
            if (value.is_object()) target.keys_.add(child.key());
            target.children_.add({});
            if (!fill(target.children_.last(), *child, depth + 1)) return false;
        }
        return true;
    }
};

Json Json::parse(std::string_view text) {
    Json result;
    if (!JsonBuilder::fill(result, nlohmann::json::parse(text, nullptr, false), 0)) return {};
    return result;
}

std::optional<bool> Json::boolean() const {
    return type_ == Type::Bool ? std::optional(scalar_ == "true") : std::nullopt;
}

std::optional<std::int64_t> Json::integer() const {
    return type_ == Type::Integer ? tryParseLong(scalar_) : std::nullopt;
}

std::optional<double> Json::number() const {
    return type_ == Type::Integer || type_ == Type::Decimal ? tryParseDouble(scalar_) : std::nullopt;
}

std::optional<std::string> Json::text() const {
    return type_ == Type::Text ? std::optional(scalar_) : std::nullopt;
}

const List<Json>& Json::items() const {
    return isArray() ? children_ : null().children_;
}

int Json::indexOf(std::string_view key) const {
    return keys_.indexIf([&](const std::string& candidate) { return candidate == key; });
}

bool Json::has(std::string_view key) const {
    return indexOf(key) >= 0;
}

const Json& Json::operator[](std::string_view key) const {
    const int index = indexOf(key);
    return index >= 0 ? children_[index] : null();
}

const Json& Json::operator[](int index) const {
    return items().hasIndex(index) ? children_[index] : null();
}

std::string Json::quote(std::string_view text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
