// The kills of the player and of the creatures it leads, counted under "Player" (the counters kill
// quests read), and the scene's won and lost fights.

#include "DeathScene.h"

#include "combat/reactions/KillStatisticsSystem.h"
#include "creatures/keys/ECharacterType.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/configuration/weapons/WeaponItem.h"
#include "startup/scenes/keys/SceneId.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Ecs::Analytics::KillStatisticsAndAnalyticsSystem;
using Ecs::Games::ECharacterType;
using Ecs::Umpire::DamageApplied;
using Ecs::Umpire::ETeam;
using Storekeeper::Weapons::WeaponItem;
using Zelk::Storekeeper::ItemId;
using Zelk::Storekeeper::RecordPtr;

// The fists are a weapon row; any other ability is not.
class FistsOnly final : public Storekeeper::Weapons::IWeaponDatabase {
public:
    // Holds a single row, so front() in Get has something to return for the one id that matches.
    FistsOnly() {
        auto fists = std::make_shared<WeaponItem>();
        fists->ParentId = ItemId("Weapon.Fists");
        fists->TypeId = Ecs::Shared::EWeaponType::Fists;
        _all.push_back(fists);
    }
    // Hands out a reference, so a miss needs a stored empty record to refer to.
    const RecordPtr<WeaponItem>& Get(const ItemId& id) const override { return Has(id) ? _all.front() : _none; }
    const std::vector<RecordPtr<WeaponItem>>& All() const override { return _all; }
    bool Has(const ItemId& id) const override { return id == ItemId("Weapon.Fists"); }

private:
    RecordPtr<WeaponItem> _none;
    std::vector<RecordPtr<WeaponItem>> _all;
};

// Each test places creatures, lets some die through Dies and runs the system once over all those
// deaths. The hit's Applicator says who killed, its Ability with what, and the bodies' teams and
// senior link decide whether it counts for the player.
class KillStatistics : public testing::Test, protected ReactionTests::DeathScene {
protected:
    // This body runs after the system member is built, yet the keys below contain Base, so the
    // scene name is read later than construction.
    KillStatistics() { shared.Context().ReplaceScene(Zelk::Scenes::SceneId(std::string("Base"))); }

    // Indexing adds a missing key with a zero count, so compare Keys() before calling this.
    int Count(const std::string& key) { return statistics.session[key].Count; }

    // Has to stay declared above the system, which is constructed with it.
    FistsOnly weapons;
    KillStatisticsAndAnalyticsSystem system{{umpire, game, statistics, analytics, shared, weapons}};
};

TEST_F(KillStatistics, ThePlayersKillCountsUnderPlayerByIdTypeWeaponAndSceneAndReportsTheWin) {
    Player(1);
    Creature(17, ETeam::Mutants, "Walker.Weak");
    DamageApplied hit = By(1);
    hit.IsCritical = true;
    Dies(17, hit);
    system.Execute();

    // By defaults to Weapon.Fists, which has a weapon row, so the type Fists is counted beside the
    // weapon id. No character type was added, and the kind is Mutant for the Mutants team.
    // IsCritical adds the two ByCritical keys.
    EXPECT_EQ(Keys(), (std::vector<std::string>{"Player.Kill.Base.Enemy", "Player.Kill.Base.Walker.Weak",
                                                "Player.Kill.By.Base.Weapon.Fists", "Player.Kill.By.Weapon.Fists",
                                                "Player.Kill.ByCritical", "Player.Kill.ByCritical.Base",
                                                "Player.Kill.Enemy", "Player.Kill.TargetType.Base.Mutant",
                                                "Player.Kill.TargetType.Mutant", "Player.Kill.Type.Base.Fists",
                                                "Player.Kill.Type.Fists", "Player.Kill.Walker.Weak", "SceneFarm.Win"}));
    EXPECT_EQ(Count("Player.Kill.Walker.Weak"), 1);
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"SceneFarm/Battle Win=1 WinGlobal=1"}));
}

TEST_F(KillStatistics, AnExecutionCountsAndReportsAStealthKillAndAnAbilityThatIsNoWeaponHasNoType) {
    Player(1);
    GameEntity& nest = Creature(20, ETeam::Mutants, "Nest.Walker");
    // The character type outranks the team here: the nest is on the Mutants team but counts as
    // Nest.
    nest.AddCharacterType(ECharacterType::Nest);
    // FistsOnly has no row for this ability, so it is counted by id but adds no weapon type.
    DamageApplied hit = By(1, "Ability.Kick");
    hit.IsExecution = true;
    Dies(20, hit);
    system.Execute();

    EXPECT_EQ(Count("Player.Kill.TargetType.Base.Nest"), 1);
    EXPECT_EQ(Count("Player.Kill.Execution"), 1);
    EXPECT_EQ(Count("Player.Kill.Execution.Base"), 1);
    EXPECT_EQ(Count("Player.Kill.By.Ability.Kick"), 1);
    EXPECT_EQ(Count("Player.Kill.Type.Fists"), 0);
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"SceneFarm/Battle Win=1 WinGlobal=1",
                                                          "SceneFarm/Battle StealthKill=1 StealthKillGlobal=1"}));
}

TEST_F(KillStatistics, AKillByTheLedPetCountsForThePlayerAndThePetWithoutAWin) {
    Player(1);
    // The senior link to entity 1 makes the dog's kill count for the player, besides the counters
    // under its own id.
    Creature(5, ETeam::Pet, "Dog").AddSenior(InstanceId(1));
    Creature(17, ETeam::Animals, "Wolf");
    Dies(17, By(5, "Bite"));
    system.Execute();

    EXPECT_EQ(Count("Player.Kill.Wolf"), 1);
    EXPECT_EQ(Count("Dog.Kill.Wolf"), 1);
    EXPECT_EQ(Count("Dog.Kill.Base.Enemy"), 1);
    EXPECT_TRUE(analytics.events.empty());
}

TEST_F(KillStatistics, OthersKillsTheTeamsOwnDeadAndMissingBodiesCountNothing) {
    Player(1);
    Creature(2, ETeam::Mutants, "Walker");
    Creature(3, ETeam::Player, "Dider"); // on the player's team
    Creature(4, ETeam::Mutants, "Walker");
    Creature(6, ETeam::Mutants, "Walker");
    Dies(2, By(4));  // a mutant's kill
    Dies(3, By(1));  // the player's own side
    Dies(6, By(99)); // the killer is gone
    system.Execute();

    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(statistics.session.empty()) << Keys().front();
    EXPECT_TRUE(analytics.events.empty());
}

TEST_F(KillStatistics, ThePlayerKilledByAnEnemyReportsTheLossAndCountsNoKill) {
    Player(1);
    Creature(2, ETeam::Alpha, "Npc.Mutant");
    Dies(1, By(2, "Claws"));
    system.Execute();

    // The exact list also shows that the enemy's kill gets no counter of its own.
    EXPECT_EQ(Keys(), (std::vector<std::string>{"SceneFarm.Lose"}));
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"SceneFarm/Battle Lose=1 LoseGlobal=1"}));
}

} // namespace
