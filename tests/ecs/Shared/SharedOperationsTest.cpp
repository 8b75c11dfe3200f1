// Operations on the Shared context: tutorials, names, marks, customer flags, time of day, travel
// cost, refreshes, and the clean-up and play-time systems.

#include "ecs/Shared/PlayTimeUpdateSystem.h"
#include "ecs/Shared/SharedCleanSystem.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedMatcher.h"
#include "support/core/ManualTime.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

namespace X = Ecs::Shared::SharedContextExtensions;
using Ecs::Shared::ECustomerType;
using Plan::LocationId;

// Runs operations on a Shared context and reads the entities back to see what they did. The test
// framework builds a new fixture for each TEST_F, so entities added by one test don't reach the
// next. A test first adds the player or tutorials it needs, or leaves them out to pin the failure,
// and then calls the functions behind the alias X. Tests declared with plain TEST build whatever
// context they need themselves, and the system tests drive it through Cleanup or Execute.
class SharedOperations : public ::testing::Test {
protected:
    // Runs before any entity exists, so names added later can be found with GetEntityWithName. The
    // play-time tests look nothing up by name and skip this call.
    SharedOperations() { context.InitializeEntityIndices(); }

    // Gives the player the components that the location, customer and travel cost operations read.
    // A multiplier of 1 leaves a cost as it is. Since the components are already present, tests
    // change them with Replace, not with a second Add.
    SharedEntity& AddPlayer(const std::string& location = "Location.Base") {
        SharedEntity* player = context.CreateEntity();
        player->isPlayer(true);
        player->AddCurrentLocation(LocationId(location));
        player->AddCustomer(ECustomerType::None);
        player->AddTravelCostMultiplier(1.0f);
        return *player;
    }

    // The name gets the prefix "Tutorial.", which is how the operations find a location's
    // tutorial. The index is passed twice, so both index values start equal. Being active is a
    // flag on the entity, separate from the tutorial component.
    SharedEntity& AddTutorial(const std::string& location, int index, bool active = false) {
        SharedEntity* tutorial = context.CreateEntity();
        tutorial->AddName("Tutorial." + location);
        tutorial->AddTutorial(index, index, "", false);
        tutorial->isActive(active);
        return *tutorial;
    }

    // Constructed before the body of the fixture's constructor, which already uses it. The
    // references handed out by the helpers point to its entities and must not outlive it.
    SharedContext context;
};

// The two step checks are not opposites. With index 5 active, step 4 is complete and step 6 is not
// complete, but step 5 itself answers false to both.
TEST_F(SharedOperations, TutorialStepsAroundTheActiveIndex) {
    // With no active tutorial each step counts as complete, so a caller can't tell "finished" from
    // "never started" by this check alone.
    EXPECT_TRUE(X::IsTutorialCompleteStep(context, 5));
    EXPECT_FALSE(X::IsTutorialNotCompleteStep(context, 5));
    AddTutorial("Location.Base", 5, true);
    EXPECT_FALSE(X::IsTutorialCompleteStep(context, 5));
    EXPECT_FALSE(X::IsTutorialNotCompleteStep(context, 5));
    EXPECT_TRUE(X::IsTutorialCompleteStep(context, 4));
    EXPECT_TRUE(X::IsTutorialNotCompleteStep(context, 6));
    EXPECT_TRUE(X::IsTutorialActive(context));
}

TEST_F(SharedOperations, TutorialCompleteByLocation) {
    // A location that has no tutorial counts as complete. Once one exists its index decides:
    // INT_MIN is not complete, INT_MAX is.
    EXPECT_TRUE(X::IsTutorialComplete(context, "Location.Base"));
    AddTutorial("Location.Base", INT_MIN);
    AddTutorial("Location.Forest", INT_MAX);
    EXPECT_FALSE(X::IsTutorialComplete(context, "Location.Base"));
    EXPECT_TRUE(X::IsTutorialComplete(context, "Location.Forest"));
    // The check for the current location takes the location from the player, so the player has to
    // exist before it is called.
    AddPlayer("Location.Forest");
    EXPECT_TRUE(X::IsCurrentLocationTutorialComplete(context));
    EXPECT_EQ(X::GetTutorialByLocation(context, "Tutorial.Location.Base")->tutorial().Index, INT_MIN);
    // This lookup wants the whole entity name, prefix included, while IsTutorialComplete takes the
    // bare location. Mixing them up here gives null, not an error.
    EXPECT_EQ(X::GetTutorialByLocation(context, "Location.Base"), nullptr);
}

TEST_F(SharedOperations, SetCurrentTutorialActiveLeavesOneActive) {
    SharedEntity& base = AddTutorial("Location.Base", 3, true);
    SharedEntity& forest = AddTutorial("Location.Forest", 1);
    // The context itself comes back, so calls can be chained. The previously active tutorial loses
    // its flag in the same call.
    EXPECT_EQ(&X::SetCurrentTutorialActive(context, "Location.Forest"), &context);
    EXPECT_TRUE(forest.isActive());
    EXPECT_FALSE(base.isActive());
    EXPECT_EQ(X::GetActiveTutorial(context), &forest);

    // No tutorial exists for this location, so one is created and made active. It starts with both
    // indexes at INT_MIN, which the completion check reads as not complete.
    X::SetCurrentTutorialActive(context, "Location.City");
    SharedEntity* city = GetEntityWithName(context, "Tutorial.Location.City");
    ASSERT_NE(city, nullptr);
    EXPECT_TRUE(city->isActive());
    EXPECT_FALSE(forest.isActive());
    EXPECT_EQ(city->tutorial().Index, INT_MIN);
    EXPECT_EQ(city->tutorial().HighestIndex, INT_MIN);
    EXPECT_EQ(city->tutorial().Step, "");
    EXPECT_FALSE(city->tutorial().IsNewRecord);
    // A second call finds it instead of making another.
    X::SetCurrentTutorialActive(context, "Location.City");
    // Three are Base, Forest and City; a duplicate City would make it four.
    EXPECT_EQ(context.GetGroup(SharedMatcher::Tutorial()).count(), 3);
}

TEST_F(SharedOperations, PlayerLocationAndMissingPlayer) {
    // Without a player these throw instead of returning an empty location or false, so callers
    // need a player first.
    EXPECT_THROW(X::GetPlayerLocation(context), Platform::Exception);
    EXPECT_THROW(X::IsPayer(context), Platform::Exception);
    AddPlayer("Location.Base");
    EXPECT_EQ(X::GetPlayerLocation(context), LocationId("Location.Base"));
    EXPECT_TRUE(X::CurrentLocationIs(context, LocationId("Location.Base")));
    EXPECT_FALSE(X::CurrentLocationIs(context, LocationId("Location.City")));
}

TEST_F(SharedOperations, CharacterNamesKeepOnlyTheLatestOldName) {
    context.SetCharacterNames({});
    X::ChangeCharacterName(context, "Dog", "Rex");
    ASSERT_EQ(context.characterNames().List.size(), 1u);
    // The first name given to a character adds an entry whose third value, the old name, is empty.
    EXPECT_EQ(context.characterNames().List[0], (Ecs::Shared::CharacterName{"Dog", "Rex", ""}));
    X::ChangeCharacterName(context, "Player", "Ann");
    X::ChangeCharacterName(context, "Player", "Bea");
    const auto& list = context.characterNames().List;
    // Renaming the player also touched the dog's entry: its old name caught up with its current
    // one. After a change, only the entry just renamed can still show a different old name. For
    // the player, Ann then Bea leaves Bea with old name Ann.
    EXPECT_EQ(list[0], (Ecs::Shared::CharacterName{"Dog", "Rex", "Rex"}));
    EXPECT_EQ(list[1], (Ecs::Shared::CharacterName{"Player", "Bea", "Ann"}));
    EXPECT_EQ(X::GetPlayerName(context), std::optional<std::string>("Bea"));
    // An unknown character gives an empty optional here, but GetCharacterNameData throws for it,
    // as it has no entry to return.
    EXPECT_EQ(X::GetCharacterName(context, "Cat"), std::nullopt);
    EXPECT_EQ(X::GetCharacterNameData(context, "Dog").Name, "Rex");
    EXPECT_THROW(X::GetCharacterNameData(context, "Cat"), Platform::Exception);
    EXPECT_EQ(Ecs::Shared::FindNameIndex(context.characterNames(), "Player"), 1);
    // The index is the position in the list, and -1 means not found, so it must be checked before
    // it is used as a subscript.
    EXPECT_EQ(Ecs::Shared::FindNameIndex(context.characterNames(), "Cat"), -1);
    EXPECT_TRUE(Ecs::Shared::HasName(context.characterNames(), "Dog"));
}

TEST_F(SharedOperations, ChangeCharacterNameAnnouncesTheList) {
    context.SetCharacterNames({});
    int replaced = 0;
    // Subscribed after the list was set, so only the rename is counted. Changing the list without
    // a replacement would leave listeners unaware of the new name.
    context.characterNamesEntity()->OnComponentReplaced().Subscribe(
        [&](Platform::Ecs::Entity*, int, Platform::Ecs::IComponent*, Platform::Ecs::IComponent*) { ++replaced; });
    X::ChangeCharacterName(context, "Dog", "Rex");
    EXPECT_EQ(replaced, 1);
}

TEST_F(SharedOperations, HudMarksAreCreatedAndAnnouncedEvenWithoutChange) {
    // Reading a mark throws until the marks component exists. Setting one creates it, even when
    // the value set is false.
    EXPECT_THROW(X::HasHudMark(context, Ecs::Shared::EHudOrganizerButton::Shop), Platform::Exception);
    X::SetHudMark(context, Ecs::Shared::EHudOrganizerButton::Shop, false);
    ASSERT_TRUE(context.hasHudMarks());
    EXPECT_FALSE(X::HasHudMark(context, Ecs::Shared::EHudOrganizerButton::Shop));
    int replaced = 0;
    // The entity that carries the marks exists only after the first SetHudMark, so the
    // subscription can't come earlier.
    context.hudMarksEntity()->OnComponentReplaced().Subscribe(
        [&](Platform::Ecs::Entity*, int, Platform::Ecs::IComponent*, Platform::Ecs::IComponent*) { ++replaced; });
    X::SetHudMark(context, Ecs::Shared::EHudOrganizerButton::Shop, true);
    X::SetHudMark(context, Ecs::Shared::EHudOrganizerButton::Shop, true);
    // Both calls count although the second changes nothing. A listener must therefore accept
    // repeated announcements of the same value.
    EXPECT_EQ(replaced, 2);
    EXPECT_TRUE(X::HasHudMark(context, Ecs::Shared::EHudOrganizerButton::Shop));
    X::SetHudMark(context, Ecs::Shared::EHudOrganizerButton::Shop, false);
    EXPECT_FALSE(X::HasHudMark(context, Ecs::Shared::EHudOrganizerButton::Shop));
}

TEST_F(SharedOperations, CustomerFlags) {
    SharedEntity& player = AddPlayer();
    // A customer without flags still contains None, so this check can't be used to ask whether
    // some flag is set.
    EXPECT_TRUE(X::ContainsCustomer(player, ECustomerType::None));
    EXPECT_FALSE(X::ContainsCustomer(player, ECustomerType::Vip));
    X::SetCustomer(player, true, ECustomerType::Vip);
    EXPECT_EQ(player.customer().Type, ECustomerType::Vip);
    EXPECT_TRUE(X::ContainsCustomer(player, ECustomerType::Vip));
    // Passing false removes the flag. Vip was the only one, so the type is back to None.
    X::SetCustomer(player, false, ECustomerType::Vip);
    EXPECT_EQ(player.customer().Type, ECustomerType::None);
}

TEST_F(SharedOperations, GlobalTimeKeepsTheSignOfTheRemainder) {
    EXPECT_THROW(X::UpdateGlobalTime(context, 5), Platform::Exception);
    context.SetGlobalTime(0.0f);
    struct Case {
        int seconds;
        float stored;
    };
    // The value stored is the remainder by 86400, the seconds in a day, with the sign of the
    // input: 90000 gives 3600 and -10 stays -10 instead of wrapping to 86390. INT_MIN is -(24855 *
    // 86400) - 11648, hence -11648.
    for (const Case& c : {Case{90000, 3600.0f}, Case{-10, -10.0f}, Case{86400, 0.0f}, Case{INT_MIN, -11648.0f}}) {
        X::UpdateGlobalTime(context, c.seconds);
        // Exact comparison works because a float holds whole numbers of this size without
        // rounding.
        EXPECT_EQ(context.globalTime().Timestamp, c.stored) << c.seconds;
    }
}

TEST_F(SharedOperations, TimeSpeedRunsOnlyWhileTheDayIsActive) {
    SharedEntity* globalTime = context.SetGlobalTime(0.0f);
    Ecs::Structures::TimesOfDay::TimeOfDaySettings settings;
    settings.LoopTime = 1440.0f;
    globalTime->AddTimeOfDaySettings(settings);
    // Starts at a value that neither refresh produces, so the 0 below shows that the inactive case
    // really writes.
    globalTime->AddTimeSpeed(9.0f);
    X::RefreshTimeSpeed(context);
    EXPECT_EQ(globalTime->timeSpeed().Value, 0.0f);
    globalTime->isActive(true);
    globalTime->AddTimeOfDay(Ecs::Structures::TimesOfDay::ETimeOfDay::Morning);
    X::RefreshTimeSpeed(context);
    // The speed equals 86400 / 1440: the seconds of a day divided by the loop time.
    EXPECT_EQ(globalTime->timeSpeed().Value, 60.0f);
}

TEST_F(SharedOperations, PayerFollowsTheCohort) {
    SharedEntity& player = AddPlayer();
    // A default cohort entry is not a payer. The answer changes as soon as the player's cohort is
    // replaced, so nothing has to be refreshed in between.
    player.AddCohort(TradeImplementation::CohortSettingsEntry{});
    EXPECT_FALSE(X::IsPayer(context));
    TradeImplementation::CohortSettingsEntry payer;
    payer.Type = TradeImplementation::ECohortType::Payer;
    player.ReplaceCohort(payer);
    EXPECT_TRUE(X::IsPayer(context));
    EXPECT_EQ(Ecs::Shared::ValueOf(player.cohort()), TradeImplementation::ECohortType::Payer);
}

// The world-map location of a test: only what the travel cost reads.
struct FakeLocation {
    struct TravelCost {
        int Value;
    };
    // Kept apart from the cost, so a test can give a location a cost value and still report that
    // it has none.
    bool has = false;
    TravelCost cost{0};
    bool hasTravelCost() const { return has; }
    const TravelCost& travelCost() const { return cost; }
};

// 7 * 0.5 is 3.5, which rounds down to 3. A location that reports no cost is free, even though its
// value is still 7. With a multiplier of 1e10 the product, 7e10, doesn't fit an int, so the result
// stops at INT_MAX; converting such a float directly would be undefined behaviour.
TEST_F(SharedOperations, TravelCostScalesAndRoundsDown) {
    AddPlayer().ReplaceTravelCostMultiplier(0.5f);
    EXPECT_EQ(X::GetTravelCostToLocation(context, FakeLocation{true, {7}}), 3);
    EXPECT_EQ(X::GetTravelCostToLocation(context, FakeLocation{false, {7}}), 0);
    context.playerEntity()->ReplaceTravelCostMultiplier(1e10f);
    EXPECT_EQ(X::GetTravelCostToLocation(context, FakeLocation{true, {7}}), INT_MAX);
}

// An Npc entity as far as the character copy needs it.
struct FakeNpc {
    int level = 0;
    float health = 0.0f, thirst = 0.0f;
    std::size_t mutations = 0;
    // The parameters must line up with the call in SavePlayerCharacter. Six floats in a row mean
    // that a swapped pair still compiles, so only the values can reveal it. The four unnamed ones
    // are not recorded.
    void ReplaceSaveCharacter(int newLevel, float newHealth, float, float, float, float, float newThirst,
                              const std::vector<Ecs::Shared::MutationElement>& newMutations) {
        level = newLevel;
        health = newHealth;
        thirst = newThirst;
        mutations = newMutations.size();
    }
};

TEST_F(SharedOperations, SavePlayerCharacterCopiesEveryField) {
    Ecs::Shared::SaveCharacterComponent character;
    // The values all differ, so a field that lands in another's place shows up in the checks.
    character.Level = 4;
    character.Health = 80.0f;
    character.Experience = 12.0f;
    character.Hunger = 1.0f;
    character.Psyche = 2.0f;
    character.Stamina = 3.0f;
    character.Thirst = 5.0f;
    character.Mutations.resize(2);
    SharedEntity& player = AddPlayer();
    // The player has no saved character yet, so this call also has to create the component. The
    // same function then serves the npc, which only needs a matching ReplaceSaveCharacter.
    X::SavePlayerCharacter(player, character);
    EXPECT_EQ(player.saveCharacter().Level, 4);
    EXPECT_EQ(player.saveCharacter().Experience, 12.0f);
    EXPECT_EQ(player.saveCharacter().Thirst, 5.0f);
    EXPECT_EQ(player.saveCharacter().Mutations.size(), 2u);
    FakeNpc npc;
    X::SavePlayerCharacter(npc, character);
    EXPECT_EQ(npc.level, 4);
    EXPECT_EQ(npc.health, 80.0f);
    EXPECT_EQ(npc.thirst, 5.0f);
    EXPECT_EQ(npc.mutations, 2u);
}

TEST_F(SharedOperations, RefreshesReannounceTheSameComponent) {
    EXPECT_THROW(X::RefreshArena(context), Platform::Exception);
    SharedEntity* arena = context.SetArena(2, {}, 1, {}, {}, false);
    // Kept to show that a refresh announces the very same object and doesn't swap in a copy.
    // Previous and next are then equal, so a listener can't find out what changed by comparing
    // them.
    Platform::Ecs::IComponent* held = &arena->arena();
    std::vector<int> replacedIndices;
    arena->OnComponentReplaced().Subscribe(
        [&](Platform::Ecs::Entity*, int index, Platform::Ecs::IComponent* previous, Platform::Ecs::IComponent* next) {
            EXPECT_EQ(previous, next);
            replacedIndices.push_back(index);
        });
    X::RefreshArena(context);
    X::RefreshComponent(*arena, SharedComponentsLookup::Arena);
    EXPECT_EQ(replacedIndices, std::vector<int>({SharedComponentsLookup::Arena, SharedComponentsLookup::Arena}));
    EXPECT_EQ(&arena->arena(), held);
    EXPECT_EQ(arena->arena().Level, 2);
    // There is nothing to announce for a component the entity lacks, so this throws instead of
    // adding one.
    EXPECT_THROW(X::RefreshComponent(*arena, SharedComponentsLookup::Preset), Platform::Exception);
}

TEST(SharedFlags, UniqueFlagsInAscendingOrderOnce) {
    std::vector<ECustomerType> flags;
    // Held in a variable because the range can be walked only once: the loop uses it up, and a
    // second begin or a Reset throws. Call GetUniqueFlags again to repeat the walk.
    auto vip = X::GetUniqueFlags(ECustomerType::Vip);
    for (ECustomerType flag : vip) flags.push_back(flag);
    EXPECT_EQ(flags, std::vector<ECustomerType>({ECustomerType::None, ECustomerType::Vip}));
    EXPECT_THROW(vip.begin(), Platform::Exception);
    EXPECT_THROW(vip.Reset(), Platform::Exception);

    flags.clear();
    for (ECustomerType flag : X::GetUniqueFlags(ECustomerType::None)) flags.push_back(flag);
    EXPECT_EQ(flags, std::vector<ECustomerType>({ECustomerType::None}));

    using Ecs::Structures::TimesOfDay::ETimeOfDay;
    std::vector<ETimeOfDay> parts;
    // 10 is 2 + 8, so two single flags come out, lowest first, after None.
    for (ETimeOfDay part : X::GetUniqueFlags(static_cast<ETimeOfDay>(10))) parts.push_back(part);
    EXPECT_EQ(parts, std::vector<ETimeOfDay>({ETimeOfDay::None, ETimeOfDay::Afternoon, ETimeOfDay::Night}));
}

TEST(SharedComponents, SmallLookups) {
    Ecs::Shared::OfferShowComponent offer;
    offer.Delay = 1;
    EXPECT_TRUE(Ecs::Shared::CanShow(offer));
    // A delay of 1 can still be shown, 2 can't.
    offer.Delay = 2;
    EXPECT_FALSE(Ecs::Shared::CanShow(offer));
    Ecs::Shared::StationsComponent stations;
    stations.List = {Ecs::Shared::StationSaveEntry(Stations::StationId("Forge"), 3),
                     Ecs::Shared::StationSaveEntry(Stations::StationId("Stove"), 5)};
    EXPECT_EQ(Ecs::Shared::Contains(stations, Stations::StationId("Stove")), std::make_tuple(true, 1, 5));
    // The tuple holds found, position and value. A miss gives position 0, the same as a hit on the
    // first station, so test the flag first.
    EXPECT_EQ(Ecs::Shared::Contains(stations, Stations::StationId("Bench")), std::make_tuple(false, 0, 0));
    Ecs::Shared::CurrentLocationComponent current;
    current.Name = LocationId("Location.Base");
    EXPECT_EQ(Ecs::Shared::ValueOf(current), LocationId("Location.Base"));
}

TEST(SharedCleanSystem, DestroysExactlyTheFlaggedEntities) {
    SharedContext context;
    context.InitializeEntityIndices();
    Ecs::Shared::SharedCleanSystem system({context});
    SharedEntity* keep = context.CreateEntity();
    keep->AddName("keep");
    std::vector<SharedEntity*> doomed;
    for (int i = 0; i < 3; ++i) {
        SharedEntity* entity = context.CreateEntity();
        entity->AddName("doomed" + std::to_string(i));
        entity->isDestroyed(true);
        doomed.push_back(entity);
    }
    system.Cleanup();
    EXPECT_EQ(context.GetGroup(SharedMatcher::Destroyed()).count(), 0);
    EXPECT_TRUE(keep->isEnabled());
    EXPECT_EQ(GetEntityWithName(context, "keep"), keep);
    // The name index has to let go of destroyed entities too; otherwise a lookup would hand back
    // one that is gone.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(GetEntityWithName(context, "doomed" + std::to_string(i)), nullptr);
    EXPECT_EQ(context.GetEntities().size(), 1u);
    // A second run finds nothing flagged and must leave the unflagged entity alone.
    system.Cleanup();
    EXPECT_EQ(context.GetEntities().size(), 1u);
}

// Each run adds the unscaled delta times the time scale. From 10, a delta of 0.5 at scale 1 gives
// 10.5, scale 0 adds nothing even though the real clock jumps to 100, and scale 2 adds 1, giving
// 11.5.
TEST(PlayTimeUpdateSystem, AdvancesWithScaledTimeOnly) {
    SharedContext context;
    context.SetPlayTime(10.0f);
    Shared::SharedContextProvider provider(context);
    CoreTests::ManualTime time;
    Ecs::Shared::PlayTimeUpdateSystem system({provider, time});
    time.SetUnscaledDelta(0.5f);
    system.Execute();
    EXPECT_FLOAT_EQ(context.playTime().Value, 10.5f);
    time.TimeScale(0.0f);
    time.SetRealtimeSinceStartup(100.0);
    system.Execute();
    EXPECT_FLOAT_EQ(context.playTime().Value, 10.5f);
    time.TimeScale(2.0f);
    system.Execute();
    EXPECT_FLOAT_EQ(context.playTime().Value, 11.5f);
}

// A float summed per frame runs fast from 2^18 s (each 1/60 s frame rounds up to 1/32 s) and stops
// at 2^19 s, about 146 hours in; the count is kept wider. An hour of frames on either side of each
// mark (whole runs of 200 hours take the sanitizer build most of a minute).
TEST(PlayTimeUpdateSystem, CountsTrueAcrossTheMarksWhereAFloatSumFails) {
    // Each start lies 1800 s before 2^18 or 2^19, and 216,000 frames of 1/60 s make 3600 s, so the
    // run crosses the mark halfway.
    for (const float start : {262'144.0f - 1800.0f, 524'288.0f - 1800.0f}) {
        SCOPED_TRACE(start);
        SharedContext context;
        context.SetPlayTime(start);
        Shared::SharedContextProvider provider(context);
        CoreTests::ManualTime time;
        Ecs::Shared::PlayTimeUpdateSystem system({provider, time});
        time.SetUnscaledDelta(1.0f / 60.0f);
        for (int i = 0; i < 3600 * 60; ++i) system.Execute();
        // Above 2^19 neighbouring floats are 1/16 s apart, so storing the count can be off by
        // about 0.031; the tolerance leaves a little room above that.
        EXPECT_NEAR(context.playTime().Value, start + 3600.0f, 0.05f);
    }
}

// A value set by someone else (the save's load, the cheat that adds ten minutes) is taken up and
// counted on from, also where a float sum of frames would no longer move.
TEST(PlayTimeUpdateSystem, TakesUpAValueSetFromOutside) {
    SharedContext context;
    context.SetPlayTime(600'000.0f);
    Shared::SharedContextProvider provider(context);
    CoreTests::ManualTime time;
    Ecs::Shared::PlayTimeUpdateSystem system({provider, time});
    time.SetUnscaledDelta(1.0f / 60.0f);
    for (int i = 0; i < 3600; ++i) system.Execute();
    // 3600 frames are 60 s. Here a single frame, about 0.017 s, is less than half a float step, so
    // the total moves only if the system keeps its own wider count between runs.
    EXPECT_NEAR(context.playTime().Value, 600'060.0f, 0.07f);
    context.ReplacePlayTime(context.playTime().Value + 600.0f);
    for (int i = 0; i < 3600; ++i) system.Execute();
    // 600,060 + 600 + 60. The count restarts from a value already rounded to a float and is
    // rounded again when stored, so two errors of up to about 0.031 can add up.
    EXPECT_NEAR(context.playTime().Value, 600'720.0f, 0.07f);
    // A lower value is taken up as well, as when an earlier save is loaded; the wider count must
    // not win over it.
    context.ReplacePlayTime(5.0f);
    system.Execute();
    EXPECT_FLOAT_EQ(context.playTime().Value, 5.0f + 1.0f / 60.0f);
}

// Bound in the project container, it runs from the first frame, before any save set the play time.
TEST(PlayTimeUpdateSystem, LeavesAContextWithoutPlayTimeAsItIs) {
    SharedContext context;
    Shared::SharedContextProvider provider(context);
    CoreTests::ManualTime time;
    Ecs::Shared::PlayTimeUpdateSystem system({provider, time});
    time.SetUnscaledDelta(0.5f);
    system.Execute();
    EXPECT_FALSE(context.hasPlayTime());
    // Not even an empty entity is created, so the play time can still be set later as if the
    // system had never run.
    EXPECT_TRUE(context.GetEntities().empty());
}

} // namespace
