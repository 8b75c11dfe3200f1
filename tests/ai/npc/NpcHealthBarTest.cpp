// The health-bar flags that follow an NPC's hostility and any creature's damage, and the flag writes
// of world-space elements they go through.

#include "ai/npc/entities/NpcHealthBarSystems.h"
#include "ecs/WorldCanvas/WorldCanvasExtensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Ecs::Npc::NpcId;
using Ecs::Umpire::DamageApplied;
using Ecs::Umpire::ETeam;
using Ecs::WorldCanvas::EHealthBarFlag;
using Ecs::WorldCanvas::EWorldCanvasUiType;
using Ecs::WorldCanvas::WorldCanvasExtensions;

class SteppedClock final : public Ecs::IClock {
public:
    float now = 0;
    float Time() const override { return now; }
    std::int64_t Timestamp() const override { return 0; }
    double RealtimeTimestamp() const override { return 0; }
    std::int64_t GetTimestampWithOffset(float) const override { return 0; }
    std::int32_t GetTimeOffset(std::int64_t) const override { return 0; }
};

class NpcHealthBarTest : public testing::Test {
protected:
    NpcHealthBarTest() {
        game.InitializeEntityIndices();
        umpire.InitializeEntityIndices();
        worldCanvas.InitializeEntityIndices();
    }

    GameEntity& Creature(int id, bool npc) {
        GameEntity& entity = *game.CreateEntity();
        entity.AddId(InstanceId(id));
        if (npc) entity.AddNpc(NpcId("Npc.Raider"));
        return entity;
    }
    WorldCanvasEntity& Element(int owner, EWorldCanvasUiType type) {
        WorldCanvasEntity& element = *worldCanvas.CreateEntity();
        element.AddOwner(InstanceId(owner));
        element.AddElementType(type);
        return element;
    }
    WorldCanvasEntity& Bar(int owner) { return Element(owner, EWorldCanvasUiType::HealthBar); }
    static bool IsSet(WorldCanvasEntity& element, EHealthBarFlag flag) {
        return element.hasFlags() && element.flags().IsSet(flag);
    }
    static std::shared_ptr<std::vector<DamageApplied>> Damage(int hits) {
        return std::make_shared<std::vector<DamageApplied>>(static_cast<std::size_t>(hits), DamageApplied{});
    }

    GameContext game;
    UmpireContext umpire;
    WorldCanvasContext worldCanvas;
    SteppedClock clock;
};

TEST_F(NpcHealthBarTest, HostileBitFollowsTheHostileFlagOfNpcsOnly) {
    Ecs::Npc::NpcShowHealthBarInHostileSystem system({worldCanvas}, game);
    GameEntity& raider = Creature(1, true);
    GameEntity& player = Creature(2, false);
    GameEntity& barless = Creature(3, true);
    WorldCanvasEntity& raiderBar = Bar(1);
    WorldCanvasEntity& playerBar = Bar(2);

    raider.isHostile(true);
    player.isHostile(true);
    barless.isHostile(true);
    system.Execute();
    EXPECT_TRUE(IsSet(raiderBar, EHealthBarFlag::Hostile));
    EXPECT_FALSE(playerBar.hasFlags());
    EXPECT_EQ(worldCanvas.count(), 2);

    raider.isHostile(false);
    system.Execute();
    EXPECT_FALSE(IsSet(raiderBar, EHealthBarFlag::Hostile));
    EXPECT_TRUE(raiderBar.hasFlags());
}

TEST_F(NpcHealthBarTest, HostileToPlayerBitIsWhetherTheTeamsHoldThePlayer) {
    Ecs::Npc::NpcShowHealthBarHostileTeamSystem system({worldCanvas}, game);
    GameEntity& raider = Creature(1, true);
    GameEntity& companion = Creature(2, false);
    WorldCanvasEntity& raiderBar = Bar(1);
    WorldCanvasEntity& companionBar = Bar(2);

    const struct {
        std::vector<ETeam> teams;
        bool hostileToPlayer;
    } cases[] = {
        {{ETeam::Player}, true}, {{}, false}, {{ETeam::Animals, ETeam::Player}, true}, {{ETeam::Animals}, false}};
    for (const auto& c : cases) {
        raider.ReplaceHostileTeams(c.teams);
        companion.ReplaceHostileTeams(c.teams);
        system.Execute();
        EXPECT_EQ(IsSet(raiderBar, EHealthBarFlag::HostileToPlayer), c.hostileToPlayer);
        EXPECT_FALSE(companionBar.hasFlags());
    }
}

TEST_F(NpcHealthBarTest, DamageMarksTheBarOfAnyCreatureWithTheGameTime) {
    Ecs::Npc::NpcShowHealthBarAfterTackingDamageSystem system({worldCanvas, clock}, umpire);
    UmpireEntity& player = *umpire.CreateEntity();
    player.AddId(InstanceId(2));
    UmpireEntity& barless = *umpire.CreateEntity();
    barless.AddId(InstanceId(3));
    Element(2, EWorldCanvasUiType::SpeakMessage);
    WorldCanvasEntity& bar = Bar(2);

    clock.now = 12.5f;
    player.AddAppliedDamage(Damage(0));
    barless.AddAppliedDamage(Damage(1));
    system.Execute();
    EXPECT_FALSE(bar.hasFlags());
    EXPECT_FALSE(bar.hasLastTimeTackingDamage());

    player.ReplaceAppliedDamage(Damage(2));
    system.Execute();
    EXPECT_TRUE(IsSet(bar, EHealthBarFlag::TackingDamage));
    ASSERT_TRUE(bar.hasLastTimeTackingDamage());
    EXPECT_FLOAT_EQ(bar.lastTimeTackingDamage().Value, 12.5f);

    clock.now = 14;
    player.ReplaceAppliedDamage(Damage(1));
    system.Execute();
    EXPECT_FLOAT_EQ(bar.lastTimeTackingDamage().Value, 14);
}

TEST_F(NpcHealthBarTest, FlagWritesKeepTheArrayAndGrowItWhenShort) {
    WorldCanvasEntity& bar = Bar(7);
    Element(7, EWorldCanvasUiType::Alias);
    EXPECT_EQ(WorldCanvasExtensions::FindWithOwner(worldCanvas, InstanceId(7), EWorldCanvasUiType::HealthBar), &bar);
    EXPECT_EQ(WorldCanvasExtensions::FindWithOwner(worldCanvas, InstanceId(8), EWorldCanvasUiType::HealthBar), nullptr);

    auto values = std::make_shared<std::vector<bool>>(2, false);
    bar.AddFlags(values);
    EXPECT_FALSE(bar.flags().IsSet(EHealthBarFlag::ForceVisible));
    EXPECT_FALSE(bar.flags().IsSet(-1));

    int replaced = 0;
    bar.OnComponentReplaced().Subscribe([&](auto*, int, auto*, auto*) { ++replaced; });
    WorldCanvasExtensions::SetHealthBar(worldCanvas, InstanceId(7), EHealthBarFlag::ForceVisible, true);
    WorldCanvasExtensions::SetFlags(bar, 1, true);
    EXPECT_EQ(replaced, 2);
    EXPECT_EQ(bar.flags().Values, values);
    EXPECT_EQ(*values, (std::vector<bool>{false, true, false, false, false, false, false, false, true}));

    WorldCanvasEntity& fresh = Bar(9);
    WorldCanvasExtensions::SetHealthBar(worldCanvas, InstanceId(9), EHealthBarFlag::NearPlayer, true);
    EXPECT_EQ(*fresh.flags().Values, (std::vector<bool>{false, true}));
    WorldCanvasExtensions::SetHealthBar(worldCanvas, InstanceId(10), EHealthBarFlag::Dead, true);
}

TEST_F(NpcHealthBarTest, TheDamageMarkClearsFiveSecondsOfGameTimeAfterTheLastHit) {
    Ecs::Npc::NpcHideHealthBarAfterEndTimeTackingDamageSystem system({worldCanvas, clock});
    WorldCanvasEntity& bar = Bar(1);
    WorldCanvasEntity& marker = Element(2, EWorldCanvasUiType::HealthBar);
    WorldCanvasEntity& other = Element(3, EWorldCanvasUiType::HousePoint);
    for (WorldCanvasEntity* element : {&bar, &marker, &other}) {
        WorldCanvasExtensions::SetFlags(*element, EHealthBarFlag::TackingDamage, true);
        element->AddLastTimeTackingDamage(10.0f);
    }
    marker.ReplaceLastTimeTackingDamage(12.0f);

    clock.now = 14.99f;
    system.Execute();
    EXPECT_TRUE(bar.hasLastTimeTackingDamage() && IsSet(bar, EHealthBarFlag::TackingDamage));

    clock.now = 15.0f;
    system.Execute();
    EXPECT_FALSE(bar.hasLastTimeTackingDamage());
    EXPECT_FALSE(IsSet(bar, EHealthBarFlag::TackingDamage));
    EXPECT_TRUE(IsSet(marker, EHealthBarFlag::TackingDamage)) << "hit later: its window runs on";
    EXPECT_TRUE(other.hasLastTimeTackingDamage()) << "only health bars";

    clock.now = 17.0f;
    system.Execute();
    EXPECT_FALSE(IsSet(marker, EHealthBarFlag::TackingDamage));
}

} // namespace
