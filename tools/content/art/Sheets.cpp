/*
 * Reads the XML sheets of a folder and turns their sprites and aliases into a flat list of
 * recipes. Loading comes first for all sheets, so that a sprite can use a palette from a sheet
 * that is read later. Then each element is multiplied by its variants and repetitions, and for
 * each result the attributes of the sheet, the element and the variant are laid over one another.
 * Recipes and shared nodes point into the loaded sheets, which therefore stay where they are.
 * Lookups by name run over the finished list.
 */
#include "content/art/Sheets.h"

#include "engine/assets/Files.h"

namespace baking {
namespace {

// Attributes with these names are settings of the recipe. Others become parameters that the
// drawing can mention in braces.
const std::set<std::string_view> spriteSettings = {"name",  "atlas", "size", "view", "border",
                                                   "pivot", "ppu",   "res",  "of"};
// These count as settings only where the element or its variant has an `icon`; elsewhere a `hue`,
// say, is an ordinary parameter.
const std::set<std::string_view> iconSettings = {"icon", "pad",  "hue",    "saturation", "brightness",
                                                 "tint", "flip", "rotate", "opacity",    "filter"};

// Fails if the setting is missing or if the number of values is not one of `counts`.
std::vector<float> numbersOf(const SpriteRecipe& recipe, const std::string& name, std::set<std::size_t> counts) {
    std::vector<float> numbers;
    for (const std::string& word : wordsOf(recipe.setting(name))) numbers.push_back(numberFrom(word));
    if (numbers.empty()) fail("\"{}\" needs a {}", recipe.path(), name);
    if (!counts.contains(numbers.size())) fail("{}=\"{}\" has the wrong number of values", name, recipe.setting(name));
    return numbers;
}

// A single number serves for both: `64` gives 64 by 64.
Vec2 pairOf(const SpriteRecipe& recipe, const std::string& name) {
    const auto numbers = numbersOf(recipe, name, {1, 2});
    return {numbers.front(), numbers.back()};
}

/// Big pictures are soft and far away, and the usual window is half the design size.
float defaultResolution(Vec2 size) {
    // The side of a square of the same area, so a long thin picture keeps its detail: 1024 by 64
    // counts as 256 and stays at full resolution.
    const float side = std::sqrt(size.x * size.y);
    return side <= 256 ? 1 : side <= 512 ? 0.75f : 0.5f;
}

}  // namespace

Origin SheetNode::origin() const {
    // The node's offset counts from the start of the text that was parsed, so `text` has to stay
    // as it was loaded.
    return {sheet->file, files::lineAt(sheet->text, node.offset_debug())};
}

std::string SpriteRecipe::setting(const std::string& name) const {
    const auto found = settings.find(name);
    return found == settings.end() ? "" : found->second;
}

Vec2 SpriteRecipe::size() const {
    const Vec2 size = pairOf(*this, "size");
    if (size.x <= 0 || size.y <= 0) fail("the size of \"{}\" must be positive", path());
    return size;
}

// Four numbers are a corner and a size: `10 20 100 50` reaches from (10, 20) to (110, 70). One or
// two are a size from the origin. Without the setting, one unit of the drawing is one unit of the
// sprite.
Rect SpriteRecipe::view() const {
    if (!settings.contains("view")) return {{0, 0}, size()};
    const auto n = numbersOf(*this, "view", {1, 2, 4});
    const Rect view = n.size() == 4 ? Rect{{n[0], n[1]}, {n[0] + n[2], n[1] + n[3]}} : Rect{{0, 0}, {n[0], n.back()}};
    if (view.size().x <= 0 || view.size().y <= 0) fail("the view of \"{}\" is empty", path());
    return view;
}

// A sprite of 300 by 300 without a `res` bakes at 0.75, to 225 by 225. A side that rounds to 0
// still gets one pixel.
glm::ivec2 SpriteRecipe::bakedSize() const {
    constexpr float longestSide = 4096;
    const float resolution = settings.contains("res") ? numberFrom(setting("res")) : defaultResolution(size());
    const Vec2 pixels = glm::round(size() * resolution);
    if (resolution <= 0 || std::max(pixels.x, pixels.y) > longestSide)
        fail("\"{}\" must bake to between 1 and {} pixels a side: change its res", path(), longestSide);
    return glm::max(pixels, Vec2(1));
}

// What the recipe does not set keeps the value that `sprite` came with. The size has to be set
// before the border, which is checked against it.
void SpriteRecipe::describe(Sprite::Data& sprite) const {
    sprite.atlas = setting("atlas");
    sprite.name = setting("name");
    if (settings.contains("size")) sprite.size = size();
    if (settings.contains("pivot")) sprite.pivot = pairOf(*this, "pivot");
    if (settings.contains("ppu")) sprite.pixelsPerUnit = numberFrom(setting("ppu"));
    if (sprite.pixelsPerUnit <= 0) fail("the ppu of \"{}\" must be positive", path());
    if (settings.contains("border")) {
        const auto n = numbersOf(*this, "border", {1, 2, 4});
        // The remainder repeats short lists: `4` becomes 4 4 4 4, and `4 8` becomes 4 8 4 8.
        sprite.border = {n[0], n[1 % n.size()], n[2 % n.size()], n[3 % n.size()]};
        const SpriteBorder& border = sprite.border;
        if (border.left + border.right > sprite.size.x || border.bottom + border.top > sprite.size.y)
            fail("the border of \"{}\" is larger than the sprite", path());
    }
}

Sheets::Sheets(const std::filesystem::path& folder, ContentReport& report) {
    for (const auto& file : files::under(folder, ".xml")) load(file, report);
    for (const Sheet& sheet : sheets_)
        for (const pugi::xml_node child : sheet.document.child("art").children())
            if (const std::string_view tag = child.name(); tag == "sprite" || tag == "alias")
                addRecipes({&sheet, child}, report);
}

void Sheets::load(const std::filesystem::path& file, ContentReport& report) {
    // A deque keeps its elements in place as it grows, so the pointers to sheets in `shared_` and
    // in the recipes stay valid. A sheet that fails is removed before anything points to it.
    Sheet& sheet = sheets_.emplace_back();
    sheet.file = file;
    sheet.text = files::read(file);
    const auto parsed = sheet.document.load_buffer(sheet.text.data(), sheet.text.size());
    if (!parsed || !sheet.document.child("art")) {
        report.fault(file, files::lineAt(sheet.text, parsed.offset), parsed ? "expected <art>" : parsed.description());
        sheets_.pop_back();
        return;
    }
    for (const pugi::xml_node child : sheet.document.child("art").children()) {
        const std::string tag = child.name();
        const SheetNode element{&sheet, child};
        if (tag == "symbol" || tag == "palette")
            shared_.emplace(std::pair(tag, child.attribute("name").value()), element);
        else if (tag != "sprite" && tag != "alias" && tag != "defs")
            report.fault(file, element.origin().line, fmt::format("<{}> does not belong directly under <art>", tag));
    }
}

void Sheets::addRecipes(SheetNode element, ContentReport& report) {
    std::vector<pugi::xml_node> variants;
    for (const pugi::xml_node variant : element.node.children("variant")) variants.push_back(variant);
    // An empty node stands for "no variant". It has no attributes, so the loops below run once and
    // add nothing of their own.
    if (variants.empty()) variants.emplace_back();

    Parameters ofSheet;
    // Lets an `each` mention the sheet's parameters; the full layering happens later, in
    // `addRecipe`.
    for (const auto attribute : element.node.parent().attributes())
        if (!spriteSettings.contains(attribute.name())) ofSheet.set(attribute.name(), attribute.value());
    for (const pugi::xml_node variant : variants) {
        const Origin origin = SheetNode{element.sheet, variant ? variant : element.node}.origin();
        // Repetitions multiply: three values on the element and two on the variant make six
        // recipes. Inside both, `i` is the position in the variant's list. Each variant is an
        // attempt of its own, with its own line.
        report.attempt(origin.file, origin.line, [&] {
            for (const Parameters& outer : ofSheet.repeated(element.node.attribute("each").value()))
                for (const Parameters& inner : outer.repeated(variant.attribute("each").value()))
                    addRecipe(element, {element.sheet, variant}, inner);
        });
    }
}

void Sheets::addRecipe(SheetNode element, SheetNode variant, const Parameters& repetition) {
    SpriteRecipe recipe{element, variant, repetition};
    const bool alias = std::string_view(element.node.name()) == "alias";
    const bool hasIcon = element.node.attribute("icon") || variant.node.attribute("icon");
    const pugi::xml_node art = element.node.parent();
    // Later layers override earlier ones, so a variant beats its sprite and a sprite beats the
    // sheet.
    for (const pugi::xml_node layer : {art, element.node, variant.node}) {
        // A layer's palettes come before its attributes, so an attribute can replace one of their
        // values. The names may hold braces, filled with what is known up to this layer.
        applyPalettes(recipe.parameters.fill(layer.attribute("palette").value()), element.sheet, recipe.parameters);
        for (const auto attribute : layer.attributes()) {
            const std::string name = attribute.name();
            // An alias takes its measures from its sprite, not from the sheet's defaults.
            if (alias && layer == art && name != "atlas") continue;
            if (spriteSettings.contains(name) || (hasIcon && iconSettings.contains(name)))
                recipe.settings[name] = attribute.value();
            else
                recipe.parameters.set(name, attribute.value());
        }
    }
    // Filled only after all layers, so a setting of the sheet can mention a parameter that each
    // sprite sets differently.
    for (auto& [name, value] : recipe.settings) value = recipe.parameters.fill(value);

    const std::string path = recipe.path();
    if (recipe.setting("name").empty() || recipe.setting("atlas").empty()) fail("a sprite needs a name and an atlas");
    if (path.find_first_of("\t\n") != path.npos) fail("a sprite's name cannot hold a tab or a line break");
    if (alias != recipe.isAlias()) fail("\"of\" belongs on every <alias>, and only there");
    // The drawing can use the size of its view as `{W}` and `{H}`. They are not there yet when the
    // settings are filled, since the view comes from those. An alias may have no size at all, so
    // it gets neither.
    if (!alias) {
        recipe.parameters.set("W", fmt::format("{}", recipe.view().size().x));
        recipe.parameters.set("H", fmt::format("{}", recipe.view().size().y));
    }
    // The index is the place that the recipe takes below. An index stays right when the vector
    // moves its elements, which a pointer would not.
    if (const auto [other, added] = byPath_.emplace(path, recipes_.size()); !added) {
        const Origin first = recipes_[other->second].origin();
        fail("\"{}\" is already drawn at {}:{}", path, first.file.string(), first.line);
    }
    recipes_.push_back(std::move(recipe));
}

const SpriteRecipe& Sheets::drawnRecipe(const std::string& name, const SpriteRecipe& from) const {
    const SpriteRecipe* recipe = &from;
    std::string wanted = name;
    // A chain without a circle passes each recipe at most once, so more steps than there are
    // recipes mean that it goes round.
    for (std::size_t hops = 0; hops <= recipes_.size(); ++hops) {
        // The atlas of the current recipe is tried first, then the text as a full path. After a
        // step through an alias, that is the alias's atlas and not the one the search began in.
        auto found = byPath_.find(recipe->setting("atlas") + '/' + wanted);
        if (found == byPath_.end()) found = byPath_.find(wanted);
        if (found == byPath_.end()) fail("there is no sprite \"{}\"", wanted);
        recipe = &recipes_[found->second];
        if (!recipe->isAlias()) return *recipe;
        wanted = recipe->setting("of");
    }
    fail("the alias \"{}\" leads back to itself", name);
}

SheetNode Sheets::shared(const std::string& tag, const std::string& name, const Sheet* from) const {
    const auto [first, last] = shared_.equal_range({tag, name});
    if (first == last) fail("there is no {} \"{}\"", tag, name);
    // The same sheet wins, then the same folder, so a feature's names never clash with another's.
    for (auto it = first; it != last; ++it)
        if (it->second.sheet == from) return it->second;
    for (auto it = first; it != last; ++it)
        if (it->second.sheet->file.parent_path() == from->file.parent_path()) return it->second;
    // Neither the sheet nor its folder has one, so the name must be unique among all sheets.
    if (std::next(first) != last)
        fail("the {} \"{}\" is in both {} and {}", tag, name, first->second.sheet->file.string(),
             std::next(first)->second.sheet->file.string());
    return first->second;
}

// Palettes are applied in the order they are named, so the last one wins where two set the same
// parameter.
void Sheets::applyPalettes(std::string_view names, const Sheet* from, Parameters& parameters) const {
    for (const std::string& name : wordsOf(names))
        for (const auto attribute : shared("palette", name, from).node.attributes())
            if (std::string_view(attribute.name()) != "name") parameters.set(attribute.name(), attribute.value());
}

}  // namespace baking
