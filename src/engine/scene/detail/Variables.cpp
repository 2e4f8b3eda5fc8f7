/*
 * Fills in the braces of a text from a table of variables. Each expression is consumed from the
 * left, operand by operand, and every operator applies to the result so far, without precedence:
 * with i = 3, {1+i*2} gives 8.
 */
#include "engine/scene/detail/Variables.h"

#include <cmath>

#include "engine/base/Text.h"

namespace scenefile {
namespace {

constexpr std::string_view operators = "+-*/%\\";

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

const std::string& valueOf(std::string_view name, const Variables& variables) {
    const auto found = variables.find(name);
    if (found == variables.end()) fail("there is no parameter \"{}\"", name);
    return found->second;
}

double takeOperand(std::string_view& expression, const Variables& variables) {
    // A minus here is a sign, not an operator, because the caller has already taken the operator.
    // So "i*-2" works.
    const bool negative = expression.starts_with('-');
    if (negative) expression.remove_prefix(1);
    const std::string_view word = expression.substr(0, expression.find_first_of(operators));
    expression.remove_prefix(word.size());
    const double value = parseDouble(!word.empty() && isLetter(word[0]) ? valueOf(word, variables) : word);
    return negative ? -value : value;
}

double apply(char operation, double left, double right) {
    if (operation == '+') return left + right;
    if (operation == '-') return left - right;
    if (operation == '*') return left * right;
    // Reached by all three kinds of division. `\` rounds down while `%` takes the sign of the left
    // side: -7\2 is -4 and -7%2 is -1.
    if (right == 0) fail("division by zero");
    if (operation == '/') return left / right;
    return operation == '%' ? std::fmod(left, right) : std::floor(left / right);
}

std::string evaluate(std::string_view expression, const Variables& variables) {
    // A lone name yields its text unchanged, so it need not be a number.
    if (expression.find_first_of(operators) == expression.npos) return valueOf(expression, variables);
    double result = takeOperand(expression, variables);
    while (!expression.empty()) {
        const char operation = expression[0];
        expression.remove_prefix(1);
        result = apply(operation, result, takeOperand(expression, variables));
    }
    // Adding 0.0 turns a negative zero, such as 0*-5 gives, into a plain one.
    return toText(static_cast<float>(result + 0.0));
}

}  // namespace

std::string substitute(std::string_view text, const Variables& variables) {
    std::string result;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{')) {
        const auto close = text.find('}', open);
        if (close == text.npos) break;
        const std::string expression = replace(text.substr(open + 1, close - open - 1), " ", "");
        result += text.substr(0, open);
        if (std::ranges::any_of(expression, isLetter))
            result += evaluate(expression, variables);
        else
            result += text.substr(open, close - open + 1);
        // Inserted values are not searched again, so braces within them stay as they are.
        text.remove_prefix(close + 1);
    }
    return result += text;
}

}  // namespace scenefile
