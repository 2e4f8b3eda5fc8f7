#pragma once

#include "engine/scene/Component.h"

class ContentUpdate;
class Image;
class Text;

/// Zhengbao gengxin: the panel that offers a whole new package, downloads it and hands it to the host's installer.
/// The launch and the home scene both use the template net/PackageUpdate.
class PackageUpdate : public Component {
public:
    /// An update was declined at launch, so the home scene shows the button that offers it again.
    static inline bool Is_HaveUpdate = false;

    /// The panel, and its update and decline buttons.
    Ref<Object> gengXin, Go, No;
    /// Lianwang tishi: the offer's "Text", and the size as "num".
    Ref<Object> Lianwangtishi;
    /// The download's display, its bar and percentage, and its status line.
    Ref<Object> zhengbaoload;
    Ref<Image> zhengbaoloadslider;
    Ref<Text> percent, Zhengbaotishi;

    /// Shows the panel; declining lets `launch` go on.
    void offerAtLaunch(ContentUpdate& launch);
    void ShowGengXinPanel();
    void onUpdate() override;

    /// The update button.
    void GoGengXin();
    /// The decline button. At launch it quits the game if the update is mandatory.
    void CloseGengXin();
    /// Opens the game's page in the App Store. The iOS update panel's button calls it; the builds here update
    /// through the package download, have no such panel, and never call it.
    static void GoIOSZhengbao();

private:
    void showSize(std::int64_t bytes);
    void download();
    void showButtons(bool shown);

    Ref<ContentUpdate> launch_;
};
