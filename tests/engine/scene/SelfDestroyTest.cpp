// Components that destroy themselves or their object from inside their own hooks.
// The sanitizer build turns any use after free here into a failure.
#include "engine/scene/Probe.h"

#include <gtest/gtest.h>

namespace {

using engine::SceneObject;
using scene_testing::FrameStepper;
using scene_testing::Probe;

// Destroy waits for the end of the frame, while Remove acts at once, in the middle of the running
// hook. DestroyParent reaches the object from above, through its parent's destruction.
enum class How { DestroyComponent, DestroyObject, RemoveComponent, RemoveObject, DestroyParent };

// Runs each of nine hooks against each of five ways, 45 combinations, and then checks that the
// number of live objects is back where it began.
TEST(SelfDestroy, InEveryHookIsCleanAndLeavesNothing) {
    const char* hooks[] = {"Awake",      "OnEnable", "Start",     "FixedUpdate", "Update",
                           "LateUpdate", "Simulate", "OnDisable", "OnDestroy"};
    const How hows[] = {How::DestroyComponent, How::DestroyObject, How::RemoveComponent, How::RemoveObject,
                        How::DestroyParent};
    // Creates the manager before counting, so that objects it owns itself are part of the
    // baseline.
    engine::SceneManager::Get();
    const int64_t baseline = core::Object::LiveCount();
    FrameStepper frames;
    for (const char* hook : hooks) {
        for (How how : hows) {
            SCOPED_TRACE(std::string(hook) + " way " + std::to_string(static_cast<int>(how)));
            core::Weak<SceneObject> weak;
            {
                auto parent = SceneObject::Create("Parent");
                // Detached, so that adding the probe does not wake it yet. Awake and OnEnable
                // would otherwise pass before onHook is set and before there is a parent to
                // destroy.
                auto object = SceneObject::CreateDetached("Object");
                weak = object;
                Probe& probe = object->AddComponent<Probe>("P", nullptr);
                // The hook and the way are captured by value; the probe itself comes in as a
                // parameter, so the lambda holds no reference that would keep it alive.
                probe.onHook = [hook, how](Probe& self, std::string_view heard) {
                    if (heard != hook) return;
                    SceneObject& owner = self.Owner();
                    switch (how) {
                    case How::DestroyComponent:
                        engine::Destroy(self);
                        break;
                    case How::DestroyObject:
                        engine::Destroy(owner);
                        break;
                    case How::RemoveComponent:
                        self.Remove();
                        break;
                    case How::RemoveObject:
                        owner.Remove();
                        break;
                    case How::DestroyParent:
                        engine::Destroy(*owner.Parent());
                        break;
                    }
                    // Still usable for the rest of its own hook.
                    (void)self.Owner().Name();
                };
                // Entering the scene wakes the probe, so Awake and OnEnable run inside this call,
                // and the object may already be removed when it returns.
                object->SetParent(parent.Get(), false);
                frames.Step();
                // Hooks that come only at the end are brought about here.
                if (object->IsAlive()) object->SetActive(false);
                frames.Step();
                // The parent may have gone already, by DestroyParent. If not, destroying it takes
                // along whatever is left below, and the next step carries that out.
                if (parent->IsAlive()) engine::Destroy(*parent);
                frames.Step();
            }
            // The strong references ended with the block above, so the weak one expires only if
            // nothing else still holds the object.
            EXPECT_TRUE(weak.Expired());
        }
    }
    EXPECT_EQ(core::Object::LiveCount(), baseline);
}

} // namespace
