/*
 * Supplies the building blocks of a chapter's set-up, as free functions over the contexts plus the
 * item lists. Two ways of finding a structure stand side by side: ExpectStructure looks once and
 * warns, while WaitForStructure retries over several frames and returns null quietly. Most of the
 * functions that change an entity do nothing when it is absent, so callers can run them in scenes
 * that are only partly built.
 */
#include "progression/tutorial/initializers/InitializerParts.h"

#include "character/Effect.h"
#include "character/entities/UmpireContextExtension.h"
#include "character/entities/buffs/BuffFactory.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "ecs/WorldCanvas/WorldCanvasExtensions.h"
#include "items/entities/builders/ItemsContextExtension.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/tasks/Scheduler.h"
#include "services/logging/D.h"
#include "ui/hud/organizer/OrganizerHudPanel.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace Ecs::Duderos::Tutorial {

namespace {

// Keeps each id once, so a set-up that runs again before its lists were emptied does not make them
// grow.
void AddOnce(std::vector<Zelk::Storekeeper::ItemId>& list, std::string_view item) {
    Zelk::Storekeeper::ItemId id{std::string(item)};
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(std::move(id));
}

} // namespace

void TutorialItemLists::Unbreakable(std::string_view item) { AddOnce(_unbreakable, item); }

void TutorialItemLists::BlockedUse(std::string_view item) { AddOnce(_blockedUse, item); }

void TutorialItemLists::AddTo(ItemsContext& items) const {
    using Ecs::Storekeeper::ItemsContextExtension;
    if (!_blockedUse.empty()) ItemsContextExtension::AddInBlockedUseItems(items, _blockedUse);
    if (!_unbreakable.empty()) ItemsContextExtension::AddInUnbreakableItems(items, _unbreakable);
}

// Works from the same lists AddTo sent, so they must not change in between. Clearing them at the
// end makes a second call do nothing.
void TutorialItemLists::RemoveFrom(ItemsContext& items) {
    using Ecs::Storekeeper::ItemsContextExtension;
    if (!_blockedUse.empty()) ItemsContextExtension::RemoveFromBlockedUseItems(items, _blockedUse);
    if (!_unbreakable.empty()) ItemsContextExtension::RemoveFromUnbreakableItems(items, _unbreakable);
    _blockedUse.clear();
    _unbreakable.clear();
}

void Start(Platform::Tasks::Task<> routine, std::string_view tag) {
    // The tag is copied into the callback, since a failure may come long after the caller's view
    // of the text has ended.
    routine.OnFailed([owner = std::string(tag)](std::exception_ptr failure) {
        D::Error(owner, "a set-up routine failed:", Platform::Tasks::DescribeException(failure));
    });
}

SharedEntity* ActiveChapter(SharedContext& shared) {
    return ::Ecs::Shared::SharedContextExtensions::GetActiveTutorial(shared);
}

// NeverEntered is the smallest integer, so a missing chapter passes each "index <= n" test and
// fails each "index >= n" one. Complete, the largest, does the reverse, which is why callers test
// for it before comparing steps.
std::int32_t SavedIndex(const SharedEntity* chapter) {
    if (chapter == nullptr || !chapter->isEnabled() || !chapter->hasTutorial()) return NeverEntered;
    return chapter->tutorial().Index;
}

GameEntity* FindCharacter(GameContext& game, std::string_view npcId) {
    // Returns in the first pass of the loop; further entities of the same character are ignored.
    for (GameEntity* entity : GetEntitiesWithNpc(game, ::Ecs::Npc::NpcId(std::string(npcId)))) return entity;
    return nullptr;
}

// One look-up at once and up to ten more, 10 frames apart, so it gives up after about 100 frames.
// The id is taken by value because it is needed after each wait. The result is a plain pointer:
// use it before waiting again, or hold it.
Platform::Tasks::Task<GameEntity*> WaitForCharacter(GameContext& game, Platform::Tasks::MainThreadScheduler& scheduler,
                                                    std::string npcId, Platform::Tasks::CancellationToken token) {
    GameEntity* found = FindCharacter(game, npcId);
    for (int retry = 0; found == nullptr && retry < LookUpRetries; ++retry) {
        co_await scheduler.WaitForFrames(LookUpFrames, token);
        found = FindCharacter(game, npcId);
    }
    co_return found;
}

// Null after the last retry is not logged here; a caller that wants it reported must do so itself.
Platform::Tasks::Task<StructureEntity*> WaitForStructure(StructureContext& structures,
                                                         Platform::Tasks::MainThreadScheduler& scheduler,
                                                         std::string name, Platform::Tasks::CancellationToken token) {
    StructureEntity* found = GetEntityWithName(structures, name);
    for (int retry = 0; found == nullptr && retry < LookUpRetries; ++retry) {
        co_await scheduler.WaitForFrames(LookUpFrames, token);
        found = GetEntityWithName(structures, name);
    }
    co_return found;
}

StructureEntity* ExpectStructure(StructureContext& structures, const std::string& name, std::string_view tag) {
    StructureEntity* found = GetEntityWithName(structures, name);
    if (found == nullptr) D::Warning(std::string(tag), "the plan has no structure", name + ": its set-up is skipped");
    return found;
}

void RaiseSignal(StructureContext& structures, const std::string& name, std::string_view tag) {
    if (StructureEntity* structure = ExpectStructure(structures, name, tag)) structure->ReplaceSignal(1.0);
}

void SetPlayerImmunity(UmpireContext& umpire, bool value) {
    if (UmpireEntity* player = umpire.playerEntity()) player->isImmunityToNegativeEffect(value);
}

// Owned elements are found by the character's id, so one without an id is left alone. Elements of
// other types keep their flags, and a health bar created after this call is not affected.
void HideHealthBars(WorldCanvasContext& worldCanvas, const GameEntity& character) {
    if (!character.hasId()) return;
    for (WorldCanvasEntity* element : GetEntitiesWithOwner(worldCanvas, character.id().Value)) {
        if (element->hasElementType() &&
            element->elementType().Value == ::Ecs::WorldCanvas::EWorldCanvasUiType::HealthBar)
            ::Ecs::WorldCanvas::WorldCanvasExtensions::SetFlags(*element, ::Ecs::WorldCanvas::EHealthBarFlag::Visible,
                                                                false);
    }
}

void HideOrganizerButtons(Ui::Hud::OrganizerHudPanelPresenter& organizer,
                          std::initializer_list<::Ecs::Shared::EHudOrganizerButton> buttons) {
    // The change is made on a local value and stored without notice, so listeners hear of it once,
    // through Fire, however many buttons were hidden.
    Ui::Hud::OrganizerButtonElements elements = organizer.Buttons.Value();
    for (const auto button : buttons) {
        if (Ui::Hud::OrganizerButtonElement* element = elements.Find(button)) element->Visible = false;
    }
    organizer.Buttons.SetValueWithoutNotify(std::move(elements));
    organizer.Buttons.Fire();
}

// Old buffs of that name are removed before the new one is added; in the reverse order the new one
// could be gathered and removed with them.
void LockPlayerExperience(UmpireContext& umpire, const ::Ecs::Umpire::IBuffFactory& buffFactory) {
    UmpireEntity* player = umpire.playerEntity();
    if (player == nullptr) return;
    const ::Ecs::Umpire::Effect effect(::Storekeeper::EConsumableParameter::Experience, -1.0f, 0.0f);
    std::shared_ptr<::Ecs::Umpire::IBuff> buff = buffFactory.Create(effect);
    if (player->hasBuffs() && player->buffs().List) {
        // Gathered first: a removal request may change the list.
        std::vector<std::shared_ptr<::Ecs::Umpire::IBuff>> old;
        // Copying the shared pointers also keeps each buff alive until its removal request has
        // been made.
        for (const auto& held : *player->buffs().List)
            if (held && held->Name() == ExperienceBuffName) old.push_back(held);
        for (auto& held : old) ::Ecs::Umpire::UmpireContextExtension::RemoveBuff(*player, std::move(held));
    }
    // A player without an id still gets the buff, with a default InstanceId as its applicator.
    const InstanceId applicator = player->hasId() ? player->id().Value : InstanceId{};
    ::Ecs::Umpire::UmpireContextExtension::AddBuff(*player, applicator, std::move(buff));
}

} // namespace Ecs::Duderos::Tutorial
