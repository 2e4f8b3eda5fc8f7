/*
 * Sends requests through one libcurl multi handle on the calling thread, without blocking for a
 * reply. Each function here builds an `Exchange` and queues it; nothing is sent before `pump`
 * calls `begin`. `driveRequests` then moves the data and calls `end` on whatever is finished, and
 * `report` runs the callback in a later step. The `Request` and the queue share the `Exchange`, so
 * either may go first.
 */
#include "engine/http/Request.h"

#include <utility>

#include "engine/http/Transfer.h"
#include "engine/scene/Routine.h"

namespace http {
namespace {

constexpr std::size_t largestBody = 16 << 20;

/// Never cleaned up: a request kept in some static may be destroyed after it would have been.
CURLM* allRequests() {
    // The comma keeps the order: libcurl has to be initialised before the handle is made, and the
    // static makes both happen once.
    static CURLM* const multi = (curl().curl_global_init(CURL_GLOBAL_DEFAULT), curl().curl_multi_init());
    return multi;
}

}  // namespace

class Request::Exchange : public Transfer {
public:
    Exchange(const std::string& address, Callback callback, const Form& headers)
        : Transfer(address), connection(address), callback_(std::move(callback)) {
        // Without this, libcurl asks for leave before it sends a long body.
        headers_ = curl().curl_slist_append(nullptr, "Expect:");
        // Appending copies the text, so a temporary will do. The result can be ignored because the
        // list already has its first entry, which stays the head.
        for (const auto& [name, value] : headers.fields())
            curl().curl_slist_append(headers_, (name + ": " + value).c_str());
        connection.set(CURLOPT_HTTPHEADER, headers_);
        // Lets `driveRequests` find this object again from the bare handle that libcurl reports.
        connection.set(CURLOPT_PRIVATE, this);
        // The piece is added before the size is tested, so a body refused for its length may
        // exceed `largestBody` by part of one piece.
        connection.onBody = [this](std::string_view piece) { return reply.body.append(piece).size() <= largestBody; };
    }
    ~Exchange() override {
        // The handle leaves the multi before the headers are freed, since libcurl keeps using the
        // list it was given and not a copy.
        curl().curl_multi_remove_handle(allRequests(), connection.handle());
        curl().curl_slist_free_all(headers_);
    }

    void begin() override { curl().curl_multi_add_handle(allRequests(), connection.handle()); }
    void refuse(const std::string& reason) override {
        reply.error = reason;
        ended_ = true;
    }
    void end(CURLcode result) {
        reply.error = connection.problem(result);
        reply.status = connection.status();
        reply.contentLength = connection.contentLength();
        ended_ = true;
        curl().curl_multi_remove_handle(allRequests(), connection.handle());
    }
    bool hasEnded() const override { return ended_; }
    void report() override {
        // Set before the callback runs, so that code inside it already sees the request as done.
        reported = true;
        // Moving the callback out frees what it captured after the call. A callback that holds its
        // own `Request` would otherwise keep this object alive.
        if (const Callback callback = std::exchange(callback_, nullptr)) callback(reply);
    }
    /// An ended request keeps its body to itself until it is reported, so a held reply looks like silence.
    bool showsBody() const { return !reply.body.empty() && (reported || !ended_); }

    Connection connection;
    Reply reply;
    bool reported = false;

private:
    Callback callback_;
    curl_slist* headers_ = nullptr;
    bool ended_ = false;
};

namespace {

std::shared_ptr<Request::Exchange> queued(const std::string& url, Callback callback, const Form& headers) {
    // Makes sure that libcurl is initialised before the `Exchange` sets up its connection.
    allRequests();
    auto exchange = std::make_shared<Request::Exchange>(url, std::move(callback), headers);
    enqueue(exchange);
    return exchange;
}

std::shared_ptr<Request::Exchange> posted(const std::string& url, const std::string& body, Callback callback,
                                          const Form& headers) {
    auto exchange = queued(url, std::move(callback), headers);
    // The size must come before the body: libcurl copies as many bytes as it was told, and without
    // a size it would stop at the first zero byte.
    exchange->connection.set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    exchange->connection.set(CURLOPT_COPYPOSTFIELDS, body.c_str());
    return exchange;
}

Form formHeaders() {
    return {{"Content-Type", "application/x-www-form-urlencoded"}};
}

}  // namespace

void driveRequests(std::chrono::milliseconds wait) {
    // The poll returns early when something happens on a connection. With a wait of 0 it is
    // skipped, and only what is ready gets handled.
    if (wait.count() > 0) curl().curl_multi_poll(allRequests(), nullptr, 0, static_cast<int>(wait.count()), nullptr);
    int remaining = 0;
    curl().curl_multi_perform(allRequests(), &remaining);
    while (const CURLMsg* ended = curl().curl_multi_info_read(allRequests(), &remaining)) {
        void* exchange = nullptr;
        curl().curl_easy_getinfo(ended->easy_handle, CURLINFO_PRIVATE, &exchange);
        // `end` takes the handle out of the multi, after which the message may no longer be read;
        // the result is therefore passed by value.
        static_cast<Request::Exchange*>(exchange)->end(ended->data.result);
    }
}

bool Request::isDone() const {
    return exchange_->reported;
}

Wait Request::finished() const {
    // The condition holds the `Exchange` itself, so the wait still works after the `Request` is
    // gone.
    return waitUntil([exchange = exchange_] { return exchange->reported; });
}

bool Request::hasBody() const {
    return exchange_->showsBody();
}

const Reply& Request::reply() const {
    return exchange_->reply;
}

Request get(const std::string& url, Callback callback, const Form& headers) {
    return Request(queued(url, std::move(callback), headers));
}

Request head(const std::string& url, Callback callback) {
    const auto exchange = queued(url, std::move(callback), {});
    exchange->connection.set(CURLOPT_NOBODY, 1L);
    return Request(exchange);
}

Request post(const std::string& url, const Form& form, Callback callback) {
    return postBytes(url, form.encoded(), std::move(callback), formHeaders());
}

Request postBytes(const std::string& url, const std::string& body, Callback callback, const Form& headers) {
    return Request(posted(url, body, std::move(callback), headers));
}

Request postOnceSaved(const std::string& url, const Form& form, Callback callback) {
    const auto exchange = posted(url, form.encoded(), std::move(callback), formHeaders());
    // Still in time although the exchange is queued already, because the flag is read only when
    // `pump` begins it. If saving fails then, the request is refused unsent.
    exchange->waitsForSave = true;
    return Request(exchange);
}

}  // namespace http
