#pragma once

#include "engine/base/List.h"
#include "engine/scene/Object.h"

/// Brings a list's rows in from the left, one after another: rows `height` apart (and the layout's spacing) and
/// `width` wide. With `is_monthcard` 0 the last row is left where it is, with 1 it comes in too. The list's layout is
/// switched off, since the rows are placed here. A row destroyed before its turn is skipped.
void ContentChildAnim(const Ref<Object>& content, float height, float width, int is_monthcard);
/// The same for rows that stand in their places already, such as those that a list of recycled rows has made: each
/// comes in to where it stands, `width` wide. A row placed anew before its turn is left there.
void enterInPlace(const List<Ref<Object>>& rows, float width);
