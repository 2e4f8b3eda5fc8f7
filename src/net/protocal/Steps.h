#pragma once

#include <string>

#include "net/protocal/Protocal.h"

// What the requests of the daily features share: one path whose "datatype" names the step, replies that always
// come (null for none), and screens that are touched only at home.
namespace Protocal {

/// Posts "Token", "datatype" and the fields; the handler always runs (`requestOrNull`). A step on whose answer the
/// server `pays` goes as a claim (`claim`).
void postStep(const std::string& url, int datatype, const http::Form& fields, HttpAPI::JsonCallback handler, bool pays);
/// The home scene is on, with its controller.
bool isAtHome();

}  // namespace Protocal
