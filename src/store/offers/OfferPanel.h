#pragma once

#include <string>

#include "engine/scene/Component.h"

/// What the home scene's special offers share: each sits on a panel that opens over the backdrop, and may hold the
/// slot of the pop-ups that open by themselves.
class OfferPanel : public Component {
protected:
    /// False under the click lock. Else it takes the lock.
    bool openPanel();
    void closePanel();
    void hideAtOnce();
    /// Swaps the panel for a page of text, until that is closed.
    void showHelp(const std::string& text);

private:
    /// Opens it, over the home's cover, which it holds while it shows.
    void show();
};
