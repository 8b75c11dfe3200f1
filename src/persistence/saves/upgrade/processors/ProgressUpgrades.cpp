/*
 * Brings the quests, tutorials and counters of an older save up to date, one processor for each
 * change. Apart from the start counter, every Upgrade compares the previous version with its own
 * _version and returns unless the save is older. The two quest replacements share
 * ReplaceRetiredQuests, which marks live quest entities as destroyed and creates new ones through
 * the factory. The City tutorial repair can finish after its Upgrade has returned, because it
 * waits some frames for a destroyed quest to go.
 */
#include "persistence/saves/upgrade/processors/ProgressUpgrades.h"

#include "core/tasks/TaskExtensions.h"
#include "ecs/ContextProviders.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Shared/SharedMatcher.h"
#include "platform/tasks/Scheduler.h"
#include "progression/quests/IQuestFactory.h"
#include "progression/quests/QuestContextProvider.h"
#include "services/analytics/statistics/IStatistics.h"

#include <algorithm>

namespace Ecs::Upgrade {

namespace ProgressUpgrades {

const Quests::QuestId FirstQuest("Quest.0.1");

void CreateTracked(Quests::IQuestFactory& factory, std::string_view quest) {
    factory.Create(Quests::CreateQuestEntry(Quests::QuestId(std::string(quest)), true));
}

bool HasQuest(Quests::QuestContextProvider& quests, std::string_view quest) {
    return GetEntityWithQuestId(quests.Context(), Quests::QuestId(std::string(quest))) != nullptr;
}

// Gives null when the lookup finds no such tutorial, so both callers test the result before using
// it.
SharedEntity* CityTutorial(SharedContext& shared) {
    return Shared::SharedContextExtensions::GetTutorialByLocation(
        shared, Shared::SharedContextExtensions::TutorialName("Location.City"));
}

} // namespace ProgressUpgrades

void AddRaidQuestAfterUpdate::Upgrade(const Version& previous, const Version&) {
    // The test is strict: a save from 1.2.9 goes on, one from 1.3.0 itself stops here.
    if (!(previous < _version)) return;
    if (_statistics.GetEntry("Quest.Complete.Quest.15").Count < 1) return;
    if (ProgressUpgrades::HasQuest(_quests, "Quest.15.1")) return;
    ProgressUpgrades::CreateTracked(_factory, "Quest.15.1");
}

void FixTutorialQuestsAfterUpdate::Upgrade(const Version& previous, const Version&) {
    if (!(previous < _version)) return;
    // The counter's name is the prefix plus the quest id, as in "Quest.Complete.Quest.0.2.1". The
    // present value is not looked at, so a count of 1 becomes 2; only the version test above keeps
    // later updates from adding more.
    for (const char* quest : {"Quest.0.1", "Quest.0.2", "Quest.0.2.1", "Quest.0.3"})
        _statistics.IncrementValue(std::string("Quest.Complete.") + quest, 1);
}

void StartGameStatisticsUpdate::Upgrade(const Version&, const Version&) {
    _statistics.IncrementValue("StartGameCount", 1);
}

// Ids are compared whole, so a row for "Quest.5" does not touch a "Quest.5.1". Quests without a
// row are left alone.
void ReplaceRetiredQuests(const FixQuestsNeeds& needs,
                          const std::vector<std::pair<std::string_view, std::string_view>>& table) {
    std::vector<std::string_view> replacements;
    for (QuestEntity* quest : needs._quests.Context().GetGroup(QuestMatcher::QuestId()).GetEntities()) {
        const std::string& id = quest->questId().Value.Value();
        const auto row = std::find_if(table.begin(), table.end(), [&](const auto& entry) { return entry.first == id; });
        if (row == table.end()) continue;
        quest->isDestroyed(true);
        // Several retired quests may lead to one replacement: with "Quest.5" and "Quest.7" both in
        // the save, "Quest.4" is listed once and so created once.
        if (std::find(replacements.begin(), replacements.end(), row->second) == replacements.end())
            replacements.push_back(row->second);
    }
    // Creation waits until the walk is over, so no new quest joins the group while it is being
    // gone through.
    for (std::string_view quest : replacements) ProgressUpgrades::CreateTracked(needs._factory, quest);
}

void FixQuestsUpdate::Upgrade(const Version& previous, const Version&) {
    if (!(previous < _version)) return;
    ReplaceRetiredQuests(*this, {{"Quest.0", "Quest.1"},
                                 {"Quest.5", "Quest.4"},
                                 {"Quest.6", "Quest.4"},
                                 {"Quest.7", "Quest.4"},
                                 {"Quest.8", "Quest.4"},
                                 {"Quest.9", "Quest.10"}});
}

void FixQuests156Update::Upgrade(const Version& previous, const Version&) {
    if (!(previous < _version)) return;
    // A save from 1.4.0 or later skips the table of FixQuestsUpdate, so its "Quest.9" goes
    // straight to "Quest.13.1" here.
    ReplaceRetiredQuests(*this, {{"Quest.9", "Quest.13.1"},
                                 {"Quest.11", "Quest.13.1"},
                                 {"Quest.12", "Quest.13.1"},
                                 {"Quest.13", "Quest.13.1"}});
}

void FixStartQuestUpdate::Upgrade(const Version& previous, const Version&) {
    if (!(previous < _version)) return;
    SharedEntity* tutorial = ProgressUpgrades::CityTutorial(_shared.Context());
    if (tutorial == nullptr || !tutorial->hasTutorial()) return;
    const int index = tutorial->tutorial().Index;
    // Both ends are included: 7 and 999 are repaired, while 6 and 1000 are left as they are.
    if (index < 7 || index > 999) return;
    QuestEntity* quest = GetEntityWithQuestId(_quests.Context(), ProgressUpgrades::FirstQuest);
    // With no old quest to clear away there is nothing to wait for, and the tutorial is set back
    // at once.
    if (quest == nullptr) {
        Reset();
        return;
    }
    quest->isDestroyed(true);
    // The task is not awaited: Upgrade returns while the wait is still running, and the tutorial
    // keeps its old step until Reset runs.
    Zelk::Extensions::TaskExtensions::HandleExceptions(ResetAfterFrames().Own(_lifetime.Token()));
}

Platform::Tasks::Task<> FixStartQuestUpdate::ResetAfterFrames() {
    co_await _scheduler.WaitForFrames(FramesToWait, _lifetime.Token());
    Reset();
}

void FixStartQuestUpdate::Reset() {
    // Looked up again: after a wait the entity may be gone.
    SharedEntity* tutorial = ProgressUpgrades::CityTutorial(_shared.Context());
    if (tutorial == nullptr) return;
    // The number given is 6, one below the lowest index that Upgrade takes for stuck, so a
    // tutorial at index 12 goes back to just before that range.
    tutorial->ReplaceTutorial(6, 6, "CityCreateFirstQuest", false);
    tutorial->ReplaceTutorialPreviousStep(5, "CitySendStartTutorialAnalytics");
}

void FixTutorialUpdate::Upgrade(const Version& previous, const Version&) {
    if (!(previous < _version)) return;
    // "Tutorial.Map" and "Tutorial.MapWorld" both lead to the same new name, so one save can hold
    // two claimants for it.
    static constexpr std::pair<std::string_view, std::string_view> Renames[] = {
        {"Tutorial.Base", "Tutorial.Location.Base"},
        {"Tutorial.Cafe", "Tutorial.Location.Cafe"},
        {"Tutorial.Forest", "Tutorial.Location.Forest"},
        {"Tutorial.House", "Tutorial.Location.House"},
        {"Tutorial.GasStation", "Tutorial.Location.GasStation"},
        {"Tutorial.Hospital", "Tutorial.Location.Hospital"},
        {"Tutorial.Apartment", "Tutorial.Location.Apartment"},
        {"Tutorial.Vault", "Tutorial.Location.Vault"},
        {"Tutorial.Mountain", "Tutorial.Location.Mountain"},
        {"Tutorial.Motel", "Tutorial.Location.Motel"},
        {"Tutorial.Arena", "Tutorial.Location.Arena"},
        {"Tutorial.Map", "Tutorial.Location.MapWorld"},
        {"Tutorial.MapWorld", "Tutorial.Location.MapWorld"},
    };
    SharedContext& shared = _shared.Context();
    for (SharedEntity* tutorial : shared.GetGroup(SharedMatcher::Tutorial()).GetEntities()) {
        // This also passes over an entity that lost its name earlier in this same loop.
        if (!tutorial->hasName()) continue;
        const std::string name = tutorial->name().Value;
        const auto row = std::find_if(std::begin(Renames), std::end(Renames),
                                      [&](const auto& entry) { return entry.first == name; });
        if (row == std::end(Renames)) continue;
        const std::string renamed(row->second);
        // The entity being renamed wins over the one already bearing the name. If "Tutorial.Map"
        // was renamed first, a later "Tutorial.MapWorld" finds it as the holder, destroys it and
        // takes the name. The old holder gives up the name before ReplaceName, so two entities
        // never bear it at once.
        if (SharedEntity* holder = GetEntityWithName(shared, renamed); holder != nullptr && holder != tutorial) {
            holder->RemoveName();
            holder->isDestroyed(true);
        }
        tutorial->ReplaceName(renamed);
    }
}

} // namespace Ecs::Upgrade
