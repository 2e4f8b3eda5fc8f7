/*
 * Downloads a file in two requests on a thread of its own: one asks for the length, the other
 * fetches what the file still lacks. The constructor only queues the worker; `pump` later calls
 * `begin`, which starts the thread, and once `hasEnded` is true it calls `report` on the main
 * thread. The two threads share `percent` and `stopping`, while `error_` passes from one to the
 * other through `ended_`. Failures are thrown inside the thread and end up as the text given to
 * the callback.
 */
#include "engine/http/Download.h"

#include <atomic>
#include <fstream>
#include <thread>
#include <utility>

#include "engine/base/Error.h"
#include "engine/http/Transfer.h"

namespace fs = std::filesystem;

namespace http {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int wholeFileStatus = 200;
constexpr int partOfFileStatus = 206;

}  // namespace

class Download::Worker : public Transfer {
public:
    Worker(const std::string& address, fs::path file, Callback callback, std::chrono::milliseconds silence,
           std::int64_t mostBytes)
        : Transfer(address),
          file_(std::move(file)),
          callback_(std::move(callback)),
          silence_(silence),
          mostBytes_(mostBytes) {}
    ~Worker() override {
        // The thread uses the members, so it has to be over before they go. The flag makes its
        // transfer give up instead of running to the end. A refused worker has no thread to join.
        stopping = true;
        if (thread_.joinable()) thread_.join();
    }

    void begin() override { thread_ = std::thread(&Worker::run, this); }
    void refuse(const std::string& reason) override {
        error_ = reason;
        ended_ = true;
    }
    bool hasEnded() const override { return ended_; }
    void report() override { std::exchange(callback_, nullptr)(error_); }
    std::chrono::milliseconds givesUpAfter() const override { return silence_; }

    std::atomic<float> percent = 0;
    std::atomic<bool> stopping = false;

private:
    void run() {
        try {
            fetch();
        } catch (const std::exception& failure) {
            error_ = failure.what();
        }
        // Comes last, because the main thread reads `error_` as soon as it sees this flag.
        ended_ = true;
    }

    void fetch() {
        fs::create_directories(file_.parent_path());
        length_ = askLength();
        if (length_ > mostBytes_) fail("the server names {} bytes, more than the {} it may send", length_, mostBytes_);
        // If the file holds 300 of 1000 bytes, 300 is kept and only the other 700 are asked for
        // and counted against the free space.
        written_ = fs::exists(file_) ? static_cast<std::int64_t>(fs::file_size(file_)) : 0;
        // A longer file is some other file.
        if (written_ > length_) written_ = 0;
        std::error_code problem;
        const fs::space_info room = fs::space(file_.parent_path(), problem);
        // When the free space cannot be read, the check is skipped rather than failing the
        // download.
        if (!problem && static_cast<std::uintmax_t>(length_ - written_) > room.available)
            fail("the disk has no room for the {} bytes of {}", length_ - written_, file_.filename().string());
        openFile();
        // A complete file needs no second request. This also keeps a length of 0 away from the
        // division in `showProgress`.
        if (written_ < length_) fetchRest();
        output_.close();
        // A failed open leaves the stream in a failed state, so it is noticed here even when
        // nothing had to be fetched.
        if (!output_) fail("cannot write {}", file_.string());
        if (written_ != length_) fail("{} of {} bytes came", written_, length_);
        percent = 100;
    }

    std::int64_t askLength() {
        Connection connection(url);
        connection.set(CURLOPT_NOBODY, 1L);
        perform(connection);
        if (connection.contentLength() < 0) fail("the server names no length");
        return connection.contentLength();
    }

    void openFile() {
        output_ = std::ofstream(file_, std::ios::binary | (written_ > 0 ? std::ios::app : std::ios::trunc));
    }

    void fetchRest() {
        showProgress();
        Connection connection(url);
        connection.set(CURLOPT_RANGE, fmt::format("{}-", written_).c_str());
        bool first = true;
        connection.onBody = [&](std::string_view block) {
            const int status = connection.status();
            // The body of any other status, such as an error page, must not get into the file.
            if (stopping || (status != wholeFileStatus && status != partOfFileStatus)) return false;
            // Status 200 means that the server ignored the range and sends the file from its first
            // byte. The file is then emptied before the first block, or the beginning would land
            // behind the bytes already held.
            if (std::exchange(first, false) && status == wholeFileStatus) {
                written_ = 0;
                openFile();
            }
            return append(block);
        };
        perform(connection);
    }

    bool append(std::string_view block) {
        // A block that would pass the named length is refused whole. Flushing each block keeps the
        // size of the file in step with `written_`, from which a later download goes on.
        if (std::ssize(block) > length_ - written_ || !output_.write(block.data(), std::ssize(block)).flush())
            return false;
        written_ += std::ssize(block);
        lastData_ = Clock::now();
        showProgress();
        return true;
    }

    void showProgress() { percent = static_cast<float>(100.0 * written_ / length_); }

    // Runs one request and throws unless it succeeds. libcurl calls the progress function even
    // while nothing arrives, and a result other than 0 aborts the transfer. Only `append` renews
    // `lastData_`, so the length request has `silence_` in all, and each request starts with a
    // fresh clock.
    void perform(Connection& connection) {
        const curl_xferinfo_callback shouldGiveUp = [](void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
            const auto* worker = static_cast<const Worker*>(self);
            return static_cast<int>(worker->stopping || Clock::now() - worker->lastData_ > worker->silence_);
        };
        connection.set(CURLOPT_XFERINFOFUNCTION, shouldGiveUp);
        connection.set(CURLOPT_XFERINFODATA, this);
        // libcurl leaves the progress function uncalled unless this is switched off.
        connection.set(CURLOPT_NOPROGRESS, 0L);
        lastData_ = Clock::now();
        const CURLcode result = curl().curl_easy_perform(connection.handle());
        // Tested first, as a stop also shows up as an aborted transfer or a refused block.
        if (result != CURLE_OK && stopping) fail("stopped");
        if (result == CURLE_ABORTED_BY_CALLBACK) fail("no data came for {} ms", silence_.count());
        if (const std::string problem = connection.problem(result); !problem.empty()) throw Error(problem);
    }

    const fs::path file_;
    Callback callback_;
    const std::chrono::milliseconds silence_;
    const std::int64_t mostBytes_;
    std::thread thread_;
    std::atomic<bool> ended_ = false;

    // The worker's own until `ended_` is set.
    std::string error_;
    std::ofstream output_;
    std::int64_t length_ = 0, written_ = 0;
    Clock::time_point lastData_;
};

Download::Download(const std::string& url, const fs::path& file, Callback callback, std::chrono::milliseconds silence,
                   std::int64_t mostBytes)
    : worker_(std::make_shared<Worker>(url, file, std::move(callback), silence, mostBytes)) {
    // The queue shares the worker, so the transfer goes on when the `Download` is dropped.
    enqueue(worker_);
}

float Download::percent() const {
    return worker_->percent;
}

void Download::stop() const {
    worker_->stopping = true;
}

}  // namespace http
