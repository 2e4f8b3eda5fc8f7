#include "server/Server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <fstream>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "server/Gate.h"
#include "server/Request.h"

namespace server {
namespace {

constexpr std::size_t largestForm = 1 << 20;
constexpr std::size_t fileBlock = 1 << 16;
constexpr std::size_t mostRanges = 4;
/// Requests answered at once; more only wait longer for the one database.
constexpr std::size_t workerCount = 16;

Json readData(const Options& options) {
    std::ifstream file(options.dataFile);
    if (!file) throw std::runtime_error(options.dataFile.string() + ": cannot be read");
    try {
        Json data = Json::parse(file);
        if (!options.dataPatch.empty()) data.merge_patch(Json::parse(options.dataPatch));
        if (!data.is_object()) throw std::runtime_error("not a JSON object");
        return data;
    } catch (const std::exception& failure) {
        throw std::runtime_error(options.dataFile.string() + ": " + failure.what());
    }
}

std::int64_t systemTime() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

/// Read by hand because httplib's own form reader gives up at 8 kB, less than a long game's record.
std::map<std::string, std::string> readForm(const httplib::Request& request, const httplib::ContentReader& read) {
    if (request.is_multipart_form_data()) throw Refusal{Code::Refused};
    std::string body;
    const auto append = [&](const char* bytes, std::size_t size) {
        return body.append(bytes, size).size() <= largestForm;
    };
    const bool hasBody = request.has_header("Content-Length") || request.has_header("Transfer-Encoding");
    if (hasBody && !read(append)) throw Refusal{Code::Refused};
    httplib::Params fields;
    httplib::detail::parse_query_text(body, fields);
    return {fields.begin(), fields.end()};
}

void send(httplib::Response& response, const Json& body) {
    response.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
}

/// A range of bytes, both ends included.
struct Span {
    std::int64_t first = 0, last = 0;
};

/// The satisfiable ranges of a "Range" header for a file of `size` bytes, their ends within it; `std::nullopt` when
/// the header is no byte range at all, which is then ignored.
std::optional<std::vector<Span>> rangesOf(std::string_view header, std::int64_t size) {
    constexpr std::string_view unit = "bytes=";
    if (header.size() < unit.size() || !std::equal(unit.begin(), unit.end(), header.begin(), [](char a, char b) {
            return a == std::tolower(static_cast<unsigned char>(b));
        }))
        return std::nullopt;
    header.remove_prefix(unit.size());
    const auto number = [](std::string_view digits) -> std::optional<std::int64_t> {
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
        return value;
    };
    std::vector<Span> spans;
    for (std::string_view rest = header; !rest.empty();) {
        const std::size_t comma = rest.find(',');
        std::string_view range = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        while (!range.empty() && (range.front() == ' ' || range.front() == '\t')) range.remove_prefix(1);
        while (!range.empty() && (range.back() == ' ' || range.back() == '\t')) range.remove_suffix(1);
        const std::size_t dash = range.find('-');
        if (dash == std::string_view::npos) return std::nullopt;
        const auto from = number(range.substr(0, dash)), to = number(range.substr(dash + 1));
        if (dash == 0) {
            // The last bytes; more than there are is all of them.
            if (!to) return std::nullopt;
            if (*to > 0 && size > 0) spans.push_back({std::max<std::int64_t>(0, size - *to), size - 1});
            continue;
        }
        if (!from || (dash + 1 < range.size() && (!to || *to < *from))) return std::nullopt;
        // A last byte past the end stands for the end.
        if (*from < size) spans.push_back({*from, dash + 1 < range.size() ? std::min(*to, size - 1) : size - 1});
    }
    return spans;
}

/// Pieces of an answer's body, each either text or a part of the file, written one after another.
struct Piece {
    std::string text;
    Span bytes{0, -1};
    std::int64_t length() const { return text.empty() ? bytes.last - bytes.first + 1 : std::ssize(text); }
};

void providePieces(const std::filesystem::path& path, std::vector<Piece> pieces, const std::string& type,
                   httplib::Response& response) {
    std::int64_t total = 0;
    for (const Piece& piece : pieces) total += piece.length();
    auto file = std::make_shared<std::ifstream>(path, std::ios::binary);
    const auto provide = [file, pieces = std::move(pieces)](std::size_t offset, std::size_t length,
                                                            httplib::DataSink& sink) {
        // The piece in which `offset` lies, and how far into it.
        auto at = static_cast<std::int64_t>(offset);
        auto piece = pieces.begin();
        for (; piece != pieces.end() && at >= piece->length(); ++piece) at -= piece->length();
        if (piece == pieces.end()) return false;
        const auto size = static_cast<std::size_t>(
            std::min({piece->length() - at, static_cast<std::int64_t>(length), static_cast<std::int64_t>(fileBlock)}));
        if (!piece->text.empty()) return sink.write(piece->text.data() + at, size);
        std::string block(size, '\0');
        file->seekg(static_cast<std::streamoff>(piece->bytes.first + at));
        return file->read(block.data(), std::ssize(block)) && sink.write(block.data(), block.size());
    };
    if (total > 0) response.set_content_provider(static_cast<std::size_t>(total), type, provide);
}

/// HEAD, and GET of the whole file or of a few byte ranges.
void sendFile(const std::filesystem::path& path, const httplib::Request& request, httplib::Response& response) {
    std::error_code error;
    if (!is_regular_file(symlink_status(path, error))) {
        response.status = 404;
        return send(response, reply(Code::NoData));
    }
    const auto size = static_cast<std::int64_t>(file_size(path));
    constexpr const char* octets = "application/octet-stream";
    const auto spans =
        size > 0 && request.has_header("Range") ? rangesOf(request.get_header_value("Range"), size) : std::nullopt;
    if (!spans) return providePieces(path, {{.bytes = {0, size - 1}}}, octets, response);

    std::vector<Span> sorted = *spans;
    std::sort(sorted.begin(), sorted.end(), [](const Span& a, const Span& b) { return a.first < b.first; });
    bool overlaps = false;
    for (std::size_t i = 1; i < sorted.size(); ++i) overlaps |= sorted[i].first <= sorted[i - 1].last;
    // None that can be had; or so many, or overlapping, that one small request could ask for the file many times over.
    if (sorted.empty() || sorted.size() > mostRanges || overlaps) {
        response.status = 416;
        response.set_header("Content-Range", fmt::format("bytes */{}", size));
        return;
    }
    response.status = 206;
    const auto contentRange = [size](const Span& span) {
        return fmt::format("bytes {}-{}/{}", span.first, span.last, size);
    };
    if (spans->size() == 1) {
        response.set_header("Content-Range", contentRange(spans->front()));
        return providePieces(path, {{.bytes = spans->front()}}, octets, response);
    }
    const std::string boundary = randomToken();
    std::vector<Piece> pieces;
    for (const Span& span : *spans) {
        pieces.push_back({.text = fmt::format("--{}\r\nContent-Type: {}\r\nContent-Range: {}\r\n\r\n", boundary, octets,
                                              contentRange(span))});
        pieces.push_back({.bytes = span});
        pieces.push_back({.text = "\r\n"});
    }
    pieces.push_back({.text = fmt::format("--{}--\r\n", boundary)});
    providePieces(path, std::move(pieces), "multipart/byteranges; boundary=" + boundary, response);
}

/// A request that the gate has read whole, to be answered on its connection.
class CallStream final : public httplib::Stream {
public:
    explicit CallStream(const Gate::Call& call) : call_(call) {}

    bool is_readable() const override { return read_ < call_.request.size(); }
    bool is_writable() const override { return true; }
    ssize_t read(char* bytes, std::size_t size) override {
        const std::size_t taken = std::min(size, call_.request.size() - read_);
        std::memcpy(bytes, call_.request.data() + read_, taken);
        read_ += taken;
        return static_cast<ssize_t>(taken);
    }
    ssize_t write(const char* bytes, std::size_t size) override {
        return call_.write({bytes, size}) ? static_cast<ssize_t>(size) : -1;
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = call_.peer;
        port = call_.peerPort;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip = call_.local;
        port = call_.localPort;
    }
    socket_t socket() const override { return call_.client; }

private:
    const Gate::Call& call_;
    std::size_t read_ = 0;
};

/// httplib's reading, routing and writing, for requests that come whole from the gate rather than from a socket of its
/// own: nothing but the gate listens. A few workers answer them in the order they came whole, so that under load each
/// waits about as long as the others, and a worker that is done takes the next one at once.
class Workers : public httplib::Server {
public:
    // httplib takes a server without a listening socket for one that is stopping, and then streams no body. It never
    // listens here, so it never closes this stand-in either (`stop` does nothing for a server that is not running).
    Workers() { svr_sock_ = 0; }
    ~Workers() override { pool_.shutdown(); }
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    /// Returns once the answer is written.
    void answer(const Gate::Call& call) {
        // Shared, since the worker may still be leaving `set_value` when this call returns.
        const auto answered = std::make_shared<std::promise<void>>();
        const std::future<void> done = answered->get_future();
        pool_.enqueue([this, &call, answered] {
            try {
                CallStream stream(call);
                bool closed = false;
                // `sendFile` answers ranges from the header itself.
                process_request(stream, true, closed, [](httplib::Request& request) { request.ranges.clear(); });
            } catch (const std::exception& failure) {
                fmt::print(stderr, "server: a request from {} was not answered: {}\n", call.peer, failure.what());
            }
            answered->set_value();
        });
        done.wait();
    }

private:
    httplib::ThreadPool pool_{workerCount};
};

bool anyAddress(const std::string& host) {
    in_addr four{};
    in6_addr six{};
    return host.empty() || (::inet_pton(AF_INET, host.c_str(), &four) == 1 && four.s_addr == htonl(INADDR_ANY)) ||
           (::inet_pton(AF_INET6, host.c_str(), &six) == 1 && IN6_IS_ADDR_UNSPECIFIED(&six));
}

std::string urlOf(std::string host, int port) {
    if (host.starts_with("::ffff:") && host.find('.') != std::string::npos) host.erase(0, 7);
    return host.find(':') == std::string::npos ? fmt::format("http://{}:{}", host, port)
                                               : fmt::format("http://[{}]:{}", host, port);
}

}  // namespace

struct Server::Running {
    explicit Running(Options given) : options(std::move(given)), data(readData(options)), db(options.database) {}

    void addRoutes();
    void answer(const httplib::Request& incoming, httplib::Response& response, const httplib::ContentReader& read);
    Json inTransaction(Handler handler, const Request& request);
    std::string url() const { return urlOf(options.host, options.port); }
    /// The address that replies carry is the server's own: the one it was told to listen on or, when that is every
    /// address, the one the connection reached. Never the request's "Host", which its sender chooses.
    std::string originOf(const httplib::Request& incoming) const {
        return anyAddress(options.host) ? urlOf(incoming.local_addr, options.port) : url();
    }

    Options options;
    Json data;
    Database db;
    std::mutex oneAtATime;
    Workers http;
    std::optional<Gate> gate;
};

void Server::Running::addRoutes() {
    // One path segment only, so nothing outside the folder can be named.
    http.Get("/files/([A-Za-z0-9_][A-Za-z0-9_.-]*)", [this](const auto& request, auto& response) {
        if (options.files.empty())
            response.status = 404;
        else
            sendFile(options.files / request.matches[1].str(), request, response);
    });
    http.Post("/.{0,200}", [this](const httplib::Request& request, httplib::Response& response,
                                  const httplib::ContentReader& read) { answer(request, response, read); });
    http.set_payload_max_length(largestForm);
}

void Server::Running::answer(const httplib::Request& incoming, httplib::Response& response,
                             const httplib::ContentReader& read) {
    try {
        const Request request{readForm(incoming, read),
                              db,
                              data,
                              options.files,
                              options.clock ? options.clock() : systemTime(),
                              originOf(incoming),
                              incoming.remote_addr};
        const Handler handler = Route::find(incoming.path.substr(1), request.text("datatype"));
        send(response, handler ? inTransaction(handler, request) : reply(Code::NoData));
    } catch (const Refusal& refusal) {
        send(response, reply(refusal.code));
    } catch (const std::exception& failure) {
        fmt::print(stderr, "server: {}: {}\n", incoming.path, failure.what());
        response.status = 500;
        send(response, reply(Code::Refused));
    }
}

Json Server::Running::inTransaction(Handler handler, const Request& request) {
    const std::lock_guard lock(oneAtATime);
    db.script("BEGIN IMMEDIATE");
    try {
        Json result = handler(request);
        db.script("COMMIT");
        return result;
    } catch (...) {
        db.rollBack();
        throw;
    }
}

Server::Server(Options options) : running_(std::make_unique<Running>(std::move(options))) {
    Tables::createAll(running_->db);
    running_->addRoutes();
    Running& running = *running_;
    running.gate.emplace(
        running.options.host, running.options.port, [&running](const Gate::Call& call) { running.http.answer(call); },
        Gate::Limits{});
    running.options.port = running.gate->port();
}

Server::~Server() {
    running_->gate.reset();
}

int Server::port() const {
    return running_->options.port;
}

std::string Server::url() const {
    return running_->url();
}

}  // namespace server
