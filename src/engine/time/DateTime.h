#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A length of time, exact to the millisecond. It may be negative.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    static constexpr TimeSpan fromMilliseconds(std::int64_t milliseconds) { return TimeSpan(milliseconds); }
    static TimeSpan fromSeconds(double seconds);
    static TimeSpan fromMinutes(double minutes) { return fromSeconds(minutes * 60); }
    static TimeSpan fromHours(double hours) { return fromSeconds(hours * 3600); }
    static TimeSpan fromDays(double days) { return fromSeconds(days * 86400); }

    std::int64_t totalMilliseconds() const { return milliseconds_; }
    double totalSeconds() const { return static_cast<double>(milliseconds_) / 1000; }
    double totalMinutes() const { return totalSeconds() / 60; }
    double totalHours() const { return totalSeconds() / 3600; }
    double totalDays() const { return totalSeconds() / 86400; }

    /// The fields of "days hours:minutes:seconds", each with the span's sign.
    int days() const { return static_cast<int>(milliseconds_ / 86'400'000); }
    int hours() const { return static_cast<int>(milliseconds_ / 3'600'000 % 24); }
    int minutes() const { return static_cast<int>(milliseconds_ / 60'000 % 60); }
    int seconds() const { return static_cast<int>(milliseconds_ / 1000 % 60); }

    TimeSpan abs() const { return milliseconds_ < 0 ? -*this : *this; }
    TimeSpan operator-() const { return TimeSpan(-milliseconds_); }
    TimeSpan operator+(TimeSpan other) const { return TimeSpan(milliseconds_ + other.milliseconds_); }
    TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(std::int64_t milliseconds) : milliseconds_(milliseconds) {}

    std::int64_t milliseconds_ = 0;
};

/// What the local calendar and clock read. It has no time zone, so every day is 24 hours long.
/// The present comes from `wallclock::now()`.
class DateTime {
public:
    /// 1900-01-01 00:00:00, which serves as "never".
    DateTime() : DateTime(1900, 1, 1) {}
    /// Throws `Error` when there is no such date or time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Reads "2027-01-04 09:05:00"; also one-digit fields, "/" in the date, "T" for the blank, no seconds and no time.
    static std::optional<DateTime> tryParse(std::string_view text);
    /// As above, but throws `Error`.
    static DateTime parse(std::string_view text);
    /// "yyyy-MM-dd HH:mm:ss"
    std::string toText() const { return format("yyyy-MM-dd HH:mm:ss"); }
    /// "yyyy-MM-dd"
    std::string toDateText() const { return format("yyyy-MM-dd"); }
    /// Replaces runs of y, M, d, H, m, s and f (milliseconds) by that field, padded with zeros to the run's length.
    std::string format(std::string_view pattern) const;

    /// These four go through the machine's time zone.
    static DateTime fromUnixSeconds(std::int64_t seconds) { return fromUnixMilliseconds(seconds * 1000); }
    static DateTime fromUnixMilliseconds(std::int64_t milliseconds);
    std::int64_t unixSeconds() const;
    std::int64_t unixMilliseconds() const;

    int year() const;
    int month() const;
    int day() const;
    int hour() const { return timeOfDay().hours(); }
    int minute() const { return timeOfDay().minutes(); }
    int second() const { return timeOfDay().seconds(); }
    /// 0 is Sunday.
    int dayOfWeek() const;
    /// 1 is the first of January.
    int dayOfYear() const { return (date() - DateTime(year(), 1, 1)).days() + 1; }
    /// The midnight that began this day.
    DateTime date() const { return *this - timeOfDay(); }
    TimeSpan timeOfDay() const;

    DateTime addSeconds(double seconds) const { return *this + TimeSpan::fromSeconds(seconds); }
    DateTime addMinutes(double minutes) const { return *this + TimeSpan::fromMinutes(minutes); }
    DateTime addHours(double hours) const { return *this + TimeSpan::fromHours(hours); }
    DateTime addDays(double days) const { return *this + TimeSpan::fromDays(days); }

    DateTime operator+(TimeSpan span) const { return DateTime(since1970_ + span); }
    DateTime operator-(TimeSpan span) const { return DateTime(since1970_ - span); }
    TimeSpan operator-(DateTime other) const { return since1970_ - other.since1970_; }
    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(TimeSpan since1970) : since1970_(since1970) {}

    TimeSpan since1970_;
};

/// The time of day in the world outside the game. All of it may be called from any thread.
namespace wallclock {

DateTime now();
std::int64_t unixSeconds();
std::int64_t unixMilliseconds();

/// From here on the clock ignores real time: it reads `start`, and moves only by `advance` and `jump`.
void pin(DateTime start);
bool isPinned();
/// Called for each step of the game. Does nothing unless the clock is pinned.
void advance(double seconds);
/// Moves the clock, pinned or not, forwards or backwards.
void jump(double seconds);

}  // namespace wallclock
