/*
 * Runs transfers in the background and turns each one that ends well into a flag in
 * `DataBaseLoad`. `Download` takes the file name from the address and gives the transfer an end
 * handler, which either raises the flag for that name or calls `onFailure`. Transfers stay in one
 * shared list after they end, until `Close` empties it, so `progress` can still read the newest.
 */
#include "net/update/HttpDownLoad.h"

#include "engine/assets/Content.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/http/Download.h"
#include "engine/http/Request.h"
#include "engine/time/Frame.h"
#include "net/update/InstalledContent.h"
#include "platform/DataBaseLoad.h"

namespace HttpDownLoad {
namespace {

List<http::Download> downloads;

void raiseFlag(const std::string& name) {
    if (name == content::versionFile) {
        DataBaseLoad::is_version = true;
    } else if (const ContentBundle* bundle = ContentBundle::find(name)) {
        *bundle->downloaded = true;
    } else {
        // A name that is neither the version file nor a bundle counts as the package.
        DataBaseLoad::is_Apk = true;
        DataBaseLoad::Filename = name;
    }
}

}  // namespace

void Download(const std::string& _url, const std::filesystem::path& _fileDirectory, bool isre,
              std::function<void()> onFailure) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole address is the
    // name.
    const std::string name = _url.substr(_url.rfind('/') + 1);
    const bool namesAFile = !name.empty() && name != "." && name != ".." && name.find('\0') == std::string::npos;
    const std::filesystem::path file = _fileDirectory / name;
    const auto onEnd = [_url, name, file, isre, namesAFile, onFailure](const std::string& error) {
        if (error.empty()) return raiseFlag(name);
        logs::warn("the download of {} failed: {}", _url, error);
        std::error_code ignored;
        // With an empty name or "..", `file` would be a folder, which `remove` could delete if
        // empty.
        if (isre && namesAFile) std::filesystem::remove(file, ignored);
        onFailure();
    };
    // Posted, so that `onFailure` never runs inside the caller's own call.
    if (!namesAFile) return frame::post([onEnd] { onEnd("it names no file"); });

    std::error_code problem;
    if (isre) std::filesystem::remove(_fileDirectory / name, problem);
    // Removing a file that does not exist sets no error, so only a real failure to delete ends
    // here.
    if (problem) return frame::post([onEnd, problem] { onEnd(problem.message()); });
    downloads.add(http::Download(_url, file, onEnd, std::chrono::seconds(8), isre ? largestBundle : largestPackage));
}

void RemoveLeftovers(const std::filesystem::path& _fileDirectory) {
    std::error_code ignored;
    for (const ContentBundle& bundle : ContentBundle::all())
        std::filesystem::remove(_fileDirectory / bundle.name, ignored);
    std::filesystem::remove(_fileDirectory / content::versionFile, ignored);
}

void GetLength(const std::string& _fileUrl, std::function<void(std::int64_t)> callback) {
    http::head(_fileUrl, [callback](const http::Reply& reply) { callback(reply.ok() ? reply.contentLength : 0); });
}

void Close() {
    for (const http::Download& download : downloads) download.stop();
    downloads.clear();
}

float progress() {
    return downloads.empty() ? 0 : downloads.last().percent();
}

}  // namespace HttpDownLoad

namespace {

const statics::Reset resetHttpDownLoadState(statics::Order::Features, statics::restore(HttpDownLoad::downloads));

}  // namespace
