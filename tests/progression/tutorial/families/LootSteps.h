/*
 * Gives tests steps they can build directly where the families leave virtual getters open. Named
 * sits between a family and its concrete step: it passes the family's constructors on and answers
 * Index and Id, and the class below it answers the getters peculiar to its family. The getters
 * read the fields at the moment of the call, so a field changed between two frames is what the
 * family gets the next time it asks.
 */
#pragma once

// Test-only concrete steps of the loot, fight, dialogue and quest families: each supplies its
// family's properties from public members a test sets.

#include "progression/tutorial/families/DialogueTutorialSteps.h"
#include "progression/tutorial/families/FightTutorialSteps.h"
#include "progression/tutorial/families/LootTutorialSteps.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Tests::TutorialFamilies {

using Ecs::Duderos::EPathProcessResult;

// The Index and Id a test gives a step.
template <typename TFamily>
class Named : public TFamily {
public:
    using TFamily::TFamily;

    std::int32_t Index() const override { return index; }
    // Returns a reference to the field, so a caller that keeps it sees later changes and must not
    // outlive the step.
    const std::string& Id() const override { return id; }

    // The defaults are the same for the steps built on Named here; a test that has to tell two of
    // them apart sets these fields itself.
    std::int32_t index = 3050;
    std::string id = "TestStep";
};

class CratePickUpAll final : public Named<Ecs::Duderos::Tutorial::ACratePickUpAllTutorialStep> {
public:
    using Named::Named;
    const std::string& Name() const override { return name; }
    std::string name = "Shelf";
};

class SearchLoot final : public Named<Ecs::Tutorial::Interfaces::ASearchLootTutorialStep> {
public:
    using Named::Named;
    bool FailAtNotHud() const override { return failAtNotHud; }
    bool failAtNotHud = false;
};

class KillAllBySpawnGroup final : public Named<Ecs::Tutorial::City::AKillAllBySpawnGroupTutorialStep> {
public:
    using Named::Named;
    const std::vector<std::string>& Group() const override { return groups; }
    // Starts empty: a test names its spawn groups before the step can have any to look for.
    std::vector<std::string> groups;
};

class KillAllBySpawnPoint final : public Named<Ecs::Tutorial::City::AKillAllBySpawnPointTutorialStep> {
public:
    using Named::Named;
    const std::string& Target() const override { return target; }
    std::string target = "Point";
};

class CitySpawnZombies final : public Named<Ecs::Tutorial::City::ACitySpawnZombiesTutorialStep> {
public:
    using Named::Named;
    const std::string& Target() const override { return target; }
    std::string target = "Spawner";
    // Opens the family's own static list to tests by reference, so they can compare against it
    // without building a step or copying the names.
    static const auto& BarricadeNames() { return _barricadeNames; }
};

class CityMakeAggressiveZombies final : public Named<Ecs::Tutorial::City::ACityMakeAggressiveZombiesTutorialStep> {
public:
    using Named::Named;
    const std::string& Target() const override { return target; }
    std::string target = "Point";
};

class NpcGroupChangeTeam final : public Named<Ecs::Tutorial::City::ANpcGroupChangeTeamTutorialStep> {
public:
    using Named::Named;
    const std::string& GroupName() const override { return group; }
    Ecs::Umpire::ETeam NewTeam() const override { return team; }
    std::string group = "Sleeping";
    // Value-initialised, so it holds the enumerator whose value is zero until a test picks a team.
    Ecs::Umpire::ETeam team{};
};

class OpenDialogue final : public Named<Ecs::Duderos::Tutorial::AOpenDialogueTutorialStep> {
public:
    using Named::Named;
};

class WaitNpcDialogue final : public Named<Ecs::Duderos::Tutorial::AWaitNpcDialogueTutorialStep> {
public:
    using Named::Named;
    const std::string& Window() const override { return window; }
    InstanceId Target() const override { return target; }
    std::string window = "Root.Dialogue";
    InstanceId target = InstanceId::None();
};

// One template serves both quest families, which ask for the same two getters. The base depends on
// TFamily here, so the inherited constructors are named through Named<TFamily>, where the plain
// classes above can write just Named.
template <typename TFamily>
class QuestWait final : public Named<TFamily> {
public:
    using Named<TFamily>::Named;
    const Ecs::Quests::QuestId& QuestId() const override { return quest; }
    EPathProcessResult ResultIfFail() const override { return resultIfFail; }
    Ecs::Quests::QuestId quest{"Quest.7"};
    EPathProcessResult resultIfFail = EPathProcessResult::InProgress;
};

using WaitCompleteQuest = QuestWait<Ecs::Duderos::Tutorial::AWaitCompleteQuestTutorialStep>;
using WaitReadyToCompleteQuest = QuestWait<Ecs::Duderos::Tutorial::AWaitReadyToCompleteQuestTutorialStep>;

} // namespace Tests::TutorialFamilies
