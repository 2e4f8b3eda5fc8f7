#include "server/Gate.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <microhttpd.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/base/Printable.h"
#include "server/AnswerBudget.h"
#include "server/Budget.h"
#include "server/Connections.h"
#include "server/Framing.h"
#include "server/Share.h"

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

/// How often the serving thread looks for late connections and whether the server is stopping.
constexpr int tickMilliseconds = 50;
constexpr std::size_t block = 64 << 10;
/// Descriptors kept free for the database, the published files and whatever else shares the process.
constexpr int spareDescriptors = 128;
/// How long a stopping server goes on writing the answers it has.
constexpr auto lastWrites = std::chrono::seconds(1);
/// How many bytes of bodies are given back before the process hands its free memory back to the system.
constexpr std::size_t trimAfter = 16 << 20;

int listenOn(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found)
        throw std::runtime_error("cannot listen on " + host);
    const int socket = ::socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const int yes = 1;
    const bool ok = socket >= 0 && ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) == 0 &&
                    ::bind(socket, found->ai_addr, found->ai_addrlen) == 0 && ::listen(socket, SOMAXCONN) == 0;
    ::freeaddrinfo(found);
    if (!ok) {
        if (socket >= 0) ::close(socket);
        throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
    }
    return socket;
}

std::pair<std::string, int> addressOf(const sockaddr* address) {
    char text[INET6_ADDRSTRLEN] = {};
    if (!address) return {"", 0};
    if (address->sa_family == AF_INET6) {
        const auto* six = reinterpret_cast<const sockaddr_in6*>(address);
        ::inet_ntop(AF_INET6, &six->sin6_addr, text, sizeof text);
        return {text, ntohs(six->sin6_port)};
    }
    const auto* four = reinterpret_cast<const sockaddr_in*>(address);
    ::inet_ntop(AF_INET, &four->sin_addr, text, sizeof text);
    return {text, ntohs(four->sin_port)};
}

std::pair<std::string, int> ownAddressOf(int socket) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return {"", 0};
    return addressOf(reinterpret_cast<const sockaddr*>(&address));
}

/// The files the process may open at once; 0 when it may open any number.
long openFilesAllowed() {
    rlimit descriptors{};
    if (::getrlimit(RLIMIT_NOFILE, &descriptors) != 0 || descriptors.rlim_cur == RLIM_INFINITY) return 0;
    return static_cast<long>(descriptors.rlim_cur);
}

/// The descriptors that connections and the files they send may take: those asked for, or else all that the process
/// may open but the spare ones.
int descriptorsFor(int asked) {
    if (asked > 0) return asked;
    const long allowed = openFilesAllowed();
    if (allowed == 0 || allowed > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return std::max(16, static_cast<int>(allowed) - spareDescriptors);
}

std::string headerOf(MHD_Connection* connection, const char* name) {
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? value : "";
}

}  // namespace

struct Gate::Running {
    struct Exchange;

    /// What the gate keeps with each open connection.
    struct Socket {
        int socket = -1;
        MHD_Connection* connection = nullptr;
        /// Its request, if one is on its way.
        Exchange* exchange = nullptr;
        /// Answered in the daemon's place (`refusedLength`).
        bool refused = false;
    };
    using Link = Connections<Socket>::Connection;

    /// One request on its way through.
    struct Exchange {
        enum State {
            /// Its head is in and its body is being read.
            Reading,
            /// Whole, waiting for a place in its address's share.
            Waiting,
            /// Whole, with the answering threads.
            Answering,
            Replied,
        };

        MHD_Connection* connection = nullptr;
        /// Null once the connection has closed.
        Link* link = nullptr;
        State state = Reading;
        /// It has a place in its address's share, to be handed on when it is done.
        bool going = false;
        bool suspended = false;
        /// Its answer is made, and may wait for its bytes.
        bool made = false;
        /// Cut: it is closed unanswered.
        bool dropped = false;
        /// Its body's bytes, of the length that its head declares, or the longest body when it declares none (as in
        /// chunks). It may be cut for them while it is still coming; when it waits for them, it waits unread.
        Budget<Exchange>::Holder body;
        /// Its answer's bytes (`AnswerBudget`). It may be cut for them once it is being written; when it waits for
        /// them, it waits whole, unanswered, or made.
        Budget<Exchange>::Holder outgoing;
        Call call;
        Answer answer;
    };

    Running(Answering answering, Limits limits)
        : answering(std::move(answering)),
          limits(limits),
          links({.perAddress = limits.connectionsPerAddress,
                 .most = limits.mostConnections,
                 .descriptors = descriptorsFor(limits.descriptors),
                 .read = std::chrono::milliseconds(limits.readMilliseconds),
                 .write = std::chrono::milliseconds(limits.writeMilliseconds),
                 .spared = std::chrono::milliseconds(limits.sparedMilliseconds)},
                {.cut = [this](Link& link) { cut(link); }}),
          share(limits.requestsPerAddress),
          bodies({.inAll = limits.requestBytes,
                  .spared = std::chrono::milliseconds(limits.sparedMilliseconds),
                  .trimAfter = trimAfter},
                 {.cut = [this](Exchange& exchange) { cutOff(exchange); },
                  .go =
                      [this](Exchange& exchange) {
                          exchange.body.cuttable = true;
                          resume(exchange);
                      }}),
          answers({.bytes = {.inAll = limits.answerBytes,
                             .byAddress = limits.answerBytesPerAddress,
                             .spared = std::chrono::milliseconds(limits.answerSparedMilliseconds),
                             .trimAfter = trimAfter},
                   .longest = limits.longestAnswer,
                   .mostAhead = limits.answeringThreads},
                  {.cut = [this](Exchange& exchange) { cutOff(exchange); },
                   .go =
                       [this](Exchange& exchange) {
                           if (exchange.made)
                               resume(exchange);
                           else
                               hand(exchange);
                       }}) {}
    ~Running() {
        if (daemon) MHD_stop_daemon(daemon);
        for (const int descriptor : {waiting, wake})
            if (descriptor >= 0) ::close(descriptor);
    }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

    static void enter(Link* link, Phase phase) { Connections<Socket>::enter(link, phase, Clock::now()); }

    /// Resumes a connection and has the serving thread take it up at once.
    void resume(Exchange& exchange) {
        MHD_resume_connection(exchange.connection);
        const std::uint64_t one = 1;
        if (::write(wake, &one, sizeof one) < 0) {
            // Full, so a wake is due anyway.
        }
    }

    void suspend(Exchange& exchange) {
        MHD_suspend_connection(exchange.connection);
        exchange.suspended = true;
        ++suspended;
    }

    MHD_Result refuse(Exchange& exchange, unsigned int status) {
        MHD_Response* response = MHD_create_response_from_buffer(0, nullptr, MHD_RESPMEM_PERSISTENT);
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
        const MHD_Result queued = MHD_queue_response(exchange.connection, status, response);
        MHD_destroy_response(response);
        exchange.state = Exchange::Replied;
        return queued;
    }

    MHD_Result request(MHD_Connection* connection, const char* url, const char* method, const char* version,
                       const char* upload, std::size_t* uploadSize, void** context) {
        auto* exchange = static_cast<Exchange*>(*context);
        if (!exchange) return begin(connection, url, method, version, context);
        if (exchange->suspended) {
            exchange->suspended = false;
            --suspended;
        }
        // Once the server stops, what is still coming is closed unread.
        if (exchange->dropped || (quiet && exchange->state == Exchange::Reading)) return MHD_NO;
        switch (exchange->state) {
        case Exchange::Reading:
            if (*uploadSize > 0) return take(*exchange, upload, uploadSize);
            whole(*exchange);
            return MHD_YES;
        case Exchange::Answering:
            return reply(*exchange);
        case Exchange::Waiting:
        case Exchange::Replied:
            break;
        }
        return MHD_NO;
    }

    MHD_Result begin(MHD_Connection* connection, const char* url, const char* method, const char* version,
                     void** context) {
        auto* exchange = new Exchange{.connection = connection};
        exchange->body.owner = exchange->outgoing.owner = exchange;
        *context = exchange;
        exchange->link =
            static_cast<Link*>(MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT)->socket_context);
        exchange->link->exchange = exchange;
        Call& call = exchange->call;
        call.method = method;
        call.path = url;
        call.contentType = headerOf(connection, MHD_HTTP_HEADER_CONTENT_TYPE);
        call.range = headerOf(connection, MHD_HTTP_HEADER_RANGE);
        call.peer = exchange->link->address;
        exchange->body.address = exchange->outgoing.address = call.peer;
        call.local = ownAddressOf(exchange->link->socket).first;

        if (stopping) return MHD_NO;
        if (framingInDoubt(connection, version)) return refuse(*exchange, MHD_HTTP_BAD_REQUEST);
        const char* length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
        const std::uint64_t declared = length ? std::strtoull(length, nullptr, 10) : limits.longestBody;
        if (declared > limits.longestBody) return refuse(*exchange, MHD_HTTP_CONTENT_TOO_LARGE);
        exchange->body.length = static_cast<std::size_t>(declared);
        // Its body is read at once, within the connection's own deadline, whatever else its address has sent.
        return MHD_YES;
    }

    /// Takes a piece of the body, if the bytes it needs can be had; otherwise the piece waits, unread, in the
    /// daemon's buffer. A body is charged the length its head declares from its first piece, so that bodies that grow
    /// side by side cannot each hold a part of the bytes and all wait for more.
    MHD_Result take(Exchange& exchange, const char* upload, std::size_t* uploadSize) {
        if (exchange.body.bytes == 0) {
            if (!bodies.take(exchange.body, Clock::now())) {
                suspend(exchange);
                return MHD_YES;
            }
            exchange.body.cuttable = true;
        }
        std::string& body = exchange.call.body;
        const std::size_t size = body.size() + *uploadSize, length = exchange.body.length;
        if (size > length) return MHD_NO;
        // Room to grow into, as a string would take, but never past what it was charged.
        if (size > body.capacity()) body.reserve(std::max(size, std::min(2 * body.capacity(), length)));
        body.append(upload, *uploadSize);
        *uploadSize = 0;
        return MHD_YES;
    }

    /// Gives back what the exchange's body holds.
    void release(Exchange& exchange) {
        bodies.release(exchange.body);
        std::string().swap(exchange.call.body);
    }

    /// The request has come whole: it goes on at once if its address has a place, or else waits for one.
    void whole(Exchange& exchange) {
        keepForAnswer(exchange, limits.stallSeconds + 1);
        // Suspended first, so that no answering thread resumes it before.
        suspend(exchange);
        exchange.body.cuttable = false;
        enter(exchange.link, Phase::Waiting);
        exchange.state = Exchange::Waiting;
        if (share.enter(exchange.call.peer, &exchange)) answer(exchange);
    }

    /// The request has a place in its address's share: it goes to be answered once the answers' budget lets it.
    void answer(Exchange& exchange) {
        exchange.going = true;
        if (answers.start(exchange.outgoing, links.of(exchange.call.peer), Clock::now()) !=
            AnswerBudget<Exchange>::Start::waiting)
            hand(exchange);
    }

    void hand(Exchange& exchange) {
        exchange.state = Exchange::Answering;
        calls.add(exchange.call.peer, &exchange);
    }

    MHD_Result reply(Exchange& exchange) {
        release(exchange);
        Answer& answer = exchange.answer;
        MHD_Response* response = nullptr;
        const bool streamed = answer.body != nullptr;
        const std::size_t heldWhole = streamed ? 0 : answer.text.size();
        // Once the server stops, what is made is written without waiting.
        if (!std::exchange(exchange.made, true) && !quiet &&
            !answers.made(exchange.outgoing, heldWhole, Clock::now())) {
            suspend(exchange);
            return MHD_YES;
        }
        answers.arrived(exchange.outgoing);
        if (streamed) {
            const auto size = static_cast<std::uint64_t>(answer.body->size());
            // What the reader has given, for the link to judge how fast its peer takes the file.
            struct Reader {
                std::shared_ptr<Body> body;
                std::shared_ptr<std::int64_t> given = std::make_shared<std::int64_t>(0);
            };
            auto* reader = new Reader{std::move(answer.body)};
            if (exchange.link) exchange.link->streamed = reader->given;
            response = MHD_create_response_from_callback(
                size, block,
                [](void* from, std::uint64_t offset, char* into, std::size_t most) -> ssize_t {
                    auto& reader = *static_cast<Reader*>(from);
                    const std::size_t read = reader.body->read(static_cast<std::int64_t>(offset), into, most);
                    *reader.given = static_cast<std::int64_t>(offset + read);
                    return read > 0 ? static_cast<ssize_t>(read) : MHD_CONTENT_READER_END_WITH_ERROR;
                },
                reader, [](void* reader) { delete static_cast<Reader*>(reader); });
        } else {
            auto* text = new std::string(std::move(answer.text));
            response = MHD_create_response_from_buffer_with_free_callback_cls(
                text->size(), text->data(), [](void* text) { delete static_cast<std::string*>(text); }, text);
        }
        if (!response) return MHD_NO;
        for (const auto& [name, value] : answer.headers) MHD_add_response_header(response, name.c_str(), value.c_str());
        const MHD_Result queued =
            MHD_queue_response(exchange.connection, static_cast<unsigned>(answer.status), response);
        MHD_destroy_response(response);
        exchange.state = Exchange::Replied;
        keepForAnswer(exchange, limits.stallSeconds);
        enter(exchange.link, streamed ? Phase::Streaming : Phase::Writing);
        exchange.outgoing.cuttable = true;
        // An answer held whole keeps its place in the share until it is written, which bounds the memory that one
        // address's slow readers hold; one read from a file holds none.
        if (streamed) leaveShare(exchange);
        return queued;
    }

    /// Hands the exchange's place in its address's share to the next that waits, if it has one.
    void leaveShare(Exchange& exchange) {
        if (!std::exchange(exchange.going, false)) return;
        if (const auto next = share.leave(exchange.call.peer)) answer(**next);
    }

    void completed(void** context) {
        auto* exchange = static_cast<Exchange*>(*context);
        if (!exchange) return;
        *context = nullptr;
        if (exchange->suspended) --suspended;
        release(*exchange);
        answers.release(exchange->outgoing);
        answers.arrived(exchange->outgoing);
        leaveShare(*exchange);
        // Its connection may carry the next request.
        if (exchange->link) {
            exchange->link->exchange = nullptr;
            exchange->link->streamed.reset();
        }
        enter(exchange->link, Phase::Reading);
        delete exchange;
    }

    void connection(int what, MHD_Connection* connection, void** context) {
        if (what == MHD_CONNECTION_NOTIFY_STARTED) {
            const int socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
            // A small send buffer, so that the system holds little of an answer that its peer does not take, and
            // the rest waits in the answer's bytes, where it is counted.
            if (limits.sendBuffer > 0)
                ::setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &limits.sendBuffer, sizeof limits.sendBuffer);
            const std::string address =
                addressOf(MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr).first;
            *context = &links.open(address, {.socket = socket, .connection = connection}, Clock::now());
        } else if (auto* link = static_cast<Link*>(*context)) {
            if (link->exchange) link->exchange->link = nullptr;
            links.close(*link);
            *context = nullptr;
        }
    }

    /// What the daemon reports as it goes. It refuses a `Content-Length` that it cannot read by itself, before any
    /// handler sees the request, and writes the head of that refusal twice; the rest is what peers do wrong, which the
    /// gate answers as it must.
    void reported(const char* format) {
        if (std::strstr(format, "Content-Length"))
            refusedLength(std::strncmp(format, "Too large", 9) == 0 ? MHD_HTTP_CONTENT_TOO_LARGE
                                                                    : MHD_HTTP_BAD_REQUEST);
    }

    /// Answers a request whose length the daemon refuses, once, in the daemon's place, and closes its connection; the
    /// daemon's own answer then finds it closed and closes it too. The report comes as the daemon reads the head, on
    /// this thread, so the connection is the one whose head is in, which no handler has seen and which has no answer
    /// yet. Should there be none such, or several, the daemon's answer stands.
    void refusedLength(unsigned status) {
        Link* refused = nullptr;
        for (Link& link : links.all()) {
            if (link.cut || link.exchange || link.refused ||
                !MHD_get_connection_info(link.connection, MHD_CONNECTION_INFO_REQUEST_HEADER_SIZE) ||
                MHD_get_connection_info(link.connection, MHD_CONNECTION_INFO_HTTP_STATUS))
                continue;
            if (refused) return;
            refused = &link;
        }
        if (!refused) return;
        refused->refused = true;
        const std::string head = "HTTP/1.1 " + std::to_string(status) + " " + MHD_get_reason_phrase_for(status) +
                                 "\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
        if (::send(refused->socket, head.data(), head.size(), MSG_NOSIGNAL | MSG_DONTWAIT) < 0) {
            // Its peer has gone: there is no one to answer.
        }
        ::shutdown(refused->socket, SHUT_WR);
    }

    /// Cuts off a connection at once: what its peer has not taken is dropped, and what it holds is given back now,
    /// not when the daemon sees it ended. Its socket stays open until the daemon closes it, on this same thread, so
    /// no other connection can have taken its number.
    void cut(Link& link) {
        const linger reset{.l_onoff = 1, .l_linger = 0};
        ::setsockopt(link.socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        ::shutdown(link.socket, SHUT_RDWR);
        Exchange* exchange = link.exchange;
        // Nothing more of its answer will be written.
        if (exchange && exchange->state == Exchange::Replied) answers.release(exchange->outgoing);
        if (!exchange || exchange->state != Exchange::Reading) return;
        // For the request that needs them.
        exchange->dropped = true;
        const bool waited = exchange->body.waiting;
        release(*exchange);
        // Suspended, the daemon would not see it cut.
        if (waited) resume(*exchange);
    }

    /// Cuts off an exchange to make room for the bytes of another.
    void cutOff(Exchange& exchange) {
        if (exchange.link) links.cut(*exchange.link);
    }

    /// Waits for the daemon's sockets, a resumed connection or the next tick, and runs the daemon.
    void runOnce() {
        int wait = tickMilliseconds;
        MHD_UNSIGNED_LONG_LONG due = 0;
        if (MHD_get_timeout(daemon, &due) == MHD_YES)
            wait = static_cast<int>(std::min<MHD_UNSIGNED_LONG_LONG>(due, wait));
        epoll_event events[2];
        if (::epoll_wait(waiting, events, 2, wait) > 0) {
            std::uint64_t woken = 0;
            if (::read(wake, &woken, sizeof woken) < 0) {
                // Not woken by a resumption: the daemon's sockets are ready.
            }
        }
        MHD_run(daemon);
    }

    void serve() {
        for (;;) {
            runOnce();
            links.tick(Clock::now());
            // Each tick too, as what is spared grows old enough to be cut.
            bodies.tick(Clock::now(), std::chrono::milliseconds(tickMilliseconds));
            answers.tick(Clock::now(), std::chrono::milliseconds(tickMilliseconds));
            if (!stopping) continue;
            if (!quiet) {
                // Nothing new comes in, and what has come whole is answered out of turn.
                const MHD_socket listening = MHD_quiesce_daemon(daemon);
                if (listening != MHD_INVALID_SOCKET) ::close(listening);
                share.takeWaiting([this](Exchange* exchange) {
                    exchange->state = Exchange::Answering;
                    calls.add(exchange->call.peer, exchange);
                });
                quiet = true;
                bodies.letAllGo();
                answers.letAllGo();
            }
            if (suspended == 0) break;
        }
        for (const auto until = Clock::now() + lastWrites; links.writing() && Clock::now() < until;) runOnce();
    }

    void answerAll() {
        while (const auto next = calls.take()) {
            Exchange& exchange = *next->second;
            try {
                exchange.answer = answering(exchange.call);
            } catch (const std::exception& failure) {
                std::fprintf(stderr, "server: a request from %s was not answered: %s\n",
                             logs::printable(exchange.call.peer).c_str(), logs::printable(failure.what()).c_str());
                exchange.answer = Answer{.status = MHD_HTTP_INTERNAL_SERVER_ERROR};
            }
            // Its address's next call may go before this one is resumed and written.
            calls.done(next->first);
            resume(exchange);
        }
    }

    /// A peer may shut its side once its request is sent and still wait for the answer, and that end may come at any
    /// moment, even after the answer is made and before the daemon takes it up. The daemon reads a resumed connection
    /// before it takes up its answer, and closes one whose peer has stopped sending, unanswered, unless the connection
    /// has a timeout of its own, which has it take up the answer first. So every request that has come whole is given
    /// one, a second longer than the rest, until its answer is queued; then the connection goes back to the daemon's,
    /// and one whose peer has shut its side is answered, then closed.
    static void keepForAnswer(Exchange& exchange, int seconds) {
        MHD_set_connection_option(exchange.connection, MHD_CONNECTION_OPTION_TIMEOUT, static_cast<unsigned>(seconds));
    }

    const Answering answering;
    const Limits limits;
    MHD_Daemon* daemon = nullptr;
    /// Written to resume; it and the daemon's own epoll set make up `waiting`.
    int wake = -1, waiting = -1;
    std::atomic<bool> stopping = false;

    // Only the serving thread touches these.
    Connections<Socket> links;
    Share<Exchange*> share;
    Budget<Exchange> bodies;
    AnswerBudget<Exchange> answers;
    int suspended = 0;
    /// The server is stopping and takes nothing new.
    bool quiet = false;

    Turns<Exchange*> calls;

    std::thread serving;
    std::vector<std::thread> answerers;
};

Gate::Gate(const std::string& host, int port, Answering answering, Limits limits)
    : running_(std::make_unique<Running>(std::move(answering), limits)) {
    Running& running = *running_;
    const int listening = listenOn(host, port);
    port_ = ownAddressOf(listening).second;
    const auto onRequest = [](void* running, MHD_Connection* connection, const char* url, const char* method,
                              const char* version, const char* upload, std::size_t* uploadSize, void** context) {
        return static_cast<Running*>(running)->request(connection, url, method, version, upload, uploadSize, context);
    };
    const auto onCompleted = [](void* running, MHD_Connection*, void** context, MHD_RequestTerminationCode) {
        static_cast<Running*>(running)->completed(context);
    };
    const auto onConnection = [](void* running, MHD_Connection* connection, void** context,
                                 MHD_ConnectionNotificationCode what) {
        static_cast<Running*>(running)->connection(what, connection, context);
    };
    const auto onReport = [](void* running, const char* format, va_list) {
        static_cast<Running*>(running)->reported(format);
    };
    running.daemon =
        MHD_start_daemon(MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_ERROR_LOG, 0, nullptr, nullptr, +onRequest,
                         &running, MHD_OPTION_EXTERNAL_LOGGER, +onReport, &running, MHD_OPTION_LISTEN_SOCKET, listening,
                         MHD_OPTION_CONNECTION_LIMIT, static_cast<unsigned>(running.links.capacity()),
                         MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(limits.stallSeconds),
                         MHD_OPTION_CONNECTION_MEMORY_LIMIT, limits.connectionMemory, MHD_OPTION_NOTIFY_COMPLETED,
                         +onCompleted, &running, MHD_OPTION_NOTIFY_CONNECTION, +onConnection, &running, MHD_OPTION_END);
    if (!running.daemon) {
        ::close(listening);
        throw std::runtime_error("cannot serve on " + host + ":" + std::to_string(port_));
    }
    running.wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    running.waiting = ::epoll_create1(EPOLL_CLOEXEC);
    for (const int watched : {running.wake, MHD_get_daemon_info(running.daemon, MHD_DAEMON_INFO_EPOLL_FD)->epoll_fd}) {
        epoll_event readable{.events = EPOLLIN, .data = {.fd = watched}};
        if (watched < 0 || running.waiting < 0 || ::epoll_ctl(running.waiting, EPOLL_CTL_ADD, watched, &readable) != 0)
            throw std::runtime_error("cannot serve on " + host + ":" + std::to_string(port_));
    }
    for (int i = 0; i < limits.answeringThreads; ++i) running.answerers.emplace_back(&Running::answerAll, &running);
    running.serving = std::thread(&Running::serve, &running);
}

Gate::Room Gate::room() const {
    const Running& running = *running_;
    return {.openFiles = openFilesAllowed(),
            .connections = running.links.capacity(),
            .streaming = running.links.streaming()};
}

Gate::~Gate() {
    Running& running = *running_;
    running.stopping = true;
    running.serving.join();
    running.calls.finish();
    for (std::thread& answerer : running.answerers) answerer.join();
}

}  // namespace server
