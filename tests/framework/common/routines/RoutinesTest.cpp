/*
 * Drives frame routines by hand, feeding chosen frame times to BeforeUpdate or Update, and checks
 * which callbacks ran and when a routine lets go of its place. The registered routines are counted
 * by FApplication::UpdatableCount, which is state shared beyond a single test, so the tests
 * compare it with a value taken before the routine is built or started. Chained routines are
 * checked through GetNext instead, since their links hold each other and are updated one by one
 * here.
 */
#include "apart/framework/Routine_Old.h"
#include "framework/FApplication.h"
#include "framework/common/routines/ActionFrameSequence.h"
#include "framework/common/routines/ActionSequence.h"
#include "framework/common/routines/ProgressRoutine.h"

#include <gtest/gtest.h>

using namespace Nimbra;
using namespace Nimbra::Common;

namespace {

TEST(Routines, ProgressEndsWithExactlyOneAndLeavesTheFrameList) {
    std::vector<float> seen;
    int completed = 0;
    const int before = FApplication::UpdatableCount();
    auto routine = core::Make<ProgressRoutine>([&](float f) { seen.push_back(f); }, 1.0f);
    routine->onComplited = [&] { ++completed; };
    routine->Start();
    EXPECT_EQ(FApplication::UpdatableCount(), before + 1);
    // Three frames of 0.4 s add up to 1.2 s against a length of 1.0, so the last step is cut to
    // 1.0 before the callback sees it. The comparison below is exact because 0.8f is twice 0.4f in
    // binary.
    for (int i = 0; i < 3; ++i)
        routine->BeforeUpdate(0.4f);
    EXPECT_EQ(seen, (std::vector<float>{0.4f, 0.8f, 1.0f}));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(FApplication::UpdatableCount(), before);
}

TEST(Routines, FrameSequenceRunsOneActionAFrame) {
    std::vector<int> calls;
    const int before = FApplication::UpdatableCount();
    auto sequence = core::Make<ActionFrameSequence>(4, true);
    EXPECT_EQ(FApplication::UpdatableCount(), before + 1) << "registers when built";
    sequence->Add([&] { calls.push_back(1); }).Add([&] { calls.push_back(2); }).Add([&] {
        calls.push_back(3);
    });
    // Added as 1, 2, 3, the actions now run as 3, 2, 1: one frame takes the 3, and Complite runs
    // the remaining two within a single call.
    sequence->Reverse();
    sequence->BeforeUpdate(0.1f);
    EXPECT_EQ(calls, (std::vector<int>{3}));
    sequence->Complite();
    EXPECT_EQ(calls, (std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(sequence->removed);
    EXPECT_EQ(FApplication::UpdatableCount(), before);
    sequence->BeforeUpdate(0.1f);
    sequence->Remove();
    EXPECT_EQ(calls.size(), 3u) << "a removed sequence does nothing";

    // The first frame uses up the one action and the second finds the list empty. With
    // auto-removal off, the explicit Remove is what takes the sequence off the frame list.
    auto kept = core::Make<ActionFrameSequence>(1, false);
    kept->Add([&] { calls.push_back(4); });
    kept->BeforeUpdate(0.1f);
    kept->BeforeUpdate(0.1f);
    EXPECT_FALSE(kept->removed) << "without auto-removal it stays registered";
    kept->Remove();
}

TEST(Routines, TimedSequenceTurnsTimesIntoGaps) {
    std::vector<std::string> calls;
    // The times are given out of order. Sorted they are 0.5, 1.0, 1.0, and each gap is counted
    // from the entry before: 0.5, 0.5, 0. The two equal times keep the order in which they were
    // added, so "b" stays ahead of "c".
    auto sequence = core::Make<ActionSequence>(3, true);
    sequence->Add(1.0f, [&] { calls.push_back("b"); })
        .Add(0.5f, [&] { calls.push_back("a"); })
        .Add(1.0f, [&] { calls.push_back("c"); })
        .CalculateDeleys();
    ASSERT_EQ(sequence->list.size(), 3u);
    EXPECT_FLOAT_EQ(sequence->list[0].delay, 0.5f);
    EXPECT_FLOAT_EQ(sequence->list[1].delay, 0.5f);
    EXPECT_FLOAT_EQ(sequence->list[2].delay, 0.0f);

    sequence->BeforeUpdate(0.25f);
    EXPECT_TRUE(calls.empty());
    sequence->BeforeUpdate(0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    // One long frame runs everything that came due, the zero gap included.
    sequence->BeforeUpdate(0.75f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(sequence->removed);
}

TEST(Routines, ChainLinksUnlinkWhenDone) {
    std::vector<std::string> log;
    // A negative length means no time limit, and returning false from the callback asks to go on.
    auto head = core::Make<Routine_Old>([&](Routine_Old&) { return false; }, -1.0f);
    auto timed = core::Make<Routine_Old>(
        [&](Routine_Old& r) {
            log.push_back(std::to_string(r.normalProgress()));
            return false;
        },
        1.0f);
    auto quick = core::Make<Routine_Old>([&](Routine_Old&) { return true; }, 10.0f);
    // Append inserts directly behind the head, not at the tail, so the later call ends up nearer:
    // head, timed, quick.
    head->Append(quick);
    head->Append(timed);
    EXPECT_EQ(head->GetNext(), timed.Get());
    EXPECT_EQ(timed->GetNext(), quick.Get());

    EXPECT_FALSE(head->Update(100.0f)) << "an unlimited link never runs out";
    EXPECT_FALSE(timed->Update(0.5f));
    // 0.5 + 0.75 passes the length of 1.0, yet the callback still gets this last call with the
    // progress held at 1.0. The link then takes itself out, which joins head to quick.
    EXPECT_TRUE(timed->Update(0.75f)) << "the length is used up";
    EXPECT_EQ(log, (std::vector<std::string>{"0.500000", "1.000000"}));
    EXPECT_EQ(head->GetNext(), quick.Get());
    EXPECT_TRUE(quick->Update(0.1f)) << "the routine says it is done";
    EXPECT_EQ(head->GetNext(), nullptr);
}

} // namespace
