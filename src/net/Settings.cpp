#include "net/Settings.h"

#include <map>

#include "engine/assets/Files.h"
#include "engine/base/Statics.h"
#include "engine/http/Json.h"

namespace {

const std::map<std::string, std::string*> texts = {
    {"versionHost", &Settings::versionHost},     {"statisticsHost", &Settings::statisticsHost},
    {"accountHost", &Settings::accountHost},     {"DESKey", &Settings::DESKey},
    {"projectKey", &Settings::projectKey},       {"appStoreUrl", &Settings::appStoreUrl},
    {"packageFolder", &Settings::packageFolder}, {"deviceId", &Settings::deviceId},
    {"eventHost", &Settings::eventHost},         {"betaEventHost", &Settings::betaEventHost},
    {"chatHost", &Settings::chatHost},           {"chatKey", &Settings::chatKey},
    {"shareHost", &Settings::shareHost},         {"developmentHost", &Settings::developmentHost},
};

}  // namespace

void Settings::load(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) return;
    const Json given = Json::parse(files::read(file));
    if (!given.isObject()) fail("{}: not a JSON object", file.string());
    for (const std::string& key : given.keys()) {
        if (texts.contains(key) && given[key].text())
            *texts.at(key) = *given[key].text();
        else if (key == "offline" && given[key].boolean())
            offline = *given[key].boolean();
        else
            fail("{}: \"{}\" is no setting, or has the wrong type", file.string(), key);
    }
}

namespace {

const statics::Reset resetSettings(statics::Order::Features,
                                   statics::restore(Settings::versionHost, Settings::statisticsHost,
                                                    Settings::accountHost, Settings::DESKey, Settings::projectKey,
                                                    Settings::appStoreUrl, Settings::eventHost, Settings::chatHost,
                                                    Settings::shareHost, Settings::developmentHost,
                                                    Settings::packageFolder, Settings::deviceId, Settings::offline));

}  // namespace
