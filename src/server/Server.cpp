#include "server/Server.h"

#include <fmt/core.h>
#include <microhttpd.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <regex>
#include <string_view>
#include <vector>

#include "engine/base/Printable.h"
#include "server/Gate.h"
#include "server/Request.h"
#include "server/StoredBytes.h"

namespace server {
namespace {

constexpr std::size_t largestForm = 1 << 20;
constexpr std::size_t mostRanges = 4;
constexpr const char* octets = "application/octet-stream";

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

/// The fields of a url-encoded form; the first of a name counts.
std::map<std::string, std::string> readForm(const Call& call) {
    if (call.contentType.starts_with("multipart/") || call.body.size() > largestForm) throw Refusal{Code::Refused};
    const auto decoded = [](std::string_view text) {
        std::string out(text);
        std::replace(out.begin(), out.end(), '+', ' ');
        out.resize(MHD_http_unescape(out.data()));
        return out;
    };
    std::map<std::string, std::string> fields;
    for (std::string_view rest = call.body; !rest.empty();) {
        const std::size_t end = std::min(rest.find('&'), rest.size());
        const std::string_view pair = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (pair.empty()) continue;
        const std::size_t equals = std::min(pair.find('='), pair.size());
        fields.emplace(decoded(pair.substr(0, equals)), decoded(pair.substr(std::min(equals + 1, pair.size()))));
    }
    return fields;
}

Answer json(const Json& body, int status = 200) {
    return {.status = status,
            .headers = {{"Content-Type", "application/json"}},
            .text = body.dump(-1, ' ', false, Json::error_handler_t::replace)};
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

/// A body made of pieces of one file and texts between them, read from the file as the peer takes it.
class FileBody final : public Body {
public:
    FileBody(const std::filesystem::path& path, std::vector<Piece> pieces)
        : file_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)), pieces_(std::move(pieces)) {
        if (file_ < 0) throw std::runtime_error(path.string() + ": cannot be read");
    }
    ~FileBody() override { ::close(file_); }
    FileBody(const FileBody&) = delete;
    FileBody& operator=(const FileBody&) = delete;

    std::int64_t size() const override {
        std::int64_t total = 0;
        for (const Piece& piece : pieces_) total += piece.length();
        return total;
    }
    std::size_t read(std::int64_t offset, char* into, std::size_t most) override {
        // The piece in which `offset` lies, and how far into it.
        auto piece = pieces_.begin();
        for (; piece != pieces_.end() && offset >= piece->length(); ++piece) offset -= piece->length();
        if (piece == pieces_.end()) return 0;
        const auto size = static_cast<std::size_t>(std::min(piece->length() - offset, static_cast<std::int64_t>(most)));
        if (!piece->text.empty()) {
            std::memcpy(into, piece->text.data() + offset, size);
            return size;
        }
        const ssize_t got = ::pread(file_, into, size, piece->bytes.first + offset);
        return got > 0 ? static_cast<std::size_t>(got) : 0;
    }

private:
    const int file_;
    const std::vector<Piece> pieces_;
};

Answer pieces(const std::filesystem::path& path, std::vector<Piece> pieces, const std::string& type, int status = 200) {
    Answer answer{.status = status, .headers = {{"Content-Type", type}}};
    answer.body = std::make_shared<FileBody>(path, std::move(pieces));
    return answer;
}

/// HEAD, and GET of the whole file or of a few byte ranges.
Answer sendFile(const std::filesystem::path& path, const Call& call) {
    std::error_code error;
    if (!is_regular_file(symlink_status(path, error))) return json(reply(Code::NoData), 404);
    const auto size = static_cast<std::int64_t>(file_size(path));
    const auto spans = size > 0 && !call.range.empty() ? rangesOf(call.range, size) : std::nullopt;
    if (!spans)
        return pieces(path, size > 0 ? std::vector<Piece>{{.bytes = {0, size - 1}}} : std::vector<Piece>{}, octets);

    std::vector<Span> sorted = *spans;
    std::sort(sorted.begin(), sorted.end(), [](const Span& a, const Span& b) { return a.first < b.first; });
    bool overlaps = false;
    for (std::size_t i = 1; i < sorted.size(); ++i) overlaps |= sorted[i].first <= sorted[i - 1].last;
    // None that can be had; or so many, or overlapping, that one small request could ask for the file many times over.
    if (sorted.empty() || sorted.size() > mostRanges || overlaps)
        return {.status = 416, .headers = {{"Content-Range", fmt::format("bytes */{}", size)}}};
    const auto contentRange = [size](const Span& span) {
        return fmt::format("bytes {}-{}/{}", span.first, span.last, size);
    };
    if (spans->size() == 1) {
        Answer answer = pieces(path, {{.bytes = spans->front()}}, octets, 206);
        answer.headers.emplace_back("Content-Range", contentRange(spans->front()));
        return answer;
    }
    const std::string boundary = randomToken();
    std::vector<Piece> parts;
    for (const Span& span : *spans) {
        parts.push_back({.text = fmt::format("--{}\r\nContent-Type: {}\r\nContent-Range: {}\r\n\r\n", boundary, octets,
                                             contentRange(span))});
        parts.push_back({.bytes = span});
        parts.push_back({.text = "\r\n"});
    }
    parts.push_back({.text = fmt::format("--{}--\r\n", boundary)});
    return pieces(path, std::move(parts), "multipart/byteranges; boundary=" + boundary, 206);
}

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

    Answer answer(const Call& call);
    Answer answerForm(const Call& call);
    Json inTransaction(Handler handler, const Request& request, const std::optional<std::int64_t>& sender);
    std::string url() const { return urlOf(options.host, options.port); }
    /// The address that replies carry is the server's own: the one it was told to listen on or, when that is every
    /// address, the one the connection reached. Never the request's "Host", which its sender chooses.
    std::string originOf(const Call& call) const {
        return anyAddress(options.host) ? urlOf(call.local, options.port) : url();
    }

    Options options;
    Json data;
    Database db;
    std::mutex oneAtATime;
    std::optional<Ledger> ledger;
    std::optional<Gate> gate;
};

Answer Server::Running::answer(const Call& call) {
    // One path segment only, so nothing outside the folder can be named.
    static const std::regex file("/files/([A-Za-z0-9_][A-Za-z0-9_.-]*)");
    std::smatch name;
    if ((call.method == "GET" || call.method == "HEAD") && std::regex_match(call.path, name, file) &&
        !options.files.empty())
        return sendFile(options.files / name[1].str(), call);
    if (call.method == "POST" && call.path.size() <= 201) return answerForm(call);
    return {.status = 404};
}

Answer Server::Running::answerForm(const Call& call) {
    try {
        std::optional<std::int64_t> sender;
        const Request request{
            readForm(call), db,        data,   options.files, options.clock ? options.clock() : systemTime(),
            originOf(call), call.peer, &sender};
        const Handler handler = Route::find(call.path.substr(1), request.text("datatype"));
        return json(handler ? inTransaction(handler, request, sender) : reply(Code::NoData));
    } catch (const Refusal& refusal) {
        return json(reply(refusal.code, refusal.field ? Json{{"Field", refusal.field}} : Json::object()));
    } catch (const std::exception& failure) {
        fmt::print(stderr, "server: {}: {}\n", logs::printable(call.path), logs::printable(failure.what()));
        return json(reply(Code::Refused), 500);
    }
}

Json Server::Running::inTransaction(Handler handler, const Request& request,
                                    const std::optional<std::int64_t>& sender) {
    const std::lock_guard lock(oneAtATime);
    db.script("BEGIN IMMEDIATE");
    try {
        const std::int64_t before = db.bytesInUse(), changesBefore = db.changesMade();
        db.written();
        Json result = handler(request);
        // Past the bound, nothing more is kept, though what fits where something was removed may be.
        const std::int64_t after = db.bytesInUse();
        const StoredBytes bounds = StoredBytes::of(data);
        // The reserve at the top is for the saves of players who were there before the database filled.
        const auto spender = SpendsReserve::spender(handler, request, sender);
        const bool reserved = spender && ledger->olderThanFill(*spender);
        if ((after > before && after > bounds.database - (reserved ? 0 : bounds.reserve())) ||
            (db.changesMade() != changesBefore &&
             !ledger->charge(request, sender, db.written(), bounds, after, reserved))) {
            db.rollBack();
            // Told apart from a refusal of the request itself, so that the game can say why.
            return reply(Code::Refused, {{"Full", 1}});
        }
        ledger->noteFill(bounds, after);
        db.script("COMMIT");
        return result;
    } catch (...) {
        db.rollBack();
        throw;
    }
}

Server::Server(Options options) : running_(std::make_unique<Running>(std::move(options))) {
    Tables::createAll(running_->db);
    running_->ledger.emplace(running_->db);
    Running& running = *running_;
    running.gate.emplace(
        running.options.host, running.options.port, [&running](const Call& call) { return running.answer(call); },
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

std::string Server::room() const {
    const Gate::Room room = running_->gate->room();
    if (room.openFiles == 0) return fmt::format("any number of files may be open: {} connections", room.connections);
    return fmt::format(
        "{} files may be open at once: {} connections, or {} streaming published files, the slowest of which are cut "
        "first when they run short",
        room.openFiles, room.connections, room.streaming);
}

}  // namespace server
