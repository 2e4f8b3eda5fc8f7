#pragma once

#include "engine/scene/Component.h"

/// The column of activity (huodong) icons, and the red dots (hongdian) that say what is worth a look today.
class ActivityIcons : public Component {
public:
    /// The red dot of the activity centre's button.
    Ref<Object> activityhongdiantishi;

    /// Whether the feature whose date is stored under that key has been opened today.
    static bool seenToday(std::string_view key);

    /// Jifen: the points icon.
    void CheckJiFenHongDian();
    /// Jiance: checks the activity centre's dot.
    void HuoDongHongDianJianCe();

    /// Shows the icon of every listed activity that the player has reached.
    void ShowHuoDongIcon();
    /// Notes, by type, which listed activities have begun, whose icons `ShowHuoDongIcon` may then show. The home guide
    /// runs it once a scene.
    static void noteBegunActivities();
    /// Shows one icon and binds its tap. An unknown name does nothing.
    void HuoDongIconOpen(std::string_view activityname);
    /// Lays the column out again; a name first leaves it for good.
    void CheckHuoDongIconHide(std::string_view btn = {});
    void toggleFold();
    void onUpdate() override;

private:
    /// Every icon that the column has shown, folded away or not.
    List<Ref<Object>> huoDongIconList;
    bool isHuoDongIconHide = true;
};
