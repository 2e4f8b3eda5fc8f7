#pragma once

#include "engine/scene/Object.h"

/// Lays out a pager's four tabs for the page at `index`, from 0: its own tab gives way to the wider `selector`, which
/// has a child for each page, and the others make room by moving to their `anchors`.
void arrangePagerTabs(int index, const List<Ref<Object>>& tabs, const List<Ref<Object>>& anchors, Object& selector);

constexpr int housePage = 2;

/// The page that the scene's pager shows, from 1; `housePage` in a scene without one.
int Which_UI();
