/*
 * Decides when the map chapter's steps pass, wait or go back, from quest entities, statistics
 * counts, the active window and the player's location. ForestQuest joins the live quest with its
 * completion count, and several steps ask it or DogHealed before looking at the map. The two
 * quest-waiting steps run their family's Execute and then adjust its result by where the player
 * is. Guidance set up in Enter is taken down in Exit, and the Base step also switches its finger
 * on and off in Execute.
 */
#include "progression/tutorial/chapters/map/MapTutorialSteps.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/tutorial/DuderoUiElements.h"
#include "progression/tutorial/families/GoingGuidance.h"
#include "services/analytics/statistics/IStatistics.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "world/map/camera/BuildingCameraModel.h"

namespace Ecs::Tutorial::MapWorld {

namespace {

using Duderos::DuderoContextExtensions;

const std::string MapWindow{Duderos::Tutorial::DuderoUiElements::MapHud};
const std::string DogHealing{"DogHealing"};

} // namespace

ForestQuest::ForestQuest(const ::Zelk::Statistics::IStatistics& statistics, ::Ecs::Quests::QuestContextProvider& quests)
    : _statistics(statistics), _quests(quests), _quest("Quest.7") {}

// The completion count stands in when no Quest entity is found, so a quest already handed in still
// counts as started.
bool ForestQuest::Started() const { return GetEntityWithQuestId(_quests.Context(), _quest) != nullptr || Complete(); }

bool ForestQuest::ReadyOrComplete() const {
    const QuestEntity* quest = GetEntityWithQuestId(_quests.Context(), _quest);
    return (quest != nullptr && quest->isReadyToComplete()) || Complete();
}

bool ForestQuest::Complete() const {
    return _statistics.GetEntry(Duderos::Tutorial::QuestCompleteKey(_quest)).Count > 0;
}

bool DogHealed(const ::Zelk::Statistics::IStatistics& statistics) { return statistics.GetEntry(DogHealing).Count > 0; }

const std::string* PlayerLocation(::Shared::SharedContextProvider& shared) {
    const SharedEntity* player = shared.Context().playerEntity();
    if (player == nullptr || !player->hasLocation()) return nullptr;
    // The pointer is borrowed from the location's name, not a copy, so callers compare it at once
    // and should not hold it across a change of location.
    return &player->location().Name.Value();
}

void MapPressBaseTutorialStep::Enter() { DuderoContextExtensions::StartPointAt(_dudero, Point()); }

void MapPressBaseTutorialStep::Exit() { DuderoContextExtensions::StopPointAt(_dudero, Point()); }

EPathProcessResult MapPressBaseTutorialStep::Execute() {
    // The finger shows only while the map window does.
    if (DuderoContextExtensions::IsWindowActive(_dudero, MapWindow)) {
        DuderoContextExtensions::StartPointAt(_dudero, Point());
    } else {
        DuderoContextExtensions::StopPointAt(_dudero, Point());
    }
    // Reads the entry's Total, where the other statistics checks here read Count; a Total of
    // exactly 1.0 already passes.
    return _statistics.GetEntry(VisitedBase).Total >= 1.0 ? EPathProcessResult::Success
                                                          : EPathProcessResult::InProgress;
}

void MapForestOpenHudTutorialStep::Enter() { Duderos::Tutorial::Going::ShowHud(_dudero); }

void MapForestOpenHudTutorialStep::Exit() { Duderos::Tutorial::Going::ClearGuidance(_dudero); }

EPathProcessResult MapForestOpenHudTutorialStep::Execute() {
    // Asked before the window, so a quest that is ready or handed in passes the step even while
    // the map is closed.
    if (_forestQuest.ReadyOrComplete()) return EPathProcessResult::Success;
    return DuderoContextExtensions::IsWindowActive(_dudero, MapWindow) ? EPathProcessResult::Success
                                                                       : EPathProcessResult::InProgress;
}

EPathProcessResult MapWaitCompleteQuest7TutorialStep::Execute() {
    const EPathProcessResult result = AQuestStep::Execute();
    // Success leaves before the location is read, so a completed quest passes wherever the player
    // stands.
    if (result == EPathProcessResult::Success) return result;
    const std::string* location = PlayerLocation(_shared);
    // A known location other than the forest turns the family's result into Failed, for instance
    // Location.Base. A null location keeps the family's result.
    return location != nullptr && *location != MapPlaces::Forest ? EPathProcessResult::Failed : result;
}

EPathProcessResult MapWaitCompleteQuest4TutorialStep::Execute() {
    if (DogHealed(_statistics)) return EPathProcessResult::Success;
    const EPathProcessResult result = AQuestStep::Execute();
    // Only Failed depends on the place. With the player at Location.Forest it becomes InProgress,
    // while at Location.House it stays Failed and the step goes back.
    if (result != EPathProcessResult::Failed) return result;
    const std::string* location = PlayerLocation(_shared);
    return location == nullptr || *location != MapPlaces::House ? EPathProcessResult::InProgress : result;
}

void MapPressHouseTutorialStep::Enter() {
    // The family's Enter comes first, so its own setup happens even when the early return below
    // leaves the camera alone.
    ADogHealedStep::Enter();
    GameEntity* target = ::GetEntityWithName(_game, ::Ecs::Building::Ui::BuildingCameraModel::Target);
    const MapEntity* house = ::GetEntityWithName(_map, MapPlaces::House);
    if (target == nullptr || house == nullptr || !house->hasPosition()) return;
    // The target must be moved before the refresh, because the camera follows the target's
    // position.
    target->ReplacePosition(house->position().Vector);
    _camera.Refresh(true);
}

} // namespace Ecs::Tutorial::MapWorld
