#include "domain/simulation/core/UpdateInterval.h"

#include <gtest/gtest.h>
#include <vector>

using Tarvok::Battle::Core::UpdateInterval;

namespace {

// Feeds frame lengths to the step clock and collects the steps of each frame.
std::vector<int> StepsFor(const std::vector<int64_t>& frames) {
    int64_t now = 0;
    UpdateInterval::SetStopwatch([&now] { return now; });
    UpdateInterval::Update();
    std::vector<int> steps;
    for (int64_t ms : frames) {
        now += ms;
        UpdateInterval::Update();
        steps.push_back(UpdateInterval::Current().Steps);
    }
    UpdateInterval::SetStopwatch({});
    return steps;
}

TEST(StepClock, RoundsFramesToWholeStepsAndCarriesTheRest) {
    struct Case {
        std::vector<int64_t> frames;
        std::vector<int> steps;
    };
    const Case cases[] = {
        {{12, 12, 3, 1, 60}, {2, 1, 0, 1, 6}},
        {{8, 8, 8}, {1, 1, 1}},
        {{51, 8}, {6, 1}}, // 51 keeps its remainder of 3: 3 + 8 + 4 = 15 gives 1
        {{52, 5}, {6, 1}}, // 52 or more drops the remainder
        {{3, 3, 2}, {0, 1, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StepsFor(c.frames), c.steps);
}

TEST(StepClock, DeltaTimeIsStepsTimesEightMilliseconds) {
    StepsFor({24});
    EXPECT_EQ(UpdateInterval::Current().Steps, 3);
    EXPECT_FLOAT_EQ(UpdateInterval::Current().DeltaTime, 0.024f);
}

} // namespace
