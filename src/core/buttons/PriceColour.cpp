#include "core/buttons/PriceColour.h"

#include "core/DataLoader.h"
#include "engine/base/Text.h"
#include "engine/ui/Text.h"
#include "levelmap/ButtonActionController.h"

void colourByPurse(Text& price) {
    const bool affordable = DataLoader::player.soap >= parseInt(price.text);
    price.color = affordable ? ButtonActionController::yellow : ButtonActionController::red;
    // Pink inside a green edge is hard to read. A button's label has its usual edge as its shadow too.
    price.outline = affordable ? price.shadow : Color::hex(0x9c1c10);
}
