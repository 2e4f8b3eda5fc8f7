#pragma once

class Text;

/// Colours a price, a bare number of coins, by whether the player can pay it.
void colourByPurse(Text& price);
