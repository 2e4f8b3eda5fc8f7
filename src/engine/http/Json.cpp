/*
 * Turns JSON text into a tree of `Json` values and answers lookups in it. The parser reports each
 * piece to `JsonBuilder`, which fills the tree directly and keeps a stack of the objects and
 * arrays still open. Scalars stay as text in `scalar_` and are converted when asked for. In an
 * object, `keys_[i]` belongs to `children_[i]`, and both lists must change together.
 */
#include "engine/http/Json.h"

#include <algorithm>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/base/Text.h"

namespace {

/// Replies come from outside, and copying and destroying a value recurse.
constexpr int deepest = 64;

// Lookups return references, so a miss needs a value that outlives the call. As it is a `Json`
// itself, a chain like `json["a"][3]["b"]` may miss at any step.
const Json& null() {
    static const Json value;
    return value;
}

}  // namespace

/// Builds the value as the parser reads it, and stops the parser at too deep a value, before it has read on.
struct JsonBuilder {
    using Parsed = nlohmann::json;

    bool null() { return add(Json::Type::Null, {}); }
    bool boolean(bool value) { return add(Json::Type::Bool, value ? "true" : "false"); }
    bool number_integer(Parsed::number_integer_t value) { return add(Json::Type::Integer, std::to_string(value)); }
    bool number_unsigned(Parsed::number_unsigned_t value) {
        // 9223372036854775807 is still an Integer; 9223372036854775808 becomes a Decimal, which
        // `integer` does not offer but `number` does.
        const bool fits = value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        return add(fits ? Json::Type::Integer : Json::Type::Decimal, std::to_string(value));
    }
    // Keeps the digits as they were written, so `printed` gives 1.50 and not 1.5.
    bool number_float(Parsed::number_float_t, const std::string& text) { return add(Json::Type::Decimal, text); }
    bool string(std::string& value) { return add(Json::Type::Text, std::move(value)); }
    bool binary(Parsed::binary_t&) { return false; }
    bool start_object(std::size_t) { return open(Json::Type::Object); }
    bool start_array(std::size_t) { return open(Json::Type::Array); }
    bool key(std::string& name) {
        // The child follows with the next value the parser reports, which keeps the two lists
        // parallel.
        open_.back()->keys_.add(std::move(name));
        return true;
    }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    Json result;

private:
    // Gives the place for the value just read: the root, or a new last child of the innermost open
    // value. Growing that list may move its earlier children, but those are closed already, so no
    // pointer in `open_` goes stale.
    Json& next() {
        if (open_.empty()) return result;
        open_.back()->children_.add({});
        return open_.back()->children_.last();
    }
    bool add(Json::Type type, std::string scalar) {
        Json& value = next();
        value.type_ = type;
        value.scalar_ = std::move(scalar);
        return true;
    }
    bool open(Json::Type type) {
        // 64 levels may be open at once; a 65th ends the parse, and `parse` then gives null.
        if (open_.size() == deepest) return false;
        Json& value = next();
        value.type_ = type;
        open_.push_back(&value);
        return true;
    }
    bool close() {
        if (open_.back()->type_ == Json::Type::Object) orderKeys(*open_.back());
        open_.pop_back();
        return true;
    }
    /// As a map keeps them: in the order of the keys, and of a repeated key the last value only.
    static void orderKeys(Json& object) {
        // For `{"b":1,"a":2,"b":3}` the map holds a at 1 and b at 2, so the keys become a, b and
        // the children 2, 3.
        std::map<std::string, int> last;
        for (int i = 0; i < object.keys_.size(); ++i) last[object.keys_[i]] = i;
        // Equal sizes mean that no key is repeated. If the keys are sorted as well, there is
        // nothing to rebuild.
        if (static_cast<int>(last.size()) == object.keys_.size() &&
            std::is_sorted(object.keys_.begin(), object.keys_.end()))
            return;
        List<std::string> keys;
        List<Json> children;
        for (const auto& [name, index] : last) {
            keys.add(name);
            children.add(std::move(object.children_[index]));
        }
        object.keys_ = std::move(keys);
        object.children_ = std::move(children);
    }

    /// The objects and arrays being read, outermost first. Children are added only to the last.
    std::vector<Json*> open_;
};

Json Json::parse(std::string_view text) {
    JsonBuilder builder;
    // Text left over after the value also counts as an error, and whatever was built until then is
    // dropped.
    if (!nlohmann::json::sax_parse(text, &builder)) return {};
    return std::move(builder.result);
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
    // An object has children too, so the type is checked before they are handed out as elements.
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
    // Going through `items` makes an index into an object give null, just like one out of range.
    return items().hasIndex(index) ? children_[index] : null();
}

std::string Json::quote(std::string_view text) {
    // Bytes that are not valid UTF-8 become the replacement character; by default the library
    // would throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
