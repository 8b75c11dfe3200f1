// The Map context: its components in index order, its unique singletons and their messages, the
// unique CurrentLocation flag beside the Actions context's Highlighted, and the two instances that
// live at once and meet by Name.

#include "ecs/Map/MapContext.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Game/GameContext.h"

#include "ecs/Map/MapMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "support/ecs/EventCounter.h"
#include "support/ecs/FinishedContextChecks.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using Ecs::Maps::EMapPointType;
using Plan::LocationId;
using Zelk::Storekeeper::ItemId;

const std::vector<std::string> kMapOrder = {"Color",
                                            "Selected",
                                            "Destroyed",
                                            "Owner",
                                            "Id",
                                            "Incident",
                                            "AvaibleSavePosition",
                                            "Available",
                                            "BlockedUpdateLocations",
                                            "BoatRequired",
                                            "Boosted",
                                            "BuildingVersionPreset",
                                            "Clicked",
                                            "Collected",
                                            "CurrentLocation",
                                            "Danger",
                                            "DeathLocation",
                                            "Departure",
                                            "DepartureTimestamp",
                                            "Destination",
                                            "Enemies",
                                            "Infection",
                                            "LastVisited",
                                            "LevelRequired",
                                            "Location",
                                            "LocationPanel",
                                            "MapPath",
                                            "MapPathDuration",
                                            "MapPathPoints",
                                            "MapPathType",
                                            "MapPointType",
                                            "NeedRefresh",
                                            "NextPreset",
                                            "NonHide",
                                            "NoSave",
                                            "OutScreen",
                                            "Preset",
                                            "QuestLocation",
                                            "QuestRequired",
                                            "RecalculateLootTotal",
                                            "Requirement",
                                            "Rewards",
                                            "RewardsExtended",
                                            "RotateIfOutScreen",
                                            "Safe",
                                            "Scene",
                                            "SceneRequired",
                                            "StartReset",
                                            "TimerTarget",
                                            "TimerTimestamp",
                                            "TimestampToUpdate",
                                            "TombStone",
                                            "TravelCost",
                                            "Trophies",
                                            "UpdatableLocation",
                                            "VehicleRequired",
                                            "Name",
                                            "Complete",
                                            "ActionIconPosition",
                                            "Behaviour",
                                            "IconBehaviour",
                                            "Position",
                                            "Visible",
                                            "OnColorMapChangedListener",
                                            "OnPositionChangedListener",
                                            "OnQuestLocationMapChangedListener",
                                            "OnSelectedMapChangedListener",
                                            "OnVisibleChangedListener"};

// Gives the namespace of the component at an index of kMapOrder. The tests run from low to high
// and each relies on the earlier ones having returned: index 30 passes the first five checks and
// stops at "<= 55", giving "Ecs.Maps".
std::string MapNamespaceAt(std::size_t index) {
    if (index <= 1) return "Ecs.Duderos";
    if (index == 2) return "Ecs.Games";
    if (index == 3) return "Ecs.Handlers";
    if (index == 4) return "Ecs";
    if (index == 5) return "Ecs.Incidents";
    // Index 4 is Id, declared in Ecs itself. It comes between Ecs.Handlers and Ecs.Incidents
    // because "Id" sorts after "Handlers" and before "Incidents".
    if (index <= 55) return "Ecs.Maps";
    // Incident is the only component taken from this namespace, so the Maps block begins at index
    // 6.
    if (index == 56) return "Ecs";
    // Name also belongs to Ecs itself and splits the long Maps block from Quests.
    if (index == 57) return "Ecs.Quests";
    if (index <= 60) return "Ecs.Structures";
    if (index <= 62) return "Ecs.Views";
    // Indices 63 to 67, the five listener components, are in the context's own Map namespace,
    // which sorts after everything that begins with "Ecs".
    return "Map";
}

// Checks the order twice: the whole table through the shared helper, then a few generated
// constants against literal numbers. The second check ties the constants that code indexes with to
// the same positions as the name list.
TEST(MapOrder, EveryComponentStandsWhereItsFullClassNamePutsIt) {
    Support::Ecs::ExpectFinishedOrder<MapComponentsLookup>(kMapOrder, MapNamespaceAt);
    const auto& names = MapComponentsLookup::componentNames();
    struct Row {
        int constant;
        int index;
    };
    // The samples come from both ends and from the blocks between: the first component, the first
    // of Ecs.Maps at 6, Name just past that block at 56, the last view component at 62 and the
    // last listener at 67.
    for (const Row& row : {Row{MapComponentsLookup::Color, 0}, Row{MapComponentsLookup::AvaibleSavePosition, 6},
                           Row{MapComponentsLookup::CurrentLocation, 14}, Row{MapComponentsLookup::MapPathPoints, 28},
                           Row{MapComponentsLookup::Name, 56}, Row{MapComponentsLookup::Visible, 62},
                           Row{MapComponentsLookup::OnVisibleChangedListener, 67}}) {
        // The message takes the name found at the expected index, so a failing row shows which
        // component the lookup has there.
        EXPECT_EQ(row.constant, row.index) << names[static_cast<std::size_t>(row.index)];
    }
}

// Besides the report, this checks the name the context carries at run time against the one on its
// attribute type; both must be "Map".
TEST(MapOrder, TheReportShowsMapCompleteWithItsSevenIndices) {
    Support::Ecs::ExpectCompleteInReport("Map", 68, 7);

    MapContext map;
    EXPECT_EQ(map.contextInfo().name, "Map");
    EXPECT_EQ(std::string(MapAttribute::name), "Map");
    // Creation indices start at 0 in a new context, so the first entity made here must have 0.
    EXPECT_EQ(map.CreateEntity()->creationIndex(), 0);
}

// The classes the Map context shares with other contexts, through their accessor interfaces.
static_assert(std::is_base_of_v<Ecs::Structures::IActionIconPositionEntity, MapEntity>);
// These checks run at compile time: if MapEntity loses one of these bases, this test file stops
// building instead of failing when run.
static_assert(std::is_base_of_v<Ecs::Structures::IBehaviourEntity, MapEntity>);
static_assert(std::is_base_of_v<Ecs::Maps::IClickedEntity, MapEntity>);
static_assert(std::is_base_of_v<Ecs::Duderos::IColorEntity, MapEntity>);
static_assert(std::is_base_of_v<Ecs::Quests::ICompleteEntity, MapEntity>);
static_assert(std::is_base_of_v<Ecs::Games::IDestroyedEntity, MapEntity>);
static_assert(std::is_base_of_v<Ecs::Structures::IIconBehaviourEntity, MapEntity>);
static_assert(std::is_base_of_v<Ecs::IIdEntity, MapEntity>);
static_assert(std::is_base_of_v<Ecs::Incidents::IIncidentEntity, MapEntity>);
static_assert(std::is_base_of_v<Ecs::Maps::ILocationEntity, MapEntity>);
static_assert(std::is_base_of_v<Ecs::INameEntity, MapEntity>);
static_assert(std::is_base_of_v<Ecs::Handlers::IOwnerEntity, MapEntity>);
static_assert(std::is_base_of_v<Ecs::Views::IPositionEntity, MapEntity>);
static_assert(std::is_base_of_v<Ecs::Maps::IPresetEntity, MapEntity>);
static_assert(std::is_base_of_v<Ecs::Duderos::ISelectedEntity, MapEntity>);
static_assert(std::is_base_of_v<Ecs::Views::IVisibleEntity, MapEntity>);
// The marker's visibility listener is the Map namespace's own, not the Game context's.
static_assert(!std::is_same_v<Map::IOnVisibleChangedListener, ::IOnVisibleChangedListener>);

// Each case sets a singleton in a fresh context, then sets it again. The second call must throw
// with the exact message and hint, and the context must look as it did after the first.
TEST(MapUnique, SettingAPresentSingletonFailsWithItsMessageAndChangesNothing) {
    struct Case {
        const char* name;
        std::function<MapEntity*(MapContext&)> set;
        // One int stands for the state of differently typed values: 1 for either one-element list,
        // 4 for the text "Farm".
        std::function<int(MapContext&)> size; // of the singleton's list, or its text's length
        const char* message;
        const char* hint;
    };
    const Case cases[] = {
        {"BlockedUpdateLocations", [](MapContext& c) { return c.SetBlockedUpdateLocations({"Farm"}); },
         [](MapContext& c) { return static_cast<int>(c.blockedUpdateLocations().List.size()); },
         "Could not set BlockedUpdateLocations!\nMap already has an entity with "
         "Ecs.Maps.BlockedUpdateLocationsComponent!",
         "You should check if the context already has a blockedUpdateLocationsEntity before setting it or use "
         "context.ReplaceBlockedUpdateLocations()."},
        {"DeathLocation", [](MapContext& c) { return c.SetDeathLocation("Farm"); },
         [](MapContext& c) { return static_cast<int>(c.deathLocation().Location.size()); },
         "Could not set DeathLocation!\nMap already has an entity with Ecs.Maps.DeathLocationComponent!",
         "You should check if the context already has a deathLocationEntity before setting it or use "
         "context.ReplaceDeathLocation()."},
        {"MapPathPoints", [](MapContext& c) { return c.SetMapPathPoints({Ecs::Maps::MapPointPath{}}); },
         [](MapContext& c) { return static_cast<int>(c.mapPathPoints().Points.size()); },
         "Could not set MapPathPoints!\nMap already has an entity with Ecs.Maps.MapPathPointsComponent!",
         "You should check if the context already has a mapPathPointsEntity before setting it or use "
         "context.ReplaceMapPathPoints()."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapContext map;
        MapEntity* holder = c.set(map);
        // Read after the first set and before the second, so that the comparison at the end spans
        // only the failing call.
        const int before = c.size(map);
        // Attached once the holder has its component, so the first set isn't counted and a total
        // of 0 speaks for the second set alone.
        Support::Ecs::EventCounter events(*holder);
        try {
            c.set(map);
            // Reached only when the call returns normally. ADD_FAILURE doesn't leave the test, so
            // the checks below still run and show what the call changed.
            ADD_FAILURE() << "the second set did not fail";
        } catch (const Platform::Exception& error) {
            EXPECT_EQ(error.Message(), c.message);
            EXPECT_EQ(error.Hint(), c.hint);
        }
        // A count of 2 would mean that the refused call had already created its entity before it
        // threw.
        EXPECT_EQ(map.count(), 1);
        EXPECT_EQ(events.added + events.removed + events.replaced, 0);
        EXPECT_EQ(c.size(map), before);
    }
}

// Follows a singleton through its life: absent, created by the first replace, kept on the same
// entity by the second, gone after remove. The sizes 0 and 3 tell the two values apart.
TEST(MapUnique, ReplaceCreatesOrReplacesAndRemoveDestroysTheHolder) {
    struct Case {
        const char* name;
        std::function<void(MapContext&, int)> replace; // with a value of that size
        std::function<MapEntity*(MapContext&)> holder;
        std::function<bool(MapContext&)> has;
        std::function<int(MapContext&)> size;
        std::function<void(MapContext&)> remove;
    };
    const Case cases[] = {
        {"BlockedUpdateLocations",
         [](MapContext& c, int n) {
             // Parentheses pick the constructor that takes a count and a value, so 3 gives three
             // copies of "Farm" and 0 gives an empty list.
             c.ReplaceBlockedUpdateLocations(std::vector<std::string>(static_cast<std::size_t>(n), "Farm"));
         },
         [](MapContext& c) { return c.blockedUpdateLocationsEntity(); },
         [](MapContext& c) { return c.hasBlockedUpdateLocations(); },
         [](MapContext& c) { return static_cast<int>(c.blockedUpdateLocations().List.size()); },
         [](MapContext& c) { c.RemoveBlockedUpdateLocations(); }},
        {"DeathLocation",
         [](MapContext& c, int n) { c.ReplaceDeathLocation(std::string(static_cast<std::size_t>(n), 'x')); },
         [](MapContext& c) { return c.deathLocationEntity(); }, [](MapContext& c) { return c.hasDeathLocation(); },
         [](MapContext& c) { return static_cast<int>(c.deathLocation().Location.size()); },
         [](MapContext& c) { c.RemoveDeathLocation(); }},
        {"MapPathPoints",
         [](MapContext& c, int n) {
             // Given only a count, the vector builds that many value-initialised points; what they
             // hold doesn't matter, as only the number is checked.
             c.ReplaceMapPathPoints(std::vector<Ecs::Maps::MapPointPath>(static_cast<std::size_t>(n)));
         },
         [](MapContext& c) { return c.mapPathPointsEntity(); }, [](MapContext& c) { return c.hasMapPathPoints(); },
         [](MapContext& c) { return static_cast<int>(c.mapPathPoints().Points.size()); },
         [](MapContext& c) { c.RemoveMapPathPoints(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapContext map;
        map.CreateEntity(); // a location beside the singleton, which Remove must leave alone
        EXPECT_FALSE(c.has(map));
        // An empty value still counts as a present singleton: presence depends on an entity
        // holding the component, not on the size of its list or text.
        c.replace(map, 0);
        MapEntity* holder = c.holder(map);
        // Fatal, unlike the checks around it: with no holder, the identity check below would have
        // nothing to compare with. It ends the whole test, later cases included.
        ASSERT_NE(holder, nullptr);
        // Two entities: the plain one created above and the singleton's holder.
        EXPECT_EQ(map.count(), 2);
        c.replace(map, 3);
        // Replacing must reuse the holder. Code that kept the entity pointer would otherwise be
        // left with the wrong one.
        EXPECT_EQ(c.holder(map), holder);
        EXPECT_EQ(c.size(map), 3);
        EXPECT_EQ(map.count(), 2);
        c.remove(map);
        EXPECT_FALSE(c.has(map));
        EXPECT_EQ(c.holder(map), nullptr);
        // Down from 2 to 1: remove takes away the holder entity and not just its component, while
        // the plain entity stays.
        EXPECT_EQ(map.count(), 1);
    }
}

// A unique flag as both its context and its entities see it.
template <typename TContext, typename TEntity>
struct UniqueFlag {
    const char* name;
    // The flag's index in its own context's lookup, compared with the indices of an entity that
    // should hold nothing else.
    int index;
    std::function<TEntity*(TContext&)> holder;
    std::function<bool(TContext&)> read;
    // Setting through the context acts on the holder as a whole: false destroys it.
    std::function<void(TContext&, bool)> write;
    // Setting through the entity acts on the flag alone: false leaves the entity and its other
    // components in place.
    std::function<void(TEntity&, bool)> entityWrite;
    std::function<void(TEntity&)> makeWhole; // the components of a real holder: a location, an action
};

// Runs the same rules for a unique flag in whichever context it belongs to. The first block uses a
// context of its own; the rest share one context and one entity, and each step starts from the
// state the previous one left.
template <typename TContext, typename TEntity>
void ExpectUniqueFlagRules(const UniqueFlag<TContext, TEntity>& flag) {
    SCOPED_TRACE(flag.name);
    {
        // True with no holder makes an entity that holds only the flag.
        TContext context;
        flag.write(context, true);
        TEntity* made = flag.holder(context);
        ASSERT_NE(made, nullptr);
        // Exactly one index: the context setter adds no other component to the entity it makes.
        EXPECT_EQ(made->GetComponentIndices(), std::vector<int>{flag.index});
        EXPECT_EQ(context.count(), 1);
    }
    TContext context;
    // The holder built below carries components that lookups are keyed by, such as Name, so the
    // entity indices are live while it is filled and later destroyed.
    context.InitializeEntityIndices();
    TEntity* whole = context.CreateEntity();
    flag.makeWhole(*whole);
    // Counted before the flag is added. Both callers give four components, so the entity has five
    // with the flag and must return to four when it is cleared.
    const std::size_t components = whole->GetComponentIndices().size();
    flag.entityWrite(*whole, true);
    // The context must find the flag even though it was set through the entity. This is fatal
    // because the rest assumes that this entity is the holder.
    ASSERT_EQ(flag.holder(context), whole);

    {
        // True while an entity holds it changes nothing.
        Support::Ecs::EventCounter events(*whole);
        // Unlike the first block, a holder exists here, so true must neither create a second
        // entity nor raise an event on the first. The inner scope ends the counter before the flag
        // is really changed.
        flag.write(context, true);
        EXPECT_EQ(context.count(), 1);
        EXPECT_EQ(flag.holder(context), whole);
        EXPECT_EQ(events.added + events.removed + events.replaced, 0);
    }

    // The entity's own setter clears it in place.
    flag.entityWrite(*whole, false);
    EXPECT_FALSE(flag.read(context));
    // Still enabled, which is the difference from clearing through the context further down.
    EXPECT_TRUE(whole->isEnabled());
    EXPECT_EQ(whole->GetComponentIndices().size(), components);

    // The context's false destroys the whole holder; a further false does nothing.
    flag.entityWrite(*whole, true);
    // The retain must come before the destroying call and the release after the last read of the
    // entity; past the release, the code doesn't touch the pointer again.
    Platform::Ecs::EntityOwner keeper("test"); // keeps the destroyed holder readable
    whole->Retain(&keeper);
    flag.write(context, false);
    EXPECT_FALSE(whole->isEnabled());
    EXPECT_TRUE(whole->GetComponentIndices().empty());
    EXPECT_EQ(context.count(), 0);
    whole->Release(&keeper);
    // With no holder left, false must not create an entity just to clear it, so the count stays at
    // 0.
    flag.write(context, false);
    EXPECT_EQ(context.count(), 0);
}

TEST(UniqueFlags, TheContextSetterMakesFlagOnlyHoldersAndDestroysWholeOnes) {
    // isCurrentLocation is overloaded on both the context and the entity: without an argument it
    // reads, with a bool it writes. Wrapping each call in a lambda selects the overload.
    ExpectUniqueFlagRules(UniqueFlag<MapContext, MapEntity>{
        "CurrentLocation", MapComponentsLookup::CurrentLocation,
        [](MapContext& c) { return c.currentLocationEntity(); }, [](MapContext& c) { return c.isCurrentLocation(); },
        [](MapContext& c, bool v) { c.isCurrentLocation(v); }, [](MapEntity& e, bool v) { e.isCurrentLocation(v); },
        [](MapEntity& e) {
            // Four components in all: three with values and the Available flag, which is set
            // through a bool like the flag under test.
            e.AddName("Bunker");
            e.AddLocation(LocationId("Bunker"));
            e.AddPreset("Default");
            e.isAvailable(true);
        }});
    // The same rules on a second context show that they belong to unique flags in general and not
    // to the Map context alone.
    ExpectUniqueFlagRules(UniqueFlag<ActionsContext, ActionsEntity>{
        "Highlighted", ActionsComponentsLookup::Highlighted, [](ActionsContext& c) { return c.highlightedEntity(); },
        [](ActionsContext& c) { return c.isHighlighted(); }, [](ActionsContext& c, bool v) { c.isHighlighted(v); },
        [](ActionsEntity& e, bool v) { e.isHighlighted(v); },
        [](ActionsEntity& e) {
            e.AddId(InstanceId(1000));
            e.AddName("Shelf#SearchShelf");
            e.AddAction(Plan::EActionType::SearchShelf);
            e.isActive(true);
        }});
}

// The project container's instance (one entity per location) and the map scene's (markers).
class TwoMapInstances : public ::testing::Test {
protected:
    // Both contexts get their indices before any entity exists. "Bunker" is then entered in both,
    // under the same Name and Location, while "Farm" goes only into projectWide; the tests rest on
    // this overlap and this gap.
    TwoMapInstances() {
        projectWide.InitializeEntityIndices();
        mapScene.InitializeEntityIndices();
        bunker = projectWide.CreateEntity();
        bunker->AddName("Bunker");
        bunker->AddLocation(LocationId("Bunker"));
        bunker->AddMapPointType(EMapPointType::Location);
        bunker->AddPreset("Default");
        MapEntity* farm = projectWide.CreateEntity();
        farm->AddName("Farm");
        farm->AddLocation(LocationId("Farm"));
        farm->AddMapPointType(EMapPointType::Location);

        // Only the marker has an Id, so a lookup by Id can succeed in mapScene alone.
        marker = mapScene.CreateEntity();
        marker->AddId(InstanceId(1000));
        marker->AddName("Bunker");
        marker->AddLocation(LocationId("Bunker"));
        marker->AddMapPointType(EMapPointType::Location);
        marker->isVisible(true);
    }

    // Googletest builds a new fixture for each test, so changes to these contexts don't carry
    // over. The two entity pointers below are borrowed from the contexts and never deleted here.
    MapContext projectWide;
    MapContext mapScene;
    MapEntity* bunker = nullptr;
    MapEntity* marker = nullptr;
};

TEST_F(TwoMapInstances, ALocationIdFindsTheLocationInOneAndTheMarkerInTheOther) {
    EXPECT_EQ(GetEntityWithName(projectWide, "Bunker"), bunker);
    EXPECT_EQ(GetEntityWithName(mapScene, "Bunker"), marker);
    EXPECT_NE(GetEntityWithName(projectWide, "Farm"), nullptr);
    EXPECT_EQ(GetEntityWithName(mapScene, "Farm"), nullptr); // no marker for it in this scene
    // "Harbour" is in neither instance: an unknown name gives null instead of failing.
    EXPECT_EQ(GetEntityWithName(projectWide, "Harbour"), nullptr);

    // The same id files each under its own instance's indices only.
    EXPECT_EQ(GetEntitiesWithLocation(projectWide, LocationId("Bunker")).ToVector(), std::vector<MapEntity*>{bunker});
    EXPECT_EQ(GetEntitiesWithLocation(mapScene, LocationId("Bunker")).ToVector(), std::vector<MapEntity*>{marker});
    // Bunker and Farm make 2. The marker has the same point type, so a count of 3 would mean that
    // the instances shared an index.
    EXPECT_EQ(GetEntitiesWithMapPointType(projectWide, EMapPointType::Location).Count(), 2);
    EXPECT_EQ(GetEntityWithId(mapScene, InstanceId(1000)), marker);
    EXPECT_EQ(GetEntityWithId(projectWide, InstanceId(1000)), nullptr);
}

// Covers both results of TryRemoveTimerTimestamp: false and silent without a timer, true and one
// collected entity with one.
TEST_F(TwoMapInstances, RemovingATimerIsToldOnlyWhenThereWasOne) {
    // Created before either removal, because it must be listening when the component goes.
    auto ended = projectWide.CreateCollector(MapMatcher::TimerTimestamp(), Platform::Ecs::GroupEvent::Removed);
    {
        Support::Ecs::EventCounter events(*bunker);
        // Bunker never had a timer at this point, so the call must report false and raise no
        // event.
        EXPECT_FALSE(bunker->TryRemoveTimerTimestamp());
        EXPECT_EQ(events.added + events.removed + events.replaced, 0);
    }
    EXPECT_EQ(ended->count(), 0);

    bunker->AddTimerTimestamp(1700000000.5);
    // A second timer component, added so that the check below can show that removing the timestamp
    // leaves the target alone.
    bunker->AddTimerTarget(Ecs::Maps::ELocationTimerTarget::Reset);
    EXPECT_TRUE(bunker->TryRemoveTimerTimestamp());
    EXPECT_FALSE(bunker->hasTimerTimestamp());
    // Adding the timestamp isn't collected, since the collector listens for Removed only; the 1
    // comes from the removal.
    EXPECT_EQ(ended->count(), 1); // the timer's end, for the features that watch it
    EXPECT_TRUE(bunker->hasTimerTarget());
    ended->ClearCollectedEntities();
}

TEST(MapComponents, OnlyLocationsAndPointsAreLocationsOrPoints) {
    struct Case {
        EMapPointType type;
        bool locationOrPoint;
    };
    // Each row uses a new context with a single entity, so no type can influence the next. Path,
    // Raid and None must all answer false.
    for (const Case& c :
         {Case{EMapPointType::Location, true}, Case{EMapPointType::Point, true}, Case{EMapPointType::Path, false},
          Case{EMapPointType::Raid, false}, Case{EMapPointType::None, false}}) {
        MapContext map;
        MapEntity* point = map.CreateEntity();
        point->AddMapPointType(c.type);
        // The enumerator's number is printed on failure to show which row it was.
        EXPECT_EQ(point->mapPointType().IsLocationOrPoint(), c.locationOrPoint) << static_cast<int>(c.type);
    }
}

// The entries must come back in the order of insertion. A map sorted by key would give Apple,
// Nails, Wood instead of Wood, Apple, Nails.
TEST(MapComponents, ExpectedLootKeepsTheOrderItWasBuiltIn) {
    MapContext map;
    MapEntity* bunker = map.CreateEntity();
    Platform::InsertionOrderedMap<ItemId, float> loot;
    loot.Insert(ItemId("Wood"), 6.0f);
    loot.Insert(ItemId("Apple"), 2.5f);
    loot.Insert(ItemId("Nails"), 0.5f);
    bunker->AddRewardsExtended(loot);
    std::vector<std::string> order;
    for (const auto& [item, amount] : bunker->rewardsExtended().Dictionary.Entries()) order.push_back(item.Value());
    EXPECT_EQ(order, (std::vector<std::string>{"Wood", "Apple", "Nails"}));
}

// A marker behaviour that hears of its entity's visibility.
struct MarkerBehaviour : Map::IOnVisibleChangedListener {
    virtual ~MarkerBehaviour() = default;
    // Appends on each call without filtering, so a repeated notification would show up as a second
    // entry.
    void OnVisibleChanged(MapEntity& entity) override { heard.push_back(&entity); }
    std::vector<MapEntity*> heard;
};

// Two kinds of reference held by components: shared ownership of a path's geometry, and a plain
// pointer to a listener that lives elsewhere.
TEST(MapComponents, TravelPathsShareTheirGeometryAndListenersPointAtTheirBehaviour) {
    MapContext map;
    MapEntity* path = map.CreateEntity();
    auto geometry = std::make_shared<const Ecs::Maps::Path>(
        std::vector<Platform::Vector3>{Platform::Vector3(0, 0, 0), Platform::Vector3(3, 0, 4)});
    // The step from (0, 0, 0) to (3, 0, 4) has length sqrt(9 + 0 + 16) = 5. These values are exact
    // in a float, so plain equality is enough.
    EXPECT_EQ(geometry->Length(), 5.0f);
    path->AddMapPath(geometry);
    // Comparing shared pointers compares addresses: the component must refer to the very same
    // Path, not to an equal copy.
    EXPECT_EQ(path->mapPath().Reference, geometry);

    MarkerBehaviour marker;
    // The component receives the address of a local object, so it doesn't own the listener and
    // must not outlive its use.
    path->AddOnVisibleChangedListener(&marker);
    // The listener is called by hand through the stored pointer; the entity's visibility isn't
    // changed. This proves that the reference leads back to the marker's override.
    path->onVisibleChangedListener().Reference->OnVisibleChanged(*path);
    EXPECT_EQ(marker.heard, std::vector<MapEntity*>{path});
}

} // namespace
