/*
 * Runs the game server as a process of its own until it is told to stop. `main` lays the command
 * line over the defaults, raises the limit on open files before the server starts, then parks the
 * main thread while the server works. SIGINT and SIGTERM end that wait, and the server is closed
 * by leaving its scope.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <utility>

#include <sys/resource.h>

#include "server/Server.h"

namespace {

// The shared folder is found from the executable's own path, whatever the current directory:
// /opt/bin/server looks in /opt/bin/../share/orchard-house. The database name is relative, so that
// file belongs to the current directory.
server::Options defaultOptions() {
    const auto shared = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../share/orchard-house";
    return {.port = 3020,
            .database = "orchard-server.db",
            .dataFile = shared / "content/server/server.json",
            .files = shared / "baked/packaged"};
}

/// A connection takes a descriptor, and the front holds thousands of idle ones.
void openAsManyFilesAsAllowed() {
    rlimit descriptors{};
    if (getrlimit(RLIMIT_NOFILE, &descriptors) != 0 || descriptors.rlim_cur == descriptors.rlim_max) return;
    // Raises the soft limit to the hard one, which needs no privilege, and keeps the old value for
    // the message. A refusal is not fatal: the server runs on with the old limit.
    const rlim_t allowed = std::exchange(descriptors.rlim_cur, descriptors.rlim_max);
    if (setrlimit(RLIMIT_NOFILE, &descriptors) != 0)
        fmt::print(stderr, "orchard-server: cannot open more than {} files at once\n", allowed);
}

void serveUntilStopped(const server::Options& options) {
    // Blocked before the server's threads exist, so that the signal reaches this one.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    const server::Server server(options);
    fmt::print("orchard-server: {}\n", server.room());
    fmt::print("listening on {}\n", server.url());
    // Output to a pipe or file is buffered, and the wait below may last for hours; without the
    // flush a reader waiting for the address would not see it.
    std::fflush(stdout);
    int received = 0;
    sigwait(&stops, &received);
}

}  // namespace

int main(int argc, char** argv) {
    server::Options options = defaultOptions();
    CLI::App app("The stand-in game server of Orchard House");
    app.add_option("--host", options.host, "Address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "0 takes a free one")->check(CLI::Range(0, 65535))->capture_default_str();
    app.add_option("--db", options.database, "SQLite file, created if need be")->capture_default_str();
    app.add_option("--data", options.dataFile, "Versions, notices and offers (default: the game's own)");
    app.add_option("--data-patch", options.dataPatch, "A JSON merge patch laid over the data file");
    // The check applies to a folder given on the command line, not to the default.
    app.add_option("--files", options.files, "Folder to serve under /files/ (default: the packaged content)")
        ->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);

    try {
        openAsManyFilesAsAllowed();
        serveUntilStopped(options);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "orchard-server: {}\n", failure.what());
        return 1;
    }
}
