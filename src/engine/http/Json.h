#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/List.h"

/// A JSON value to read from. Asking for what is not there never throws: it gives null, nothing or an empty list.
class Json {
public:
    /// A number written with a point or an exponent, or too large for 64 bits, is a Decimal.
    enum class Type { Null, Bool, Integer, Decimal, Text, Array, Object };

    /// Null when the text is not JSON.
    static Json parse(std::string_view text);

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isArray() const { return type_ == Type::Array; }
    bool isObject() const { return type_ == Type::Object; }

    /// Each has a value only for its own type; `number` for both kinds of number.
    std::optional<bool> boolean() const;
    std::optional<std::int64_t> integer() const;
    std::optional<double> number() const;
    std::optional<std::string> text() const;
    /// A text as it is, a number or a flag as written in JSON, and "" for anything else.
    const std::string& printed() const { return scalar_; }

    /// The elements of an array.
    const List<Json>& items() const;
    /// The keys of an object, sorted.
    const List<std::string>& keys() const { return keys_; }
    bool has(std::string_view key) const;
    const Json& operator[](std::string_view key) const;
    const Json& operator[](int index) const;

    /// The text as a JSON string, with its quotes.
    static std::string quote(std::string_view text);

private:
    friend struct JsonBuilder;
    int indexOf(std::string_view key) const;

    Type type_ = Type::Null;
    std::string scalar_;
    List<std::string> keys_;
    List<Json> children_;
};
