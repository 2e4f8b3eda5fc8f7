#pragma once

/// Whether one of the panels that `CameraMovement::CloseUI` closes is showing.
bool hasPanelToClose();
