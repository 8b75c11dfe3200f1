// The player's best gear score: a change of an equipment container of the player sums the first
// cells of all the player's containers and raises the best, rounded up, never lowering it.

#include "ecs/ContextProviders.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/entities/gearscore/UpdateMaxGearScoreSystem.h"
#include "support/items/ContainerWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

namespace {

using Ecs::Storekeeper::EContainerType;
using Ecs::Storekeeper::StorekeeperContextExtension;

// Scores by kind from a table; kinds not in it score 0.
struct TableScores final : TradeImplementation::IGearScoreCalculator {
    float GetGearScore(const Zelk::Storekeeper::ItemId& item) const override {
        const auto found = table.find(item.Value());
        return found != table.end() ? found->second : 0.0F;
    }
    std::map<std::string, float> table{{"Rifle", 40.2F}, {"Helmet", 10.0F}, {"Pan", 99.0F}};
};

struct GearScore : ::testing::Test {
    GearScore() {
        game.InitializeEntityIndices();
        shared.InitializeEntityIndices();
        GameEntity& body = *game.CreateEntity();
        body.isPlayer(true);
        body.AddId(player);
        shared.isPlayer(true);
        shared.playerEntity()->AddMaxGearScore(0);
        for (auto [name, type, size] :
             {std::tuple{"ranged", EContainerType::RangedWeapon, 1},
              std::tuple{"melee", EContainerType::MeleeWeapon, 1}, std::tuple{"cloth", EContainerType::Cloth, 4},
              std::tuple{"pockets", EContainerType::Pockets, 4}}) {
            containers[name] = &StorekeeperContextExtension::LinkTo(*world.factory.Create(size, type), player);
        }
        base = &StorekeeperContextExtension::LinkTo(*world.factory.Create(4, EContainerType::Chest), player);
        Run();
    }

    // As the frame runs a reactive system.
    void Run() { static_cast<Platform::Ecs::IExecuteSystem&>(system).Execute(); }
    void Change(StorekeeperEntity& container) {
        container.isChanged(true);
        Run();
        container.isChanged(false);
    }
    std::int32_t Best() { return shared.playerEntity()->maxGearScore().Value; }

    const InstanceId player{1};
    Support::Items::EntityContainerWorld world;
    GameContext game;
    SharedContext shared;
    ::Shared::SharedContextProvider provider{shared};
    TableScores scores;
    Ecs::Storekeeper::UpdateMaxGearScoreSystem system{{world.storekeeper, game, scores, provider}};
    std::map<std::string, StorekeeperEntity*> containers;
    StorekeeperEntity* base = nullptr;
};

TEST_F(GearScore, TheFirstCellsAreSummedRoundedUpAndTheBestNeverDrops) {
    ItemsEntity& rifle = world.Put(*containers["ranged"], 0, "Rifle", 1);
    world.Put(*containers["cloth"], 0, "Helmet", 1);
    // Only first cells count: the second cloth cell and the pockets' second cell are not summed.
    world.Put(*containers["cloth"], 1, "Pan", 1);
    world.Put(*containers["pockets"], 1, "Pan", 1);
    Change(*containers["ranged"]);
    EXPECT_EQ(Best(), 51);

    // A later, lower sum leaves the best as it was.
    (*containers["ranged"]->cells().Array)[0]->Reset();
    rifle.isDestroyed(true);
    world.Put(*containers["melee"], 0, "Helmet", 1);
    world.Put(*containers["ranged"], 0, "Helmet", 1);
    Change(*containers["melee"]);
    EXPECT_EQ(Best(), 51);
}

TEST_F(GearScore, ContainersOfEveryTypeCountOnceAnEquipmentContainerChanges) {
    world.Put(*containers["pockets"], 0, "Pan", 1);
    Change(*containers["cloth"]);
    EXPECT_EQ(Best(), 99);
}

TEST_F(GearScore, OnlyTheChangeOfThePlayersEquipmentRunsIt) {
    world.Put(*containers["pockets"], 0, "Pan", 1);
    // A changed chest of the player's base, or the pockets, are not equipment.
    Change(*base);
    Change(*containers["pockets"]);
    EXPECT_EQ(Best(), 0);

    // Another character's weapon slot is not the player's.
    StorekeeperEntity& theirs =
        StorekeeperContextExtension::LinkTo(*world.factory.Create(1, EContainerType::RangedWeapon), InstanceId(7));
    Run();
    Change(theirs);
    EXPECT_EQ(Best(), 0);

    // Without a player nothing runs.
    game.playerEntity()->isPlayer(false);
    Change(*containers["ranged"]);
    EXPECT_EQ(Best(), 0);
}

TEST(GearScoreEquipment, OnlyWeaponSlotsAndClothesAreEquipment) {
    using System = Ecs::Storekeeper::UpdateMaxGearScoreSystem;
    for (int type = 0; type <= static_cast<int>(EContainerType::Dropbox); ++type) {
        const auto value = static_cast<EContainerType>(type);
        const bool equipment = value == EContainerType::MeleeWeapon || value == EContainerType::RangedWeapon ||
                               value == EContainerType::Cloth;
        EXPECT_EQ(System::IsEquipment(value), equipment) << type;
    }
}

} // namespace
