/*
 * Turns a sprite recipe into one SVG text by walking its XML nodes and appending to a shared body.
 * A Scope travels down the walk by value or const reference, so what a nested use changes never
 * reaches its siblings, while the body, the icon list, the sheets used and the use counter belong
 * to the whole drawing. Icons, symbols and other sprites are wrapped in placing groups; other
 * elements are copied with parameters and shorthand filled in. The sprite must be written before
 * the sheet definitions, because those are chosen by searching the finished body for their ids.
 */
#include "content/art/Drawing.h"

#include "content/art/Shorthand.h"

namespace baking {
namespace {

using Attributes = std::map<std::string, std::string>;

const std::set<std::string_view> paintAttributes = {"fill", "stroke", "stop-color", "flood-color", "color"};
// What openPlaced accepts on an icon, a symbol or another sprite. writeSymbol also uses it to tell
// placement from parameters.
const std::set<std::string_view> placingAttributes = {"x",    "y",       "scale",  "rotate",    "flip",
                                                      "mask", "opacity", "filter", "transform", "clip-path"};
const std::set<std::string_view> svgElements = {
    "g",    "rect", "circle", "ellipse", "line",    "polyline", "polygon",        "path",
    "text", "defs", "tspan",  "mask",    "pattern", "clipPath", "linearGradient", "radialGradient",
    "stop", "use",  "filter", "svg",     "marker",  "title"};
// The extent handed to the filter shorthand when the real bounds are not known.
const Rect anywhere = {Vec2(-4000), Vec2(4000)};

std::string escaped(std::string_view text) {
    std::string safe;
    for (const char letter : text)
        safe += letter == '&' ? "&amp;" : letter == '<' ? "&lt;" : letter == '"' ? "&quot;" : std::string(1, letter);
    return safe;
}

/// Removes an attribute and returns its value.
std::string take(Attributes& attributes, const std::string& name) {
    const auto entry = attributes.extract(name);
    return entry ? entry.mapped() : "";
}

// An empty value counts as absent, so callers may pass on settings that were left blank.
float takeNumber(Attributes& attributes, const std::string& name, float otherwise) {
    const std::string text = take(attributes, name);
    return text.empty() ? otherwise : numberFrom(text);
}

/// A box around a simple shape with its stroke; `anywhere` for all else.
Rect extentOf(std::string_view tag, const Attributes& attributes) {
    bool plain = true;
    const auto number = [&](const char* name) -> float {
        const auto found = attributes.find(name);
        if (found == attributes.end()) return 0;
        // strtof would read "50%" as 50 units, so one percentage makes the whole box unknown.
        plain = plain && !found->second.ends_with('%');
        return std::strtof(found->second.c_str(), nullptr);
    };
    Rect box = anywhere;
    if (tag == "rect") {
        box.min = {number("x"), number("y")};
        box.max = box.min + Vec2(number("width"), number("height"));
    } else if (tag == "circle" || tag == "ellipse") {
        // A circle has no rx or ry and an ellipse no r; absent numbers are 0, so one sum serves
        // both.
        const Vec2 center(number("cx"), number("cy")), radius = Vec2(number("rx"), number("ry")) + number("r");
        box = {center - radius, center + radius};
    }
    // The stroke may be set on a parent, which is not looked at here, so at least this much is
    // allowed for. A rect at 10,20 of 100 by 50 with stroke-width 4 gives -6,4 to 126,86.
    constexpr float inheritedStroke = 16;
    const float margin = std::max(number("stroke-width"), inheritedStroke);
    return plain ? Rect{box.min - margin, box.max + margin} : anywhere;
}

// Reads just the first factor of the first scale: "translate(5 5) scale(-2 3)" gives 2. The result
// only affects how many pixels an icon is rendered with, not where anything is drawn.
float scaleIn(const std::string& transform) {
    const std::size_t at = transform.find("scale(");
    return at == transform.npos ? 1 : std::abs(std::strtof(transform.c_str() + at + 6, nullptr));
}

// Good for one run: the body and the counter keep growing, and run() moves the drawing out at the
// end.
class Expander {
public:
    Expander(const SpriteRecipe& recipe, const Sheets& sheets) : recipe_(recipe), sheets_(sheets) {}

    Drawing run() {
        drawing_.pixels = recipe_.bakedSize();
        const Rect view = recipe_.view();
        // The picture is stretched to the canvas, so the axes may differ in scale; icons follow
        // the larger one to stay sharp. A 64 unit view baked at 128 pixels has a canvas of 256 and
        // a scale of 4.
        const Vec2 canvas = drawing_.pixels * Drawing::supersampling, scale = canvas / view.size();
        writeSprite(Scope{.sprite = &recipe_, .scale = std::max(scale.x, scale.y)});
        writeSheetDefinitions();
        drawing_.svg = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{}" )"
            R"(height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none" font-family="Noto Sans CJK SC" )"
            R"(font-weight="bold">{}<defs>{}</defs></svg>)",
            canvas.x, canvas.y, view.min.x, view.min.y, view.size().x, view.size().y, body_, shorthand_.definitions());
        return std::move(drawing_);
    }

private:
    // Everything that can differ between one part of the walk and another. It is copied before it
    // is changed.
    struct Scope {
        const SpriteRecipe* sprite = nullptr;
        /// The sprite or symbol being written. Its ids get `idSuffix`, so that it can be used twice.
        SheetNode owner;
        // Empty for the main sprite and for sheet definitions; "-1", "-2" and so on for nested
        // uses.
        std::string idSuffix;
        Parameters parameters;
        /// Rendered pixels to one unit of the drawing.
        float scale = 1;
        // Counts nested symbols and sprites, not XML levels; see nested().
        int depth = 0;
    };

    // Takes its scope by value because it replaces owner and parameters with the sprite's own.
    // Later output lies on top: first the icon from the settings, then the element's children,
    // then those of the chosen variant.
    void writeSprite(Scope scope) {
        const SpriteRecipe& sprite = *scope.sprite;
        scope.owner = sprite.element;
        scope.parameters = sprite.parameters;
        if (!sprite.setting("icon").empty()) {
            Attributes icon{{"name", sprite.setting("icon")}};
            for (const char* option : iconColorOptions) icon[option] = sprite.setting(option);
            for (const char* option : {"flip", "rotate", "opacity", "filter", "pad"})
                icon[option] = sprite.setting(option);
            writeIcon(icon, sprite.origin(), scope);
        }
        writeChildren(sprite.element.node, scope);
        writeChildren(sprite.variant.node, scope);
    }

    void writeChildren(pugi::xml_node parent, const Scope& scope) {
        // Remembers the sheet whose definitions this content may mention, once each and in order
        // of first use.
        if (std::find(sheetsUsed_.begin(), sheetsUsed_.end(), scope.owner.sheet) == sheetsUsed_.end())
            sheetsUsed_.push_back(scope.owner.sheet);
        // Variants are alternatives; writeSprite writes the chosen one itself.
        for (const pugi::xml_node child : parent.children())
            if (std::string_view(child.name()) != "variant") writeNode(child, scope);
    }

    void writeNode(pugi::xml_node node, const Scope& scope) {
        try {
            if (node.type() != pugi::node_element) {
                body_ += escaped(scope.parameters.fill(node.value()));
            } else if (const auto each = node.attribute("each")) {
                Scope repetition = scope;
                // The "if" is tested later, in writeElement, with the parameters of each
                // repetition, so it can leave out single ones.
                for (Parameters& parameters : scope.parameters.repeated(each.value())) {
                    repetition.parameters = std::move(parameters);
                    writeElement(node, repetition);
                }
            } else {
                writeElement(node, scope);
            }
        } catch (const LocatedError&) {
            // The innermost node has already put its place in the message. This clause must
            // precede the one for Error, the base class, or every outer level would add its own
            // place.
            throw;
        } catch (const Error& failure) {
            throw LocatedError(SheetNode{scope.owner.sheet, node}.origin(), failure.what());
        }
    }

    void writeElement(pugi::xml_node node, const Scope& scope) {
        if (const auto condition = node.attribute("if"); condition && !scope.parameters.holds(condition.value()))
            return;
        Attributes attributes;
        for (const auto attribute : node.attributes()) {
            const std::string name = attribute.name();
            if (name == "if" || name == "each") continue;
            // The parser keeps repeated attributes; without this check the map would silently drop
            // the second.
            if (!attributes.emplace(name, withOwnIds(name, attribute.value(), scope)).second)
                fail("the attribute \"{}\" is given twice", name);
        }

        const std::string_view tag = node.name();
        if (tag == "icon") return writeIcon(attributes, SheetNode{scope.owner.sheet, node}.origin(), scope);
        // A "use" with neither symbol nor sprite is ordinary SVG and falls through to be copied.
        if (tag == "use" && attributes.contains("symbol")) return writeSymbol(attributes, scope);
        if (tag == "use" && attributes.contains("sprite")) return writeOtherSprite(attributes, scope);
        if (tag == "feDropShadow") fail("feDropShadow is not rendered: use filter=\"shadow()\"");
        if (!svgElements.contains(tag) && !tag.starts_with("fe")) fail("<{}> is not part of a drawing", tag);

        open(tag, attributes, extentOf(tag, attributes));
        if (node.first_child()) {
            Scope inner = scope;
            // The transform is already in the opened tag; here it only tells icons further down
            // how large they come out.
            inner.scale *= scaleIn(take(attributes, "transform"));
            writeChildren(node, inner);
        }
        body_ += fmt::format("</{}>", tag);
    }

    /// An attribute's filled value, in which an id that the owner declares has the owner's suffix.
    static std::string withOwnIds(const std::string& name, const std::string& written, const Scope& scope) {
        std::string value = scope.parameters.fill(written);
        if (name == "id") return value + scope.idSuffix;
        // The test is on the written text, so a reference that arrives through a parameter keeps
        // its id unchanged.
        const bool link = name.ends_with("href") && written.starts_with('#');
        if (scope.idSuffix.empty() || !(link || written.starts_with("url(#"))) return value;
        const std::string id = link ? written.substr(1) : written.substr(5, written.find(')') - 5);
        // With the suffix "-3", "url(#glow)" becomes "url(#glow-3)" and "#glow" becomes "#glow-3",
        // but only if the owner declares glow. Other ids may belong to a sheet's shared
        // definitions, which are written without a suffix.
        if (scope.owner.node.find_node([&](pugi::xml_node node) { return id == node.attribute("id").value(); }))
            value.insert(link ? value.size() : std::min(value.find(')'), value.size()), scope.idSuffix);
        return value;
    }

    // Writes a start tag. Empty values are left out, which lets callers pass optional attributes
    // without testing them. The extent matters only to the filter shorthand.
    void open(std::string_view tag, const Attributes& attributes, Rect extent) {
        body_ += fmt::format("<{}", tag);
        for (auto [name, value] : attributes) {
            if (value.empty()) continue;
            if (name == "filter") value = shorthand_.filter(value, extent);
            if (paintAttributes.contains(name)) value = shorthand_.paint(value);
            body_ += fmt::format(" {}=\"{}\"", name, escaped(value));
        }
        body_ += '>';
    }

    /// Opens three groups. The filter is outside the turn and the flip, so a shadow still falls downward.
    /// Returns how much larger the contents come out.
    float openPlaced(Attributes placing, Vec2 position, float radius) {
        for (const auto& [name, value] : placing)
            if (!placingAttributes.contains(name)) fail("unknown attribute \"{}\"", name);
        position = {takeNumber(placing, "x", position.x), takeNumber(placing, "y", position.y)};
        // One factor serves both axes, since it is then front and back at once; "2 3" sets them
        // separately.
        const auto factors = wordsOf(take(placing, "scale"));
        Vec2 scale = factors.empty() ? Vec2(1) : Vec2(numberFrom(factors.front()), numberFrom(factors.back()));
        // Measured before the flip changes any sign.
        const float growth = std::max(std::abs(scale.x), std::abs(scale.y));
        const std::string flip = take(placing, "flip");
        if (flip.find_first_not_of("xy") != flip.npos) fail("flip is \"x\", \"y\" or \"xy\"");
        if (flip.find('x') != flip.npos) scale.x *= -1;
        if (flip.find('y') != flip.npos) scale.y *= -1;
        const std::string pose = fmt::format("translate({} {}) rotate({}) scale({} {})", position.x, position.y,
                                             takeNumber(placing, "rotate", 0), scale.x, scale.y);
        const std::string transform = take(placing, "transform");

        open("g", {{"transform", transform}}, anywhere);
        // By now only mask, opacity, filter and clip-path are left in the map. This group lies
        // outside the pose, so the extent is in the parent's units: radius 24 at 50,50 with growth
        // 2 spans 2 to 98.
        open("g", placing, radius > 0 ? Rect{position - radius * growth, position + radius * growth} : anywhere);
        open("g", {{"transform", pose}}, anywhere);
        return growth * scaleIn(transform);
    }

    // Must follow each openPlaced once the contents are written, or the groups no longer balance.
    void closePlaced() { body_ += "</g></g></g>"; }

    void writeIcon(Attributes attributes, const Origin& origin, const Scope& scope) {
        const std::string name = take(attributes, "name");
        const Rect view = scope.sprite->view();
        // Without a size the icon fills the shorter side of the view, less the pad on both sides:
        // 64 by 48 with pad 4 gives 40.
        float size = takeNumber(attributes, "size", std::min(view.size().x, view.size().y));
        size -= 2 * takeNumber(attributes, "pad", 0);
        if (size <= 0) fail("the icon \"{}\" has no size", name);
        std::string recoloring;
        for (const char* option : iconColorOptions)
            if (const std::string value = take(attributes, option); !value.empty())
                recoloring += fmt::format("{}({}) ", option, value);

        // Half the diagonal of a square is about 0.71 of its side, so this radius holds the icon
        // at any angle.
        const float growth = openPlaced(attributes, view.center(), size * 0.75f);
        // Rendered on its own and embedded: an icon has dozens of filters, each as costly as the canvas is large.
        constexpr float step = 16, largest = 1536;
        // Rounding up to a step lets icons of nearly equal size share a rendering: 41 units at
        // scale 4 need 164 pixels and get 176.
        const int pixels = std::clamp(std::ceil(size * growth * scope.scale / step) * step, step, largest);
        const auto& icon = drawing_.icons.emplace_back(Drawing::Icon{name, pixels, origin});
        open("g", {{"filter", recoloring}}, {Vec2(-size / 2), Vec2(size / 2)});
        body_ += fmt::format(R"(<image x="{0}" y="{0}" width="{1}" height="{1}" xlink:href={2}/></g>)", -size / 2, size,
                             icon.reference());
        closePlaced();
    }

    // The scope for a symbol or sprite inside another. The depth limit ends a drawing that
    // contains itself, and the counter runs over the whole drawing, so no two uses share a suffix.
    Scope nested(const Scope& scope) {
        constexpr int deepest = 24;
        if (scope.depth >= deepest) fail("a drawing uses itself");
        Scope inner = scope;
        ++inner.depth;
        inner.idSuffix = fmt::format("-{}", ++uses_);
        return inner;
    }

    void writeSymbol(Attributes attributes, const Scope& scope) {
        Scope inner = nested(scope);
        inner.owner = sheets_.shared("symbol", take(attributes, "symbol"), scope.owner.sheet);
        const pugi::xml_node symbol = inner.owner.node;
        // Defaults go in first, then palettes, then the attributes of the use, from general to
        // specific. A default is skipped when the sprite itself has a parameter of that name.
        for (const auto fallback : symbol.attributes())
            if (!scope.sprite->parameters.has(fallback.name())) inner.parameters.set(fallback.name(), fallback.value());
        sheets_.applyPalettes(take(attributes, "palette"), scope.owner.sheet, inner.parameters);

        Attributes placing;
        for (const auto& [name, value] : attributes) {
            // A symbol that declares, say, x as its own attribute receives x as a parameter
            // instead of being moved by it.
            if (placingAttributes.contains(name) && !symbol.attribute(name.c_str()))
                placing[name] = value;
            else
                inner.parameters.set(name, value);
        }
        inner.scale *= openPlaced(placing, {0, 0}, 0);
        writeChildren(symbol, inner);
        closePlaced();
    }

    void writeOtherSprite(Attributes attributes, const Scope& scope) {
        Scope inner = nested(scope);
        inner.sprite = &sheets_.drawnRecipe(take(attributes, "sprite"), *scope.sprite);
        const Rect view = inner.sprite->view();
        const Vec2 fit = inner.sprite->size() / view.size();
        inner.scale *= openPlaced(attributes, {0, 0}, 0) * fit.x;
        // Moves the other sprite's view to the origin and stretches it to the sprite's size: a 32
        // unit view shown at 64 is scaled by 2.
        body_ += fmt::format("<g transform=\"scale({} {}) translate({} {})\">", fit.x, fit.y, -view.min.x, -view.min.y);
        writeSprite(inner);
        body_ += "</g>";
        closePlaced();
    }

    /// Only those that are mentioned, so that changing one rebakes no other sprite.
    void writeSheetDefinitions() {
        body_ += "<defs>";
        std::set<pugi::xml_node> written;
        // Starts at the largest value so that the first pass runs, then repeats until a pass adds
        // nothing: a definition written late may mention one that was passed over earlier.
        for (std::size_t before = -1; before != written.size();) {
            before = written.size();
            // Iterates over a copy, because writing a node can append to sheetsUsed_.
            for (const Sheet* sheet : std::vector(sheetsUsed_))
                for (const auto& match : sheet->document.select_nodes("/art/defs/*[@id]")) {
                    const pugi::xml_node node = match.node();
                    const std::string mention = fmt::format("#{}", node.attribute("id").value());
                    // The search comes first, so an unmentioned node is not marked as written and
                    // can still be taken in a later pass.
                    if (body_.find(mention) == body_.npos || !written.insert(node).second) continue;
                    writeNode(node, Scope{&recipe_, {sheet, node}, "", recipe_.parameters, Drawing::supersampling});
                }
        }
        body_ += "</defs>";
    }

    const SpriteRecipe& recipe_;
    const Sheets& sheets_;
    Drawing drawing_;
    Shorthand shorthand_;
    // Both the output and the text that writeSheetDefinitions searches for ids.
    std::string body_;
    std::vector<const Sheet*> sheetsUsed_;
    int uses_ = 0;
};

}  // namespace

Drawing draw(const SpriteRecipe& recipe, const Sheets& sheets) {
    try {
        return Expander(recipe, sheets).run();
    } catch (const LocatedError&) {
        throw;
    } catch (const Error& failure) {
        // Catches what fails outside any node, such as the icon named in the sprite's settings.
        throw LocatedError(recipe.origin(), failure.what());
    }
}

}  // namespace baking
