// Revives in the gameplay scene as its manifest binds the revive and the death: each death
// offers the kind its state allows, and the grant is carried out on the player.

#include "ReviveFakes.h"

#include "ai/fsm/FsmDependencies.h"
#include "ai/npc/trees/AbilitiesDatabase.h"
#include "ai/npc/trees/TreeTable.h"
#include "character/entities/UmpireContextExtension.h"
#include "core/time/Clock.h"
#include "creatures/death/DeathScreenServices.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeImplementation/IRewardedAdvertise.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/storekeeper/ItemServices.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/engine/SeededRandom.h"
#include "platform/engine/Time.h"
#include "services/analytics/statistics/IStatistics.h"
#include "startup/pools/IInstancePool.h"
#include "support/core/StillClock.h"
#include "support/economy/CountingInventory.h"
#include "support/engine/TempFolder.h"
#include "support/items/FakeItems.h"
#include "support/scene/ManifestScene.h"
#include "support/services/analytics/NullStatistics.h"
#include "ui/revive/GiveUpPunishment.h"
#include "ui/revive/IReviveProcessor.h"

#include <gtest/gtest.h>

namespace ReviveTests {
namespace ReviveSceneTest {

namespace {

using Ecs::Death::ERevive;

// Keeps an advert on offer at all times. Show does nothing, because the purchase goes to
// HeldPurchaser and the test answers it there.
struct Advert final : TradeImplementation::IRewardedAdvertise {
    bool IsReady() const override { return true; }
    void Show(ShowCallback) override {}
};

// This class hides the global namespace of the same name inside this scope, so the interface has
// to be written with leading colons.
class Saves final : public ::Saves::ISaveBridge {
public:
    void Save(bool) override { ++count; }
    int count = 0;
};

class Pool final : public Ecs::IInstanceByIdPool {
public:
    void Return(std::int32_t) override {}
};

// Builds the scene from the manifests of the revive and the death, with fakes for what lies
// outside them. The scene refers to these members, so the whole struct has to live as long as the
// test uses it.
struct ReviveScene {
    ReviveScene() {
        // The indices are set up before Build, so nothing the scene creates meets the shared
        // context without them.
        sharedContext.InitializeEntityIndices();
        scene.AddRow("Timers").AddRow("GameDestroyedSystem").AddRow("DefaultDeathProcessor");
        scene.Provide<Ecs::IClock>(clock)
            .Provide<::Saves::ISaveBridge>(saves)
            .Provide<Ecs::IInstanceByIdPool>(pool)
            .Provide(shared)
            .Provide<TradeImplementation::IProductPurchaser>(purchaser)
            .Provide<Trade::IStorage>(mailbox)
            .Provide<Ecs::Analytics::IPlayerDeathAnalytics>(deathAnalytics)
            .Provide<Ecs::Analytics::IReviveAnalytics>(reviveAnalytics)
            .Provide<Trade::IInventory>(inventory)
            .Provide<Zelk::Statistics::IStatistics>(statistics)
            .Provide<TradeImplementation::IRewardedAdvertise>(advert)
            .Provide<Zelk::Storekeeper::IItemsDatabase>(items)
            .Provide<TradeImplementation::IProductDatabase>(products)
            .Provide(abilities)
            .Provide(trees);
        // Puts in a processor whose Death does nothing, before the scene is built, so a death here
        // has no effect beyond the systems the frame runs.
        scene.Replace<Ui::Death::IDeathProcessor>(death);
        scene.Build();
    }

    // Creates the character with a maximum health of 100, the value a full revive is checked
    // against, and marks it as the player. Call it once per scene, since the id is fixed at 1.
    UmpireEntity& Player() {
        Ecs::Umpire::Character sheet;
        sheet.HealthMaximum = 100;
        sheet.FreeRevive = 1;
        UmpireEntity& player = Ecs::Umpire::UmpireContextExtension::CreateCharacter(scene.Contexts().umpire(), sheet);
        player.AddId(InstanceId(1));
        player.isPlayer(true);
        return player;
    }
    // The player dies and a frame runs its systems; the offered kind is pressed, bought when it
    // buys, and carried out.
    ERevive DieAndRevive(UmpireEntity& player) {
        // No damage is dealt in this scene, so the death is written straight onto the entity:
        // health and the dead flag both have to be set.
        player.ReplaceHealth(0);
        player.isDead(true);
        // This frame must come before GetAvailable. The free revive is armed by the death systems,
        // and without the frame the first death would not offer it.
        scene.Frame();
        Ui::Revive::IReviveProcessor& revive = scene.Get<Ui::Revive::IReviveProcessor>();
        const ERevive offered = revive.GetAvailable();
        // Captured by reference, which works because the callback runs before this method returns:
        // within TryRevive for a free revive, within Answer for a purchase.
        bool granted = false;
        revive.TryRevive(offered, punishment, [&granted](bool success) { granted = success; });
        // Only an advert or coins leave a purchase pending. Answering after a free revive would
        // read from an empty queue.
        if (offered == ERevive::Ads) purchaser.Answer(advertProduct, Trade::EPurchaseResult::Success);
        if (offered == ERevive::Paid) purchaser.Answer(coinsProduct, Trade::EPurchaseResult::Success);
        // An EXPECT and not an ASSERT, because the ASSERT macros return without a value and cannot
        // be used in a method that returns one. Without a grant the DoRevive below throws.
        EXPECT_TRUE(granted);
        revive.DoRevive();
        // Runs the systems once more after the revive, so the next death does not start in the
        // same frame.
        scene.Frame();
        return offered;
    }

    CoreTests::StillClock clock;
    Saves saves;
    Pool pool;
    SharedContext sharedContext;
    ::Shared::SharedContextProvider shared{sharedContext};
    HeldPurchaser purchaser;
    KitMailbox mailbox;
    // Declared before deathAnalytics, which keeps a reference to it.
    Log log;
    RecordingDeathAnalytics deathAnalytics{log};
    RecordingReviveAnalytics reviveAnalytics;
    Support::Economy::CountingInventory inventory;
    Support::Analytics::NullStatistics statistics;
    Advert advert;
    Support::Items::CountingItemsDatabase items;
    TradeImplementation::ProductDatabase products;
    // The scene's abilities list none and content has no trees: a revive here starts no power-up.
    Ecs::Abilities::AbilitiesDatabase abilities;
    // The table below is built from the folder, time, random source and dependencies, so they are
    // declared ahead of it.
    Support::Engine::TempFolder treeFiles;
    Ecs::Npc::Ai::BehaviourTrees::TreeFolder treeFolder{treeFiles.Path()};
    Platform::Engine::EngineTime treeTime;
    Platform::Engine::SeededRandom treeRandom{1};
    Ecs::Fsm::FsmDependencies treeScene;
    Ecs::Npc::Ai::BehaviourTrees::TreeTable trees{
        Ecs::Npc::Ai::BehaviourTrees::TreeTableNeeds{treeFolder, treeTime, treeRandom, treeScene}};
    struct : Ui::Death::IDeathProcessor {
        void Death(const std::string&) override {}
    } death;
    // The price of 25 shows up as the count in "Product.Currency.Revive 25".
    Ui::Dead::GiveUpPunishment punishment = Punishment(25);
    // The products are members and not locals of DieAndRevive, so they are still alive if a grant
    // refers to them after the answer.
    const Product advertProduct{"Product.Revive.Kit.Ads", Trade::EPurchaseMethod::Advertise};
    const Product coinsProduct{"Product.Currency.Revive", Trade::EPurchaseMethod::Currency};
    // Last, so its containers go before the fakes they hold.
    Support::Scene::ManifestScene scene{{"ui/revive", "creatures/death"}};
};

// One player dies four times in the same scene, so what a revive uses up is missing at the next
// death. The order of the deaths is therefore part of the test.
TEST(ReviveScene, EachDeathOffersWhatIsLeftAndTheRevivesAreCarriedOut) {
    ReviveScene world;
    // Nothing is armed until a death has been processed, even in a new scene.
    EXPECT_EQ(world.scene.Get<Ui::Revive::IFreeRevive>().IsAvailable(), false);
    UmpireEntity& player = world.Player();

    EXPECT_EQ(world.DieAndRevive(player), ERevive::Free);
    EXPECT_FALSE(player.isDead());
    EXPECT_EQ(player.health().Value, 100.0f);

    // The free revive is cooling down: the advert comes next, then coins, whose currency the
    // revive takes back.
    EXPECT_EQ(world.DieAndRevive(player), ERevive::Ads);
    // The second revive locked the advert for a day, and the mailbox has no kits, so coins are
    // what remains.
    EXPECT_EQ(world.DieAndRevive(player), ERevive::Paid);
    // Two entries for three revives: the free one places no purchase.
    EXPECT_EQ(world.purchaser.bought,
              (std::vector<std::string>{"Product.Revive.Kit.Ads 1", "Product.Currency.Revive 25"}));
    // Likewise the free revive has no product to report, so only the advert and the coins are
    // sent.
    EXPECT_EQ(world.reviveAnalytics.sent,
              (std::vector<std::string>{"Product.Revive.Kit.Ads", "Product.Currency.Revive"}));
    EXPECT_FALSE(player.isDead());

    // A day on, a death arms the free revive again.
    world.clock.now += 86401;
    EXPECT_EQ(world.DieAndRevive(player), ERevive::Free);
}

} // namespace

} // namespace ReviveSceneTest
} // namespace ReviveTests
