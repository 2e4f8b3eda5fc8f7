#pragma once

#include <string>

#include "engine/scene/Component.h"

/// The home scene's column of gift-bag (libao) icons, which are its children. Folded, it shows two and an arrow.
class GiftColumn : public Component {
public:
    /// Jiantou: the arrow.
    Ref<Object> jiantou;

    /// Shows or removes the icon of that name, and lays the column out.
    void setShown(const std::string& icon, bool shown);
    /// Lays it out: with "" after an icon has been shown, with its name after one has been hidden.
    void CheckLiBaoIconHide(const std::string& btn);
    void toggleFold();

private:
    /// The icons on offer, folded away or not.
    List<std::string> liBaoIconList;
    bool isLiBaoIconHide = true;
};
