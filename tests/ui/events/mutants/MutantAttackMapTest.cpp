// A mutant attack on the world map as the game composes it: the map binds both attack popups and
// the incident strategy offers each started attack to the one that takes it; a skip bought with the
// player's coins calls the marching attack off through the store and the shipped product.

#include "support/startup/BaseScene.h"

#include "core/strategies/GenericStrategies.h"
#include "core/time/Clock.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Scene/SceneEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/incidents/IncidentContextExtensions.h"
#include "ui/hud/paid/buttons/MutantAttackPopupDrawers.h"
#include "ui/hud/paid/buttons/MutantAttackSkip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MutantAttackMapTest {
namespace {

using namespace Ecs::Incidents;

constexpr const char* AttackId = "Incident.MutantAttack.Base";

// The base's plans are built as it loads, so the go-to-base button can take the player there.
struct MutantAttackMap : Support::Startup::BaseScene {
    MutantAttackMap() : BaseScene(false) {}

    // The new player's City, then the world map.
    bool EnterMap() {
        // The City has to become current before the map is marked to load, and either step that
        // fails ends the entry with false.
        if (!RunUntilCurrent(SceneOf("Location.City"))) return false;
        SceneEntity& map = SceneOf("Location.MapWorld");
        map.isMarkToLoad(true);
        if (!RunUntilCurrent(map)) return false;
        // The map's own container holds the popup drawers, the strategy and the deferred messages
        // that the tests resolve. A null container makes EnterMap return false, so the ASSERT_TRUE
        // on it stops a test before it dereferences the pointer.
        manager = ManagerContainer("MapManager");
        return manager != nullptr;
    }
    // The shipped attack, started now and marching from the City.
    IncidentEntity& MarchingAttack() {
        IncidentContext& incidents = Project().Resolve<::Shared::IncidentContextProvider>().Context();
        // The lookup is dereferenced at once, so the id must exist in the project's incident
        // context.
        IncidentEntity& attack = *GetEntityWithIncidentId(incidents, IncidentId(AttackId));
        attack.ReplaceLocation(Plan::LocationId(std::string("Location.City")));
        const std::int64_t now = Project().Resolve<Ecs::IClock>().Timestamp();
        attack.ReplaceStartTime(now);
        // The end lies 2400 past the start. The incident state is left alone, so each test decides
        // when and how the attack becomes Started.
        attack.ReplaceTimestamp(static_cast<double>(now) + 2400.0);
        attack.isActive(true);
        return attack;
    }
    // Counts the messages in the map's context that carry popup data. Others may already be
    // queued, so tests compare against a count taken beforehand.
    std::size_t Popups() {
        std::size_t count = 0;
        for (DeferredMessageEntity* message : manager->Resolve<DeferredMessageContext>().GetEntities())
            count += message->hasPopupData() ? 1 : 0;
        return count;
    }

    Platform::Di::Container* manager = nullptr;
};

TEST_F(MutantAttackMap, TheMapOffersAStartedAttackToTheOnePopupThatTakesIt) {
    ASSERT_TRUE(EnterMap());
    std::vector<std::string> drawers;
    // One label is pushed per matching drawer, so the comparison checks the order and also that
    // each kind is bound exactly once.
    for (Ecs::IIncidentPopupDrawer* drawer : manager->ResolveAll<Ecs::IIncidentPopupDrawer>()) {
        if (dynamic_cast<MutantAttackPathPopupDrawer*>(drawer) != nullptr) drawers.push_back("Path");
        if (dynamic_cast<MutantAttackBasePopupDrawer*>(drawer) != nullptr) drawers.push_back("Base");
    }
    EXPECT_EQ(drawers, (std::vector<std::string>{"Base", "Path"})) << "in the map's binding order";

    IncidentEntity& attack = MarchingAttack();
    auto& strategy = manager->Resolve<Ecs::IncidentDrawerStrategy>();
    const std::size_t before = Popups();
    strategy.Execute(attack);
    EXPECT_EQ(Popups(), before) << "not started yet";
    // The state is replaced directly and Execute is called by hand. No frame runs until all the
    // counts are checked, so each increase comes from the call just before it.
    attack.ReplaceIncidentState(EIncidentState::None, EIncidentState::Started);
    strategy.Execute(attack);
    EXPECT_EQ(Popups(), before + 1) << "the march popup, queued";
    // Only the location changes here, which is enough to move the attack from the march popup to
    // the base popup.
    attack.ReplaceLocation(Plan::LocationId(std::string("Location.Base")));
    strategy.Execute(attack);
    EXPECT_EQ(Popups(), before + 2) << "the base popup, queued behind it";
    engine.loop.RunFrames(5);
    EXPECT_EQ(containers.ExitCode(), 0);
}

TEST_F(MutantAttackMap, AnAttackThatStartsOnTheMapQueuesItsMarchPopup) {
    ASSERT_TRUE(EnterMap());
    IncidentEntity& attack = MarchingAttack();
    // Two frames pass before the count is taken, so what entering the map and preparing the attack
    // queue in them is not mistaken for the march popup.
    engine.loop.RunFrames(2);
    const std::size_t before = Popups();
    IncidentContextExtensions::SetIncidentState(attack, EIncidentState::Started);
    engine.loop.RunFrames(1);
    EXPECT_EQ(Popups(), before + 1) << "the state change reaches the drawers while the setting is on";
    EXPECT_EQ(containers.ExitCode(), 0);
}

TEST_F(MutantAttackMap, ASkipBoughtWithCoinsCallsTheMarchingAttackOff) {
    ASSERT_TRUE(EnterMap());
    IncidentEntity& attack = MarchingAttack();
    IncidentContextExtensions::SetIncidentState(attack, EIncidentState::Started);
    engine.loop.RunFrames(2);
    Trade::IInventory& inventory = Project().Resolve<Trade::IInventory>();
    inventory.Add(Trade::TradeItemIdKeys::Coins, 1000);
    // Read after the 1000 coins are added, so the check on the price of 150 does not depend on the
    // starting balance.
    const std::int32_t coins = inventory.Count(Trade::TradeItemIdKeys::Coins);

    manager->Resolve<MutantAttackSkipHelper>().OnBuy(attack);
    // Checked before another frame runs: OnBuy itself pays, uses up the token and changes the
    // state.
    EXPECT_EQ(attack.incidentState().Current, EIncidentState::Skipped);
    EXPECT_EQ(inventory.Count(Trade::TradeItemIdKeys::MutantAttackSkip), 0) << "the product's token is taken";
    EXPECT_EQ(inventory.Count(Trade::TradeItemIdKeys::Coins), coins - 150);
    // The cooldown is only checked after these frames, which also show that Skipped is not
    // overwritten later.
    engine.loop.RunFrames(5);
    EXPECT_EQ(attack.incidentState().Current, EIncidentState::Skipped);
    EXPECT_TRUE(attack.hasCooldown()) << "the skipped listener set its cooldown";
    EXPECT_EQ(containers.ExitCode(), 0);
}

TEST_F(MutantAttackMap, TheBasePopupsButtonTakesThePlayerFromTheMapToTheBase) {
    ASSERT_TRUE(EnterMap());
    manager->Resolve<MutantAttackBasePopupDrawer>().GoToBase();
    EXPECT_TRUE(RunUntilCurrent(SceneOf("Location.Base")));
    EXPECT_EQ(containers.ExitCode(), 0);
}

} // namespace

} // namespace MutantAttackMapTest
