// The family's rigs must list their animations as the animators' tables do, which find them by position.
#include <fmt/format.h>

#include "engine/anim/Rig.h"
#include "engine/assets/ContentCheck.h"
#include "engine/base/Text.h"
#include "social/museum/Animators.h"

namespace {

// Compares the whole lists in order, so an animation that is missing, extra, renamed or swapped
// with its neighbour is reported. A table of idle, walk against a rig of walk, idle fails although
// both hold the same names.
template <std::size_t N>
void checkOrder(ContentReport& report, const char* rig, const char* skin,
                const std::array<std::string_view, N>& table) {
    report.attempt(fmt::format("rigs/{}.xml", rig), 0, [&] {
        const Rig& loaded = Rig::load(rig, skin);
        List<std::string> names;
        for (const Rig::Animation& animation : loaded.animations) names.add(animation.clip.name);
        List<std::string> wanted;
        for (std::string_view name : table) wanted.add(std::string(name));
        // The fault prints both lists, the rig's first and then the table's, so the place where
        // they part can be read from the message.
        if (names != wanted)
            report.fault(fmt::format("rigs/{}.xml", rig), 0,
                         fmt::format("its animations are {}, not those of its animator in order: {}", join(names, ", "),
                                     join(wanted, ", ")));
    });
}

const ContentCheck rigOrderCheck("museum rigs", [](ContentReport& report) {
    checkOrder(report, "museum/lurra", "1", Lurra::names);
    checkOrder(report, "museum/thief", "thief", ThiefCtrl::AnimationName);
});

}  // namespace
