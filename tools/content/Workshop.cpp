/*
 * Gives the bakers their groundwork: a cache of results named by digests, stamps that let
 * unchanged steps be skipped, and helpers for threads, programs and text. A result is made in a
 * scratch folder, renamed into the cache and then published into the baked folder, mostly as a
 * hard link. Errors are thrown, except that parallel work hands them back as a list.
 */
#include "content/Workshop.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <sstream>
#include <thread>

#include "engine/assets/Files.h"
#include "engine/base/Error.h"

namespace fs = std::filesystem;

namespace baking {
namespace {

// Size and time stand in for the contents, which keeps the check cheap. A file that is saved again
// unchanged therefore makes its step run again.
std::string stateOf(const fs::path& file) {
    return fmt::format("{} {} {}\n", file.string(), fs::file_size(file),
                       fs::last_write_time(file).time_since_epoch().count());
}

}  // namespace

fs::path Workshop::cached(std::string_view kind, std::string_view key,
                          const std::function<void(const fs::path&)>& make) const {
    const fs::path file = cache / kind / key;
    if (!fs::exists(file)) {
        // The scratch folder lies beside the target, so the rename stays on one file system and
        // happens in one stroke. If make throws, the half-written file goes away with the folder.
        const ScratchFolder scratch(file.parent_path());
        make(scratch.path / key);
        fs::rename(scratch.path / key, file);
    }
    return file;
}

void Workshop::publish(std::string_view folder, const std::set<fs::path>& cachedFiles) const {
    fs::create_directories(baked / folder);
    std::set<fs::path> wanted;
    for (const fs::path& file : cachedFiles) {
        const fs::path target = baked / folder / file.filename();
        wanted.insert(target);
        // Cached files are named by the digest of what went into them, so a file of the same name
        // needs no renewal.
        if (fs::exists(target)) continue;
        std::error_code onAnotherDisk;
        fs::create_hard_link(file, target, onAnotherDisk);
        // Reached when no link can be made, as between two file systems; the bytes are copied
        // then.
        if (onAnotherDisk) files::write(target, files::read(file));
    }
    for (const fs::path& file : files::under(baked / folder))
        if (!wanted.contains(file)) fs::remove(file);
}

void Workshop::whenChanged(std::string_view name, const std::vector<std::string>& inputs, ContentReport& report,
                           const std::function<void()>& step) const {
    // The tool's own executable is part of the state, so a rebuilt tool runs its steps again.
    std::string state = stateOf(fs::read_symlink("/proc/self/exe"));
    for (const std::string& input : inputs) {
        if (fs::is_regular_file(source / input)) state += stateOf(source / input);
        for (const fs::path& file : files::under(source / input)) state += stateOf(file);
    }
    const fs::path stamp = baked / fmt::format(".{}.stamp", name);
    if (fs::exists(stamp) && files::read(stamp) == cacheKey(state)) return;

    // Removed before the step runs, so that a step which throws or is interrupted leaves no stamp
    // and is repeated next time.
    fs::remove(stamp);
    const std::size_t faultsBefore = report.faults().size();
    step();
    // Compares counts because the report may already hold faults of earlier steps. The state dates
    // from before the step, so an input edited meanwhile makes the next run start it again.
    if (report.faults().size() == faultsBefore) files::write(stamp, cacheKey(state));
}

std::vector<std::string> inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::string> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        // Each index is handed out once, to whichever thread is free, so long and short jobs even
        // out.
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (const std::exception& failure) {
                // An exception that left a thread would end the program. Each call has its own
                // slot, so no lock is needed.
                failures[i] = failure.what();
            }
        }
    };
    {
        std::vector<std::jthread> workers;
        // Starts at 1 because the calling thread works too: eight cores get seven workers. If the
        // number of cores is unknown and comes as 0, the caller does it all. The workers are
        // joined at the end of this block, before the failures are returned.
        for (unsigned i = 1; i < std::thread::hardware_concurrency(); ++i) workers.emplace_back(drain);
        drain();
    }
    return failures;
}

std::string hexDigest(const char* algorithm, std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    std::size_t size = 0;
    if (!EVP_Q_digest(nullptr, algorithm, nullptr, bytes.data(), bytes.size(), digest, &size))
        fail("cannot compute a {} digest", algorithm);
    std::string hex;
    for (std::size_t i = 0; i < size; ++i) hex += fmt::format("{:02X}", digest[i]);
    return hex;
}

std::string cacheKey(std::string_view recipe) {
    // Keeps 24 of the 64 digits, which is 96 bits, for shorter file names.
    return hexDigest("SHA256", recipe).substr(0, 24);
}

std::string runProgram(const std::vector<std::string>& arguments, std::chrono::milliseconds patience) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    int channel[2];
    // Both ends close by themselves when the program starts; only the copies made below for its
    // output and errors stay open in it.
    if (pipe2(channel, O_CLOEXEC) != 0) fail("cannot start {}", arguments[0]);
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&streams, channel[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&streams, channel[1], STDERR_FILENO);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, argv[0], &streams, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&streams);
    // As long as this process kept the writing end open, reading would never come to an end.
    close(channel[1]);

    // A tool that hangs (a synthesiser waiting on a device, a fetch on a dead network) must not hang the bake.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    const auto left = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    };
    // The wait after the kill collects the dead process, which would otherwise remain as a zombie.
    // Since fail throws, this does not return.
    const auto giveUp = [&](std::string_view what) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        fail("gave up after {} ms waiting for {} to {}", patience.count(), arguments[0], what);
    };

    std::string output;
    char buffer[4096];
    while (started) {
        if (left().count() <= 0) break;
        pollfd readable{channel[0], POLLIN, 0};
        const int ready = poll(&readable, 1, static_cast<int>(left().count()));
        // A signal cut the wait short; the next round waits only for the time that is left.
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) fail("cannot read the output of {}", arguments[0]);
        if (ready == 0) break;
        const ssize_t size = read(channel[0], buffer, sizeof buffer);
        if (size <= 0) break;
        output.append(buffer, size);
    }
    close(channel[0]);
    if (!started) fail("cannot start {}: is it installed?", arguments[0]);
    if (left().count() <= 0) giveUp("finish its output");
    int status = 0;
    pid_t ended = 0;
    // The end of the output does not mean that the program has ended, as it may close its streams
    // and run on. So its exit is polled against the same deadline.
    while ((ended = waitpid(child, &status, WNOHANG)) == 0) {
        if (left().count() <= 0) giveUp("exit");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A status other than zero covers both an exit code and death by a signal.
    if (ended != child || status != 0) fail("{} failed: {}", arguments[0], output);
    return output;
}

std::vector<std::string> wordsOf(std::string_view text) {
    std::istringstream stream{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

double numberFrom(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The conversion stops at the first character that does not fit, so 1.5x is caught by the end
    // pointer. It also accepts inf and nan, which the last test turns away.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) fail("\"{}\" is not a number", text);
    return value;
}

ScratchFolder::ScratchFolder(const fs::path& parent) : path(files::temporaryBeside(parent / "scratch")) {
    fs::create_directories(path);
}

ScratchFolder::~ScratchFolder() {
    // With an error code remove_all reports failure without throwing, which matters in a
    // destructor that may run while another exception is under way.
    std::error_code leftBehind;
    fs::remove_all(path, leftBehind);
}

}  // namespace baking
