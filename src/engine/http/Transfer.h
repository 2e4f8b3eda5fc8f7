#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/http/Curl.h"

// The inside of engine/http: what requests and downloads have in common.
namespace http {

/// A libcurl handle set up for one address. Only http and https are spoken, and certificates are checked.
class Connection {
public:
    explicit Connection(const std::string& url);
    ~Connection() { curl().curl_easy_cleanup(handle_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    template <class Value>
    void set(CURLoption option, Value value) {
        curl().curl_easy_setopt(handle_, option, value);
    }
    CURL* handle() const { return handle_; }
    int status() const;
    /// -1 when the reply names none.
    std::int64_t contentLength() const;
    /// What went wrong in a transfer that ended with `result`, an error status included; empty if nothing did.
    std::string problem(CURLcode result) const;

    /// Gets each piece of the body; false ends the transfer.
    std::function<bool(std::string_view)> onBody;

private:
    CURL* handle_;
};

/// Something under way, whose end `pump` reports.
class Transfer {
public:
    explicit Transfer(std::string address) : url(std::move(address)) {}
    virtual ~Transfer() = default;

    virtual void begin() = 0;
    /// Ends it unbegun.
    virtual void refuse(const std::string& reason) = 0;
    virtual bool hasEnded() const = 0;
    virtual void report() = 0;
    /// How long it waits for a silent server before it fails by itself; zero if it never does.
    virtual std::chrono::milliseconds givesUpAfter() const { return {}; }

    const std::string url;
    /// It goes out only once the preferences hold every change made before it (see `postOnceSaved`).
    bool waitsForSave = false;
    bool begun = false;
    /// It outlasted the patience of lockstep.
    bool overdue = false;
};

/// Begins the transfer at the next pump.
void enqueue(std::shared_ptr<Transfer> transfer);

/// Moves all requests on, after waiting up to `wait` for something to happen.
void driveRequests(std::chrono::milliseconds wait);

bool isLoopback(std::string_view url);

}  // namespace http
