#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/base/List.h"

namespace http {

/// Named texts, in the order they were given: the fields of a form, or headers.
class Form {
public:
    struct Field {
        Field(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}
        Field(std::string name, int value) : Field(std::move(name), std::to_string(value)) {}

        std::string name, value;
    };

    Form() = default;
    Form(std::initializer_list<Field> fields) : fields_(fields) {}

    template <class Value>
    void add(std::string name, Value value) {
        fields_.add(Field(std::move(name), std::move(value)));
    }
    const List<Field>& fields() const { return fields_; }
    /// As application/x-www-form-urlencoded.
    std::string encoded() const;

private:
    List<Field> fields_;
};

/// Percent-encodes one value of a form or an address.
std::string escape(std::string_view text);

}  // namespace http
