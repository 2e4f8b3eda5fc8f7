/*
 * Expands short texts for paints and filters, such as `v(#fff, #08f)` or `blur(2) glow`, into SVG.
 * A paint or filter that needs an element of its own is stored as a definition, and the caller
 * gets a `url(#...)` for its attribute; plain colours come back as text. The id is derived from
 * the content, so equal requests share one definition. The references resolve only if the result
 * of `definitions`, taken after the last request, goes into the same document.
 */
#include "content/art/Shorthand.h"

#include <vector>

#include "content/Workshop.h"
#include "engine/base/Error.h"

namespace baking {
namespace {

/// Splits at separators outside brackets, trims, and drops empty pieces.
std::vector<std::string> splitOutsideBrackets(std::string_view text, char separator) {
    // With a comma, `#fff, dark(#08f, 0.3)` gives two pieces, as the inner comma is at depth 1.
    // Since empty pieces are dropped, an argument cannot be skipped by leaving it blank: `(,3)`
    // has 3 as its first.
    std::vector<std::string> pieces(1);
    int depth = 0;
    for (const char letter : text) {
        depth += (letter == '(') - (letter == ')');
        if (letter == separator && depth == 0)
            pieces.emplace_back();
        else if (letter != ' ' || !pieces.back().empty())
            pieces.back() += letter;
    }
    if (depth != 0) fail("the brackets of \"{}\" do not match", text);
    for (std::string& piece : pieces) piece.erase(piece.find_last_not_of(' ') + 1);
    std::erase(pieces, "");
    return pieces;
}

/// `name(a,b,c)`. The name is empty for any other text.
struct Call {
    std::string name;
    std::vector<std::string> arguments;

    explicit Call(std::string_view text) {
        const std::size_t open = text.find('(');
        // Text without brackets leaves the name empty, and callers then treat it as a plain value.
        if (open == text.npos || !text.ends_with(')')) return;
        name = text.substr(0, open);
        arguments = splitOutsideBrackets(text.substr(open + 1, text.size() - open - 2), ',');
    }

    std::string text(std::size_t index, const char* otherwise) const {
        return index < arguments.size() ? arguments[index] : otherwise;
    }
    double number(std::size_t index, double otherwise) const {
        return index < arguments.size() ? numberFrom(arguments[index]) : otherwise;
    }
};

// Up to four digits are doubled and a missing alpha becomes `ff`: `#f80` is read as `ff8800ff`,
// and `#0005` as `00000055`, a third opaque.
Color hexColor(std::string_view text) {
    if (text == "white") return Color::hex(0xffffff);
    if (text == "black") return Color::hex(0);
    std::string digits;
    for (std::size_t i = 1; i < text.size(); ++i) digits.append(text.size() <= 5 ? 2 : 1, text[i]);
    if (digits.size() == 6) digits += "ff";
    if (!text.starts_with('#') || digits.size() != 8 || digits.find_first_not_of("0123456789abcdefABCDEF") != text.npos)
        fail("\"{}\" is not a colour such as #f80 or #ff8800", text);
    const unsigned long rgba = std::stoul(digits, nullptr, 16);
    return Color::hex(rgba >> 8).withAlpha((rgba & 255) / 255.f);
}

std::string color(std::string_view text) {
    // Called just for its check; the text itself is returned as written. Other text, such as a
    // colour's name or a `url(...)`, passes through unchecked.
    if (text.starts_with('#')) hexColor(text);
    const Call call(text);
    if (call.name != "dark" && call.name != "light") return std::string(text);
    // The inner colour may be a `dark` or `light` again, but it has to end in one that `hexColor`
    // can read. The result is written with its alpha in eight digits, which `hexColor` reads as
    // well.
    const Color from = hexColor(color(call.text(0, "")));
    const Color to = Color::hex(call.name == "dark" ? 0 : 0xffffff).withAlpha(from.a);
    const Color mixed = blend(from, to, call.number(1, 0.2));
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", roundToInt(mixed.r * 255), roundToInt(mixed.g * 255),
                       roundToInt(mixed.b * 255), roundToInt(mixed.a * 255));
}

std::string gradientStops(const Call& call) {
    const std::size_t count = call.arguments.size();
    // Also keeps the division below from being one by zero.
    if (count < 2) fail("the gradient {}(...) needs two colours or more", call.name);
    std::string stops;
    for (std::size_t i = 0; i < count; ++i) {
        const auto stop = splitOutsideBrackets(call.arguments[i], ' ');
        // A stop can carry its own offset after a space, as in `#fff 20%`. Otherwise it is placed
        // by its index: three colours are at 0, 0.5 and 1.
        const std::string offset = stop.size() > 1 ? stop[1] : fmt::format("{:.4}", i / (count - 1.0));
        stops += fmt::format(R"(<stop offset="{}" stop-color="{}"/>)", offset, color(stop[0]));
    }
    return stops;
}

/// Filter primitives that each work on the result of those before.
class FilterChain {
public:
    std::string primitives;
    /// How far the result spreads beyond the element.
    double reach = 0;

    // Omitted arguments take the defaults given here; those of `hue`, `saturation` and
    // `brightness` change nothing. `tint` and `flood` have to be given a colour, as empty text is
    // refused.
    void add(const Call& effect) {
        if (effect.name == "shadow")
            shadow(effect.number(0, 6), effect.number(1, 4), effect.text(2, "#0005"));
        else if (effect.name == "glow")
            halo(effect.text(0, "#fff"), effect.number(1, 8), 1.8, 0);
        else if (effect.name == "outline")
            outline(effect.text(0, "#fff"), effect.number(1, 4));
        else if (effect.name == "blur")
            blur(effect.number(0, 4));
        else if (effect.name == "hue")
            recolor("hueRotate", fmt::format("{}", effect.number(0, 0)));
        else if (effect.name == "saturation")
            recolor("saturate", fmt::format("{}", effect.number(0, 1)));
        else if (effect.name == "brightness")
            recolor("matrix", fmt::format("{0} 0 0 0 0 0 {0} 0 0 0 0 0 {0} 0 0 0 0 0 1 0", effect.number(0, 1)));
        else if (effect.name == "tint")
            shade(effect.text(0, ""), 0.85f, 0.45f);
        else if (effect.name == "flood")
            shade(effect.text(0, ""), 0, 1);
        else
            fail("there is no filter \"{}\"", effect.name);
    }

private:
    // Changes `input_` at once, so an effect must read its own input before it calls this.
    std::string nextResult() { return input_ = fmt::format("step{}", ++steps_); }

    void blur(double radius) {
        primitives += fmt::format(R"(<feGaussianBlur in="{}" stdDeviation="{}"/>)", input_, radius);
        // An offset of zero leaves the picture as it is and carries the new name. This is a
        // statement of its own so that the blur above still reads the old input.
        primitives += fmt::format(R"(<feOffset result="{}"/>)", nextResult());
        // Beyond three deviations a blur is practically invisible. Reaches add up, because each
        // effect spreads what the one before it has already spread.
        reach += 3 * radius;
    }

    void recolor(std::string_view type, std::string_view values) {
        // A copy, because the arguments of one call may be evaluated in any order and `nextResult`
        // replaces `input_`.
        const std::string input = input_;
        primitives += fmt::format(R"(<feColorMatrix in="{}" type="{}" values="{}" result="{}"/>)", input, type, values,
                                  nextResult());
    }

    /// Every pixel becomes the colour, times `base` plus `shading` of its lightness.
    void shade(std::string_view colorText, float shading, float base) {
        const Color tint = hexColor(color(colorText));
        std::string matrix;
        for (const float channel : {tint.r, tint.g, tint.b}) {
            // The weights add up to 1, so white gives `shading` plus `base` times the colour, and
            // black just `base`. For `tint` and a red channel of 1, the row is 0.255 0.4675 0.1275
            // 0 0.45.
            const Vec3 weights = Vec3(0.3f, 0.55f, 0.15f) * channel * shading;
            matrix += fmt::format("{:.4} {:.4} {:.4} 0 {:.4} ", weights.x, weights.y, weights.z, channel * base);
        }
        recolor("matrix", fmt::format("{}0 0 0 {:.4} 0", matrix, tint.a));
    }

    /// Lays the shape that `mask` makes of the picture, in one colour, under the picture.
    void underlay(std::string_view colorText, double radius, std::string_view mask) {
        // `mask` must read the blur before it and name its result "mask". The flood is cut to that
        // shape and merged first, so the unblurred input lies on top. Several effects can reuse
        // the name, as a reference finds the nearest earlier result.
        const std::string input = input_;
        primitives += fmt::format(R"(<feGaussianBlur in="{0}" stdDeviation="{1}"/>{2}<feFlood flood-color="{3}"/>)"
                                  R"(<feComposite in2="mask" operator="in"/>)"
                                  R"(<feMerge result="{4}"><feMergeNode/><feMergeNode in="{0}"/></feMerge>)",
                                  input, radius, mask, color(colorText), nextResult());
        reach += 3 * radius;
    }

    void shadow(double drop, double radius, std::string_view colorText) {
        underlay(colorText, radius, fmt::format(R"(<feOffset dy="{}" result="mask"/>)", drop));
        reach += std::abs(drop);
    }

    // The opacity of the blur becomes `slope` times itself plus `intercept`, limited to 0 to 1. A
    // steep slope gives a hard edge, a gentle one a soft glow.
    void halo(std::string_view colorText, double radius, double slope, double intercept) {
        underlay(colorText, radius,
                 fmt::format(R"(<feComponentTransfer result="mask"><feFuncA type="linear" slope="{:.4}" )"
                             R"(intercept="{:.4}"/></feComponentTransfer>)",
                             slope, intercept));
    }

    /// A blur cut off sharply keeps corners round, which a dilation would not.
    void outline(std::string_view colorText, double width) {
        // 1.5 deviations outside an edge, a blur has this opacity and falls by this much over one deviation.
        constexpr double opacity = 0.067, fall = 0.13;
        // A width of 4 gives a deviation of 2.67 and a slope of about 20.5, so the edge fades over
        // roughly one unit. Below a width of about 2.3 the minimum of 12 applies.
        const double deviation = width / 1.5, slope = std::max(deviation / fall, 12.0);
        // The intercept makes the result one half where the blur has `opacity`, which is `width`
        // away from the edge.
        halo(colorText, deviation, slope, 0.5 - opacity * slope);
    }

    std::string input_ = "SourceGraphic";
    int steps_ = 0;
};

}  // namespace

std::string Shorthand::paint(std::string_view text) {
    const Call call(text);
    // Runs from top to bottom. The text continues an opening tag that `define` begins, so it has
    // to contain the closing bracket; `h` needs no attributes, since left to right is SVG's
    // default.
    if (call.name == "v") return define("linearGradient", R"(x2="0" y2="1">)" + gradientStops(call));
    if (call.name == "h") return define("linearGradient", ">" + gradientStops(call));
    if (call.name == "r") return define("radialGradient", ">" + gradientStops(call));
    return color(text);
}

std::string Shorthand::filter(std::string_view text, Rect extent) {
    const auto effects = splitOutsideBrackets(text, ' ');
    if (effects.empty() || text == "none") return "none";
    if (text.starts_with("url(")) return std::string(text);
    FilterChain chain;
    // The added brackets let a bare name such as `glow` be read as a call without arguments.
    for (const std::string& effect : effects) chain.add(Call(effect.ends_with(')') ? effect : effect + "()"));
    const Vec2 margin(chain.reach + 2);
    // The region is stated in the drawing's own units, as the default one could cut off a wide
    // effect. For an extent from 0 to 100 and `blur(4)`, the reach is 12 and the margin 14, so it
    // starts at -14 and is 128 wide. Without the sRGB setting, SVG would compute the colours in
    // linear light.
    const Vec2 corner = extent.min - margin, size = extent.size() + 2.f * margin;
    return define("filter", fmt::format(R"(filterUnits="userSpaceOnUse" x="{}" y="{}" width="{}" height="{}" )"
                                        R"(color-interpolation-filters="sRGB">{})",
                                        corner.x, corner.y, size.x, size.y, chain.primitives));
}

std::string Shorthand::define(std::string_view tag, const std::string& attributesAndBody) {
    // The leading letter keeps the id valid even if the key starts with a digit. The tag is part
    // of the key, so a linear and a radial gradient with the same stops stay apart.
    const std::string id = "d" + cacheKey(std::string(tag) + attributesAndBody).substr(0, 10);
    definitions_.emplace(id, fmt::format(R"(<{0} id="{1}" {2}</{0}>)", tag, id, attributesAndBody));
    return fmt::format("url(#{})", id);
}

std::string Shorthand::definitions() const {
    std::string all;
    for (const auto& [id, definition] : definitions_) all += definition;
    return all;
}

}  // namespace baking
