/*
 * Puts the token and the step's number ahead of the caller's fields, and tells whether home can be
 * touched.
 */
#include "net/protocal/Steps.h"

#include "engine/scene/Scenes.h"
#include "home/CameraMovement.h"

namespace Protocal {

void postStep(const std::string& url, int datatype, const http::Form& fields, HttpAPI::JsonCallback handler,
              bool pays) {
    http::Form form = {{"Token", token()}, {"datatype", datatype}};
    for (const http::Form::Field& field : fields.fields()) form.add(field.name, field.value);
    (pays ? claim : requestOrNull)(url, form, std::move(handler));
}

bool isAtHome() {
    // The name alone does not prove that the controller is set.
    return scenes::current() == "MapScene" && CameraMovement::mcamera;
}

}  // namespace Protocal
