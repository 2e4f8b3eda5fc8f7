#pragma once

#include <functional>
#include <string>

#include "engine/time/DateTime.h"

class Object;
template <class T>
class Ref;

// What the theme-room panels borrow from the activity centre: the shared help pop-up, the countdown label and the
// rules text of the activity list.
namespace ThemeRoomHelp {

/// The rules of the type-15 entry with that id; empty when the list has none.
std::string contentOf(int activityId);
/// The rules of the type-15 entry dispatched last; empty before any.
std::string lastDispatchedContent();
/// Counts the days, hours and minutes down to `end` in `label`, which hides itself at the end.
void startCountDown(const Ref<Object>& label, DateTime end);
/// Shows the shared help pop-up with `text`; its back button runs `back`.
void open(const std::string& text, std::function<void()> back);
void close();

}  // namespace ThemeRoomHelp
