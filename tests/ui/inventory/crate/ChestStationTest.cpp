// The chest station's logic over a small world: the VIP offer's conditions, the chest model's
// refresh and close, and the description's texts, upgrade and rename through the text input.

#include "ui/inventory/window/ChestStation.h"
#include "economy/store/ChestOfferWindow.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/cells/TemporaryMessages.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/entities/transfer/ItemTransferProcessor.h"
#include "items/entities/transfer/TakeAll.h"
#include "items/storekeeper/ITakeAllContainer.h"
#include "platform/di/Kernel.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "services/analytics/AnalyticsController.h"
#include "services/databases/ADatabase.h"
#include "support/items/ContainerWorld.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/ui/framework/windows/CommonPanelScene.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/hud/input/InputFullscreenWindow.h"
#include "ui/inventory/window/InventoryCells.h"
#include "ui/inventory/window/StationCells.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Ecs::Structures::EStructureStage;
using Ui::Organizers::ChestVipOfferOpenProcessor;
using Zelk::Storekeeper::ETossSide;

// Sets up the indices on construction, so that structures can be looked up by id as soon as a
// ChestWorld exists.
struct IndexedStructures : StructureContext {
    IndexedStructures() { InitializeEntityIndices(); }
};
struct IndexedDeferred : DeferredMessageContext {
    IndexedDeferred() { InitializeEntityIndices(); }
};

// Has a name but no rows. The chests here have empty cell settings, so there is no cell to find a
// product for.
class FakeCellProducts final : public Databases::ADatabase<Ui::Organizers::EContainerCellType, Trade::ProductAliasId> {
public:
    FakeCellProducts() : ADatabase("CellProducts") {}
};

// Notes the side each button passes on and moves nothing, which separates the buttons from the
// real take-all.
class RecordingTakeAll final : public Zelk::Storekeeper::ITakeAllContainer {
public:
    void TakeFrom(ETossSide side) override { calls.push_back(side); }
    std::vector<ETossSide> calls;
};

// Names the containers of each transfer asked for, sources then destinations, as "from>to".
class RecordingTransfer final : public Ecs::Storekeeper::IItemTransferProcessor {
public:
    // One pocket container and the chest give "pockets > chest". Each source is followed by a
    // space and each destination preceded by one, so the text reads the same with several
    // containers on a side.
    Touched Transfer(Containers containers, Containers otherContainers) override {
        std::string call;
        for (StorekeeperEntity* from : containers) call += Name(*from) + " ";
        call += ">";
        for (StorekeeperEntity* to : otherContainers) call.append(" ").append(Name(*to));
        calls.push_back(call);
        // No container is reported as touched, since nothing was moved.
        return {};
    }
    // This overload leaves no trace in calls, so a transfer made through it would show up as a
    // missing entry.
    Touched Transfer(Containers, std::span<const Zelk::Storekeeper::ContainerId>) override { return {}; }
    // Agrees to each transfer, so a refusal seen in a test comes from the take-all itself.
    bool CanTransfer(Containers, Containers) override { return true; }
    std::int32_t CountNotEmpty(Containers) override { return 0; }

    // Knows only the one chest by id and calls each other container pockets, so chest must be set
    // before a transfer is recorded.
    std::string Name(const StorekeeperEntity& container) const {
        return container.container().Id == chest ? "chest" : "pockets";
    }
    Zelk::Storekeeper::ContainerId chest;
    std::vector<std::string> calls;
};

// A chest of ten cells, owned by its station structure, in a location whose tutorial is done.
struct ChestWorld {
    // Declared ahead of the models because they are built from its storekeeper context; the same
    // goes for the other members down to the presenters.
    Support::Items::EntityContainerWorld world;
    IndexedStructures structures;
    IndexedDeferred deferred;
    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    Support::Analytics::RecordingAnalyticsProvider provider;
    CommonPanels::FakeTime time;
    Zelk::Analytics::AnalyticsController analytics{provider, time};
    Support::Analytics::EntryStatistics statistics;
    FakeCellProducts products;
    Ui::Organizers::ContainerCellsBuilder cellsBuilder{{products}};
    Ui::Organizers::InventoryCellsSettingsBuilder settings{{world.storekeeper, cellsBuilder}};
    RecordingTakeAll takeAll;
    Support::Windows::RecordingWindowOpener windows;
    // The presenters are the shared state of the models below: a test writes station.Station to
    // choose a chest, the models read it and write their results back to the presenters.
    Ui::Organizers::ChestStationPresenter station;
    Ui::Organizers::ChestDescriptionPresenter description;
    Ui::Organizers::ChestItemsPresenter items;
    // Remembers that it has shown an offer, and the memory lasts as long as this object. A test
    // that needs a new visit therefore makes a new ChestWorld.
    ChestVipOfferOpenProcessor offer{{sharedProvider, deferred, structures, analytics, statistics}};
    // Uses the recording take-all. The test that needs the real one builds a second model over the
    // same presenters.
    Ui::Organizers::ChestStationModel model{
        {world.storekeeper, structures, station, takeAll, offer, settings, description, items}};
    Ui::Organizers::ChestDescriptionModel descriptionModel{{windows, structures, description, station, analytics}};
    // Kept so that a test can put the tutorial back to an unfinished step.
    SharedEntity* tutorial = nullptr;

    ChestWorld() {
        SharedEntity* player = shared.CreateEntity();
        player->isPlayer(true);
        player->AddCurrentLocation(Plan::LocationId(std::string("Location.Base")));
        tutorial = shared.CreateEntity();
        // Must be Tutorial. followed by the player's location id, or the offer finds no finished
        // tutorial for Location.Base.
        tutorial->AddName("Tutorial.Location.Base");
        tutorial->AddTutorial(INT32_MAX, INT32_MAX, std::string(), false);
    }
    // The destructor's body runs before the members are destroyed, so the presenters drop their
    // listeners while the models are still there.
    ~ChestWorld() {
        station.Dispose();
        description.Dispose();
        items.Dispose();
    }

    // Makes the structure and its container and links them both ways: the container gets the
    // structure's id as its owner, and the structure gets the container's id. By default it is the
    // player's own chest, not yet offered, with ten empty cells and no alias.
    StructureEntity& Chest(int id, const std::string& stationId = ChestVipOfferOpenProcessor::PlayerChest,
                           std::int32_t cells = 10) {
        StructureEntity* chest = structures.CreateEntity();
        chest->AddId(InstanceId(id));
        chest->AddName("Chest" + std::to_string(id));
        chest->AddStation(Stations::StationId(stationId));
        chest->AddStage(EStructureStage::Default);
        chest->AddOfferShow(0);
        StorekeeperEntity* container = world.factory.Create(cells, Ecs::Storekeeper::EContainerType::Chest);
        Ecs::Storekeeper::StorekeeperContextExtension::LinkTo(*container, InstanceId(id));
        // The list may be empty but has to be there: a container without cell settings is passed
        // over on refresh.
        container->AddCellSettings(std::make_shared<std::vector<Ecs::ContainerCell>>());
        chest->AddContainer(container->container().Id);
        return *chest;
    }
    // Dereferences the lookup unchecked, so it is meant only for structures made by Chest, not for
    // one without a container.
    StorekeeperEntity& ContainerOf(StructureEntity& chest) {
        return *GetEntityWithContainer(world.storekeeper, chest.container().Id);
    }
    // Opens the chest's panel on it, as the window and its show do.
    void Open(StructureEntity& chest) {
        // The station has to be set first, since OnRefresh takes the chest to open from it.
        station.Station.Value(chest.id().Value);
        model.OnRefresh();
    }
    // Entities without a type are passed over; one such entity is the queue that holds the
    // messages.
    int Offers() {
        int count = 0;
        for (DeferredMessageEntity* message : deferred.GetEntities())
            if (message->hasType() && message->type().Value == Ecs::DeferredMessage::EDeferredMessageType::ChestOffer)
                ++count;
        return count;
    }
};

// Each case opens a chest of ten empty cells, fills some, closes it and sees whether the offer
// came.
TEST(ChestStation, TheVipOfferComesOnlyWhenEveryConditionHolds) {
    // Each case after the first changes one condition of the good case, so a failure points at
    // that condition. The last field says whether an offer is expected.
    struct Case {
        const char* name;
        int filled;
        int emptied;
        std::string station;
        EStructureStage stage;
        // Showings counted before the chest is opened. A count of 1 is enough to hold the offer
        // back, even in a new world whose processor has shown nothing yet.
        std::int32_t shown;
        bool tutorialDone;
        bool queued;
    };
    const Case cases[] = {
        {"one cell filled", 1, 0, ChestVipOfferOpenProcessor::PlayerChest, EStructureStage::Default, 0, true, true},
        {"nothing put in", 0, 0, ChestVipOfferOpenProcessor::PlayerChest, EStructureStage::Default, 0, true, false},
        {"more empty than before", 0, 1, ChestVipOfferOpenProcessor::PlayerChest, EStructureStage::Default, 0, true,
         false},
        {"shown once before, as after a restart", 1, 0, ChestVipOfferOpenProcessor::PlayerChest,
         EStructureStage::Default, 1, true, false},
        {"a VIP chest", 1, 0, ChestVipOfferOpenProcessor::PlayerChest, EStructureStage::Vip, 0, true, false},
        {"a raid chest", 1, 0, "Station.RaidChest", EStructureStage::Default, 0, true, false},
        {"a raid VIP chest", 1, 0, "Station.RaidVipChest", EStructureStage::Default, 0, true, false},
        {"before the tutorial is done", 1, 0, ChestVipOfferOpenProcessor::PlayerChest, EStructureStage::Default, 0,
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, because the processor gives one offer per visit and the first
        // case uses it up.
        ChestWorld w;
        StructureEntity& chest = w.Chest(7, c.station);
        // The helper makes a Default chest with no showings; the case's own values go in before
        // the chest is opened.
        chest.ReplaceStage(c.stage);
        chest.ReplaceOfferShow(c.shown);
        if (!c.tutorialDone) w.tutorial->ReplaceTutorial(2, 2, std::string(), false);
        StorekeeperEntity& container = w.ContainerOf(chest);
        // "More empty than before": one cell holds an item when the chest is opened.
        if (c.emptied > 0) w.world.Put(container, 0, "Wood", 1);
        w.Open(chest);
        // The free cells are counted at opening and form the basis for the comparison at closing:
        // 10 for an empty chest, 9 when one cell already holds wood.
        EXPECT_EQ(w.model.FreeCells(), c.emptied > 0 ? 9 : 10);
        EXPECT_TRUE(container.isOpened());
        EXPECT_TRUE(container.isTossOther());
        // Emptying the cell raises the free count from 9 to 10. The contents did change, but the
        // chest is not fuller than before, so no offer may come.
        if (c.emptied > 0) (*container.cells().Array)[0]->Reset();
        // Done after opening, so filling one cell lowers the free count from 10 to 9 and the close
        // sees a fuller chest.
        for (int i = 0; i < c.filled; ++i) w.world.Put(container, i, "Wood", 1);
        w.model.OnClose();
        EXPECT_FALSE(container.isTossOther());
        // Closing also lets go of the container, so the presenter no longer points at a chest that
        // is not on screen.
        EXPECT_EQ(w.station.Container.Value(), Zelk::Storekeeper::ContainerId::None());
        EXPECT_EQ(w.Offers(), c.queued ? 1 : 0);
        EXPECT_EQ(w.offer.IsShowed(), c.queued);
        // The count rises only with an offer. For the chest shown once before it stays 1, while
        // the first case goes from 0 to 1.
        EXPECT_EQ(chest.offerShow().Count, c.shown + (c.queued ? 1 : 0));
        // The statistic starts at 0 in each world, so it follows this visit's offer alone and not
        // the chest's earlier showings.
        EXPECT_EQ(w.statistics.GetEntry(ChestVipOfferOpenProcessor::ShowCount).Count, c.queued ? 1 : 0);
    }
}

TEST(ChestStation, TheQueuedOfferCarriesTheChestsStationAndItsAnalyticsValues) {
    ChestWorld w;
    StructureEntity& chest = w.Chest(7);
    // Called directly, without opening and closing the chest, because only the contents of the
    // message matter here.
    EXPECT_TRUE(w.offer.TryShow(true, chest.id().Value));
    ASSERT_EQ(w.Offers(), 1);
    for (DeferredMessageEntity* message : w.deferred.GetEntities()) {
        // Skipped because it carries no station, and the assertion below would fail on it.
        if (!message->hasType()) continue; // the queue
        ASSERT_TRUE(message->hasStation());
        EXPECT_EQ(message->station().Id.Value(), "Station.Chest");
    }
    // AutoOpen sets the automatic offer apart from the one opened by the upgrade button, which
    // reports ChestButton under the same key.
    EXPECT_EQ(w.analytics.GetValue("Offer.Chest.Vip"), "AutoOpen");
    EXPECT_EQ(w.analytics.GetValue("Offer.Chest.Vip.Value"), "1");
}

// Once per visit: a second chest filled in the same location gets nothing.
TEST(ChestStation, ASecondChestInTheSameVisitGetsNoOffer) {
    ChestWorld w;
    StructureEntity& first = w.Chest(7);
    StructureEntity& second = w.Chest(8);
    EXPECT_TRUE(w.offer.TryShow(true, first.id().Value));
    // The second chest meets each condition of its own and has a count of 0, so the refusal can
    // come only from the processor's memory of the first offer.
    EXPECT_FALSE(w.offer.TryShow(true, second.id().Value));
    // A refused chest is not charged with a showing, so it can still get the offer on a later
    // visit.
    EXPECT_EQ(second.offerShow().Count, 0);
    EXPECT_EQ(w.Offers(), 1);
}

// A message already waiting is not doubled, but the chest still counts the showing.
TEST(ChestStation, AWaitingOfferIsNotDoubledButTheShowingCounts) {
    ChestWorld w;
    DeferredMessageEntity* waiting = nullptr;
    // Puts a message of the same type in the queue beforehand, without going through the
    // processor, which therefore still counts as not having shown an offer.
    ASSERT_TRUE(Ecs::DeferredMessage::DeferredMessageExtensions::CreateAndEnqueue(
        w.deferred, Ecs::DeferredMessage::EDeferredMessageType::ChestOffer, waiting, true));
    StructureEntity& chest = w.Chest(7);
    // The result is true although no message is added: TryShow reports that the showing counts,
    // not that the queue grew. The number of offers stays 1 and the chest's count goes from 0 to
    // 1.
    EXPECT_TRUE(w.offer.TryShow(true, chest.id().Value));
    EXPECT_EQ(w.Offers(), 1);
    EXPECT_EQ(chest.offerShow().Count, 1);
}

TEST(ChestStation, TheUpgradeButtonOpensTheOfferAndCountsAsAShowing) {
    ChestWorld w;
    StructureEntity& chest = w.Chest(7);
    // Only the station is set and the chest's panel is not refreshed; the description model finds
    // the chest from the station's id.
    w.station.Station.Value(chest.id().Value);
    w.descriptionModel.OnUpgrade();
    // The button opens the window at once through the window opener and does not go through the
    // message queue.
    ASSERT_EQ(w.windows.requests.size(), 1u);
    EXPECT_EQ(w.windows.requests[0].type, Ui::WindowTypeKey::Of<Ui::Store::ChestOfferWindow>());
    // The button raises the same count that the automatic offer checks, and that is what holds the
    // offer back at the end of this test.
    EXPECT_EQ(chest.offerShow().Count, 1);
    EXPECT_EQ(w.analytics.GetValue("Offer.Chest.Vip"), "ChestButton");
    EXPECT_EQ(w.analytics.GetValue("Offer.Chest.Vip.Value"), "ChestButton");
    // So the automatic offer no longer comes for it.
    EXPECT_FALSE(w.offer.TryShow(true, chest.id().Value));
}

// Icon and name are put together from the station and the stage, while the personal name is the
// chest's alias. The name is a text key and not the translated text.
TEST(ChestStation, TheDescriptionShowsTheStagesIconAndNameAndARenameAtOnce) {
    ChestWorld w;
    StructureEntity& chest = w.Chest(7);
    chest.AddAlias("Tools");
    w.station.Station.Value(chest.id().Value);
    w.descriptionModel.OnRefresh();
    // Station.Chest and the stage Default give Station.Chest.Default, and the name's key adds
    // .Name to that. After the change to Vip the middle part follows in both.
    EXPECT_EQ(w.description.Icon.Value(), "Station.Chest.Default");
    EXPECT_EQ(w.description.Name.Value(), "Station.Chest.Default.Name");
    EXPECT_EQ(w.description.PersonalName.Value(), "Tools");
    EXPECT_TRUE(w.description.IsPlayerChest.Value());
    chest.ReplaceStage(EStructureStage::Vip);
    // A change of stage reaches the presenter only through a refresh, unlike the rename further
    // down.
    w.descriptionModel.OnRefresh();
    EXPECT_EQ(w.description.Icon.Value(), "Station.Chest.Vip");
    EXPECT_EQ(w.description.Stage.Value(), EStructureStage::Vip);
    w.descriptionModel.Rename("Food");
    EXPECT_EQ(chest.alias().Id, "Food");
    // There is no OnRefresh between the rename and this check: Rename writes both the chest's
    // alias and the presenter.
    EXPECT_EQ(w.description.PersonalName.Value(), "Food");
    // Renaming leaves the stage's name alone; only the personal name changes.
    EXPECT_EQ(w.description.Name.Value(), "Station.Chest.Vip.Name");
}

// Receives what the text input window is opened with.
class TextInputRecorder final : public Tarvesk::Windows::StandInWindow<>,
                                public Tarvesk::Windows::IOpenWindow<Ui::InputFullscreen::InputFullscreenArgument> {
public:
    TextInputRecorder() : StandInWindow<>("InputFullscreen") {}
    // Keeps a copy of the argument, so that the test can call its callback later, as the real
    // window does when the player confirms.
    void Open(const Ui::InputFullscreen::InputFullscreenArgument& argument) override { opened = argument; }
    Ui::InputFullscreen::InputFullscreenArgument opened;
};

TEST(ChestStation, TheRenameOpensTheTextInputOnTheAliasAndItsCallbackRenamesTheChest) {
    ChestWorld w;
    StructureEntity& chest = w.Chest(7);
    chest.AddAlias("Box");
    w.station.Station.Value(chest.id().Value);
    // Only asks for the window. The chest keeps its alias until the callback is called.
    w.descriptionModel.OnRename();
    ASSERT_EQ(w.windows.requests.size(), 1u);
    EXPECT_EQ(w.windows.requests[0].type, Ui::WindowTypeKey::Of<Ui::InputFullscreen::InputFullscreenWindow>());
    EXPECT_EQ(w.windows.requests[0].openType, Tarvesk::Windows::EOpenWindowType::Default);
    TextInputRecorder window;
    // Hands the recorded argument to the window as opening it would. The at call throws if no
    // argument was recorded, so the test stops here instead of reading past the end.
    w.windows.arguments.at(0).HandTo(window);
    // The argument's four parts come in this order: the callback, two text keys and the text to
    // start from, which is the present alias Box.
    const auto& [callback, caption, description, text] = window.opened;
    EXPECT_EQ(caption, "Ui.ChestName.Header");
    EXPECT_EQ(description, "Ui.ChestName.Description");
    EXPECT_EQ(text, "Box");
    ASSERT_TRUE(callback);
    // Plays the player's confirmation. The callback has to run while the chest world is alive,
    // since it changes the chest and the presenter in it.
    callback("Crate");
    EXPECT_EQ(chest.alias().Id, "Crate");
    EXPECT_EQ(w.description.PersonalName.Value(), "Crate");
}

// Chest adds no alias, so this is the state of a chest that has not been renamed. The model has to
// give an empty text and not read the absent component.
TEST(ChestStation, AChestWithoutAnAliasOpensTheTextInputEmpty) {
    ChestWorld w;
    w.station.Station.Value(w.Chest(7).id().Value);
    w.descriptionModel.OnRename();
    TextInputRecorder window;
    w.windows.arguments.at(0).HandTo(window);
    // Index 3 is the starting text, the last of the argument's four parts.
    EXPECT_EQ(std::get<3>(window.opened), "");
}

// The side names where the items go: take all sends them to Self, the player, and put all sends
// them to Other, the chest. No chest is opened, as the buttons only pass the side on.
TEST(ChestStation, TakeAllAndPutAllMoveBetweenTheTwoSides) {
    ChestWorld w;
    w.model.OnTakeAll();
    w.model.OnPutAll();
    EXPECT_EQ(w.takeAll.calls, (std::vector<ETossSide>{ETossSide::Self, ETossSide::Other}));
}

// Through the real take-all: an opened chest is the other side of both buttons, and a put-all with
// the chest blocked (no unblocked chest container) refuses with the impossible message.
TEST(ChestStation, TakeAllAndPutAllGoThroughTheOpenedChestAndABlockedChestRefuses) {
    const struct {
        const char* name;
        bool blocked;
        ETossSide side;
        // An empty list means the take-all refused before it asked for a transfer. Just the
        // blocked put-all does so; blocking a chest does not stop items from being taken out of
        // it.
        std::vector<std::string> transfers;
        std::vector<std::string> messages;
    } cases[] = {
        {"put all", false, ETossSide::Other, {"pockets > chest"}, {}},
        {"take all", false, ETossSide::Self, {"chest > pockets"}, {}},
        {"put all into a blocked chest", true, ETossSide::Other, {}, {"Message.Action.Impossible"}},
        {"take all from a blocked chest", true, ETossSide::Self, {"chest > pockets"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChestWorld w;
        Ui::InventoryUi::TemporaryMessageRecorder messages;
        RecordingTransfer transfer;
        // Replaces the world's recorder of the same name for this test. Only the transfer below it
        // is a fake, so the choice of containers and the refusal are the real code's.
        Ecs::Storekeeper::TakeAllEntityContainer takeAll{{w.world.storekeeper, messages, transfer}};
        Ui::Organizers::ChestStationModel model{
            {w.world.storekeeper, w.structures, w.station, takeAll, w.offer, w.settings, w.description, w.items}};
        // The player's side has to be marked by hand, while the chest gets its mark as the other
        // side when the model refreshes.
        w.world.factory.Create(4, Ecs::Storekeeper::EContainerType::Pockets)->isTossSelf(true);
        StructureEntity& chest = w.Chest(1);
        // Set before a button is pressed, since the recorder tells the chest from the pockets by
        // this id.
        transfer.chest = chest.container().Id;
        w.station.Station.Value(chest.id().Value);
        model.OnRefresh();
        // Blocked only after opening, so the chest already is the other side and the block alone
        // accounts for the refusal.
        w.ContainerOf(chest).isContainerBlocked(c.blocked);

        if (c.side == ETossSide::Other)
            model.OnPutAll();
        else
            model.OnTakeAll();
        EXPECT_EQ(transfer.calls, c.transfers);
        std::vector<std::string> keys;
        for (const auto& entry : messages.Entries()) keys.push_back(entry.Key);
        EXPECT_EQ(keys, c.messages);
    }
}

// Without a station, or a station without a container with cell settings, nothing is touched.
TEST(ChestStation, AChestWithoutAContainerRefreshesAndClosesToNothing) {
    // Goes through the two steps in turn: first no station is chosen, then one that has an id and
    // a station but neither a stage nor a container.
    ChestWorld w;
    StructureEntity* bare = w.structures.CreateEntity();
    bare->AddId(InstanceId(9));
    bare->AddStation(Stations::StationId(std::string("Station.Chest")));
    // The station is still None here, so the refresh has no structure to find.
    w.model.OnRefresh();
    w.Open(*bare);
    EXPECT_EQ(w.station.Container.Value(), Zelk::Storekeeper::ContainerId::None());
    EXPECT_TRUE(w.items.CellEntries.Value().empty());
    // Closing has to cope with an opening that found no container, so there is no free count to
    // compare and no offer.
    w.model.OnClose();
    EXPECT_EQ(w.Offers(), 0);
    w.descriptionModel.OnRefresh();
    // A structure without a stage is described as Default.
    EXPECT_EQ(w.description.Icon.Value(), "Station.Chest.Default");
}

TEST(ChestStation, ARefreshListsTheChestsCellsForTheItemsPanel) {
    ChestWorld w;
    // Four cells and not the usual ten, so the list's length is shown to come from this container.
    StructureEntity& chest = w.Chest(7, ChestVipOfferOpenProcessor::PlayerChest, 4);
    int clears = 0;
    // Subscribed before Open, because the clear event fires during the refresh and a later
    // listener would miss it.
    w.items.OnClearEvent.Subscribe(Dudero::Delegate<void()>::Of(clears, [&clears] { ++clears; }));
    w.Open(chest);
    // One refresh clears the panel once, so cells of the chest shown before do not stay next to
    // the new ones.
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(w.items.CellEntries.Value().size(), 4u);
    EXPECT_EQ(w.items.ContainerId.Value(), chest.container().Id);
    EXPECT_EQ(w.station.Container.Value(), chest.container().Id);
}

// Uses presenters without a model, so the values seen are their own defaults.
TEST(ChestStation, PresentersStartEmptyAndForgetTheirListenersWhenDisposed) {
    Ui::Organizers::ChestItemsPresenter items;
    EXPECT_EQ(items.ContainerId.Value(), Zelk::Storekeeper::ContainerId::None());
    EXPECT_TRUE(items.CellsList.Value().empty());
    EXPECT_EQ(items.Vector.Value().y, 0.0f);
    int fired = 0;
    items.OnScrollClick.Subscribe(Dudero::Delegate<void()>::Of(fired, [&fired] { ++fired; }));
    items.Dispose();
    // Firing after Dispose must be harmless and reach nobody, so the counter stays at 0.
    items.OnScrollClick.Fire();
    EXPECT_EQ(fired, 0);
    Ui::Organizers::ChestStationPresenter station;
    EXPECT_FALSE(station.IsActive.Value());
    // None is the state the model treats as no chest chosen, so a new presenter opens nothing
    // until a station is set.
    EXPECT_EQ(station.Station.Value(), InstanceId::None());
}

} // namespace
