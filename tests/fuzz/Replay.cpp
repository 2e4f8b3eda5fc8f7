/*
 * Runs one fuzz target without libFuzzer, as a mode of the driver. Seeds go first and must be
 * accepted without a logged error; then come the kept findings, and last mutations of the seeds,
 * which may be refused. The mutations draw on one random stream started from the driver's seed
 * option, so the same seeds and options give the same inputs.
 */
#include "drive/Command.h"
#include "drive/bot/Batch.h"
#include "engine/assets/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "fuzz/FuzzTarget.h"

namespace {

constexpr const char* digits = "0123456789";

std::string mutated(std::string input, rng::Stream& random) {
    static const List<std::string> numbers = {"-1", "0", "9", "81", "99999", "2147483647", "-2147483648", "1e99", ""};
    const auto anywhere = [&] { return random.range(0, static_cast<int>(input.size())); };
    const int place = anywhere();
    // The search starts at a random place, so it may land inside a number: "1234" entered at its
    // third digit keeps "12". A minus sign is not a digit and stays, so "-5" can become "--1".
    const std::size_t number = input.find_first_of(digits, place);
    // Rolls 0 to 3 replace a number, 4 cuts the tail off, 5 erases up to seven bytes and 6 inserts
    // a copied piece. Roll 7 overwrites one byte, as do 0 to 3 when no digit follows.
    const int roll = random.range(0, 8);
    if (roll < 4 && number != std::string::npos)
        return input.replace(number, input.find_first_not_of(digits, number) - number,
                             numbers[random.range(0, numbers.size())]);
    if (roll == 4) return input.erase(place);
    if (roll == 5) return input.erase(place, random.range(1, 8));
    if (roll == 6) return input.insert(place, input.substr(anywhere(), 20));
    return input.replace(place, 1, 1, static_cast<char>(random.range(0, 256)));
}

void replay(const DriverOptions& options, const Arguments& arguments) {
    const std::string& name = arguments.word(0);
    const FuzzTarget& target = FuzzTarget::named(name);
    const List<std::string> seeds = target.seeds();
    for (const std::string& seed : seeds)
        if (!target.feed(seed) || logs::errorCount() > 0) fail("a sound input is refused:\n{}", seed);

    for (const auto& file : files::under("tests/fuzz/found/" + name)) target.feed(files::read(file));
    rng::Stream random(options.seed);
    const int count = positiveOption(arguments, "--mutations", 200);
    int taken = 0;
    // The seeds take turns: 200 mutations of 3 seeds give them 67, 67 and 66.
    for (int i = 0; i < count; ++i) taken += target.feed(mutated(seeds[i % seeds.size()], random));
    fmt::print("{} seeds and {} of {} mutations were taken\n", seeds.size(), taken, count);
    // Errors logged about bad input are no failure, as they would be at the driver's own exit.
    std::exit(EXIT_SUCCESS);
}

const DriverMode mode("replay TARGET [--mutations N]",
                      "feeds a fuzz target its seeds, the inputs in tests/fuzz/found/TARGET, and mutations", replay);

}  // namespace
