#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/base/List.h"
#include "engine/base/Math.h"

// How attribute texts become field values. Any type can be a field by offering such an overload; it throws `Error`.

void parseField(bool& out, std::string_view text);
void parseField(int& out, std::string_view text);
void parseField(float& out, std::string_view text);
/// "\n" is a line break.
void parseField(std::string& out, std::string_view text);
/// Numbers apart by blanks; one number stands for all.
void parseField(Vec2& out, std::string_view text);
/// Two numbers mean z = 0.
void parseField(Vec3& out, std::string_view text);
void parseField(Vec4& out, std::string_view text);
/// #rgb, #rgba, #rrggbb or #rrggbbaa.
void parseField(Color& out, std::string_view text);

List<float> parseNumbers(std::string_view text);
/// The trimmed pieces between separators; none for a blank text.
List<std::string_view> listItems(std::string_view text, char separator = ',');
int parseChoice(std::string_view text, std::initializer_list<std::string_view> names);

/// Items apart by commas.
template <class T>
void parseField(List<T>& out, std::string_view text) {
    out.clear();
    for (std::string_view item : listItems(text)) {
        out.add(T{});
        parseField(out.last(), item);
    }
}

/// Lets an enum whose values count from 0 be a field: `ENUM_NAMES(Align, "left", "center", "right")`.
#define ENUM_NAMES(Enum, ...)                                      \
    inline void parseField(Enum& out, std::string_view text) {     \
        out = static_cast<Enum>(parseChoice(text, {__VA_ARGS__})); \
    }
