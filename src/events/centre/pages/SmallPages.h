#pragma once

#include "engine/scene/Component.h"

/// The centre's pages with little logic of their own: the QQ group (type 4), the WeChat account (5), the points shop
/// (9), the achievements (16) and the code giveaway (11). Each clears the page area and builds itself there.
class SmallPages : public Component {
public:
    /// The page templates: QQ group, WeChat account, points shop, achievements. The giveaway's is a resource,
    /// "Prefabs/huodonguiprefab10".
    Ref<Object> huodonguiprefab05, huodonguiprefab06, huodonguiprefab12, huodonguiprefab13;

    void OneBtnJoinQQ();
    void FocusWeiXin();
    void JiFenShop();
    void ChengJiuRuKou();
    /// The giveaway of that activity: "领  取" until a code is stored under "CODEGIFT" + id, then the code and
    /// "复  制". An id that is not listed draws an empty entry's page (id 0).
    void CodeGift(int id);
    /// The codes are gone.
    void CodeGiftEnd();

    /// The id of the giveaway page shown in the centre now; -1 for none.
    int shownCodeGift() const;

private:
    Ref<Object> showPage(const Ref<Object>& page);
    /// A page whose button, after the click guard, closes the centre and runs `then` half a second later.
    void leavingPage(const Ref<Object>& page, void (*then)());

    Ref<Object> codePage_;
    int codePageId_ = -1;
};

namespace Protocal {

/// Asks for a code of that giveaway, one request at a time. The reply stores it for good under "CODEGIFT" + the
/// activity's id, whatever scene it finds, and redraws the page only while the centre shows it.
void GetCodeGift(int id);
/// The preference that holds the code of that giveaway.
std::string codeGiftKey(int id);

}  // namespace Protocal
