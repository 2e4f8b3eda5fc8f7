#pragma once

#include "core/screen/PanelMotion.h"

/// The home's shared dimmer `Pause_UI`, as a home panel names it when it opens:
///
///     panels::open(panel, {.covers = {homeDimmer()}});
panels::CoverHold homeDimmer(CoverLook look = {}, std::optional<float> tapsAfter = {});

/// Fits the strip "award" of a task's award panel to two, three or four rewards; other counts leave it as it is.
/// Nothing shows that panel yet, so nothing calls this.
void SetAwardSize(Object& MissionAward, int count);
