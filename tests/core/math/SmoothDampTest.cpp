/*
 * Steps the damping helper at 60 frames a second and checks the path as well as the end point. The
 * caller owns the velocity and hands the same variable back each frame, since the helper updates
 * it.
 */
#include "core/math/SmoothDamp.h"

#include <gtest/gtest.h>

namespace {

TEST(SmoothDamp, EasesInWithoutOvershootAndHonoursMaxSpeed) {
    const float dt = 1.0f / 60.0f;
    float position = 0.0f, velocity = 0.0f, previous = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        position = core::SmoothDamp(position, 10.0f, velocity, 0.3f, dt);
        EXPECT_GE(position, previous) << frame;
        EXPECT_LE(position, 10.0f) << frame;
        previous = position;
    }
    EXPECT_NEAR(position, 10.0f, 0.01f);

    float limited = 0.0f, limitedVelocity = 0.0f;
    for (int frame = 0; frame < 60; ++frame)
        limited = core::SmoothDamp(limited, 100.0f, limitedVelocity, 0.3f, dt, 5.0f);
    // Sixty steps of 1/60 at speed 5 cover 5 units; the rest is slack.
    EXPECT_LE(limited, 5.5f) << "a second at 5 units a second";

    core::Vec3 point(0.0f), pointVelocity(0.0f);
    for (int frame = 0; frame < 120; ++frame)
        point = core::SmoothDamp(point, core::Vec3(3, 0, 4), pointVelocity, 0.3f, dt);
    EXPECT_NEAR(point.x, 3.0f, 0.01f);
    EXPECT_NEAR(point.z, 4.0f, 0.01f);
    // The velocity is what the first loop left behind. A zero time step must return the position
    // exactly, with no division by it.
    EXPECT_EQ(core::SmoothDamp(1.0f, 5.0f, velocity, 0.3f, 0.0f), 1.0f) << "a paused frame moves nothing";
}

} // namespace
