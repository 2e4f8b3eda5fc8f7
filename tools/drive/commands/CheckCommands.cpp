/*
 * Commands with which a script checks the game's state, waits for it, or sets up the clock and
 * preferences. One function judges a condition and returns the reason why it does not hold.
 * Failing at once and waiting until it holds both rest on that answer, so they accept the same
 * conditions. Reading a condition changes nothing, which lets it be asked again and again.
 */
#include "drive/Command.h"
#include "drive/Paths.h"
#include "drive/monkey/Covers.h"
#include "engine/base/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DateTime.h"

namespace {

using Objection = std::optional<std::string>;

Objection unlessEqual(const std::string& actual, const std::string& wanted) {
    return actual == wanted ? Objection() : fmt::format("it is \"{}\"", actual);
}

/// Why a condition does not hold; nothing if it does.
Objection objectionTo(Driver& game, const Arguments& condition) {
    const std::string& first = condition.word(0);
    // Recursion drops the first word, so "not" works before every other form. A lone "not" is
    // taken as a path.
    if (first == "not" && condition.size() > 1) return objectionTo(game, condition.after(1)) ? Objection() : "it is so";
    if (first == "scene" && condition.size() == 2) return unlessEqual(scenes::current(), condition.word(1));
    if (condition.rest() == "no bare cover") {
        const List<Ref<Object>> bare = covers::bare();
        if (bare.empty()) return Objection();
        return fmt::format("{} is up with nothing above it that takes a tap", bare.first()->path());
    }

    // In "pref KEY = VALUE" the sign is word 2. Anywhere else, the line is read as a path, even if
    // it starts with "pref".
    const int equals = condition.indexOf("=");
    if (first == "pref" && equals == 2) {
        const std::optional<std::string> value = prefs::asText(condition.word(1));
        // An unset key is an objection too, so "not pref KEY = VALUE" also holds for a key that
        // was never set.
        return value ? unlessEqual(*value, condition.rest(3)) : "it is not set";
    }
    // Paths and texts may have several words: "Shop Title = Big Sale" compares the text at "Shop
    // Title" with "Big Sale".
    const std::string path = condition.join(0, equals < 0 ? condition.size() : equals);
    // Missing and hidden objects both fail, with different reasons; "not PATH" therefore holds for
    // either. Texts are compared only for what is shown.
    if (!game.isShown(path)) return paths::all(path, paths::Among::All).empty() ? "there is none" : "it is hidden";
    return equals < 0 ? Objection() : unlessEqual(game.text(path), replace(condition.rest(equals + 1), "\\n", "\n"));
}

void expect(Driver& game, const Arguments& condition) {
    if (const Objection objection = objectionTo(game, condition)) fail("{}", *objection);
}

// The condition is judged afresh on each check, and its own words name what was waited for.
void until(Driver& game, const Arguments& condition) {
    constexpr float patience = 60;
    game.waitUntil([&] { return !objectionTo(game, condition); }, condition.rest(), patience);
}

void wait(Driver& game, const Arguments& arguments) {
    game.wait(arguments.number(0));
}

void moveClock(Driver&, const Arguments& arguments) {
    wallclock::jump(parseDouble(arguments.word(0)));
}

/// A key keeps the type it has. A new one takes the type that its value looks like, unless the line names one.
prefs::Type typeFor(const std::string& key, const std::string& value) {
    // The order matters, as a whole number would also pass as a float: "12" becomes an Int, "1.5"
    // a Float, "abc" a String.
    if (prefs::has(key)) return prefs::typeOf(key);
    return tryParseInt(value) ? prefs::Type::Int : tryParseFloat(value) ? prefs::Type::Float : prefs::Type::String;
}

void pref(Driver& game, const Arguments& arguments) {
    const std::string& key = arguments.word(0);
    if (arguments.size() == 1) return game.print(prefs::asText(key).value_or("(not set)"));

    // "text" is a type only if a value follows. "pref KEY text 12" stores the string "12", while
    // "pref KEY text" stores the word "text".
    const bool asText = arguments.size() > 2 && arguments.word(1) == "text";
    const std::string value = arguments.rest(asText ? 2 : 1);
    const prefs::Type type = asText ? prefs::Type::String : typeFor(key, value);
    if (type == prefs::Type::Int)
        prefs::setInt(key, parseInt(value));
    else if (type == prefs::Type::Float)
        prefs::setFloat(key, parseFloat(value));
    else
        prefs::setString(key, value);
    // Before the launch the key is pinned as well, or the first run could replace the value just
    // set.
    if (!game.launched()) prefs::pin(key);
}

const DriverCommand commands[] = {
    {"expect CONDITION",
     "fails unless it holds: PATH, PATH = TEXT, scene NAME, pref KEY = VALUE, no bare cover (nothing lies over the "
     "screen without something above it that takes a tap), or not ...",
     expect},
    {"until CONDITION", "lets up to a minute of game time pass until it holds", until},
    {"wait SECONDS", "lets game time pass", wait},
    {"clock +SECONDS", "moves the wall clock", moveClock},
    {"pref KEY [[text] VALUE]", "prints or sets a preference; set before the launch, it survives the first run", pref},
};

}  // namespace
