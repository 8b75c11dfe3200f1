/*
 * Runs two kinds of looting step: emptying the container of one structure, and searching for a
 * list of items. The first keeps no progress and reads the container and the panels on each call,
 * moving the path to the button to press next. The second keeps its progress on a tutorial entity:
 * Enter prepares it and makes it current, Execute lets the state machine update it and returns the
 * state stored there, and Exit or Dispose strips it. Execute and Exit reach that entity only as
 * the current one, so they do nothing useful before Enter.
 */
#include "progression/tutorial/families/LootTutorialSteps.h"

#include "economy/store/keys/TradeKeys.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Tutorial/TutorialContext.h"
#include "ecs/Tutorial/TutorialEntity.h"
#include "items/storekeeper/ContainerManipulator.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/tutorial/DuderoUiElements.h"
#include "progression/tutorial/TutorialData.h"
#include "progression/tutorial/search/SearchForIngredientsFsm.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/inventory/repair/RepairPresenters.h"

namespace Ecs::Duderos::Tutorial {

namespace {

using Extensions = ::Ecs::Duderos::DuderoContextExtensions;

// The first container the structure owns; none without the structure or a container.
StorekeeperEntity* OwnedContainer(StructureContext& structures, StorekeeperContext& storekeeper,
                                  const std::string& name) {
    StructureEntity* structure = GetEntityWithName(structures, name);
    if (structure == nullptr || !structure->hasId()) return nullptr;
    // The structure may own entities that hold no container; these are passed over.
    for (StorekeeperEntity* container : GetEntitiesWithOwner(storekeeper, structure->id().Value))
        if (container->hasContainer()) return container;
    return nullptr;
}

// Null for a missing or an empty path. The pointer leads into the path itself, so it must not be
// used once the path has been replaced.
const std::string* FirstOfPath(DuderoContext& dudero) {
    if (!dudero.hasUiPath() || dudero.uiPath().Value.empty()) return nullptr;
    return &dudero.uiPath().Value.front();
}

} // namespace

void APickUpAllTutorialStep::Enter() {
    const std::string names[] = {TakeAllButton()};
    Extensions::ReplaceUiPath(_dudero, names);
}

void APickUpAllTutorialStep::Exit() { Extensions::ResetUiPath(_dudero); }

// Moves an existing path to the named button. A missing or empty path is left so: this does not
// bring back a path that was reset.
void APickUpAllTutorialStep::KeepPathOn(const std::string& name) {
    const std::string* first = FirstOfPath(_dudero);
    if (first == nullptr || *first == name) return;
    const std::string names[] = {name};
    Extensions::ReplaceUiPath(_dudero, names);
}

EPathProcessResult APickUpAllTutorialStep::Execute() {
    DuderoEntity* hud = Extensions::Find(_dudero, DuderoUiElements::Hud);
    if (hud == nullptr || GetEntityWithName(_structures, Name()) == nullptr) return EPathProcessResult::InProgress;
    StorekeeperEntity* container = OwnedContainer(_structures, _storekeeper, Name());
    // A structure without a container is not emptied yet.
    if (container == nullptr) return EPathProcessResult::InProgress;
    // An empty container passes only once the HUD is active again; until then the path shows the
    // close button. With items left, an active HUD means Failed instead.
    if (_containers.IsEmpty(container->container().Id)) {
        KeepPathOn(CloseButton());
        return hud->isActive() ? EPathProcessResult::Success : EPathProcessResult::InProgress;
    }
    DuderoEntity* itemPanel = Extensions::Find(_dudero, _contextMenu.PanelName.Value());
    // While the panel shows an item, its own close button comes first: a panel named ItemPanel
    // gives the path ItemPanel.CloseButton. The early return also keeps the step from failing on
    // the HUD test below.
    if (itemPanel != nullptr && itemPanel->hasItemId() && itemPanel->itemId().Id != ::Trade::ItemIdKeys::Empty) {
        const std::string names[] = {itemPanel->name().Value + ".CloseButton"};
        Extensions::ReplaceUiPath(_dudero, names);
        return EPathProcessResult::InProgress;
    }
    KeepPathOn(TakeAllButton());
    return hud->isActive() ? EPathProcessResult::Failed : EPathProcessResult::InProgress;
}

// Takes the entity that already bears the id as its name, or creates one. The Replace calls serve
// both cases, as they set a component whether or not it was there.
TutorialEntity& SearchLootEntity::Prepare(TutorialContext& tutorial, const std::string& id, std::int32_t index,
                                          const LootSearchList& list) {
    TutorialEntity* entity = GetEntityWithName(tutorial, id);
    if (entity == nullptr) entity = tutorial.CreateEntity();
    entity->ReplaceName(id);
    entity->ReplaceId(InstanceId(index));
    // The search list starts empty; the wanted items and types go into the separate source
    // component.
    entity->ReplaceLootSearchList({}, {});
    entity->ReplaceLootSearchListSource(list.Items, list.Types);
    entity->ReplaceLootSearchCurrent(0, std::nullopt);
    entity->isCurrent(true);
    entity->ReplaceStepState(EPathProcessResult::InProgress);
    entity->ReplaceTargetAction(InstanceId::None());
    entity->ReplaceTargetStructure(std::string(), InstanceId::None());
    entity->ReplaceFsmState(ESearchState::None);
    return *entity;
}

// The destroyed flag only marks the entity, so its components are removed here at once. Without
// its name the entity is no longer found by Prepare, which then creates a new one instead of
// reusing one marked as destroyed. Each removal is guarded because a component may be absent.
void SearchLootEntity::Strip(TutorialEntity& entity) {
    entity.isCurrent(false);
    entity.isDestroyed(true);
    if (entity.hasName()) entity.RemoveName();
    if (entity.hasId()) entity.RemoveId();
    if (entity.hasLootSearchList()) entity.RemoveLootSearchList();
    if (entity.hasLootSearchListSource()) entity.RemoveLootSearchListSource();
    if (entity.hasLootSearchCurrent()) entity.RemoveLootSearchCurrent();
    if (entity.hasStepState()) entity.RemoveStepState();
    if (entity.hasTargetAction()) entity.RemoveTargetAction();
    if (entity.hasTargetStructure()) entity.RemoveTargetStructure();
    if (entity.hasFsmState()) entity.RemoveFsmState();
    if (entity.hasTargetContainers()) entity.RemoveTargetContainers();
}

// Compares the name with the id first, so that one step does not strip the search of another that
// has become current. The answer tells whether anything was stripped.
bool SearchLootEntity::StripCurrent(TutorialContext& tutorial, const std::string& id) {
    TutorialEntity* entity = tutorial.currentEntity();
    if (entity == nullptr || !entity->hasName() || entity->name().Value != id) return false;
    Strip(*entity);
    return true;
}

} // namespace Ecs::Duderos::Tutorial

namespace Ecs::Tutorial::Interfaces {

using ::Ecs::Duderos::EPathProcessResult;
using ::Ecs::Duderos::Tutorial::SearchLootEntity;
using Extensions = ::Ecs::Duderos::DuderoContextExtensions;

void ASearchLootTutorialStep::Enter() {
    const auto& list = _data.GetSearchList(Id());
    SearchLootEntity::Prepare(_tutorial.Context(), Id(), Index(), list);
}

EPathProcessResult ASearchLootTutorialStep::Execute() {
    TutorialEntity* entity = _tutorial.Context().currentEntity();
    if (entity == nullptr) return EPathProcessResult::InProgress;
    // Failed is written before the update, so the state machine sees it in the same call. The
    // answer is read from the entity afterwards, so whatever the machine stores there is what
    // counts.
    if (FailAtNotHud() && !Extensions::IsWindowActive(_dudero, ::Ecs::Duderos::Tutorial::DuderoUiElements::Hud))
        entity->ReplaceStepState(EPathProcessResult::Failed);
    _fsm.Update(*entity);
    // The update may leave the entity without a state, which counts as still searching.
    return entity->hasStepState() ? entity->stepState().Value : EPathProcessResult::InProgress;
}

void ASearchLootTutorialStep::Exit() {
    TutorialEntity* entity = _tutorial.Context().currentEntity();
    // Without a current entity the path and the arrow are left alone too, so a second Exit in a
    // row changes nothing.
    if (entity == nullptr) return;
    SearchLootEntity::Strip(*entity);
    Extensions::ResetUiPath(_dudero);
    Extensions::ResetArrow(_dudero);
}

// Unlike Exit, this checks that the current entity belongs to this step and leaves the path and
// the arrow alone. After an Exit it finds nothing of this step to strip, since Strip has cleared
// the current flag.
void ASearchLootTutorialStep::Dispose() { SearchLootEntity::StripCurrent(_tutorial.Context(), Id()); }

} // namespace Ecs::Tutorial::Interfaces
