/*
 * Asks the three account dialogs whether one is open, and closes the first open one through its
 * own handler.
 */
#include "social/account/AccountDialogs.h"

#include "engine/scene/Scenes.h"
#include "social/account/NameDialog.h"
#include "social/account/PhoneBinding.h"
#include "social/account/RedeemCode.h"

bool accountDialogShows() {
    return inScene<NameDialog>().isOpen() || inScene<PhoneBinding>().isOpen() || inScene<RedeemCode>().isOpen();
}

void closeAccountDialog() {
    if (inScene<PhoneBinding>().isOpen()) return inScene<PhoneBinding>().CloseBindingPhone();
    if (inScene<NameDialog>().isOpen()) return inScene<NameDialog>().cancel();
    // With none of the three open, the call does nothing.
    if (inScene<RedeemCode>().isOpen()) inScene<RedeemCode>().InputCDKClose();
}
