/*
 * Sends a request to a loopback port over a connection of its own, and separately rewrites the
 * address that a reply's body names. `relay` gives the raw reply, headers included, in the form
 * that `asFrom` takes.
 */
#include "support/Relay.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/Text.h"
#include "support/Waits.h"

std::string relay(int port, const std::string& request) {
    const std::size_t firstLineEnd = request.find("\r\n");
    if (firstLineEnd == std::string::npos) return "";
    // The reply is read until the server closes, so it is asked to; on a connection kept open the
    // last read would wait out the limit.
    const std::string closing = std::string(request).insert(firstLineEnd, "\r\nConnection: close");

    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    std::string reply;
    limitSocketWaits(connection);
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        send(connection, closing.data(), closing.size(), MSG_NOSIGNAL);
        char block[4096];
        for (ssize_t size = 0; (size = read(connection, block, sizeof block)) > 0;) reply.append(block, size);
    }
    close(connection);
    return reply;
}

std::string asFrom(const std::string& url, int port, std::string reply) {
    const std::size_t bodyStart = reply.find("\r\n\r\n");
    if (bodyStart == std::string::npos) return reply;
    const std::string real = fmt::format("http://127.0.0.1:{}", port);
    std::string body = reply.substr(bodyStart + 4);
    if (body.find(real) == std::string::npos) return reply;
    body = replace(body, real, url);
    std::string head = reply.substr(0, bodyStart);
    const std::string length = "Content-Length: ";
    // A url of another length changes the body's size. Where this header is the last, the count
    // from npos reaches the end of `head`.
    if (const std::size_t at = head.find(length); at != std::string::npos)
        head.replace(at + length.size(), head.find("\r\n", at) - at - length.size(), std::to_string(body.size()));
    return head + "\r\n\r\n" + body;
}
