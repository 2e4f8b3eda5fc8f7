/*
 * Converts between calendar fields, text, Unix time and a count of milliseconds, and runs a clock
 * that can be pinned. A `DateTime` holds the local reading as milliseconds since 1970, as if it
 * were UTC, so plain arithmetic suffices; the system's time zone matters only on the way from and
 * to Unix time. `wallclock` adds an offset to the real time, or uses the offset alone while
 * pinned.
 */
#include "engine/time/DateTime.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/base/Statics.h"
#include "engine/base/Text.h"

namespace chrono = std::chrono;

namespace {

constexpr std::int64_t millisecondsPerDay = 86'400'000;

bool exists(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    // The ranges are tested first because `chrono::month` and `chrono::day` hold small unsigned
    // values, which a large int would not survive. ok() then rejects days such as 2027-02-29.
    return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) && within(hour, 0, 23) &&
           within(minute, 0, 59) && within(second, 0, 59) && (chrono::year(year) / month / day).ok();
}

chrono::sys_days dayOf(TimeSpan since1970) {
    // Rounds down, not towards zero: 1 ms before 1970 belongs to day -1, 1969-12-31, not to day 0.
    return chrono::sys_days(chrono::floor<chrono::days>(chrono::milliseconds(since1970.totalMilliseconds())));
}

/// The numbers between the separators, or none at all if one is not plain digits.
List<int> fieldsOf(std::string_view text, char separator) {
    List<int> fields;
    for (const std::string& piece : split(text, separator)) {
        const std::optional<int> field = tryParseInt(piece);
        // Signs are refused here whatever tryParseInt() accepts. The empty list then fails the
        // size checks in tryParse().
        if (!field || piece.find_first_not_of("0123456789") != piece.npos) return {};
        fields.add(*field);
    }
    return fields;
}

std::int64_t wholeSeconds(std::int64_t milliseconds) {
    return chrono::floor<chrono::seconds>(chrono::milliseconds(milliseconds)).count();
}

}  // namespace

TimeSpan TimeSpan::fromSeconds(double seconds) {
    constexpr double tenThousandYears = 3.2e11;
    // Written with `!` so that NaN fails too. The limit keeps the milliseconds, up to 3.2e14, far
    // within 64 bits.
    if (!(std::abs(seconds) < tenThousandYears)) fail("{} seconds is too long a time", seconds);
    return TimeSpan(std::llround(seconds * 1000));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!exists(year, month, day, hour, minute, second))
        fail("there is no date {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second);
    const std::int64_t days = chrono::sys_days(chrono::year(year) / month / day).time_since_epoch().count();
    // For 1970-01-02 01:01:01 this is 1 * 86,400,000 + 3,661 * 1000 = 90,061,000 ms.
    since1970_ = TimeSpan::fromMilliseconds(days * millisecondsPerDay + ((hour * 60 + minute) * 60 + second) * 1000);
}

std::optional<DateTime> DateTime::tryParse(std::string_view text) {
    const List<std::string> halves = split(replace(trim(text), "T", " "), ' ');
    const List<int> date = fieldsOf(replace(halves[0], "/", "-"), '-');
    // "2027/1/4 9:05" gives {2027, 1, 4} and {9, 5}, to which a zero is added for the seconds. A
    // missing time starts as {0, 0}, but a malformed one is empty and is refused below instead of
    // reading as midnight.
    List<int> time = halves.size() > 1 ? fieldsOf(halves[1], ':') : List<int>{0, 0};
    if (time.size() == 2) time.add(0);
    if (halves.size() > 2 || date.size() != 3 || time.size() != 3) return std::nullopt;
    if (!exists(date[0], date[1], date[2], time[0], time[1], time[2])) return std::nullopt;
    return DateTime(date[0], date[1], date[2], time[0], time[1], time[2]);
}

DateTime DateTime::parse(std::string_view text) {
    if (const std::optional<DateTime> date = tryParse(text)) return *date;
    fail("\"{}\" is not a date", text);
}

std::string DateTime::format(std::string_view pattern) const {
    constexpr std::string_view letters = "yMdHmsf";
    const int fields[] = {
        year(), month(), day(), hour(), minute(), second(), static_cast<int>(timeOfDay().totalMilliseconds() % 1000)};
    std::string result;
    while (!pattern.empty()) {
        // At 09:05, "H:mm" splits into the runs "H", ":" and "mm" and gives "9:05". The run's
        // length is a minimum width, so "yy" still prints 2027.
        const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern[0]));
        const std::size_t field = letters.find(run[0]);
        result += field == letters.npos ? std::string(run) : fmt::format("{:0{}}", fields[field], run.size());
        pattern.remove_prefix(run.size());
    }
    return result;
}

DateTime DateTime::fromUnixMilliseconds(std::int64_t milliseconds) {
    const std::time_t seconds = wholeSeconds(milliseconds);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) fail("{} is no Unix time", seconds);
    // `tm_gmtoff` is the zone's lead over UTC in seconds, daylight saving included: at UTC+8, Unix
    // time 0 becomes 28,800,000 ms, which reads 08:00.
    return DateTime(TimeSpan::fromMilliseconds(milliseconds + local.tm_gmtoff * 1000));
}

std::int64_t DateTime::unixSeconds() const {
    // With `tm_isdst` at -1, mktime() works out whether daylight saving applies. When clocks go
    // back an hour occurs twice, and the fields alone cannot tell which one is meant.
    std::tm local{.tm_sec = second(),
                  .tm_min = minute(),
                  .tm_hour = hour(),
                  .tm_mday = day(),
                  .tm_mon = month() - 1,
                  .tm_year = year() - 1900,
                  .tm_isdst = -1};
    return std::mktime(&local);
}

std::int64_t DateTime::unixMilliseconds() const {
    // timeOfDay() is never negative, so the remainder is 0 to 999 even before 1970.
    return unixSeconds() * 1000 + timeOfDay().totalMilliseconds() % 1000;
}

int DateTime::year() const {
    return static_cast<int>(chrono::year_month_day(dayOf(since1970_)).year());
}

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(dayOf(since1970_)).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(dayOf(since1970_)).day()));
}

int DateTime::dayOfWeek() const {
    return static_cast<int>(chrono::weekday(dayOf(since1970_)).c_encoding());
}

TimeSpan DateTime::timeOfDay() const {
    return since1970_ - TimeSpan::fromMilliseconds(dayOf(since1970_).time_since_epoch().count() * millisecondsPerDay);
}

namespace wallclock {
namespace {

std::atomic<bool> pinned = false;
/// Added to the real Unix time, or to zero while pinned. Nanoseconds, so that steps of 1/60 s do not drift.
std::atomic<std::int64_t> offset = 0;
const statics::Reset unpin(statics::Order::Engine, [] {
    pinned = false;
    offset = 0;
});

}  // namespace

std::int64_t unixMilliseconds() {
    chrono::nanoseconds time(offset);
    if (!pinned) time += chrono::system_clock::now().time_since_epoch();
    return chrono::floor<chrono::milliseconds>(time).count();
}

std::int64_t unixSeconds() {
    return wholeSeconds(unixMilliseconds());
}

DateTime now() {
    return DateTime::fromUnixMilliseconds(unixMilliseconds());
}

void pin(DateTime start) {
    // Signed 64-bit nanoseconds reach about 292 years either side of 1970; these years stay within
    // that and leave room for jumps.
    if (start.year() < 1900 || start.year() > 2200) fail("the clock cannot be set to {}", start.toText());
    offset = start.unixMilliseconds() * 1'000'000;
    pinned = true;
}

bool isPinned() {
    return pinned;
}

void advance(double seconds) {
    if (pinned) jump(seconds);
}

void jump(double seconds) {
    // A step of 1/60 s adds 16,666,667 ns, so 60 steps miss a second by just 20 ns.
    offset += std::llround(seconds * 1e9);
}

}  // namespace wallclock
