/*
 * Replaces the braces in a drawing's text with named values, and works out the conditions and
 * repetitions built on them. `fill` takes the inside of a brace as a name first and hands anything
 * else to a small recursive parser, which asks `valueOf` for each name it meets. As a value may
 * hold braces itself, `valueOf` calls `fill` again; the depth handed along through all three ends
 * a circle of values. Conditions and lists of repetitions go through `fill` before they are taken
 * apart, so braces work there too.
 */
#include "content/art/Parameters.h"

#include <cmath>
#include <numbers>

#include "content/Workshop.h"
#include "engine/base/Error.h"

namespace baking {

// Has one method for each level of precedence: a sum is made of products, a product of operands,
// and an operand may be a whole sum in brackets. So `2+3*4` gives 14. It keeps a view of the text,
// which must outlive it.
class Parameters::Arithmetic {
public:
    Arithmetic(const Parameters& parameters, std::string_view text, int depth)
        : parameters_(parameters), text_(text), depth_(depth) {}

    double result() {
        const double value = sum();
        // Anything left over is refused, such as the second number of `1 2`, and so is a result
        // that is infinite or not a number, as from `1/0`.
        if (next() != '\0' || !std::isfinite(value)) refuse();
        return value;
    }

private:
    [[noreturn]] void refuse() const { fail("cannot work out {{{}}}", text_); }

    char next() {
        while (at_ < text_.size() && text_[at_] == ' ') ++at_;
        return at_ < text_.size() ? text_[at_] : '\0';
    }
    // Moves on only after a match. The increment yields at least 1, so it cannot turn a match into
    // false.
    bool take(char sign) { return next() == sign && ++at_; }

    double sum() {
        for (double value = product();;) {
            if (take('+'))
                value += product();
            else if (take('-'))
                value -= product();
            else
                return value;
        }
    }

    double product() {
        for (double value = operand();;) {
            if (take('*'))
                value *= operand();
            else if (take('/'))
                value /= operand();
            else if (take('%'))
                value = std::fmod(value, operand());
            else
                return value;
        }
    }

    double operand() {
        // The sign belongs to the operand alone, so `2*-3` works and `-2+5` is 3.
        if (take('-')) return -operand();
        if (take('(')) {
            const double value = sum();
            if (!take(')')) refuse();
            return value;
        }
        // The calls of `take` above have skipped the spaces, so the word starts right at `at_`. It
        // is empty if an operator or the end comes instead, as after the plus in `2+`.
        const std::size_t end = std::min(text_.find_first_of("+-*/%() ", at_), text_.size());
        const std::string word(text_.substr(at_, end - at_));
        at_ = end;
        if (word.empty()) refuse();
        // The nested call reads just the brackets, so `floor(7/2)+1` is 3 + 1.
        if (next() == '(') return call(word, operand());
        const bool literal = word[0] == '.' || (word[0] >= '0' && word[0] <= '9');
        return numberFrom(literal ? word : parameters_.valueOf(word, depth_));
    }

    // Angles are in degrees: `sin(30)` is 0.5.
    double call(std::string_view function, double argument) const {
        constexpr double degree = std::numbers::pi / 180;
        if (function == "sin") return std::sin(argument * degree);
        if (function == "cos") return std::cos(argument * degree);
        if (function == "floor") return std::floor(argument);
        refuse();
    }

    const Parameters& parameters_;
    std::string_view text_;
    int depth_;
    std::size_t at_ = 0;
};

std::string Parameters::valueOf(const std::string& name, int depth) const {
    constexpr int deepest = 16;
    const auto found = values_.find(name);
    if (found == values_.end()) fail("there is no parameter \"{}\"", name);
    // With `a` as `{b}` and `b` as `{a}`, each lookup adds one to the depth until it passes the
    // limit. A chain of honest values has to stay within it too.
    if (depth > deepest) fail("the parameter \"{}\" depends on itself", name);
    return fill(found->second, depth + 1);
}

std::string Parameters::fill(std::string_view text, int depth) const {
    std::string filled;
    for (std::size_t open; (open = text.find('{')) != text.npos;) {
        const std::size_t close = text.find('}', open);
        if (close == text.npos) fail("a brace is not closed in \"{}\"", text);
        const std::string inside(text.substr(open + 1, close - open - 1));
        filled += text.substr(0, open);
        // A known name wins over arithmetic, so its value can be any text. Only arithmetic is
        // rounded: `{2/3}` becomes 0.6667.
        if (has(inside)) {
            filled += valueOf(inside, depth);
        } else {
            // Adding zero turns a negative zero into a plain one.
            const double rounded = std::round(Arithmetic(*this, inside, depth).result() * 1e4) / 1e4 + 0.0;
            filled += fmt::format("{}", rounded);
        }
        // The search goes on behind the brace. What was put in is not searched again, as `valueOf`
        // has already filled it.
        text.remove_prefix(close + 1);
    }
    return filled.append(text);
}

bool Parameters::holds(std::string_view condition) const {
    const std::string text = fill(condition);
    const std::size_t at = text.find_first_of("!=<>");
    // Without a comparison, the condition holds unless the text is empty or exactly `0`.
    if (at == text.npos) return !text.empty() && text != "0";
    const std::size_t end = std::min(text.find_first_not_of("!=<>", at), text.size());
    // Only the first word of a side counts, and a missing side is empty text. Equality compares
    // text, so `1` and `1.0` differ; the order signs compare numbers.
    const auto word = [](std::string_view side) { return wordsOf(side).empty() ? "" : wordsOf(side)[0]; };
    const std::string left = word(text.substr(0, at)), sign = text.substr(at, end - at), right = word(text.substr(end));
    if (sign == "=" || sign == "==") return left == right;
    if (sign == "!=") return left != right;
    if (sign == ">") return numberFrom(left) > numberFrom(right);
    if (sign == ">=") return numberFrom(left) >= numberFrom(right);
    if (sign == "<") return numberFrom(left) < numberFrom(right);
    if (sign == "<=") return numberFrom(left) <= numberFrom(right);
    fail("cannot work out if=\"{}\"", condition);
}

std::vector<Parameters> Parameters::repeated(std::string_view each) const {
    if (each.empty()) return {*this};
    const std::size_t colon = each.find(':');
    const auto name = wordsOf(each.substr(0, colon));
    if (colon == each.npos || name.size() != 1) fail("each=\"{}\" should read \"name: values\"", each);

    std::vector<Parameters> copies;
    const auto add = [&](std::string value) {
        constexpr std::size_t most = 2000;
        if (copies.size() >= most) fail("each=\"{}\" has more than {} values", each, most);
        Parameters copy = *this;
        // The position, from 0, is set before the value, so a list whose own name is `i` keeps its
        // values.
        copy.set("i", std::to_string(copies.size()));
        copy.set(name[0], std::move(value));
        copies.push_back(std::move(copy));
    };
    for (const std::string& word : wordsOf(fill(each.substr(colon + 1)))) {
        const std::size_t dots = word.find("..");
        if (dots == word.npos) {
            add(word);
            continue;
        }
        const double last = numberFrom(word.substr(dots + 2));
        // Both ends belong to the range: `1..3` gives 1, 2 and 3, and `0.5..3` gives 0.5, 1.5 and
        // 2.5. If the first is larger than the last, it adds nothing.
        for (double value = numberFrom(word.substr(0, dots)); value <= last; ++value) add(fmt::format("{}", value));
    }
    return copies;
}

}  // namespace baking
