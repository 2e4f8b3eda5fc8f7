/*
 * Runs the tests with a reset before each and a listener on the log. An error logged while no
 * `ExpectedErrors` is alive fails the test; while one is alive, it collects errors and warnings
 * instead.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "net/Network.h"
#include "support/ExpectedErrors.h"
#include "support/StandIn.h"

namespace {

// Only one collector may live at a time, as the end of any clears this.
ExpectedErrors* collector = nullptr;

void onLog(logs::Level level, std::string_view message) {
    if (collector && level == logs::Level::Warning) collector->warnings.emplace_back(message);
    if (level != logs::Level::Error) return;
    if (collector)
        collector->errors.emplace_back(message);
    else
        ADD_FAILURE() << "logged error: " << message;
}

/// Every test starts from a clean game, as if the binary had been started for it alone.
class CleanGame : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        statics::reset();
        Network::standInPatch = cashActivityOff;
    }
};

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
    // Google Test owns the appended listener and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new CleanGame);
    return RUN_ALL_TESTS();
}
