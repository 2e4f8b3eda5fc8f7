#pragma once

#include <functional>

#include "engine/scene/Object.h"

/// How every pop-up opens and closes, so that an open and a close of it are safe at any moment of each other.
///
/// - An open during its own close calls the close off: the panel is not hidden, and what was to follow the close
///   does not happen.
/// - A close during an open simply starts: the open has nothing left to do once the panel is shown. A close during
///   a close does nothing: the first one stands, with what was to follow it.
/// - A tap on a panel as it closes (in the same frame as the back key, say) is answered as at any other time: what
///   it opens holds its own cover, so the close cannot leave that one bare or take its cover away.
/// - A reply or a timer that lands during either finds the panel in a plain state: open, closing or closed.
///
/// The panel's own cover, if it holds one (`Cover`), lapses by itself when it is hidden.
namespace panels {

/// Shows it and plays "UIOpen", faded in from whatever it played over `crossFade` seconds.
void open(const Ref<Object>& panel, float crossFade = 0);
/// Plays "UIClose" `delay` seconds from now; `seconds` after that the panel is hidden and `afterClose` runs.
void close(const Ref<Object>& panel, float delay, float seconds, std::function<void()> afterClose = {});
/// Marks it open, as `open` does, for a panel that plays its own way in: a close of it under way is called off.
void opened(const Ref<Object>& panel);
/// Marks it closing, as `close` does, for a panel that plays its own way out and hides itself.
void closing(const Ref<Object>& panel);
/// True from the start of a close until it is hidden or opened again.
bool isClosing(const Ref<Object>& panel);

}  // namespace panels
