/*
 * Fills the static settings from a JSON file, using a table that maps key names to the string
 * fields. `load` goes through the keys one at a time and stops at the first that does not fit,
 * with the fields of earlier keys already assigned. A statics reset restores the settings it lists
 * between games.
 */
#include "net/Settings.h"

#include <map>

#include "engine/assets/Files.h"
#include "engine/base/Statics.h"
#include "engine/http/Json.h"
#include "server/Names.h"

namespace {

// A text setting can be given in the file only if its key stands here. The pointers lead to static
// members, so they stay valid for the whole run.
const std::map<std::string, std::string*> texts = {
    {"versionHost", &Settings::versionHost},     {"statisticsHost", &Settings::statisticsHost},
    {"accountHost", &Settings::accountHost},     {"DESKey", &Settings::DESKey},
    {"projectKey", &Settings::projectKey},       {"appStoreUrl", &Settings::appStoreUrl},
    {"packageFolder", &Settings::packageFolder}, {"deviceId", &Settings::deviceId},
    {"eventHost", &Settings::eventHost},         {"betaEventHost", &Settings::betaEventHost},
    {"chatHost", &Settings::chatHost},           {"chatKey", &Settings::chatKey},
    {"shareHost", &Settings::shareHost},         {"developmentHost", &Settings::developmentHost},
};

/// The login's name is the channel, five characters as "a1471", and the device id: the id is held to what the server
/// takes, so that a login is never refused for it.
constexpr std::size_t longestDeviceId = server::longestUsername - 5;

}  // namespace

void Settings::load(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) return;
    const Json given = Json::parse(files::read(file));
    if (!given.isObject()) fail("{}: not a JSON object", file.string());
    for (const std::string& key : given.keys()) {
        const auto text = given[key].text();
        // Must come before the assignment below, since "deviceId" is also a key of `texts` and
        // would be stored unchecked. An empty id skips the test and is stored as it is.
        if (key == "deviceId" && text && !text->empty() && !server::isPlainName(*text, longestDeviceId))
            fail(
                "{}: \"deviceId\" is longer than {} bytes or not plain text, so the server would refuse its login; "
                "the game does not start with it",
                file.string(), longestDeviceId);
        // A known key whose value yields no text falls through to the last branch and fails just
        // as an unknown key does.
        if (texts.contains(key) && text)
            *texts.at(key) = *text;
        else if (key == "offline" && given[key].boolean())
            offline = *given[key].boolean();
        else
            fail("{}: \"{}\" is no setting, or has the wrong type", file.string(), key);
    }
}

namespace {

// The `Network` constructor writes the chosen address into the host fields. Without this reset,
// the next game in the same process would take that address for a configured one.
const statics::Reset resetSettings(statics::Order::Features,
                                   statics::restore(Settings::versionHost, Settings::statisticsHost,
                                                    Settings::accountHost, Settings::DESKey, Settings::projectKey,
                                                    Settings::appStoreUrl, Settings::eventHost, Settings::chatHost,
                                                    Settings::shareHost, Settings::developmentHost,
                                                    Settings::packageFolder, Settings::deviceId, Settings::offline));

}  // namespace
