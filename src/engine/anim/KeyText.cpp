/*
 * Splits the text of a key list into times, unread values and eases, leaving it to the caller to
 * parse the values.
 */
#include "engine/anim/KeyText.h"

#include <cctype>

#include "engine/base/Text.h"
#include "engine/scene/FieldText.h"

List<KeyText> splitKeys(std::string_view text, Ease usualEase) {
    List<KeyText> keys;
    for (std::string_view item : listItems(text)) {
        KeyText key{.ease = usualEase};
        // Only the first key may go without a time, and it then gets 0. That is how a lone
        // constant becomes a list of one key.
        if (const auto colon = item.find(':'); colon != item.npos) {
            key.time = parseFloat(item.substr(0, colon));
            item.remove_prefix(colon + 1);
        } else if (!keys.empty()) {
            fail("the key \"{}\" has no time", item);
        }
        key.value = trim(item);
        const auto blank = key.value.rfind(' ');
        // The last word is an ease if it starts with a small letter: "1.2 outBack" is split, while
        // "1 2" stays whole as a value. The cast is needed because `islower` is undefined for
        // negative characters.
        if (blank != key.value.npos && std::islower(static_cast<unsigned char>(key.value[blank + 1]))) {
            parseField(key.ease, std::string_view(key.value).substr(blank + 1));
            key.value = trim(key.value.substr(0, blank));
        }
        // The first key may not lie before 0. Equal times are allowed and make a jump.
        if (key.time < (keys.empty() ? 0 : keys.last().time)) fail("the key at {} is out of order", key.time);
        keys.add(std::move(key));
    }
    if (keys.empty()) fail("there are no keys");
    return keys;
}
