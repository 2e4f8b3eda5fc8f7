#pragma once

#include <string>

#include "engine/http/Json.h"
#include "engine/scene/Component.h"

class InputField;
class Text;

/// The redeem-code dialog `inputcdk` of the settings, with the connecting notice `connectObj` that shows while a code
/// is under way.
class RedeemCode : public Component {
public:
    static inline Ref<RedeemCode> live;
    /// A code has been sent and its reply has not come: every outcome clears it.
    static inline bool cdkclick = false;

    Ref<Text> tip;
    Ref<InputField> inputfield;
    Ref<Object> connectObj;

    void onCreate() override;
    void onDestroy() override;

    bool isOpen() const;
    void InputCDKOpen();
    void ConfirmInputCDK();
    void InputCDKClose();

    /// The reply, whatever its code; `redeemed` when it is a success, whose goods are granted once.
    void answered(const Json& kv, bool redeemed);
    /// No reply came.
    void failed();
    void connecting(bool shown);
    /// A passing notice in `connectObj`, for half a second. No control of the dialog shows it, so nothing calls these.
    void connectTishiOpen(const std::string& str);
    void connectTishiClose();

private:
    int notices_ = 0;
};
