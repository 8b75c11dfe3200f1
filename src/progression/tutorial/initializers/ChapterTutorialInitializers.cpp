/*
 * Restores a chapter's location state on start or resume, using the saved step index to choose
 * which restrictions still apply. House, Cafe and Forest run a SetUp that repeats until the camera
 * and the player exist; Base works at once and leaves only the wait for its player to a task.
 * Retries and tasks carry the lifetime's token, which House, Cafe and Base end first when they
 * unload. The index limits are inclusive: a limit of 3089 still covers step 3089 and lets go at
 * 3090.
 */
#include "progression/tutorial/initializers/ChapterTutorialInitializers.h"

#include "ai/npc/entities/NpcContextProvider.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Tutorial/TutorialContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/TweenManager.h"
#include "services/analytics/statistics/IStatistics.h"
#include "ui/hud/organizer/OrganizerHudPanel.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <utility>
#include <vector>

namespace Ecs::Duderos::Tutorial {

// The callers pass a callback that captures their initializer, so the link to the token matters:
// it stops a pending call from running once the lifetime is over. Each failed attempt schedules
// one more, so a player who appears after 2.5 seconds is picked up by the third retry.
bool ReadyOrRetry(GameContext& game, UmpireContext& umpire, Platform::Tween::TweenManager& tweens,
                  Platform::Tasks::CancellationToken token, std::function<void()> again) {
    if (game.cameraEntity() != nullptr && umpire.playerEntity() != nullptr) return true;
    tweens.DelayedCall(RetrySeconds, std::move(again), true).SetLink([token] { return !token.IsCancelled(); });
    return false;
}

// --- the House ---

void HouseTutorialInitializer::Initialize() {
    _lifetime.Renew();
    SharedEntity* chapter = ActiveChapter(_shared);
    if (chapter == nullptr) return;
    _chapter.Reset(chapter);
    SetUp();
}

// Safe to enter repeatedly, since nothing is changed before the ready check passes. The chapter
// reference is held across retries and released as soon as the index is read; Dog gets the index
// by value and no longer needs it.
void HouseTutorialInitializer::SetUp() {
    if (!ReadyOrRetry(_game, _umpire, _tweens, _lifetime.Token(), [this] { SetUp(); })) return;
    const std::int32_t index = SavedIndex(_chapter.Get());
    _chapter.Reset();
    if (index <= 3089) {
        SetPlayerImmunity(_umpire, true);
        _lists.Unbreakable("Resource.Plank");
        _lists.Unbreakable("Resource.Cloth");
    }
    Start(Dog(index, _lifetime.Token()), Tag);
    _lists.AddTo(_items);
    // A completed chapter leaves the exit flag as it stands.
    if (index != Complete) _tutorial.Context().isCanExit(false);
}

// At index 2000 the dog no longer gets the death clip, as 2000 is past 1169, but its action icons
// are still hidden; from 3060 on neither applies.
Platform::Tasks::Task<> HouseTutorialInitializer::Dog(std::int32_t index, Platform::Tasks::CancellationToken token) {
    GameEntity* dog = co_await WaitForCharacter(_game, _scheduler, DogId, token);
    if (dog == nullptr) co_return;
    if (index <= 1169) dog->ReplaceAnimationClip(DeathClip, {});
    if (index <= 3059 && dog->hasId()) {
        std::vector<ActionsEntity*> icons;
        // The matches are copied out first, so entities are not changed while the index's own
        // range is being walked.
        for (ActionsEntity* action : GetEntitiesWithActionTarget(_actions, dog->id().Value)) icons.push_back(action);
        for (ActionsEntity* action : icons) action->isVisibleActionIcon(false);
    }
}

// The lifetime ends before the immunity is cleared; otherwise a pending retry could run SetUp
// later and protect the player again.
void HouseTutorialInitializer::Unload() {
    _lifetime.End();
    _chapter.Reset();
    SetPlayerImmunity(_umpire, false);
    _lists.RemoveFrom(_items);
}

// --- the Cafe ---

void CafeTutorialInitializer::Initialize() {
    _lifetime.Renew();
    SharedEntity* chapter = ActiveChapter(_shared);
    if (chapter == nullptr) return;
    _chapter.Reset(chapter);
    SetUp();
}

void CafeTutorialInitializer::SetUp() {
    if (!ReadyOrRetry(_game, _umpire, _tweens, _lifetime.Token(), [this] { SetUp(); })) return;
    const std::int32_t index = SavedIndex(_chapter.Get());
    _chapter.Reset();
    Start(Ellie(index, _lifetime.Token()), Tag);
    // The chapter's steps shut the gate for the second quest and open it once that quest is done; a
    // chapter resumed after it finds the gate open.
    if (_statistics.GetEntry(GateQuestStatistic).Count > 0) RaiseSignal(_structures, BarrierGate, Tag);
    _lists.AddTo(_items);
}

// Steps up to 1999 mark Ellie as the quest target. Her state moves to QuestAvailable only from
// None, so a state she has already advanced to is not overwritten.
Platform::Tasks::Task<> CafeTutorialInitializer::Ellie(std::int32_t index, Platform::Tasks::CancellationToken token) {
    GameEntity* ellie = co_await WaitForCharacter(_game, _scheduler, EllieId, token);
    if (ellie == nullptr || index > 1999) co_return;
    ellie->isQuestTarget(true);
    NpcEntity* record = GetEntityWithNpcId(_npc.Context(), ::Ecs::Npc::NpcId(EllieId));
    if (record != nullptr && record->hasNpcState() && record->npcState().Value == ::Ecs::Npc::ENpcState::None)
        record->ReplaceNpcState(::Ecs::Npc::ENpcState::QuestAvailable);
}

void CafeTutorialInitializer::Unload() {
    _lifetime.End();
    _chapter.Reset();
    SetPlayerImmunity(_umpire, false);
    _lists.RemoveFrom(_items);
}

// --- the Forest ---

void ForestTutorialInitializer::Initialize() {
    _lifetime.Renew();
    _ready = false;
    SetUp();
}

// A pass that finds the camera or the player missing leaves _ready false and books the next pass;
// the first that finds both sets it.
void ForestTutorialInitializer::SetUp() {
    _ready = ReadyOrRetry(_game, _umpire, _tweens, _lifetime.Token(), [this] { SetUp(); });
}

} // namespace Ecs::Duderos::Tutorial

namespace Ecs::Tutorial::Obsolete::NewBase {

using namespace Ecs::Duderos::Tutorial;

// Each limit is tested separately, so restrictions fall away one by one. At index 5000 the exit is
// shut, the player is immune and the basic and food items are listed, but the rope is not and the
// Building button is not hidden. At 8000 the exit opens while the immunity lasts through 10000.
void BaseTutorialInitializer::Initialize() {
    _lifetime.Renew();
    SharedEntity* chapter = ActiveChapter(_shared);
    if (chapter == nullptr) return;
    const std::int32_t index = SavedIndex(chapter);

    _navigator.SetFirstEnemyZone(false);
    _tutorial.Context().isCanExit(index > 7999);
    if (index <= 10000) {
        Start(Immunity(_lifetime.Token()), Tag);
        for (const char* item :
             {"Cloth.Backpack.Basic", "Resource.Cloth", "Resource.ScrapMetal", "Resource.Rocks", "Resource.Log"})
            _lists.Unbreakable(item);
    }
    if (index <= 6039) {
        _lists.Unbreakable("Food.GrilledMeat");
        _lists.BlockedUse("Food.RawMeat");
        _lists.Unbreakable("Food.RawMeat");
    }
    if (index <= 3049) _lists.Unbreakable("Resource.Rope");
    // Comes after every index check, so the lists already hold all entries for this step.
    _lists.AddTo(_items);
    if (index <= 4009) HideOrganizerButtons(_organizer, {::Ecs::Shared::EHudOrganizerButton::Building});
}

// Checks once per frame, because Initialize does not wait for the player to exist as the House
// set-up does.
Platform::Tasks::Task<> BaseTutorialInitializer::Immunity(Platform::Tasks::CancellationToken token) {
    while (_umpire.playerEntity() == nullptr) co_await _scheduler.WaitForFrames(1, token);
    SetPlayerImmunity(_umpire, true);
}

// Ends the token held by a waiting Immunity task before taking the protection back.
void BaseTutorialInitializer::Unload() {
    _lifetime.End();
    SetPlayerImmunity(_umpire, false);
    _lists.RemoveFrom(_items);
}

} // namespace Ecs::Tutorial::Obsolete::NewBase
