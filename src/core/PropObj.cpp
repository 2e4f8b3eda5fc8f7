/*
 * Registers a marker component without binding its `type` as a field.
 */
#include "core/PropObj.h"

#include "engine/scene/Fields.h"

COMPONENT(PropObj) {}
