#pragma once

#include <string>
#include <string_view>

#include "engine/anim/Ease.h"
#include "engine/base/List.h"

/// One "time:value ease" of a list of keys, with its value still unread.
struct KeyText {
    float time = 0;
    std::string value;
    Ease ease = Ease::Smooth;
};

/// Throws if there are no keys or their times run backwards.
List<KeyText> splitKeys(std::string_view text, Ease usualEase);
