#include "domain/simulation/BattleHarness.h"

#include "domain/simulation/damage/DestroyableEnemy.h"
#include "domain/simulation/lasers/FlexableLaser.h"
#include "domain/simulation/lasers/PulseLaser.h"
#include "domain/simulation/lasers/RayCannon.h"

#include <gtest/gtest.h>

namespace battle_test {
namespace {

// A beam weapon at z 120 (iid 4) with an enemy of 1,000 hit points ahead at z 160.
struct BeamRange {
    explicit BeamRange(const std::string& weapon, const std::string& enemyPos = "0;100;160") {
        resources.extra["data/entities/beam"] = R"({"head":{},"root":{"comp":[)" + weapon + "]}}";
        resources.extra["data/entities/target"] =
            R"({"head":{"flags":2},"root":{"colliders":[{"type":1,"radius":3}],
            "comp":[{"_type":10,"_puid":1,"maxHP":{"v":1000,"s":0}}]}})";
        resources.extra["data/levels/range"] =
            R"({"head":{"difficulties":[1]},"Rewards":{"randomData":{},"winReward":{"easy":[{"type":1}]}},)"
            R"("entities":[{"object":"beam","iid":4,"pos":"0;100;120","aAct":1,"aPoint":"0;100;0","modif":{"modif":[]}},)"
            R"({"object":"target","iid":10,"pos":")" +
            enemyPos + R"(","aAct":1,"aPoint":"0;100;0","modif":{"modif":[]}}]})";
        battle = std::make_unique<Battle>("range", DefaultPlayer(), &resources);
        battle->Touch();
        battle->RunUntil([&] { return battle->level->State() == Core::LevelState::Process; });
    }
    template <class T>
    T& Weapon() {
        return *battle->level->GetEntity(4)->GetComponent<T>();
    }
    int32_t EnemyHp() { return battle->level->GetEntity(10)->GetComponent<BackEnd::DestroyableEnemy>()->Hp; }
    // The data of the weapon's last report.
    template <class Record>
    const Record* LastRecord() const {
        for (auto it = battle->events.rbegin(); it != battle->events.rend(); ++it)
            if (it->EntityIID == 4 && it->EventNumber() == 10)
                if (const auto* r = std::get_if<Record>(&it->CustomData)) return r;
        return nullptr;
    }
    TestResources resources;
    std::unique_ptr<Battle> battle;
};

TEST(Lasers, APulseLaserBurnsForItsTimeAndHitsInARowGrowStronger) {
    BeamRange range(R"({"_type":167,"_puid":1,"rayTTL":0.5,"damMult":0.5,"rayWidth":1})");
    auto& laser = range.Weapon<BackEnd::PulseLaser>();
    laser.SetDamage(10);
    range.battle->Frame(8);
    ASSERT_NE(range.LastRecord<Core::PulseLaserData>(), nullptr);
    EXPECT_EQ(range.LastRecord<Core::PulseLaserData>()->Active, 0);

    // The zone reaches only as far as the last cut, which the halving may leave
    // short of the enemy: an armed hit can wait an update, but it lands.
    std::vector<int32_t> dealt;
    for (int i = 0; i < 4; ++i) {
        const int32_t before = range.EnemyHp();
        laser.Valley();
        for (int frames = 0; frames < 4 && range.EnemyHp() == before; ++frames)
            range.battle->Frame(8);
        dealt.push_back(before - range.EnemyHp());
        const auto* burning = range.LastRecord<Core::PulseLaserData>();
        EXPECT_EQ(burning->Active, 1);
        // On a hit the beam ends at the enemy's near edge, not 300 ahead.
        EXPECT_NEAR(burning->Point.y, 157.0f, 10.0f);
    }
    EXPECT_EQ(dealt, (std::vector<int32_t>{10, 10, 15, 20}));

    // Unarmed updates hurt nothing; the beam goes off after its half second.
    const int32_t before = range.EnemyHp();
    range.battle->RunUntil([&] { return range.LastRecord<Core::PulseLaserData>()->Active == 0; }, 30.0f);
    EXPECT_EQ(range.EnemyHp(), before);
    EXPECT_FALSE(laser.Started());
}

TEST(Lasers, ARayCannonHitsAtEveryUpdateHardestStraightAhead) {
    // Two rays straight ahead at phases 0 and pi: 10 and the floor of 1 each update.
    BeamRange range(R"({"_type":165,"_puid":1,"rayCount":2,"rayAngularSpeed":0,"baseConeRadius":0})");
    auto& cannon = range.Weapon<BackEnd::RayCannon>();
    cannon.SetDamage(10);
    range.battle->Frame(8);
    const int32_t before = range.EnemyHp();
    range.battle->Frame(8);
    range.battle->Frame(8);
    EXPECT_EQ(before - range.EnemyHp(), 22);
    ASSERT_EQ(cannon.RayPhases().size(), 2u);
    EXPECT_FLOAT_EQ(cannon.RayPhases()[1], 3.1415927f);
    const auto* record = range.LastRecord<Core::RayCannonData>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->ActiveRays, 2);
    ASSERT_EQ(record->Points.size(), 2u);
    // Five halvings of a 300 ray place the cut within 10 of the enemy's edge.
    EXPECT_NEAR(record->Points[0].y, 157.0f, 10.0f);
}

TEST(Lasers, AFlexibleLaserLaysNodesBackwardsAndIsCutAtTheEnemy) {
    BeamRange range(R"({"_type":450,"_puid":1})");
    auto& laser = range.Weapon<BackEnd::FlexableLaser>();
    laser.SetDamage(7);
    range.battle->Frame(8);
    EXPECT_EQ(laser.StartNodeIndex(), 19);
    range.battle->RunUntil([&] { return laser.StartNodeIndex() != 19; }, 30.0f);
    EXPECT_EQ(laser.StartNodeIndex(), 18);

    const int32_t before = range.EnemyHp();
    laser.Valley();
    range.battle->RunUntil([&] { return !laser.Armed(); }, 30.0f);
    EXPECT_EQ(before - range.EnemyHp(), 7);
    const auto* record = range.LastRecord<Core::FlexLaserData>();
    ASSERT_NE(record, nullptr);
    ASSERT_GE(record->ActiveSegments, 2);
    // The cut end lies at the enemy, and progress is sent in 255ths.
    EXPECT_NEAR(record->Points[record->ActiveSegments - 1u].y, 157.0f, 3.0f);
    EXPECT_EQ(record->LastSegmentProgress,
              static_cast<uint8_t>(std::trunc(laser.LastSegmentProgress() * 255.0f + 0.5f)));
}

TEST(Lasers, APulseWaveLaysItsZigZagFromTheWaveCount) {
    struct Case {
        int waveCount;
        float firstY, stepY;
    };
    for (const Case c : {Case{10, 7.0f, 7.0f}, Case{20, 7.0f, 7.0f}, Case{0, 0.0f, 0.0f}}) {
        BeamRange range(R"({"_type":168,"_puid":1,"waveWidth":2,"rayTTL":1,"waveCount":)" +
                        std::to_string(c.waveCount) + "}");
        auto& wave = range.Weapon<BackEnd::PulseLaserWave>();
        wave.Valley();
        for (int k = 0; k < 20; ++k) {
            EXPECT_FLOAT_EQ(wave.Node(k).y, c.firstY + c.stepY * static_cast<float>(k))
                << c.waveCount << " " << k;
            EXPECT_FLOAT_EQ(wave.Node(k).x, k % 2 == 0 ? -2.0f : 2.0f);
        }
    }
}

} // namespace
} // namespace battle_test
