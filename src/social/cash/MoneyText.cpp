/*
 * Divides as a double, so 12345 points give "1.23", not whole yuan.
 */
#include "social/cash/MoneyText.h"

#include <fmt/format.h>

std::string moneyText(int points, bool withUnit) {
    constexpr double pointsPerYuan = 10000;
    return fmt::format("{:.2f}{}", points / pointsPerYuan, withUnit ? "元" : "");
}
