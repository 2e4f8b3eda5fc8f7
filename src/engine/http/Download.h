#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace http {

/// Fetches one file on a thread of its own, going on from what the file already holds. Dropping this cancels nothing.
class Download {
public:
    /// Runs between frames. `error` is empty only if the file is closed and has exactly the length the server named;
    /// after a failure the file keeps what came.
    using Callback = std::function<void(const std::string& error)>;

    /// Fails when no data comes for `silence`, and before writing anything when the server names a length above
    /// `mostBytes` or more than the disk has room for.
    Download(const std::string& url, const std::filesystem::path& file, Callback callback,
             std::chrono::milliseconds silence = std::chrono::seconds(8), std::int64_t mostBytes = 64 << 20);

    /// 0 to 100.
    float percent() const;
    /// It then ends as failed, unless it is complete already.
    void stop() const;

private:
    class Worker;
    std::shared_ptr<Worker> worker_;
};

}  // namespace http
