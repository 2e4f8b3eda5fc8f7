/*
 * Plays the part of the phone's host on a desktop: the game calls methods by name, and answers
 * come back through host::answer under the callback names the game listens for. The constructor
 * fills a table of methods, and call looks each one up. Some methods answer at once, while panels
 * ask the player through HostDialog or take a scripted choice instead. Payments also go through
 * the game's server, so a success is reported only once the server has accepted it. One instance
 * at a time is connected, and live points to it.
 */
#include "platform/desktop/StandInHost.h"

#include <SDL_clipboard.h>

#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/http/Json.h"
#include "engine/http/Request.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/protocal/Protocal.h"
#include "platform/Device.h"
#include "platform/host/EventObj.h"

namespace {

using Arguments = Host::Arguments;
using Question = HostDialog::Question;

// The number of calls kept in the record; the oldest goes first.
constexpr int rememberedCalls = 200;
constexpr int advertSeconds = 3;
constexpr float toastSeconds = 2;

StandInHost* live = nullptr;
Ref<Object> nativeAdvert, veil;

// The visitor formats whichever type the value holds, so callers can read an argument as text
// without knowing its type.
std::string textOf(const Host::Value& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

// Copies both texts into the returned function, since it runs when the player answers, long after
// the arguments here are gone.
std::function<void()> answering(std::string callback, std::string text = "") {
    return [=] { host::answer(callback, text); };
}

// There is one simulated WeChat user, the same on every machine.

constexpr const char* userInfo =
    R"({"openid": "standin-openid", "nickname": "果园小友", "sex": 0, "province": "", "city": "", "country": "CN",
        "headimgurl": "", "privilege": [], "unionid": "standin-unionid"})";
constexpr const char* tokenReply =
    R"({"openid": "standin-openid", "access_token": "standin-access", "refresh_token": "standin-refresh",
        "expires_in": 7200})";

// Accepting gives two answers in a row, the login code and then the token reply, so no separate
// request for the token is needed.
Question weiXinLogin(const Arguments&) {
    const auto accept = [] {
        host::answer("GetWeixinCode", "standin-code");
        host::answer("json_AcToken", tokenReply);
    };
    return {"微信登录",
            "Host/chat",
            "果香家园想使用你的昵称和头像\n模拟账号：果园小友",
            {{"Accept", "同意", accept}, {"Decline", "拒绝", answering("WeixinLoginFailed")}}};
}

// The price is in hundredths: 600 is shown as ¥6.00. It goes into the note, so a long name of
// goods cannot push it out of the panel. Cancelling and failing are separate choices because the
// caller may answer them differently.
Question payment(const std::string& goods, double fen, std::function<void()> pay, std::function<void()> cancel,
                 std::function<void()> failure) {
    return {.title = "确认支付",
            .icon = "Host/card",
            .text = goods,
            .choices = {{"Pay", "支付", pay}, {"Cancel", "取消", cancel}, {"Fail", "模拟失败", failure}},
            .note = fmt::format("¥{:.2f}　不会产生任何费用", fen / 100)};
}

/// `then` gets the reply, or null unless it is a success.
void askServer(const std::string& path, const http::Form& form, std::function<void(const Json&)> then) {
    http::post(Protocal::URL + path, form, [then](const http::Reply& reply) {
        const Json answer = Json::parse(reply.body);
        // A failed request and a reply with an error number both reach the callback as null, so
        // callers have one test to make. The callback runs in either case, and the game is not
        // left waiting.
        then(reply.ok() && answer["Error"].integer() == 0 ? answer : Json());
    });
}

/// As a payment service does, it tells the game server first and the game afterwards.
Question orderPayment(const std::string& goods, double fen, const http::Form& order) {
    // The order is copied into the action, which runs only after the player has chosen to pay.
    const auto pay = [order] {
        askServer("standin/pay", order,
                  [](const Json& booked) { host::answer(booked.isNull() ? "onPurchaseFailed" : "onPurchaseSuccess"); });
    };
    return payment(goods, fen, pay, answering("onPurchaseCancel"), answering("onPurchaseFailed"));
}

/// A real store has its own list of products; this one reads the game's.
Question phoneStorePayment(const Arguments& request) {
    const std::string product = textOf(request[0]);
    // Built first because it serves three ways out: the player cancels, the player picks the
    // simulated failure, or the server issues no receipt. Each of them sends the product back with
    // the failure.
    const auto failure = answering("OnStorePurchaseFailed", product);
    const auto pay = [=] {
        askServer("standin/receipt", {{"product", product}}, [=](const Json& issued) {
            if (issued.isNull()) return failure();
            // Product and receipt travel in one text with a tab between them, in that order.
            host::answer("OnStorePurchase", product + '\t' + issued["Receipt"].printed());
        });
    };
    // Name and price come from EventObj::payinfo, not from the request, so the game must have
    // filled it in before it calls.
    return payment(EventObj::payinfo.goods.Name, EventObj::payinfo.goods.price(), pay, failure, failure);
}

// Asks the server for paid orders and answers once for each, with the order's subject, as if each
// purchase had just succeeded.
void deliverLostOrders(const Arguments&) {
    askServer("load", {{"Token", Protocal::token()}, {"datatype", 6}}, [](const Json& paid) {
        for (const Json& order : paid["Data"].items()) host::answer("PurchaseSuccess", order["subject"].printed());
    });
}

// Finish has no label because the countdown makes that choice and it gets no button. Closing
// earlier answers the same callback with the other text, so the game hears of either outcome.
Question advert(const std::string& callback, const std::string& watched, const std::string& closed) {
    return {"广告时间",
            "Host/advert",
            "桂婶的苹果派，刚刚出炉！\n看完即可领取奖励",
            {{"Finish", "", answering(callback, watched)}, {"Close", "放弃奖励", answering(callback, closed)}},
            advertSeconds};
}

// For errands that only a phone can run: the panel tells what would happen, and its one button has
// no action.
Question wouldDo(const std::string& title, const std::string& what) {
    return {title, "Host/phone", "在手机上将会" + what, {{"OK", "知道了", nullptr}}};
}

/// An invitation's link also lets a simulated friend follow it, as one who installs the game from it would.
Question shareWebPage(const Arguments& page) {
    Question question = wouldDo("分享", "分享网页\n" + textOf(page[0]));
    // Only a link with this parameter is an invitation; other pages get the plain panel with its
    // single button.
    if (contains(textOf(page[0]), "unionid=")) {
        const auto join = [] { askServer("standin/invite", {{"Token", Protocal::token()}}, [](const Json&) {}); };
        question.choices.add({"Join", "模拟好友加入", join});
    }
    return question;
}

// Positions whose advert ends in a reward. The empty position counts as one of them. The same list
// answers isChannelAdEnabled, so what is offered and what is rewarded stay in step.
bool isRewarded(const std::string& position) {
    return List<std::string>{"zhujiemian", "renwu",    "jiuba",     "xubu",  "zhanqian", "sanbei",
                             "tili",       "chongwan", "choujiang", "jifen", ""}
        .contains(position);
}

// Kept apart from the scenes, so that an overlay is still there after the next scene has loaded.
// Whoever calls this must see to its removal.
Ref<Object> showOverlay(std::string_view templatePath) {
    const Ref<Object> overlay = instantiate(loadTemplate(templatePath));
    scenes::keep(*overlay);
    return overlay;
}

void toast(const std::string& text) {
    const Ref<Object> tip = showOverlay("platform/HostToast");
    tip->at<Text>("Tip/Text")->text = text;
    destroy(tip, toastSeconds);
}

void showNativeAdvert(const Arguments& area) {
    // At most one banner stands at a time, so the previous one goes before the new one is made.
    destroy(nativeAdvert);
    nativeAdvert = showOverlay("platform/HostBanner");
    Object& banner = *nativeAdvert->at("Banner");
    // The area is left, top, width and height. The host measures down from the top and the engine
    // upwards, hence the minus: a top of 100 becomes -100. These arguments must be floats, or
    // std::get throws.
    banner.setAnchoredPosition({std::get<float>(area[0]), -std::get<float>(area[1])});
    banner.setSize({std::get<float>(area[2]), std::get<float>(area[3])});
}

/// A window has no backlight of its own, so a veil dims it; never so far that the game cannot be read.
void setWindowBrightness(const Arguments& level) {
    constexpr float darkest = 0.6f;
    if (!veil) veil = showOverlay("platform/HostVeil");
    const Ref<Image> shade = veil->at<Image>("Shade");
    // Full brightness gives no shade, 0.5 gives 0.6 * 0.5 = 0.3, and 0 gives the darkest, 0.6.
    // Clamping keeps levels outside 0 to 1 within these bounds.
    shade->color.a = darkest * (1 - clamp01(std::get<float>(level[0])));
    // At full brightness the image is switched off, not just drawn transparent.
    shade->setEnabled(shade->color.a > 0);
}

}  // namespace

// The table is filled before the host is connected, so the first call already finds its method.
StandInHost::StandInHost() {
    addAccountMethods();
    addPaymentMethods();
    addAdvertMethods();
    addSystemMethods();
    host::connect(live = this);
}

StandInHost::~StandInHost() {
    host::connect(live = nullptr);
}

StandInHost& StandInHost::current() {
    if (!live) fail("there is no stand-in host");
    return *live;
}

void StandInHost::announce() const {
    host::answer("GetChannelInfo", "desktop&0&0");
}

// Every call is recorded before it is looked up, so the record also shows methods that are not in
// the table. Those give nullopt, which differs from the empty text of a method that is known but
// has nothing to return.
Host::Result StandInHost::call(const std::string& method, const Arguments& arguments) {
    List<std::string> printed;
    for (const Value& argument : arguments) printed.add(textOf(argument));
    // Makes room before adding, so the record never grows past rememberedCalls.
    if (calls.size() == rememberedCalls) calls.removeAt(0);
    calls.add(fmt::format("{}({})", method, join(printed, ", ")));

    const auto entry = methods.find(method);
    if (entry == methods.end()) return std::nullopt;
    return entry->second(arguments);
}

// For methods without a result. A null action makes the method known and recorded, and nothing
// more. Methods that return a value are put into the table directly.
void StandInHost::add(const std::string& method, Action action) {
    methods[method] = [action](const Arguments& arguments) {
        if (action) action(arguments);
        return std::string();
    };
}

// The question is built first in any case, so whatever questionFor does on the way also happens
// under a script. A question without choices opens nothing and needs no scripted choice.
void StandInHost::addPanel(const std::string& method, std::function<Question(const Arguments&)> questionFor) {
    add(method, [=, this](const Arguments& arguments) {
        const Question question = questionFor(arguments);
        if (question.choices.empty()) return;
        if (!scriptedChoices.contains(method)) return HostDialog::open(question);

        // A scripted choice runs its action at once, with no panel and no countdown. A name that
        // matches no choice fails loudly, so that a script with a misspelt name does not pass
        // unnoticed.
        const std::string& wanted = scriptedChoices.at(method);
        const int index = question.choices.indexIf([&](const auto& choice) { return choice.name == wanted; });
        if (index < 0) fail("its panel has no choice named \"{}\"", wanted);
        if (question.choices[index].action) question.choices[index].action();
    });
}

void StandInHost::addAccountMethods() {
    // The game may call these without getting an answer: they are recorded and return an empty
    // text.
    for (const char* heardOnly :
         {"SdkLogin", "YsdkLogin", "GetYsdkWeixinUserInfo", "weixinautologin", "onGameLoginSuccess",
          "createRoleDataUpload", "userLevelDataUpload", "AdLogin", "AdonPay", "CPSHelperStart", "CPSHelperLogin"})
        add(heardOnly, nullptr);
    add("AfterLogin", [](const Arguments&) { host::answer("VelloqAccountRecord"); });
    addPanel("weixinlogin", weiXinLogin);
    add("weixinrefreshtoken", [](const Arguments&) { host::answer("json_RefreshToken", tokenReply); });
    add("getuserinforeq", [](const Arguments&) { host::answer("json_UserInfo", userInfo); });
    // Set directly, since the game reads the id from the returned value and waits for no callback.
    methods["getimeiid"] = [](const Arguments&) { return device::uniqueId(); };
}

void StandInHost::addPaymentMethods() {
    add("checkOrderLost", nullptr);
    add("checkOrderLostByServer", deliverLostOrders);
    // Here the arguments carry the whole order: the goods at 1, the order number at 2 and the
    // price in hundredths at 3.
    addPanel("CommodityPurchase", [](const Arguments& order) {
        return orderPayment(textOf(order[1]), parseInt(textOf(order[3])), {{"order", textOf(order[2])}});
    });
    // These arguments identify only the payment and the user. What is shown comes from
    // EventObj::payinfo, which must hold the goods by the time of the call.
    addPanel("PayGoods", [](const Arguments& order) {
        const StoreCoinCbj& goods = EventObj::payinfo.goods;
        return orderPayment(goods.Name, goods.price(), {{"payid", textOf(order[0])}, {"user", textOf(order[1])}});
    });
    add("storeInitialize", [](const Arguments&) { host::answer("OnStoreInitialized"); });
    addPanel("storePurchase", phoneStorePayment);
}

void StandInHost::addAdvertMethods() {
    for (const char* heardOnly : {"LoadAllAD", "logChannelEvent"}) add(heardOnly, nullptr);
    add("init", [](const Arguments&) { host::answer("OnInitAd", "Success"); });
    add("showkaipingad", [](const Arguments&) { toast("模拟：开屏广告"); });
    add("showNativeAd", showNativeAdvert);
    add("nativeAdClose", [](const Arguments&) { destroy(nativeAdvert); });
    addPanel("showVideoAd", [](const Arguments&) { return advert("OnWatchAdFinish", "Success", "Failed"); });
    addPanel("showChannelAd", [](const Arguments& request) {
        // The position comes first and the name of the callback third. For position tili the
        // answer is tili|0 when the advert was watched and tili|1 when it was closed.
        const std::string position = textOf(request[0]);
        if (isRewarded(position)) return advert(textOf(request[2]), position + "|0", position + "|1");
        // An interstitial pays nothing and waits for nobody: it only shows.
        toast("模拟：插屏广告");
        // An empty question tells addPanel that there is nothing to open.
        return Question();
    });
    methods["isChannelAdEnabled"] = [](const Arguments& request) {
        return fmt::format("{}", isRewarded(textOf(request[0])));
    };
}

void StandInHost::addSystemMethods() {
    struct Errand {
        const char *method, *title, *what;
    };
    for (const Errand& errand : {Errand{"shareText", "分享", "分享文字"},
                                 {"shareImage", "分享", "分享图片"},
                                 {"joinQQGroup", "玩家群", "加入QQ群"},
                                 {"installNormal", "安装", "安装新版本"},
                                 {"OpenBrowser", "网页", "用浏览器打开"}}) {
        // Each lambda keeps its own copy of the errand, because the loop's list is gone by the
        // time the game calls.
        addPanel(errand.method, [errand](const Arguments& subject) {
            return wouldDo(errand.title, fmt::format("{}\n{}", errand.what, textOf(subject[0])));
        });
    }
    addPanel("shareWebPage", shareWebPage);
    addPanel("showSms", [](const Arguments& sms) {
        return Question{"短信", "Host/phone", "模拟短信：\n" + textOf(sms[0]), {{"OK", "知道了", nullptr}}};
    });
    // The address decides between two panels, and only the ordinary one prints it.
    addPanel("OpenWebView", [](const Arguments& page) {
        const std::string address = textOf(page[0]);
        // The points event's page pays out; its address carries the player's key, which is not shown.
        if (address.find("/event/act") != std::string::npos)
            return Question{"提现",
                            "Host/phone",
                            "在手机上将会打开提现页面\n模拟的页面不付钱，余额不变",
                            {{"OK", "知道了", nullptr}}};
        return wouldDo("网页", "打开网页\n" + address);
    });
    add("setWindowBrightness", setWindowBrightness);
    add("toast", [](const Arguments& message) { toast(textOf(message[0])); });
    add("CopyText", [](const Arguments& info) {
        // SDL returns 0 when the text was taken, so the toast tells the player which way it went.
        toast(SDL_SetClipboardText(textOf(info[0]).c_str()) == 0 ? "已复制" : "无法使用剪贴板");
    });
    // The game's one question before it ends, from the back key or the settings. A hand that taps the green
    // button by habit, or presses the back key again, stays.
    addPanel("GameExit", [](const Arguments&) {
        return Question{
            .title = "退出游戏",
            .icon = "kit/door",
            .text = "要离开果香家园吗？",
            .choices = {{"Stay", "再玩一会", answering("onEXITFailed")}, {"Quit", "退出", answering("onEXITSuccess")}},
            .onBack = "Stay"};
    });
}

namespace {

// These outlive a single host object, so they are put back here for a later run in the same
// process.
const statics::Reset resetStandInHostState(statics::Order::Features, statics::restore(live, nativeAdvert, veil));

}  // namespace
