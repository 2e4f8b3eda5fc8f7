#pragma once

#include <string>
#include <string_view>

#include "engine/base/List.h"
#include "engine/scene/Ref.h"

class Object;

/// A guide's tip, and where its box goes.
struct SceneGuide {
    float x = 0, y = 0;
    std::string info;
};

namespace GuideTips {

/// The tables "Scene_n" and "Prop_n". One that is missing or malformed gives no tips, and an error or a warning.
List<SceneGuide> GetTipsInfo(int level);
List<SceneGuide> GetPropTipsInfo(int index);

/// Duibai: a text. Wraps a tip at 11 characters a line.
std::string SplitDuibaiAs11Char(std::string_view text);
/// Wraps a caption at 18, despite the name.
std::string SplitDuibaiAs14Char(std::string_view text);

/// Moves a shown tip (the template home/GuideTip), if it covers any of `panel`, to stand under it.
void moveTipUnder(const Ref<Object>& tip, const Ref<Object>& panel);

}  // namespace GuideTips
