// The count-downs on action icons: structure clocks handed to their actions, the per-frame
// count-down and its end, the timer on the icon, what starts clocks (sleep, daily drop, upgrade),
// and the crafting stations' progress bars.

#include "commands/clocks/ActionClockSystems.h"
#include "commands/clocks/ClockFeederSystems.h"
#include "commands/clocks/StationProgressSystems.h"

#include "ecs/Actions/ActionsEntity.h"
#include "ecs/ContextProviders.h"
#include "ecs/Map/MapContext.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Time.h"
#include "platform/services/LocalTime.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/localization/ILocalization.h"
#include "support/core/StillClock.h"
#include "support/engine/HeadlessEngine.h"
#include "support/services/analytics/NullStatistics.h"
#include "support/ui/icons/OneIcon.h"
#include "ui/hud/HudPanelTemplates.h"
#include "ui/hud/startup/StartupWindows.h"
#include "ui/hud/world/ActionIconDrawerBehaviour.h"
#include "world/stations/model/Blueprint.h"
#include "world/structures/containers/Shelves.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ActionClockSystemsTest {
namespace {

using Ecs::Structures::EStructureOperate;
using Ecs::Structures::EStructureType;
using Stations::BlueprintQueueElement;
using Ui::Hud::ActionIconDrawerBehaviour;

// Test times are written as offsets from this moment. It is a whole number far below 2^53, so the
// casts to double are exact and the comparisons of seconds need no tolerance.
constexpr std::int64_t Now = 1'700'000'000;

// Turns a lookup into a Missing text that carries the key, so the reward helper can be built
// without string tables. The two-argument overload drops its first argument and forwards the key.
class NoTexts final : public Zelk::Localization::ILocalization {
public:
    Zelk::Localization::LocalizedText Find(std::string_view key) const override {
        return Zelk::Localization::LocalizedText::Missing(std::string(key));
    }
    Zelk::Localization::LocalizedText Find(std::string_view, std::string_view key) const override { return Find(key); }
};

// Zone() hands out a reference to the member, so this object has to outlive whatever keeps it.
// Now() is a default date-time with no tie to the fixture's clock; moving that clock does not move
// this one.
class UtcZone final : public Platform::Services::ILocalClock {
public:
    Platform::Services::LocalDateTime Now() const override { return {}; }
    const Platform::Services::TimeZone& Zone() const override { return zone; }
    Platform::Services::TimeZone zone = Platform::Services::TimeZone::FixedOffset(0);
};

// Builds a blueprint with a single level. A null result leaves the Result list empty, which is how
// the tests get a craft with no item to picture.
std::shared_ptr<Blueprints::Blueprint> Recipe(const std::string& id, double duration, const char* result) {
    auto blueprint = std::make_shared<Blueprints::Blueprint>();
    blueprint->Id = Blueprints::BlueprintId(id);
    Blueprints::BlueprintEntry entry;
    entry.Duration = duration;
    if (result != nullptr) {
        Blueprints::RangeIngredient row;
        row.Item = Zelk::Storekeeper::ItemId(std::string(result));
        row.Quantity = 1;
        entry.Result.push_back(row);
    }
    blueprint->Levels.push_back(entry);
    return blueprint;
}

// The boosted seconds are taken off the blueprint's duration: 100 with 20 boosted leaves 80. The
// start is an absolute moment, like Now.
BlueprintQueueElement Element(const std::string& id, double start, double boosted, bool complete) {
    BlueprintQueueElement element;
    element.Blueprint = Blueprints::BlueprintId(id);
    element.Timestamp = start;
    element.BoostedDuration = boosted;
    element.IsComplete = complete;
    return element;
}

// Holds the contexts, the clock systems and a headless scene. Two sources of time are kept apart:
// the clock gives the moment that timestamps are measured against and moves when a test changes
// it, while the frame time drives the count-down.
class Clocks : public ::testing::Test {
protected:
    // This body runs after the members are built, so the clock systems below already exist when
    // the indices are set up. Systems of a derived fixture are built after it.
    Clocks() {
        structures.InitializeEntityIndices();
        actions.InitializeEntityIndices();
        shared.InitializeEntityIndices();
        map.InitializeEntityIndices();
        clock.now = Now;
        engine.loop.Tweens(&tweens);
    }
    // The scene objects go first, while the tween manager is still attached. The loop must then
    // let go of the manager, because members are destroyed in reverse order and tweens dies before
    // engine.
    ~Clocks() override {
        for (Platform::Engine::SceneObject* object : objects) object->Destroy();
        engine.host.CollectDestroyed();
        engine.loop.Tweens(nullptr);
    }

    // The id is what ties a structure to its actions: an action belongs to it when its
    // ActionTarget holds the same InstanceId.
    StructureEntity* Structure(std::int32_t id) {
        StructureEntity* structure = structures.CreateEntity();
        structure->AddId(InstanceId(id));
        return structure;
    }
    // The owner does not have to exist; a test uses 99 for an action that belongs to no structure.
    ActionsEntity* Action(std::int32_t owner) {
        ActionsEntity* action = actions.CreateEntity();
        action->AddActionTarget(InstanceId(owner));
        return action;
    }
    // An action with the icon drawer of the world-icons panel over it.
    ActionIconDrawerBehaviour* WithIcon(ActionsEntity& action) {
        // The scene object is remembered for the destructor, so the returned pointer stays usable
        // for the length of the test. The action gets a reference to the behaviour, which is how
        // the systems reach the icon.
        Platform::Engine::SceneObject& object = engine.host.CreateObject("Icon");
        objects.push_back(&object);
        Ui::Hud::BuildActionIconDrawer(object, tweens, engine.loop);
        auto* drawer = object.GetBehaviour<ActionIconDrawerBehaviour>();
        action.AddIconBehaviour(object.GetBehaviourRef(*drawer), {});
        return drawer;
    }
    // Moves the frame time alone. The clock stands still, so a count-down that falls after this
    // call falls by the frame's seconds and not by a new reading of the timestamp.
    void Frame(double seconds) { time.BeginFrame(seconds); }

    // The contexts, clock and frame time are declared above the systems because members are
    // initialised in declaration order and the systems are built from them.
    StructureContext structures;
    ActionsContext actions;
    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    MapContext map;
    ::Shared::MapContextProvider mapProvider{Platform::Di::ByHand{}, map};
    CoreTests::StillClock clock;
    // Separate from engine.time, which the tween manager uses; Frame() does not advance the
    // tweens.
    Platform::Engine::EngineTime time;
    Support::Engine::HeadlessEngine engine;
    Platform::Tween::TweenManager tweens{engine.time};
    std::vector<Platform::Engine::SceneObject*> objects;
    // Knows the picture for "Axe", the result item of the axe recipe; the progress tests compare
    // the drawn icon with its sprite.
    Support::Icons::OneIcon icons{"Axe"};

    Ecs::Structures::StructureClockAddedSystem added{{actions, clock}, structures};
    Ecs::Structures::StructureTimerChangeSystem changed{{actions, clock}, structures};
    Ecs::Structures::StructureClockRemovedSystem removed{{actions}, structures};
    Ecs::Structures::TimeTickDecrementSystem decrement{{actions, structures, time}};
    Ecs::Structures::TimeTickAddedSystem shown{actions};
    Ecs::Structures::TimeTickRemovedSystem hidden{actions};

    // The clock systems of one frame, in their run order.
    void ClockFrame(double seconds) {
        // The order decides what a test sees. A tick given by added is already shortened by
        // decrement in the same frame, so an end 2 s away reads 1.5 after a 0.5 s frame. The icon
        // systems come last and show the reduced value. A Clock flag cleared by decrement is
        // picked up by removed in the next frame, since removed has already run.
        Frame(seconds);
        added.Execute();
        changed.Execute();
        removed.Execute();
        decrement.Execute();
        shown.Execute();
        hidden.Execute();
    }
};

// The timestamp is 90 s after the still clock, so both actions of the structure must get 90. With
// the id or the timestamp missing there is nothing to match or to measure, and no tick may appear.
TEST_F(Clocks, AClockGivesEveryActionOfItsStructureTheSecondsLeftOnlyWithTimestampAndId) {
    const struct {
        const char* name;
        bool timestamp;
        bool id;
        bool ticks;
    } cases[] = {
        {"timestamp and id", true, true, true},
        {"no timestamp", false, true, false},
        {"no id", true, false, false},
    };
    // Entities of earlier cases stay in the contexts, so each case takes a fresh id (10, 11, 12)
    // to keep its actions from matching an older structure.
    std::int32_t next = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int32_t id = next++;
        // Built by hand instead of with Structure(), which would add an id in the case that must
        // have none.
        StructureEntity* structure = structures.CreateEntity();
        if (c.id) structure->AddId(InstanceId(id));
        if (c.timestamp) structure->AddTimestamp(static_cast<double>(Now + 90));
        ActionsEntity* first = Action(id);
        ActionsEntity* second = Action(id);
        ActionsEntity* elsewhere = Action(99);
        // Set last, so the id and timestamp are in place when the flag goes up.
        structure->isClock(true);
        added.Execute();
        // Runs on the same data to check that it neither alters the 90 nor hands out a tick where
        // added gave none.
        changed.Execute();
        for (const ActionsEntity* action : {first, second}) {
            ASSERT_EQ(action->hasTimeTick(), c.ticks);
            if (c.ticks) {
                EXPECT_DOUBLE_EQ(action->timeTick().Value, 90.0);
            }
        }
        EXPECT_FALSE(elsewhere->hasTimeTick());
    }
}

TEST_F(Clocks, ThePastEndsAtTheNextFrameAndClearsTheClockOnEveryAction) {
    StructureEntity* bed = Structure(1);
    bed->AddTimestamp(static_cast<double>(Now - 5));
    ActionsEntity* sleep = Action(1);
    ActionsEntity* look = Action(1);
    ActionIconDrawerBehaviour* icon = WithIcon(*sleep);
    bed->isClock(true);
    added.Execute();
    ASSERT_TRUE(sleep->hasTimeTick());
    // The negative remainder is kept as it is, not clamped to zero. Giving the tick does not end
    // it; the decrement step does that.
    EXPECT_DOUBLE_EQ(sleep->timeTick().Value, -5.0);

    // Decrement ends the tick and drops the structure's flag, but removed has already run in this
    // frame. The second action is therefore checked after one more frame.
    ClockFrame(0.02);
    EXPECT_FALSE(bed->isClock());
    EXPECT_FALSE(sleep->hasTimeTick());
    ClockFrame(0.02);
    EXPECT_FALSE(look->hasTimeTick()) << "the other action loses its tick with the structure's Clock";
    EXPECT_FALSE(icon->TimerIsVisible());
}

// The seconds used here, 2, 0.5, 1 and 0.5, are exact in binary, so the remainder reaches zero
// with no rounding error and the end at exactly zero can be tested.
TEST_F(Clocks, TheCountDownRunsByTheFrameTimeAndShowsOnTheIconUntilItEnds) {
    StructureEntity* bed = Structure(1);
    bed->AddTimestamp(static_cast<double>(Now + 2));
    ActionsEntity* sleep = Action(1);
    ActionIconDrawerBehaviour* icon = WithIcon(*sleep);
    bed->isClock(true);

    ClockFrame(0.5);
    ASSERT_TRUE(sleep->hasTimeTick());
    EXPECT_DOUBLE_EQ(sleep->timeTick().Value, 1.5);
    EXPECT_TRUE(icon->TimerIsVisible());
    // The text must not cut the fraction off: 1.5 reads as 2, not as 1.
    EXPECT_EQ(icon->_timer->Text(), "00:00:02") << "1.5 s left, shown as whole seconds";

    ClockFrame(1.0);
    EXPECT_DOUBLE_EQ(sleep->timeTick().Value, 0.5);
    EXPECT_TRUE(bed->isClock());
    ClockFrame(0.5);
    EXPECT_FALSE(sleep->hasTimeTick()) << "exactly zero ends it";
    EXPECT_FALSE(bed->isClock());
    // Already hidden in the frame that ended the tick, because hidden runs after decrement.
    EXPECT_FALSE(icon->TimerIsVisible());
}

TEST_F(Clocks, AMovedEndResetsTheTicksOfARunningClockOnly) {
    StructureEntity* bed = Structure(1);
    bed->AddTimestamp(static_cast<double>(Now + 100));
    ActionsEntity* sleep = Action(1);
    bed->isClock(true);
    ClockFrame(10.0);
    // 100 s given and 10 s of frame time taken off, both within the one frame.
    EXPECT_DOUBLE_EQ(sleep->timeTick().Value, 90.0);

    bed->ReplaceTimestamp(static_cast<double>(Now + 30));
    changed.Execute();
    // The tick is worked out afresh from the clock, not adjusted by the difference: the end is now
    // 30 s after a clock that the 10 s frame did not move.
    EXPECT_DOUBLE_EQ(sleep->timeTick().Value, 30.0);

    bed->isClock(false);
    // Takes the tick away first, so that a tick found after the next change could come from
    // nowhere but the changed system.
    removed.Execute();
    bed->ReplaceTimestamp(static_cast<double>(Now + 60));
    changed.Execute();
    EXPECT_FALSE(sleep->hasTimeTick()) << "a stopped clock gives no tick when its end moves";
}

// Both ticks start at 1 s and fall to -1 in a single 2 s frame. For the orphan there is no
// structure left whose flag could be dropped; that must not stop the loop from ending the other
// tick and clearing its clock.
TEST_F(Clocks, ATickWhoseStructureIsGoneOnlyLosesItsTick) {
    StructureEntity* bed = Structure(1);
    bed->AddTimestamp(static_cast<double>(Now + 1));
    StructureEntity* shelf = Structure(2);
    shelf->AddTimestamp(static_cast<double>(Now + 1));
    ActionsEntity* orphan = Action(1);
    ActionsEntity* kept = Action(2);
    bed->isClock(true);
    shelf->isClock(true);
    added.Execute();
    // Destroyed after added has handed out the ticks, so the action is left counting for an id
    // that no longer resolves.
    bed->Destroy();

    ClockFrame(2.0);
    EXPECT_FALSE(orphan->hasTimeTick());
    EXPECT_TRUE(orphan->hasActionTarget()) << "nothing else of the action changes";
    EXPECT_FALSE(kept->hasTimeTick()) << "the others go on";
    EXPECT_FALSE(shelf->isClock());
}

// Adds the systems and helpers that start clocks, on top of the shared clock fixture.
class Feeders : public Clocks {
protected:
    StructureEntity* SleepStation(std::int32_t id) {
        StructureEntity* station = Structure(id);
        station->AddStructure(EStructureType::Station);
        // This station id is what marks a bed. The workbench in the next test has the same
        // structure type and another station id, and must stay untouched.
        station->AddStation(Stations::StationId(std::string("Station.Sleep")));
        return station;
    }
    Ecs::Structures::SleepTimestampSystem sleep{{structures}};
};

TEST_F(Feeders, TheSleepRecordHandsItsTimestampAndClockToTheSleepStations) {
    StructureEntity* bed = SleepStation(1);
    StructureEntity* otherBed = SleepStation(2);
    StructureEntity* workbench = Structure(3);
    workbench->AddStructure(EStructureType::Station);
    workbench->AddStation(Stations::StationId(std::string("Station.Workbench")));
    StructureEntity* record = Structure(4);
    // The record is found by this name; a structure with a timestamp but another name feeds
    // nothing, as the test after this one checks.
    record->AddName("SleepData");

    record->AddTimestamp(static_cast<double>(Now + 600));
    sleep.Execute();
    for (const StructureEntity* station : {bed, otherBed}) {
        ASSERT_TRUE(station->hasTimestamp());
        EXPECT_DOUBLE_EQ(station->timestamp().Value, static_cast<double>(Now + 600));
        EXPECT_TRUE(station->isClock());
    }
    EXPECT_FALSE(workbench->hasTimestamp());
    EXPECT_FALSE(workbench->isClock());

    // Removal has to spread as well: the beds lose both the copied timestamp and the flag.
    record->RemoveTimestamp();
    sleep.Execute();
    for (const StructureEntity* station : {bed, otherBed}) {
        EXPECT_FALSE(station->hasTimestamp());
        EXPECT_FALSE(station->isClock());
    }
}

TEST_F(Feeders, OnlyTheSleepRecordFeedsTheBeds) {
    StructureEntity* bed = SleepStation(1);
    StructureEntity* other = Structure(4);
    other->AddName("Shelf");
    other->AddTimestamp(static_cast<double>(Now + 600));
    sleep.Execute();
    EXPECT_FALSE(bed->hasTimestamp());
    EXPECT_FALSE(bed->isClock());
}

// A stored moment counts as claimable when it lies before now. At Now - 1 the drop is left alone;
// at exactly Now it still waits.
TEST_F(Feeders, ADailyDropWaitsForTheNextRewardOnlyWhileTheRewardIsNotClaimable) {
    NoTexts texts;
    UtcZone zone;
    Support::Analytics::NullStatistics statistics;
    Ui::Hud::Startup::DailyRewardHelper helper{{sharedProvider, clock, texts, statistics, zone, mapProvider}};
    Ecs::Structures::StructureDailyAddedSystem daily{{helper}, structures};
    Ecs::Structures::ClockDailyRewardClockSystem display{structures};
    const struct {
        const char* name;
        double stored; // the stored moment of the next reward
        bool waits;
    } cases[] = {
        {"claimable", static_cast<double>(Now - 1), false},
        {"claimable only after now", static_cast<double>(Now), true},
        {"tomorrow", static_cast<double>(Now + 3600), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shared.ReplaceDailyReward(c.stored, 1, 0);
        Platform::Engine::SceneObject& object = engine.host.CreateObject("Drop");
        objects.push_back(&object);
        Platform::Engine::SceneObject& model = engine.host.CreateObject("Model");
        objects.push_back(&model);
        auto& behaviour = object.AddBehaviour<Ecs::Structures::DailyDropBehaviour>();
        // The model is an object of its own, so hiding it by scale leaves the drop's own object
        // unscaled.
        behaviour._model = model.GetRef();
        StructureEntity* drop = Structure(1);
        drop->AddBehaviour(object.GetBehaviourRef(behaviour));
        // Differs from both Blocked and None, so the claimable case can tell an untouched drop
        // from one that was blocked or released.
        drop->AddOperate(EStructureOperate::Used);
        drop->isDailyReward(true);
        daily.Execute();
        display.Execute();
        EXPECT_EQ(drop->isClock(), c.waits);
        if (c.waits) {
            ASSERT_TRUE(drop->hasTimestamp());
            // The expected end comes from the helper, not from the stored moment in the case
            // table.
            EXPECT_DOUBLE_EQ(drop->timestamp().Value, static_cast<double>(helper.NextTimestamp()));
            EXPECT_EQ(drop->operate().Type, EStructureOperate::Blocked);
            EXPECT_EQ(model.LocalScale().x, 0.0f) << "the model hides while the drop waits";

            // Stands in for the end of the count-down. Only display runs afterwards, so giving
            // back the operate state and the model's scale is that system's work.
            drop->isClock(false);
            display.Execute();
            EXPECT_EQ(drop->operate().Type, EStructureOperate::None);
            EXPECT_EQ(model.LocalScale().x, 1.0f);
        } else {
            EXPECT_FALSE(drop->hasTimestamp());
            EXPECT_EQ(drop->operate().Type, EStructureOperate::Used) << "left as it was";
        }
        // The next case creates a drop with the same id 1, so this one must be gone by then.
        drop->Destroy();
    }
}

// One station goes through the cases in turn, so their order matters. The first two queues each
// mix a complete and an incomplete element in opposite order, which shows that the last one
// decides. The empty queue comes after a case that left the flag down, and must not raise it.
TEST_F(Feeders, TheUpgradeClockFollowsTheQueuesLastElement) {
    Ecs::Structures::StationUpgradeBlueprintQueueClockSystem upgrade{structures};
    StructureEntity* station = Structure(1);
    station->AddStation(Stations::StationId(std::string("Station.Workbench")));
    station->isUpgradeCraft(true);
    const struct {
        const char* name;
        std::vector<BlueprintQueueElement> queue;
        bool clock;
    } cases[] = {
        {"last incomplete", {Element("A", 0, 0, true), Element("B", 0, 0, false)}, true},
        {"last complete", {Element("A", 0, 0, false), Element("B", 0, 0, true)}, false},
        {"empty keeps it", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        station->ReplaceBlueprintQueue(std::make_shared<std::vector<BlueprintQueueElement>>(c.queue));
        upgrade.Execute();
        EXPECT_EQ(station->isClock(), c.clock);
    }
    // The queue that follows would start the clock on an upgrade, since its last element is
    // incomplete; without the upgrade flag it must not.
    station->isUpgradeCraft(false);
    station->ReplaceBlueprintQueue(
        std::make_shared<std::vector<BlueprintQueueElement>>(std::vector{Element("A", 0, 0, false)}));
    upgrade.Execute();
    EXPECT_FALSE(station->isClock()) << "a craft queue that is not an upgrade runs no clock";
}

// Adds stations with recipes and the three systems that carry a craft from the queue to the bar on
// the icon.
class Progress : public Clocks {
protected:
    // The station knows two blueprints: an axe of 100 s with a result to picture, and a rope of 50
    // s with none. The expected times and fractions below follow from these durations.
    StructureEntity* Station(std::int32_t id, const std::vector<BlueprintQueueElement>& queue,
                             Stations::EStationType type = Stations::EStationType::Manufacture) {
        StructureEntity* station = Structure(id);
        station->AddStation(Stations::StationId(std::string("Station.Workbench")));
        station->AddStationType(type);
        station->AddBlueprints(
            std::make_shared<std::vector<Blueprints::BlueprintRef>>(std::vector<Blueprints::BlueprintRef>{
                Recipe("Blueprint.Axe", 100.0, "Axe"), Recipe("Blueprint.Rope", 50.0, nullptr)}));
        station->AddBlueprintQueue(std::make_shared<std::vector<BlueprintQueueElement>>(queue));
        return station;
    }
    // Update turns queues into progress on the actions, hide clears icons whose progress was taken
    // away, and visibility draws what remains. Running visibility last makes it draw from the
    // progress just written.
    void Refresh() {
        update.Execute();
        hide.Execute();
        visibility.Execute();
    }

    Ecs::Structures::StationProgressUpdateSystem update{{actions}, structures};
    Ecs::Structures::HideStationProgressSystem hide{actions};
    Ecs::Structures::StationProgressVisibilitySystem visibility{{actions, clock, icons}};
};

// The full time is the duration less the boosted seconds, and the end is the element's start plus
// that: 100 - 20 = 80 for the axe, 50 - 0 = 50 for the rope. A finished element at the front is
// skipped; when none is open, the last one is taken.
TEST_F(Progress, TheCurrentCraftGoesToTheActionsWithAnIcon) {
    const double start = static_cast<double>(Now - 40);
    const struct {
        const char* name;
        std::vector<BlueprintQueueElement> queue;
        double full;
        double end;
        const char* icon;
    } cases[] = {
        {"first incomplete",
         {Element("Blueprint.Rope", 0, 0, true), Element("Blueprint.Axe", start, 20, false)},
         80,
         start + 80,
         "Axe"},
        {"all complete: the last",
         {Element("Blueprint.Axe", 0, 0, true), Element("Blueprint.Rope", start, 0, true)},
         50,
         start + 50,
         ""},
    };
    std::int32_t next = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int32_t id = next++;
        Station(id, c.queue);
        ActionsEntity* open = Action(id);
        WithIcon(*open);
        ActionsEntity* bare = Action(id);
        update.Execute();
        ASSERT_TRUE(open->hasStationProgress());
        EXPECT_DOUBLE_EQ(open->stationProgress().FullTime, c.full);
        EXPECT_DOUBLE_EQ(open->stationProgress().EndTime, c.end);
        // The name comes from the blueprint's result, so the rope, which has none, gives an empty
        // string.
        EXPECT_EQ(open->stationProgress().Icon, c.icon);
        EXPECT_FALSE(bare->hasStationProgress()) << "no icon, no progress";
    }
}

// The axe started 50 s ago out of 100, so the bar stands at 0.5. Sixty seconds later 110 of 100 s
// have passed, the fraction is 1.1 and the bar hides.
TEST_F(Progress, TheBarFillsWhileTheCraftRunsAndHidesWhenDoneOrGone) {
    const double start = static_cast<double>(Now - 50);
    StructureEntity* station = Station(1, {Element("Blueprint.Axe", start, 0, false)});
    ActionsEntity* open = Action(1);
    const Platform::Ui::SpriteRef own = std::make_shared<const Platform::Ui::Sprite>("Open", 64.0f, 64.0f);
    open->AddIcon(own);
    ActionIconDrawerBehaviour* icon = WithIcon(*open);
    Refresh();
    EXPECT_TRUE(icon->_craftProgressBarParent->ActiveSelf());
    EXPECT_FLOAT_EQ(icon->_craftProgressBar->FillAmount(), 0.5f);
    EXPECT_EQ(icon->_icon->GetSprite(), icons.sprite);

    station->ReplaceBlueprintQueue(
        std::make_shared<std::vector<BlueprintQueueElement>>(std::vector{Element("Blueprint.Axe", start, 0, true)}));
    // Moved past the craft's end and into another second, because the bar is not redrawn within
    // the same one.
    clock.now += 60;
    Refresh();
    EXPECT_FALSE(icon->_craftProgressBarParent->ActiveSelf()) << "a complete queue's fraction is 1 or more";

    station->ReplaceBlueprintQueue(std::make_shared<std::vector<BlueprintQueueElement>>());
    // The clock has not moved since the last refresh, yet the icon must be cleared: taking
    // progress away does not wait for the next second.
    Refresh();
    EXPECT_FALSE(open->hasStationProgress());
    EXPECT_FALSE(icon->_craftProgressBarParent->ActiveSelf());
    EXPECT_EQ(icon->_craftProgressBar->FillAmount(), 0.0f);
    EXPECT_EQ(icon->_icon->GetSprite(), own) << "the action's own picture comes back";
}

// The rope has no result item, so there is no picture to swap in. The bar still runs: 10 of 50 s
// is 0.2.
TEST_F(Progress, AResultWithoutAPictureShowsTheActionsOwnIcon) {
    Station(1, {Element("Blueprint.Rope", static_cast<double>(Now - 10), 0, false)});
    ActionsEntity* open = Action(1);
    const Platform::Ui::SpriteRef own = std::make_shared<const Platform::Ui::Sprite>("Open", 64.0f, 64.0f);
    open->AddIcon(own);
    ActionIconDrawerBehaviour* icon = WithIcon(*open);
    Refresh();
    EXPECT_EQ(icon->_icon->GetSprite(), own);
    EXPECT_FLOAT_EQ(icon->_craftProgressBar->FillAmount(), 0.2f);
}

TEST_F(Progress, TheBarRefreshesOncePerClockSecond) {
    const double start = static_cast<double>(Now - 10);
    Station(1, {Element("Blueprint.Axe", start, 0, false)});
    ActionsEntity* open = Action(1);
    ActionIconDrawerBehaviour* icon = WithIcon(*open);
    Refresh();
    EXPECT_FLOAT_EQ(icon->_craftProgressBar->FillAmount(), 0.1f);

    // A marker value that no calculation here would give. If it survives the next run, the bar was
    // not redrawn.
    icon->_craftProgressBar->FillAmount(0.9f);
    visibility.Execute();
    EXPECT_FLOAT_EQ(icon->_craftProgressBar->FillAmount(), 0.9f) << "the same second: untouched";
    clock.now += 10;
    visibility.Execute();
    // 20 of 100 s have passed; the marker is overwritten as soon as the second changes.
    EXPECT_FLOAT_EQ(icon->_craftProgressBar->FillAmount(), 0.2f);
}

TEST_F(Progress, ACraftWhoseBoostsCutItsWholeDurationCountsAsDone) {
    // A full time of zero or less cannot be divided by to get a meaningful share, so the fraction
    // is fixed at 1.
    for (double full : {0.0, -5.0}) {
        EXPECT_EQ(Ecs::Structures::StationProgressVisibilitySystem::Fraction(full, static_cast<double>(Now),
                                                                             static_cast<double>(Now)),
                  1.0f)
            << full;
    }
    // 100 s boosted off a 100 s axe leaves a full time of 0, the same case reached through the
    // queue.
    Station(1, {Element("Blueprint.Axe", static_cast<double>(Now - 1), 100, false)});
    ActionsEntity* open = Action(1);
    ActionIconDrawerBehaviour* icon = WithIcon(*open);
    Refresh();
    EXPECT_FALSE(icon->_craftProgressBarParent->ActiveSelf());
    // A finished craft hides the bar but leaves it full, whereas progress that was taken away
    // resets the fill to 0.
    EXPECT_EQ(icon->_craftProgressBar->FillAmount(), 1.0f);
}

// The same queue on a Manufacture station would give progress, and the action has its icon, so the
// station type alone makes the difference.
TEST_F(Progress, AScoutStationNeverGetsProgress) {
    Station(1, {Element("Blueprint.Axe", static_cast<double>(Now), 0, false)}, Stations::EStationType::Scout);
    ActionsEntity* open = Action(1);
    WithIcon(*open);
    update.Execute();
    EXPECT_FALSE(open->hasStationProgress());
}

TEST_F(Progress, AQueuedBlueprintTheStationLacksTakesItsProgressAwayAndIsLoggedOnce) {
    const double start = static_cast<double>(Now - 10);
    StructureEntity* broken = Station(1, {Element("Blueprint.Axe", start, 0, false)});
    Station(2, {Element("Blueprint.Axe", start, 0, false)});
    ActionsEntity* brokenOpen = Action(1);
    WithIcon(*brokenOpen);
    ActionsEntity* fineOpen = Action(2);
    WithIcon(*fineOpen);
    // Gives both actions progress first, so the later check proves a removal and not merely that
    // none was added.
    update.Execute();
    ASSERT_TRUE(brokenOpen->hasStationProgress());

    // Opened after the first update, so the count below covers just the two updates with the
    // unknown blueprint.
    Platform::LogCapture log;
    const auto stale = std::vector{Element("Blueprint.Gone", start, 0, false)};
    broken->ReplaceBlueprintQueue(std::make_shared<std::vector<BlueprintQueueElement>>(stale));
    update.Execute();
    // Replaced by an equal queue to make the system look at the station again; the repeated miss
    // must not add a second line.
    broken->ReplaceBlueprintQueue(std::make_shared<std::vector<BlueprintQueueElement>>(stale));
    update.Execute();
    EXPECT_FALSE(brokenOpen->hasStationProgress());
    EXPECT_TRUE(fineOpen->hasStationProgress());
    // An ASSERT, because the lines below read the last log entry and need one to exist.
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(log.Lines().back().text.find("\"Blueprint.Gone\""), std::string::npos);
    // The message must name the structure's id as well as the blueprint, so that the station can
    // be found.
    EXPECT_NE(log.Lines().back().text.find("#1"), std::string::npos);
}

} // namespace
} // namespace ActionClockSystemsTest
