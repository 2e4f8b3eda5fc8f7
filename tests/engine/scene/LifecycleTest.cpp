/*
 * Fixes the order in which objects, components and routines begin, run and end, and how a
 * transform changes parents. Probe records its callbacks in a trace, which takeTrace hands over
 * and empties; most lifecycle tests compare that trace with the expected order. Time moves only
 * through stepFrames, at sixty frames to the second, and a loaded scene takes effect within such a
 * step. The routines near the top are shared by the routine tests, which count how far each one
 * got.
 */
#include <gmock/gmock.h>

#include "engine/scene/Fields.h"
#include "engine/scene/Probe.h"
#include "support/ExpectedErrors.h"

using testing::ElementsAre;
using testing::HasSubstr;

COMPONENT(Probe) {
    FIELD(number);
    FIELD(tint);
    OPTIONAL_FIELD(partner);
    OPTIONAL_FIELD(others);
    FIELD(onPing);
    HANDLER(Add);
}

class LastWords : public Component {
public:
    // The empty lambdas let a test set just one of the two; calling an empty std::function would
    // throw.
    std::function<void()> whenDisabled = [] {}, whenDestroyed = [] {};

    void onDisable() override { whenDisabled(); }
    void onDestroy() override { whenDestroyed(); }
};

COMPONENT(LastWords) {}

namespace {

// Counts before its first wait, so the counter is already 1 when start returns. A wait of 0
// seconds lasts one frame.
Routine count(int* counter, float seconds) {
    for (;;) {
        ++*counter;
        co_await waitSeconds(seconds);
    }
}

Routine moveLater(Ref<Object> target) {
    co_await nextFrame();
    // The target may have been destroyed during the wait; using it then throws, which ends this
    // routine and the one awaiting it.
    target->setLocalPosition(Vec2(1, 1));
}

Routine moveThenCount(Ref<Object> target, int* counter) {
    co_await moveLater(target);
    ++*counter;
}

/// Counts in `outer` once its part that works on `target` is over, however that ends.
Routine countAfterMoving(Ref<Object> target, int* inner, int* outer) {
    co_await moveThenCount(target, inner).endsWith(target);
    ++*outer;
}

Routine stopItself(Ref<Probe> owner) {
    co_await nextFrame();
    owner->stopAllRoutines();
    // Still runs, since stopping takes hold at the next wait; the 2 below is never reached.
    owner->number = 1;
    co_await nextFrame();
    owner->number = 2;
}

TEST(Lifecycle, ASceneIsCreatedWholeBeforeItStartsAndEndsBeforeTheNext) {
    scenes::loadText("First", R"(<scene><Probe name="a"><Probe name="off" enabled="false"/></Probe>
                                 <Probe name="hidden" active="false"/><Probe name="kept"/></scene>)");
    stepFrames(2);
    // A disabled component is created but not started, and one on an inactive object is not even
    // created. The first frame creates and starts, the second updates.
    EXPECT_THAT(Probe::takeTrace(), ElementsAre("a.create", "off.create", "kept.create", "a.start", "kept.start",
                                                "a.update", "kept.update"));

    scenes::keep(*findActive("kept"));
    scenes::loadText("Second", R"(<scene><Probe name="b"/></scene>)");
    stepFrames(1);
    // The old scene still gets its update in this frame; the change comes after it, so b starts
    // but is first updated a frame later. The kept object is not destroyed.
    EXPECT_THAT(Probe::takeTrace(),
                ElementsAre("a.update", "kept.update", "a.destroy", "off.destroy", "b.create", "b.start"));
}

TEST(Lifecycle, AComponentKnownInTheSceneIsSoughtAgainOnceItIsGone) {
    for (const char* name : {"first", "second"}) {
        scenes::loadText(name,
                         fmt::format(R"(<scene><object name="{}" active="false"><Probe/></object></scene>)", name));
        stepFrames(1);
        // The component is found although its object is inactive. In the second round a remembered
        // one from the first scene would give the wrong object.
        ASSERT_TRUE(knownInScene<Probe>()) << name;
        EXPECT_EQ(knownInScene<Probe>()->object().name, name);
    }
    scenes::loadText("None", "<scene/>");
    stepFrames(1);
    EXPECT_FALSE(knownInScene<Probe>());
    Probe::takeTrace();
}

TEST(Lifecycle, ADestroyedComponentIsAbsentButKeepsItsFields) {
    const Ref<Object> object = Object::create("a");
    const Ref<Probe> probe = object->add<Probe>();
    probe->number = 7;
    destroy(object, 0.5f);
    // Asking twice neither fails nor alters the time: half a second is 30 frames, so the object is
    // there after 29 and gone after one more.
    destroy(object, 0.5f);
    stepFrames(29);
    EXPECT_TRUE(probe);
    stepFrames(1);
    EXPECT_FALSE(probe);
    // The reference tests false, yet the component's memory and fields remain as long as it is
    // held; reaching its object throws.
    EXPECT_EQ(probe->number, 7);
    EXPECT_THROW(probe->object(), Error);
    EXPECT_THROW(object->position(), Error);
    EXPECT_THROW(Ref<Probe>()->number++, Error);
}

TEST(Lifecycle, AnUpdateMayDestroyAndCreateWhileThePassRuns) {
    const Ref<Probe> first = Object::create("a")->add<Probe>();
    const Ref<Object> second = Object::create("b");
    second->add<Probe>();
    // Destroys b, which the pass has yet to reach, and then the very object whose update is
    // running. So b is started but never updated, while c, born during the pass, starts and
    // updates within the two frames.
    first->everyUpdate = [&] {
        destroyNow(second);
        destroyNow(first);
        Object::create("c")->add<Probe>();
    };
    // Throws away the create entries, so the comparison begins with the starts.
    Probe::takeTrace();
    stepFrames(2);
    EXPECT_THAT(Probe::takeTrace(), ElementsAre("a.start", "b.start", "a.update", "b.destroy", "a.destroy", "c.create",
                                                "c.start", "c.update"));
}

TEST(Lifecycle, ADyingObjectMayTakeItsParentAlong) {
    const Ref<Object> parent = Object::create("parent"), child = Object::create("child", parent);
    // Destroying the child destroys the parent, which comes back to the child while it is still
    // dying. The trace must show its end once, not twice.
    child->add<LastWords>()->whenDisabled = [&] { destroyNow(parent); };
    child->add<Probe>();
    Probe::takeTrace();
    destroyNow(child);
    EXPECT_FALSE(parent);
    EXPECT_THAT(Probe::takeTrace(), ElementsAre("child.destroy"));
}

TEST(Lifecycle, AChildMovedOutByADestroyCallbackLivesOn) {
    const Ref<Object> parent = Object::create("parent"), child = Object::create("child", parent);
    // The parent's callback runs before its children are destroyed, so a child moved out by then
    // is spared.
    parent->add<LastWords>()->whenDestroyed = [&] { child->setParent(nullptr); };
    child->add<Probe>();
    Probe::takeTrace();
    destroyNow(parent);
    stepFrames(1);
    EXPECT_THAT(Probe::takeTrace(), ElementsAre("child.start", "child.update"));
}

TEST(Lifecycle, ComponentsThatPointAtEachOtherAreFreedWithTheirScene) {
    const auto entitiesAfterLoad = [] {
        // The two hold references to each other, which could keep both alive after their scene.
        // Loading the pair twice must leave the same number of entities as loading it once.
        scenes::loadText("Pair", R"(<scene><Probe name="a" others="../b"/><Probe name="b" others="../a"/></scene>)");
        stepFrames(3);
        return scenes::entityCount();
    };
    const int first = entitiesAfterLoad();
    EXPECT_EQ(entitiesAfterLoad(), first);
}

TEST(Routines, FollowScaledTimeSurviveDisablingAndDieWithDeactivation) {
    const Ref<Probe> probe = Object::create("a")->add<Probe>();
    int rounds = 0;
    probe->start(count(&rounds, 1));
    probe->setEnabled(false);
    // The first round came at the start and the next is due after 60 frames, so 59 leave the count
    // at 1. Disabling the component does not hold it up.
    stepFrames(59);
    EXPECT_EQ(rounds, 1);
    stepFrames(1);
    EXPECT_EQ(rounds, 2);

    frame::setTimeScale(0);
    // At scale 0 these frames bring the next round no nearer. Had they counted, or had the routine
    // outlived the deactivation below, the 100 frames after it would show a third round.
    stepFrames(100);
    frame::setTimeScale(1);
    probe->object().setActive(false);
    probe->object().setActive(true);
    stepFrames(100);
    EXPECT_EQ(rounds, 2);
}

TEST(Routines, StopByNameAndFromInside) {
    const Ref<Probe> probe = Object::create("a")->add<Probe>();
    int stopped = 0, other = 0;
    probe->start("stopped", count(&stopped, 0));
    probe->start("other", count(&other, 0));
    probe->stopRoutine("stopped");
    stepFrames(2);
    // The one round was made inside start, before the stop by name; the other routine adds one for
    // each of the two frames.
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(other, 3);

    probe->start(stopItself(probe));
    stepFrames(5);
    EXPECT_EQ(probe->number, 1);
    // It ran once more in the first frame, ahead of the later-started routine that then stopped
    // them both.
    EXPECT_EQ(other, 4);
}

TEST(Routines, UsingADestroyedObjectLogsOneErrorAndTheFrameGoesOn) {
    const Ref<Probe> probe = Object::create("a")->add<Probe>();
    const Ref<Object> victim = Object::create("victim");
    int failed = 0, finished = 0;
    probe->start(moveThenCount(victim, &failed));
    probe->start(moveThenCount(probe->object(), &finished));
    destroyNow(victim);

    ExpectedErrors expected;
    stepFrames(3);
    // Two routines are nested here, one awaiting the other, yet the failure is logged once. The
    // caller never gets past its await, so its counter stays at 0.
    EXPECT_THAT(expected.errors, ElementsAre(HasSubstr("\"victim\" has been destroyed")));
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(finished, 1);
}

TEST(Routines, OneTiedToWhatItWorksOnEndsQuietlyWithItAndWhatAwaitsItGoesOn) {
    const Ref<Probe> probe = Object::create("a")->add<Probe>();
    const Ref<Object> kept = Object::create("kept"), victim = Object::create("victim"), gone = Object::create("gone");
    destroyNow(gone);
    struct Counts {
        int inner = 0, outer = 0;
    } ofKept, ofVictim, ofGone;
    probe->start(countAfterMoving(kept, &ofKept.inner, &ofKept.outer));
    probe->start(countAfterMoving(victim, &ofVictim.inner, &ofVictim.outer));
    probe->start(countAfterMoving(gone, &ofGone.inner, &ofGone.outer));
    EXPECT_EQ(ofGone.outer, 1) << "what is absent already is not waited for";
    // Tied and started directly, with nothing awaiting it, so its handle shows whether it ended.
    const StartedRoutine alone = probe->start(moveLater(victim).endsWith(victim));
    EXPECT_FALSE(probe->start(moveLater(gone).endsWith(gone)).running());
    destroyNow(victim);

    ExpectedErrors expected;
    stepFrames(3);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(expected.errors.empty()) << expected.errors.front();
    EXPECT_EQ(kept->localPosition(), Vec3(1, 1, 0));
    EXPECT_EQ(ofKept.inner, 1);
    EXPECT_EQ(ofKept.outer, 1);
    EXPECT_EQ(ofVictim.inner, 0) << "the tied routine ends in its own callee's wait";
    EXPECT_EQ(ofVictim.outer, 1);
    EXPECT_EQ(ofGone.inner, 0);
    EXPECT_FALSE(alone.running());
}

TEST(Transform, ReparentingKeepsTheWorldPoseOrTheLocalValues) {
    const Ref<Object> parent = Object::create("parent"), child = Object::create("child");
    parent->setLocalPosition(Vec3(10, 0, 0));
    // A turn of -270 degrees equals one of 90. The child stands 4 above the parent, which is (4,
    // 0) in the parent's turned axes and (2, 0) after dividing by its scale of 2. Its unturned
    // pose reads as -90, that is 270.
    parent->setLocalRotation({0, 0, -270});
    parent->setLocalScale(2);
    child->setLocalPosition(Vec3(10, 4, 0));

    child->setParent(parent);
    EXPECT_EQ(child->localPosition(), Vec3(2, 0, 0));
    EXPECT_EQ(child->position(), Vec3(10, 4, 0));
    EXPECT_EQ(child->localScale(), Vec3(0.5f));
    EXPECT_NEAR(child->localRotation().z, 270, 1e-3);

    parent->setLocalScale(0);
    // No local position under a scale of 0 can reach this place; the local value becomes 0 instead
    // of infinite, as shown once the child is let go with its local values.
    child->setPosition(Vec3(5, 5, 5));
    child->setParent(nullptr, Keep::Local);
    EXPECT_EQ(child->position(), Vec3(0));
    // An object cannot go beneath its own child, which would close a loop.
    EXPECT_THROW(parent->setParent(Object::create("inner", parent)), Error);
}

}  // namespace
