#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "net/Network.h"
#include "support/ExpectedErrors.h"
#include "support/StandIn.h"

namespace {

ExpectedErrors* collector = nullptr;

void onLog(logs::Level level, std::string_view message) {
    if (collector && level == logs::Level::Warning) collector->warnings.emplace_back(message);
    if (level != logs::Level::Error) return;
    if (collector)
        collector->errors.emplace_back(message);
    else
        ADD_FAILURE() << "logged error: " << message;
}

}  // namespace

ExpectedErrors::ExpectedErrors() {
    collector = this;
}

ExpectedErrors::~ExpectedErrors() {
    collector = nullptr;
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    logs::addListener(onLog);
    Network::standInPatch = cashActivityOff;
    return RUN_ALL_TESTS();
}
