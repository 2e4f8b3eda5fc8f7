#pragma once

#include <string>

// The screen steps of the theme-room replies. Each does nothing outside the home scene, where the grant has already
// been made and saved by the reply.
namespace ThemeRoomScreens {

/// The offers have arrived: the day's queue may show the carousel, and the icon shows past its level.
void offersArrived();
/// Opens the carousel once for each theme-room entry of the activity list.
void reopenCarousel(float time);
/// A retry in a level found no play left: back to the map.
void noChanceInLevel();
/// The exchange is over without a skin.
void exchangeEnded();
/// A skin has been added and saved; the carousel closes and the skin is shown.
void skinGranted(const std::string& skinId);
/// A bought play: the out-of-chances panel gives way to the confirmation.
void chanceBought();
/// A shared play: the out-of-chances panel gives way to the jigsaw pop-up.
void shareRewarded();
/// Whether a theme-room panel or a skin preview shows, for the back key to close.
bool showsAnything();
/// The backdrop or the back key: closes the theme-room panel on top, if one shows. The out-of-chances panel gives way
/// to the carousel.
void closeTopmost();
/// The back key during a skin preview, which goes before every panel under it: true when the preview took it.
bool previewTakesBackKey();

}  // namespace ThemeRoomScreens
