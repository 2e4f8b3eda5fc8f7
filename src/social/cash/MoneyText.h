#pragma once

#include <string>

/// Points as money: 10000 points are one yuan, shown with two decimals ("1.23"); `withUnit` adds "元".
std::string moneyText(int points, bool withUnit = false);
