#pragma once

#include <string>

// The binding of a phone number through the maker's account service. Each request is one at a time and is freed by
// every outcome, a lost connection too.
namespace Protocal {

/// The number of the binding under way; "" for none. Only a binding's reply clears it.
inline std::string Phone;

void SendPhoneNum(const std::string& phone);
void CheckVcode(const std::string& phone, const std::string& vcode);
void GetPhoneNumUser(const std::string& phone);
void Bindingphone(const std::string& phone);

}  // namespace Protocal
