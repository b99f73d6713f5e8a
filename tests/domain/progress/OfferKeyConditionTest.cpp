/*
 * Checks an offer condition that fires on a configured key, from its JSON form through binding to
 * a profile to its release. The application's key hook is replaced by a lambda that compares with
 * `pressed`, so the test decides what went down, and each frame is one chance to fire.
 */
#include "core/json/JsonReader.h"
#include "domain/progress/ProgressFixture.h"
#include "domain/progress/offers/OfferConditions.h"
#include "domain/progress/root/ConfigFile.h"
#include "framework/FApplication.h"

namespace progress_tests {
namespace {
using namespace Tarvok::Progress;

using OfferKeyConditionTest = ProgressFixture;

TEST_F(OfferKeyConditionTest, AKeyConditionFiresAfterEachFrameItWentDownUntilDropped) {
    Load();
    const auto condition = OfferConditionPrefab::Read(
        ConfigNode("offers", "condition", core::ParseJson(R"({"kind":"key","key":"F5"})")));
    engine::Key pressed = engine::Key::None;
    Nimbra::FApplication::Hooks().keyWentDown = [&](engine::Key key) { return key == pressed; };
    int fired = 0;
    auto binding = condition->Bind(*profile, [&] { ++fired; });
    Frame();
    pressed = engine::Key::F4;
    Frame();
    EXPECT_EQ(fired, 0);
    // The hook answers true for F5 in both frames that follow, so the count becomes 2, not 1.
    pressed = engine::Key::F5;
    Frame();
    Frame();
    EXPECT_EQ(fired, 2);
    binding.reset();
    Frame();
    EXPECT_EQ(fired, 2) << "a dropped condition stops watching";

    EXPECT_THROW(OfferConditionPrefab::Read(
                     ConfigNode("offers", "condition", core::ParseJson(R"({"kind":"key","key":"Q"})"))),
                 ConfigError);
}

} // namespace
} // namespace progress_tests
