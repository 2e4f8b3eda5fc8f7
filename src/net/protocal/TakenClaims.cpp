/*
 * Keeps claim names in the preferences as JSON text, beside an install id and an upload counter. A
 * change reads the stored list, alters that copy and hands it to `keep`, which filters, trims and
 * writes it; nothing is cached between calls. `stampUpload` joins the three for one upload.
 */
#include "net/protocal/TakenClaims.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/http/Json.h"
#include "engine/storage/Prefs.h"
#include "net/protocal/ClaimNames.h"

namespace Protocal {
namespace {

constexpr const char* carriedKey = "RecordClaims";
constexpr const char* installKey = "RecordInstall";
constexpr const char* uploadsKey = "RecordUploads";

/// The game's names are 32 hexadecimal digits; the server refuses a record that carries one far longer.
constexpr std::size_t longestName = 64;

bool isSendable(const std::string& name) {
    if (name.size() <= longestName) return true;
    logs::warn("a claim name of {} bytes is not kept", name.size());
    return false;
}

void keep(List<std::string> names) {
    // Filtering comes before trimming, so that a name that is too long costs no older name its
    // place.
    names.removeIf([](const std::string& name) { return !isSendable(name); });
    while (names.size() > mostCarriedNames) names.removeAt(0);
    if (names.empty())
        prefs::remove(carriedKey);
    else
        prefs::setString(carriedKey, jsonList(names));
}

}  // namespace

List<std::string> carriedClaims() {
    List<std::string> names;
    const Json list = Json::parse(prefs::getString(carriedKey, "[]"));
    // Repeats are left out: a stored a, b, a is read as a, b.
    for (const Json& name : list.items())
        if (const auto text = name.text(); text && !names.contains(*text)) names.add(*text);
    return names;
}

bool carries(const std::string& name) {
    return carriedClaims().contains(name);
}

void carryClaim(const std::string& name) {
    List<std::string> names = carriedClaims();
    if (name.empty() || names.contains(name) || !isSendable(name)) return;
    names.add(name);
    keep(std::move(names));
}

void carryOnly(const List<std::string>& names) {
    List<std::string> unique;
    for (const std::string& name : names)
        if (!unique.contains(name)) unique.add(name);
    keep(std::move(unique));
}

void dropCarried(const List<std::string>& names) {
    List<std::string> kept = carriedClaims();
    kept.removeIf([&](const std::string& name) { return names.contains(name); });
    keep(std::move(kept));
}

std::string installId() {
    if (!prefs::has(installKey)) prefs::setString(installKey, newClaimName());
    return prefs::getString(installKey);
}

RecordStamp stampUpload() {
    // With 4 stored this upload is number 5, and an upload that then fails has still used its
    // number up.
    const int upload = prefs::getInt(uploadsKey) + 1;
    prefs::setInt(uploadsKey, upload);
    return {jsonList(carriedClaims()), installId(), upload};
}

void uploadStoredAs(int upload) {
    // Only ever raises: with 7 stored, 9 makes the next stamp 10, while 5 changes nothing.
    if (upload > prefs::getInt(uploadsKey)) prefs::setInt(uploadsKey, upload);
}

std::string jsonList(const List<std::string>& names) {
    std::string list = "[";
    for (const std::string& name : names) list += (list.size() > 1 ? "," : "") + Json::quote(name);
    return list + "]";
}

}  // namespace Protocal
