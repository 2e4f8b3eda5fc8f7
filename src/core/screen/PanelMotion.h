#pragma once

#include <functional>

#include "engine/scene/Object.h"

/// How every pop-up opens and closes, so that an open and a close of it are safe at any moment of each other.
///
/// - An open during its own close calls the close off: the panel is not hidden, and what was to follow the close
///   does not happen.
/// - A close during an open simply starts: the open has nothing left to do once the panel is shown.
/// - From the moment its close starts, a panel is deaf: a tap that lands on it in the same frame as the back key,
///   or while it goes, does nothing (it still takes the tap, so nothing behind it gets it either).
/// - A reply or a timer that lands during either finds the panel in a plain state: open, closing or closed.
///
/// The panel's own cover, if it holds one (`Cover`), lapses by itself when it is hidden.
namespace panels {

/// Shows it and plays "UIOpen", faded in from whatever it played over `crossFade` seconds.
void open(const Ref<Object>& panel, float crossFade = 0);
/// Plays "UIClose" `delay` seconds from now; `seconds` after that the panel is hidden and `afterClose` runs.
void close(const Ref<Object>& panel, float delay, float seconds, std::function<void()> afterClose = {});
/// Makes it deaf, as a close does, for a panel that plays its own way out.
void quieten(const Ref<Object>& panel);
/// True from the start of a close until it is hidden or opened again.
bool isClosing(const Ref<Object>& panel);

}  // namespace panels
