/*
 * Counts how often the raid panel is asked to redraw when raid data changes. A test changes the
 * raid queue or marks a container as changed, runs Execute as one frame, then reads the counters.
 * Base supplies the contexts, the queue and the panel the systems work on, so it has to be built
 * before the system. The last test puts RaidPanelPresenter in place of the counting panel, so the
 * open event travels from the system to subscribed listeners.
 */
#include "progression/raids/RaidPanelSystems.h"
#include "ecs/Contexts.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Raid/RaidContext.h"
#include "ecs/Raid/RaidEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "progression/raids/RaidPanelPresenter.h"

#include <gtest/gtest.h>

namespace RaidPanelSystemsTest {
namespace {

using namespace Ecs::Raids;
using Zelk::Storekeeper::ContainerId;

struct CountingPanel final : IRaidPanelEvents {
    bool IsPanelActive() const override { return active; }
    void FireOpen() override { ++opens; }
    void FireFuel() override { ++fuels; }
    bool active = true;
    int opens = 0;
    int fuels = 0;
};

// Fields are built in declaration order: contexts must come before raids and queue, which are made
// from it, and the constructor body then fills the finished queue entity.
struct Base {
    Base() {
        queue.AddStationId(Stations::StationId("Station.Raid"));
        queue.AddCurrentRaid(0);
        queue.AddRaidQueue({Ecs::Raids::RaidId("Raid.A")});
    }
    // A structure and its container meet through the number alone: Station("Station.Raid", 20) and
    // Container(20, ...) make a pair.
    StructureEntity& Station(const std::string& id, int container) {
        StructureEntity& station = *contexts.structure().CreateEntity();
        station.AddStation(Stations::StationId(id));
        station.AddContainer(ContainerId(container));
        return station;
    }
    StorekeeperEntity& Container(int id, Ecs::Storekeeper::EContainerType type) {
        StorekeeperEntity& container = *contexts.storekeeper().CreateEntity();
        container.AddContainer(ContainerId(id));
        container.AddContainerType(type);
        return container;
    }

    ::Contexts contexts;
    Shared::RaidContextProvider raids{contexts};
    RaidEntity& queue = *contexts.raid().CreateEntity();
    CountingPanel panel;
};

TEST(RaidPanelRedrawSystem, ANewRaidOfTheDayRedrawsTheOpenPanelOnce) {
    Base base;
    RaidPanelRedrawSystem system({base.panel}, base.raids);
    system.Execute();
    EXPECT_EQ(base.panel.opens, 0);
    // Two changes before one Execute give one redraw: the index goes from 0 over 1 to 2, and opens
    // rises to 1.
    base.queue.ReplaceCurrentRaid(1);
    base.queue.ReplaceCurrentRaid(2);
    system.Execute();
    EXPECT_EQ(base.panel.opens, 1);
    base.panel.active = false;
    base.queue.ReplaceCurrentRaid(0);
    system.Execute();
    EXPECT_EQ(base.panel.opens, 1);
}

TEST(RaidFuelUpdateSystem, OnlyFuelInTheRaidStationsContainerRedrawsTheFuel) {
    Base base;
    base.Station("Station.Forge", 10);
    base.Station("Station.Raid", 20);
    StorekeeperEntity& forge = base.Container(10, Ecs::Storekeeper::EContainerType::Station);
    StorekeeperEntity& tank = base.Container(20, Ecs::Storekeeper::EContainerType::Station);
    RaidFuelUpdateSystem system({base.panel, base.contexts.structure(), base.raids}, base.contexts.storekeeper());
    // Container 10 belongs to Station.Forge, while the queue names Station.Raid, so this change
    // must not count.
    forge.isChanged(true);
    system.Execute();
    EXPECT_EQ(base.panel.fuels, 0);
    // The mark is taken off and set again so that the forge changes anew. Forge and tank then
    // change in the same frame, yet fuels rises by one.
    forge.isChanged(false);
    forge.isChanged(true);
    tank.isChanged(true);
    system.Execute();
    EXPECT_EQ(base.panel.fuels, 1);

    // Without a raid station structure nothing is redrawn.
    Base empty;
    // The queue still names Station.Raid here, but no structure carries that id, so container 20
    // leads to no station.
    StorekeeperEntity& other = empty.Container(20, Ecs::Storekeeper::EContainerType::Station);
    RaidFuelUpdateSystem none({empty.panel, empty.contexts.structure(), empty.raids}, empty.contexts.storekeeper());
    other.isChanged(true);
    none.Execute();
    EXPECT_EQ(empty.panel.fuels, 0);
}

// The presenter answers the systems' events: the panel's open event reaches its listeners only
// while the panel is active; Dispose puts every value back at its default and forgets listeners.
TEST(RaidPanelPresenter, OpensOnlyWhileActiveAndDisposeResetsEveryValue) {
    Base base;
    RaidPanelPresenter presenter;
    int opens = 0;
    int fuels = 0;
    presenter.OnOpen.Subscribe([&opens] { ++opens; });
    presenter.OnFuel.Subscribe([&fuels] { ++fuels; });
    // With nothing chosen the index is -1, not 0, because 0 would be a valid first position.
    EXPECT_EQ(presenter.SelectedIndex.Value(), -1);
    EXPECT_EQ(presenter.Selected.Value(), nullptr);
    RaidPanelRedrawSystem system({presenter}, base.raids);
    base.queue.ReplaceCurrentRaid(1);
    system.Execute();
    EXPECT_EQ(opens, 0) << "a hidden panel is not redrawn";
    presenter.IsActive.Value(true);
    base.queue.ReplaceCurrentRaid(2);
    system.Execute();
    EXPECT_EQ(opens, 1);
    presenter.FireFuel();
    EXPECT_EQ(fuels, 1);

    int changes = 0;
    // The last argument keeps the subscription itself from calling the listener. Changes therefore
    // counts Value(3) alone: neither the reset to 0 in Dispose nor the later Value(4) reaches it.
    presenter.Fuel.Subscribe(
        Dudero::Delegate<void(const std::int32_t&)>::Of(changes, [&changes](const std::int32_t&) { ++changes; }),
        false);
    presenter.Fuel.Value(3);
    presenter.HostName.Value("Npc.Mutant");
    presenter.Dispose();
    EXPECT_FALSE(presenter.IsActive.Value());
    EXPECT_EQ(presenter.Fuel.Value(), 0);
    EXPECT_EQ(presenter.HostName.Value(), "");
    presenter.Fuel.Value(4);
    EXPECT_EQ(changes, 1) << "Dispose forgets the listeners";
}

} // namespace

} // namespace RaidPanelSystemsTest
