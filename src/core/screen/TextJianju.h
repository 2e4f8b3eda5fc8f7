#pragma once

#include "engine/ui/Text.h"

/// Jianju: spacing. Moves the k-th character of each line right by k steps; the label is not aligned anew.
class TextJianju : public TextEffect {
public:
    float _textSpacing = 1;

    void onCreate() override;
    void modify(TextLayout& layout) override;
};
