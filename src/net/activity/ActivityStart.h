#pragma once

namespace Protocal {

/// SetActivityInfo: once in each home scene, as soon as both it and the activity list are there, runs every listed
/// entry's dispatch without its page (of the theme-room jigsaws only the first), so that icons, red dots and the daily
/// pop-ups have their data before any tab is touched.
void SetActivityInfo();

}  // namespace Protocal
