#pragma once

#include <string>

#include "engine/scene/Component.h"

class InputField;

/// The phone-binding panel `bindingphone`: a number gets a code by text message, the code is checked, and a number
/// that no other account holds is bound. Exchange cards need one.
class PhoneBinding : public Component {
public:
    static constexpr float resendSeconds = 60;

    static inline Ref<PhoneBinding> live;

    Ref<InputField> phone, authCode;
    /// The number the last code was asked for.
    std::string phonenum;
    /// A code was sent, and the resend countdown runs: `authcodetime` seconds are left of it, counted from `sentAt`
    /// (game time), so that it runs on while the panel is closed.
    bool issend = false;
    float authcodetime = 0;
    double sentAt = 0;
    /// A code is being checked, and the number looked up and bound: every outcome of those steps clears it.
    bool checking = false;

    void onCreate() override;
    void onDestroy() override;
    void onUpdate() override;

    bool isOpen() const;
    void OpenBindingPhone();
    void CloseBindingPhone();
    void GetAuthCode();
    void SendAuthCode();

    void PhoneError();
    void authCodeError();
    void PhoneHasUse();
    void codeSent();
    void bound();
    /// The steps after a code ended, whichever way.
    void settled() { checking = false; }
    /// A step of them had no answer: the no-network notice, and the code may be tried again.
    void lost();

private:
    void GetAuthCodeCD60();
    void showCountdown(const std::string& text);
};
