#include "server/Server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <algorithm>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>

#include "server/Gate.h"
#include "server/Request.h"

namespace server {
namespace {

constexpr std::size_t largestForm = 1 << 20;
constexpr std::size_t fileBlock = 1 << 16;
/// Only whole requests reach them (see `Gate`), so they are busy only while answering.
constexpr std::size_t workerThreads = 16;
constexpr std::size_t mostRanges = 4;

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

/// httplib answers HEAD and Range from the length and the provider.
void sendFile(const std::filesystem::path& path, const httplib::Request& request, httplib::Response& response) {
    std::error_code error;
    if (!is_regular_file(symlink_status(path, error))) {
        response.status = 404;
        return send(response, reply(Code::NoData));
    }
    const auto size = static_cast<ssize_t>(file_size(path));
    // A few ranges that do not overlap: otherwise one small request could ask for the file many times over.
    auto ranges = request.ranges;
    std::sort(ranges.begin(), ranges.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    bool overlaps = false;
    for (std::size_t i = 1; i < ranges.size(); ++i)
        overlaps |= ranges[i].first < 0 || ranges[i - 1].second < 0 || ranges[i].first <= ranges[i - 1].second;
    if (ranges.size() > mostRanges || overlaps) {
        response.status = 416;
        return;
    }
    for (const auto& [from, to] : request.ranges) {
        if (from < size && to < size) continue;
        response.status = 416;
        return;
    }
    auto file = std::make_shared<std::ifstream>(path, std::ios::binary);
    const auto provide = [file](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
        std::string block(std::min(length, fileBlock), '\0');
        file->seekg(static_cast<std::streamoff>(offset));
        return file->read(block.data(), std::ssize(block)) && sink.write(block.data(), block.size());
    };
    if (size > 0) response.set_content_provider(size, "application/octet-stream", provide);
}

}  // namespace

struct Server::Running {
    explicit Running(Options given) : options(std::move(given)), data(readData(options)), db(options.database) {}

    void addRoutes();
    void bind();
    void answer(const httplib::Request& incoming, httplib::Response& response, const httplib::ContentReader& read);
    Json inTransaction(Handler handler, const Request& request);
    std::string url() const { return fmt::format("http://{}:{}", options.host, options.port); }

    Options options;
    Json data;
    Database db;
    std::mutex oneAtATime;
    httplib::Server http;
    socket_t listening = INVALID_SOCKET;
    std::thread listener;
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
}

void Server::Running::bind() {
    http.new_task_queue = [] { return new httplib::ThreadPool(workerThreads); };
    // An idle connection would hold a worker, and with it the shutdown.
    http.set_keep_alive_max_count(1);
    http.set_tcp_nodelay(true);
    http.set_payload_max_length(largestForm);
    // httplib's default would let a second server share the port unnoticed.
    http.set_socket_options([this](socket_t socket) {
        listening = socket;
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // The workers listen on a port of their own, behind the gate, which alone faces the peers.
    const int inner = http.bind_to_any_port("127.0.0.1");
    if (inner < 0) throw std::runtime_error("cannot listen on a loopback port");
    // A login sends a dozen requests at once; httplib's backlog of 5 would stall some of them for a second.
    ::listen(listening, SOMAXCONN);
    gate.emplace(options.host, options.port, inner, Gate::Limits{});
    options.port = gate->port();
}

void Server::Running::answer(const httplib::Request& incoming, httplib::Response& response,
                             const httplib::ContentReader& read) {
    try {
        const std::string host = incoming.get_header_value("Host");
        const Request request{readForm(incoming, read),
                              db,
                              data,
                              options.files,
                              options.clock ? options.clock() : systemTime(),
                              host.empty() ? url() : "http://" + host,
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
    running_->bind();
    running_->listener = std::thread([&http = running_->http] { http.listen_after_bind(); });
    // Until then a stop would be missed.
    while (!running_->http.is_running()) std::this_thread::yield();
}

Server::~Server() {
    running_->gate.reset();
    running_->http.stop();
    running_->listener.join();
}

int Server::port() const {
    return running_->options.port;
}

std::string Server::url() const {
    return running_->url();
}

}  // namespace server
