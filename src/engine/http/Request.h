#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/http/Form.h"

struct Wait;

namespace http {

struct Reply {
    bool ok() const { return error.empty(); }

    /// Why the transfer failed, an error status included.
    std::string error;
    int status = 0;
    std::string body;
    /// The length the server named; -1 for none.
    std::int64_t contentLength = -1;
};

/// Runs on the main thread between frames, never inside the sending call, whatever scene is loaded by then.
using Callback = std::function<void(const Reply&)>;

/// A view of a request. Dropping it cancels nothing.
class Request {
public:
    class Exchange;
    explicit Request(std::shared_ptr<Exchange> exchange) : exchange_(std::move(exchange)) {}

    /// True from the moment its callback runs.
    bool isDone() const;
    /// In a routine: `co_await request.finished();`
    Wait finished() const;
    /// Whether any of the reply's body has come.
    bool hasBody() const;
    /// Complete once `isDone`.
    const Reply& reply() const;

private:
    std::shared_ptr<Exchange> exchange_;
};

Request get(const std::string& url, Callback callback = {}, const Form& headers = {});
Request head(const std::string& url, Callback callback = {});
Request post(const std::string& url, const Form& form, Callback callback = {});
Request postBytes(const std::string& url, const std::string& body, Callback callback = {}, const Form& headers = {});

/// The `Reply::error` of a request that `postOnceSaved` kept back.
inline constexpr const char* unsaved = "not sent while the game cannot be saved";
/// For a request on whose answer the server pays, such as a claim: the save must hold what the game wrote down before
/// it, its name and what it is for, or a restart would forget that the server has paid. It is sent only once every
/// change to the preferences until then is on disk, and fails unsent, with `unsaved`, while they cannot be written.
Request postOnceSaved(const std::string& url, const Form& form, Callback callback = {});

}  // namespace http
