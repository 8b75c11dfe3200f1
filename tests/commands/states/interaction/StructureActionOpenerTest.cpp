// What a structure's action opens: the window of each structure type, and of a station by its kind,
// with the motorcycle rule before the broken and unbuilt ones; the mailbox shop; the scout's window;
// the services that open their own screens; and the range error of a type without a window.

#include "commands/states/interaction/StructureActionOpener.h"
#include "ai/npc/keys/NpcId.h"
#include "commands/states/interaction/OpenerStandIns.h"
#include "commands/states/interaction/Sleep.h"
#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/LogSink.h"
#include "services/analytics/IAnalytics.h"
#include "support/economy/FixedSubscriptions.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/IWindow.h"
#include "ui/guidance/keys/IRadioOpener.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace InteractionTest {
namespace {

using Ecs::Structures::EStructureType;
using Stations::EStationType;

// Keeps the stored values; any other call is written down as unexpected.
class StoredValues final : public Zelk::Analytics::IAnalytics {
public:
    using IAnalytics = Zelk::Analytics::IAnalytics;

    // Holds the latest value for each key, as a second store under the same key replaces the
    // first.
    std::map<std::string, std::string> stored;
    // Calls are counted instead of failing on the spot; a test that cares compares this with 0 at
    // the end.
    int unexpected = 0;

    IAnalytics& Create(const std::string&) override { return Unused(); }
    IAnalytics& Create(const std::string&, const Zelk::Analytics::AnalyticsParameters&) override { return Unused(); }
    IAnalytics& SubEvent(const std::string&) override { return Unused(); }
    // The one storing call that is kept. The overloads that store numbers count as unexpected, so
    // a value sent through one of them would be missing from stored.
    IAnalytics& StoreValue(const std::string& key, const std::string& value) override {
        stored[key] = value;
        return *this;
    }
    IAnalytics& StoreValue(const std::string&, std::int32_t) override { return Unused(); }
    IAnalytics& StoreValue(const std::string&, float, std::int32_t) override { return Unused(); }
    bool HasValue(const std::string& key) const override { return stored.contains(key); }
    IAnalytics& StoreAndRetrieveValue(const std::string&, const std::string&, const std::string&) override {
        return Unused();
    }
    IAnalytics& RetrieveValue(const std::string&, const std::string&, bool) override { return Unused(); }
    IAnalytics& TryRetrieveValue(const std::string&, const std::string&, const std::string&, bool) override {
        return Unused();
    }
    IAnalytics& RetrieveValue(const std::string&, Zelk::Analytics::OutValue, bool) override { return Unused(); }
    // Throws std::out_of_range for a key that was never stored, so a wrong key cannot pass as an
    // empty value.
    std::string GetValue(const std::string& key) const override { return stored.at(key); }
    IAnalytics& SetParameter(const std::string&, const std::string&) override { return Unused(); }
    IAnalytics& SetParameter(const std::string&, std::int32_t) override { return Unused(); }
    IAnalytics& SetParameter(const std::string&, float, std::int32_t) override { return Unused(); }
    IAnalytics& AddTimestamp() override { return Unused(); }
    IAnalytics& Flush(std::source_location) override { return Unused(); }
    IAnalytics& Revenue(const std::string&, double, const std::string&, const std::string&) override {
        return Unused();
    }

private:
    // Returns the object itself so that a chain of calls can go on after an unexpected one, and
    // each link of the chain is counted.
    IAnalytics& Unused() {
        ++unexpected;
        return *this;
    }
};

// Writes down the beds whose popup it was asked to open.
class RecordingSleepPanel final : public Stations::ISleepPanelFiller {
public:
    // Keeps the id and not the entity, so the record can still be compared after the bed is gone.
    void OpenPanel(StructureEntity& bed) override { Opened.push_back(bed.id().Value); }

    std::vector<InstanceId> Opened;
};

// The radio's opener, counting its openings.
class CountingRadioOpener final : public Ui::Radio::IRadioOpener {
public:
    void Open() override { ++Opened; }
    std::int32_t Opened = 0;
};

// The raid window's opener, recording the stations it was asked for.
class RecordingRaidOpener final : public Map::IRaidOpener {
public:
    void Open(StructureEntity& vehicle) override { Opened.push_back(vehicle.id().Value); }
    std::vector<InstanceId> Opened;
};

struct OpenerScene : ::testing::Test {
    OpenerScene() : opener(windows, structures, sleep, subscriptions, radio, raid, analytics) {
        // Both contexts get their indices before any entity exists, because an action refers to
        // its structure by id and that id has to be found again.
        structures.InitializeEntityIndices();
        actions.InitializeEntityIndices();
    }

    StructureEntity& Structure(EStructureType type) {
        StructureEntity& structure = *structures.CreateEntity();
        structure.AddId(Gaming::InstanceIdGenerator::GetNext());
        structure.AddStructure(type);
        return structure;
    }

    // Sets both flags explicitly, also when they are false. They are independent: a station can be
    // broken and unbuilt at once, which the motorcycle cases use.
    StructureEntity& Station(EStationType type, bool built, bool broken = false) {
        StructureEntity& station = Structure(EStructureType::Station);
        station.AddStationType(type);
        station.isBuilt(built);
        station.isBroken(broken);
        return station;
    }

    // Builds an action that points at the structure by id only. The structure can therefore be
    // destroyed before the action is opened, and the owner type is what Accepts looks at.
    ActionsEntity& ActionOf(const StructureEntity& structure) {
        ActionsEntity& action = *actions.CreateEntity();
        action.AddId(Gaming::InstanceIdGenerator::GetNext());
        action.AddActionTarget(structure.id().Value);
        action.AddOwnerType(Ecs::Structures::EOwnerType::Structure);
        return action;
    }

    // Opens the structure's action and tells what happened, one word per effect.
    std::vector<std::string> OpenOf(StructureEntity& structure) {
        // The recorders are not cleared here, so a second call in the same test also returns the
        // effects of the first. Tests that open twice read the recorders directly or clear the
        // windows in between. The words come in a fixed order, windows first, and not in the order
        // things happened.
        opener.Open(ActionOf(structure));
        std::vector<std::string> seen;
        for (std::size_t i = 0; i < windows.calls.size(); ++i) seen.push_back(windows.calls[i]);
        if (!sleep.Opened.empty()) seen.push_back("Sleep");
        if (!raid.Opened.empty()) seen.push_back("Raid");
        if (radio.Opened > 0) seen.push_back("Radio");
        if (!subscriptions.shown.empty()) seen.push_back("Subscription");
        return seen;
    }

    StructureContext structures;
    ActionsContext actions;
    PopupTests::NotingOpener windows;
    RecordingSleepPanel sleep;
    Support::Economy::FixedSubscriptions subscriptions;
    CountingRadioOpener radio;
    RecordingRaidOpener raid;
    StoredValues analytics;
    // Declared last because its constructor receives the members above, which have to exist first.
    Ecs::Handlers::StructureActionOpener opener;
};

TEST_F(OpenerScene, AcceptsTheActionsOfStructuresOnly) {
    ActionsEntity& ofStructure = ActionOf(Structure(EStructureType::Container));
    EXPECT_TRUE(opener.Accepts(ofStructure));
    ActionsEntity& ofCreature = ActionOf(Structure(EStructureType::Container));
    // Only the owner type differs from the accepted action above, so it alone causes the refusal.
    ofCreature.ReplaceOwnerType(Ecs::Structures::EOwnerType::Game);
    EXPECT_FALSE(opener.Accepts(ofCreature));
    // This action has no owner component at all. Accepts has to answer false here and not read a
    // component that is absent.
    ActionsEntity& ownerless = *actions.CreateEntity();
    EXPECT_FALSE(opener.Accepts(ownerless));
}

// Builds the text the window recorder notes for a window opened with an argument: "Open
// Stations::Ui::CrateWindow with argument". A window opened without one is noted as "Open " and
// its name, and the cases below write that form out in full.
std::string With(const char* window) { return std::string("Open ") + window + " with argument"; }

struct StructureCase {
    const char* name;
    EStructureType type;
    // The complete list of effects, so an additional window or screen fails the case as well. An
    // empty list means that nothing opens and nothing is thrown.
    std::vector<std::string> effects;
};

class StructureWindows : public OpenerScene, public ::testing::WithParamInterface<StructureCase> {};

TEST_P(StructureWindows, OpensTheWindowOfTheStructuresType) {
    EXPECT_EQ(OpenOf(Structure(GetParam().type)), GetParam().effects);
}

// Dummy and Dialogue belong here because they open nothing without a mailbox action, yet are still
// known types. A type the opener has no answer for throws instead, as the last test shows.
INSTANTIATE_TEST_SUITE_P(
    Types, StructureWindows,
    ::testing::Values(StructureCase{"Crate", EStructureType::Container, {With("Stations::Ui::CrateWindow")}},
                      StructureCase{"Corpse", EStructureType::Corpse, {With("Stations::Ui::CorpseLootWindow")}},
                      StructureCase{"StashSlots", EStructureType::StashSlots, {With("Ui::Offers::StashSlotsWindow")}},
                      StructureCase{"BlockerDialog", EStructureType::BlockerDialog, {With("Dialogs::DialogueWindow")}},
                      StructureCase{"Stash", EStructureType::Stash, {With("Dialogs::DialogueWindow")}},
                      StructureCase{"DummyWithoutMailbox", EStructureType::Dummy, {}},
                      StructureCase{"DialogueWithoutMailbox", EStructureType::Dialogue, {}}),
    [](const auto& param) { return std::string(param.param.name); });

struct StationCase {
    const char* name;
    EStationType type;
    bool built;
    bool broken;
    std::vector<std::string> effects;
};

class StationWindows : public OpenerScene, public ::testing::WithParamInterface<StationCase> {};

TEST_P(StationWindows, OpensByKindFirstForTheMotorcycleThenBrokenThenUnbuilt) {
    const StationCase& c = GetParam();
    EXPECT_EQ(OpenOf(Station(c.type, c.built, c.broken)), c.effects);
    // The opener may store string values on its way, as the motorcycle offer does, but any other
    // writing analytics call would be counted here.
    EXPECT_EQ(analytics.unexpected, 0);
}

// The rows fix the order of the rules. A broken motorcycle that is built still opens its own
// window, and a broken unbuilt one goes to the offer, so neither reaches the subscription. A
// broken bed or scout does, although it is built. Manufacture, Building and Turret share the
// general station window.
INSTANTIATE_TEST_SUITE_P(
    Kinds, StationWindows,
    ::testing::Values(
        StationCase{
            "BuiltMotorcycle", EStationType::Motorcycle, true, false, {With("Ui::Inventory::MotorcycleStationWindow")}},
        StationCase{"BrokenBuiltMotorcycle",
                    EStationType::Motorcycle,
                    true,
                    true,
                    {With("Ui::Inventory::MotorcycleStationWindow")}},
        StationCase{"BrokenUnbuiltMotorcycle",
                    EStationType::Motorcycle,
                    false,
                    true,
                    {"Open Ui::Offers::MotorcycleOfferWindow"}},
        StationCase{"BrokenBed", EStationType::Bed, true, true, {"Subscription"}},
        StationCase{"UnbuiltBed", EStationType::Bed, false, false, {With("Stations::Ui::BuildStationWindow")}},
        StationCase{"BuiltBed", EStationType::Bed, true, false, {"Sleep"}},
        StationCase{"UnbuiltScout", EStationType::Scout, false, false, {With("Stations::Ui::BuildStationWindow")}},
        StationCase{"BrokenScout", EStationType::Scout, true, true, {"Subscription"}},
        StationCase{"Chest", EStationType::Container, true, false, {With("Stations::Ui::ChestStationWindow")}},
        StationCase{"Vehicle", EStationType::Vehicle, true, false, {"Raid"}},
        StationCase{"Unique", EStationType::Unique, true, false, {With("Stations::Ui::UniqueStationWindow")}},
        StationCase{"Lootbox", EStationType::Lootbox, true, false, {"Open Ui::Inventory::BurglarWindow"}},
        StationCase{"Radio", EStationType::Radio, true, false, {"Radio"}},
        StationCase{"Manufacture", EStationType::Manufacture, true, false, {With("Stations::Ui::StationWindow")}},
        StationCase{"Building", EStationType::Building, true, false, {With("Stations::Ui::StationWindow")}},
        StationCase{"Turret", EStationType::Turret, true, false, {With("Stations::Ui::StationWindow")}}),
    [](const auto& param) { return std::string(param.param.name); });

// Takes the arguments the opener hands its windows.
class ArgumentWindow final : public Tarvesk::Windows::IWindow,
                             public Tarvesk::Windows::IOpenWindow<StructureEntity*>,
                             public Tarvesk::Windows::IOpenWindow<std::string> {
public:
    const std::string& Name() const override { return _name; }
    bool InProcessLoaded() const override { return false; }
    void Initialize() override {}
    void Dispose() override {}
    // The co_return makes this a coroutine that finishes without doing anything.
    Platform::Tasks::Task<> OnShow() override { co_return; }
    Platform::Tasks::Task<> OnHide() override { co_return; }
    void OnBack(bool, bool) override {}
    void OnFocusLost() override {}
    // The two Open overloads come from the two IOpenWindow bases, and the type of the recorded
    // argument decides which one HandTo reaches. Each fills its own field, so one window can take
    // a structure and a text in turn.
    void Open(StructureEntity* const& argument) override { structure = argument; }
    void Open(const std::string& argument) override { text = argument; }

    StructureEntity* structure = nullptr;
    // Optional, so that never being handed a text differs from being handed an empty one.
    std::optional<std::string> text;

private:
    std::string _name = "Argument";
};

// The crate's window receives the entity itself, compared by address, while the stash's dialogue
// receives the id of the character added to it as a plain string.
TEST_F(OpenerScene, TheWindowsAreHandedTheStructureOrTheCharacterWhoSpeaksForIt) {
    StructureEntity& crate = Structure(EStructureType::Container);
    StructureEntity& stash = Structure(EStructureType::Stash);
    stash.AddNpc(Ecs::Npc::NpcId("Dider"));
    OpenOf(crate);
    OpenOf(stash);
    // An assertion and not an expectation, because the lines below index into the list.
    ASSERT_EQ(windows.arguments.size(), 2u);
    ArgumentWindow window;
    windows.arguments[0].HandTo(window);
    windows.arguments[1].HandTo(window);
    EXPECT_EQ(window.structure, &crate);
    EXPECT_EQ(window.text, "Dider");
}

TEST_F(OpenerScene, AnActionWhoseStructureIsGoneOpensNothing) {
    StructureEntity& crate = Structure(EStructureType::Container);
    ActionsEntity& action = ActionOf(crate);
    // The action already holds the id, which now leads to no structure. The opener has to log one
    // error and return without throwing or opening a window.
    crate.Destroy();
    Platform::LogCapture capture;
    opener.Open(action);
    EXPECT_TRUE(windows.calls.empty());
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
}

TEST_F(OpenerScene, AnUnbuiltMotorcycleStoresWhereItsOfferCameFrom) {
    // Broken keeps its default of false, so being unbuilt is enough to lead to the offer.
    OpenOf(Station(EStationType::Motorcycle, false));
    // Compares the whole map: both keys hold the same source, and no other value may be stored.
    EXPECT_EQ(analytics.stored,
              (std::map<std::string, std::string>{{"Offer.Moto", "Base"}, {"Offer.Moto.Value", "Base"}}));
}

TEST_F(OpenerScene, TheBedsAndVehiclesOwnScreensAreAskedForThatStation) {
    StructureEntity& bed = Station(EStationType::Bed, true);
    StructureEntity& truck = Station(EStationType::Vehicle, true);
    OpenOf(bed);
    OpenOf(truck);
    // Both stations are opened in one scene and each list must hold exactly one id, so a bed sent
    // to the raid opener or a vehicle sent to the sleep panel would show up.
    EXPECT_EQ(sleep.Opened, (std::vector<InstanceId>{bed.id().Value}));
    EXPECT_EQ(raid.Opened, (std::vector<InstanceId>{truck.id().Value}));
}

TEST_F(OpenerScene, ABuiltScoutOpensItsWindowWithTheStationAndLogsNoError) {
    StructureEntity& dogHouse = Station(EStationType::Scout, true);
    // Starts before the opening, so an error logged on the way to the window is counted even
    // though the window does open.
    Platform::LogCapture capture;
    EXPECT_EQ(OpenOf(dogHouse), (std::vector<std::string>{With("Stations::Ui::ScoutStationWindow")}));
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 0u);
    ArgumentWindow window;
    windows.arguments.at(0).HandTo(window);
    EXPECT_EQ(window.structure, &dogHouse);
}

// The action id is decided before the structure type: Dummy and Dialogue open nothing without it,
// and with it they open the shop.
TEST_F(OpenerScene, AMailboxOpensTheMailShopWhateverItsStructureType) {
    for (EStructureType type : {EStructureType::Dummy, EStructureType::Dialogue, EStructureType::DailyDrop}) {
        // The three rounds share one scene. Without clearing, the second round would see two
        // calls, and at(0) would still be the first round's argument.
        windows.calls.clear();
        windows.arguments.clear();
        StructureEntity& mailbox = Structure(type);
        mailbox.AddActionId(Ecs::Structures::ActionId("Mailbox"));
        EXPECT_EQ(OpenOf(mailbox), (std::vector<std::string>{With("Ui::Store::OnlyShopWindow")}));
        // The shop is handed a product category and not the structure, so the type of the argument
        // is checked by its name.
        EXPECT_EQ(windows.arguments.at(0).TypeName(), "Trade::EProductCategory");
    }
}

TEST_F(OpenerScene, ATypeWithoutAWindowIsARangeError) {
    for (EStructureType type : {EStructureType::Door, EStructureType::Item, EStructureType::Trap}) {
        EXPECT_THROW(opener.Open(ActionOf(Structure(type))), Platform::ArgumentOutOfRangeException);
    }
    // Checked after all three types, so none of them may open a window before it throws.
    EXPECT_TRUE(windows.calls.empty());
}

} // namespace
} // namespace InteractionTest
