/*
 * Carries a change of the Shared subscription list through to the player and the buildings by way
 * of components, not direct calls between the systems. The list drives the buffs, the heal and the
 * building quota side by side. The quota is written to the same Shared entity, where its change
 * makes UpdateAdditionalBuildingsSystem break or restore structures. A structure left broken is
 * then collected in turn, and its container is emptied into the storage. The buffs and the quota
 * are also worked out again after a location has loaded, from whatever list the Shared entity
 * holds then.
 */
#include "economy/store/subscriptions/SubscriptionSystems.h"

#include "character/entities/UmpireContextExtension.h"
#include "character/entities/buffs/BuffFactory.h"
#include "economy/store/subscriptions/SubscriptionDatabase.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Building/BuildingMatcher.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Shared/SharedMatcher.h"
#include "ecs/Storage/StorageEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/storage/IStorage.h"
#include "items/storekeeper/IStackManipulators.h"
#include "persistence/saves/ISaveBridge.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace Ecs::Subscriptions {

using ::Ecs::Umpire::BuffModification;
using ::Ecs::Umpire::EModification;

namespace {

// The entity of the Shared list, when it still has one.
SharedEntity* SubscriptionsEntity(SharedContext& shared) {
    return shared.hasSubscriptions() ? shared.subscriptionsEntity() : nullptr;
}

} // namespace

ActivateSubscriptionBuffsSystem::ActivateSubscriptionBuffsSystem(const ActivateSubscriptionBuffsSystemNeeds& needs)
    : AReactiveSystem(needs._shared.Context().CreateCollector(SharedMatcher::Subscriptions())), Keeps(needs) {}

// The component may be gone again by the time the collected entity is handled, and React reads it
// without asking.
bool ActivateSubscriptionBuffsSystem::Filter(SharedEntity* entity) { return entity->hasSubscriptions(); }

void ActivateSubscriptionBuffsSystem::React(std::vector<SharedEntity*>& entities) {
    for (SharedEntity* entity : entities) Grant(entity->subscriptions().List);
}

void ActivateSubscriptionBuffsSystem::OnLocationLoaded() {
    if (SharedEntity* entity = SubscriptionsEntity(_shared.Context())) Grant(entity->subscriptions().List);
}

// Works by difference through one queue: a Remove for each buff granted before, then an Add for
// each new one. If the player holds two buffs and the new list yields three, the queue grows by
// two Removes and three Adds, in that order. An empty list leaves just the Removes, which is how
// an ended subscription loses its buffs.
void ActivateSubscriptionBuffsSystem::Grant(const std::vector<std::string>& subscriptions) {
    UmpireEntity* player = _umpire.playerEntity();
    // Nothing is remembered when the player or a component is absent; the next list change or
    // location load grants from the list as it is then.
    if (player == nullptr || !player->hasSubscriptionBuffs() || !player->hasBuffModifications()) return;
    // Both are handles to the lists inside the components, so the edits below are made in place
    // and then announced through Replace.
    const auto buffs = player->subscriptionBuffs().List;
    const auto queue = player->buffModifications().List;
    // The old buffs must be queued before the clear below, which would leave nothing to name in
    // the Removes.
    for (const auto& buff : *buffs) queue->emplace_back(InstanceId::None(), buff, EModification::Remove, std::nullopt);
    player->ReplaceBuffModifications(queue);
    buffs->clear();
    // A copy: the list's component may be replaced while the table is read.
    const std::vector<std::string> ids = subscriptions;
    for (const std::string& id : ids) {
        for (const SubscriptionEffectEntry& effect : _database.Get(id).Effects) buffs->push_back(_buffs.Create(effect));
    }
    player->ReplaceSubscriptionBuffs(buffs);
    const InstanceId self = player->id().Value;
    // The buffs queued are the ones just stored on the player, so the next call can name the same
    // ones for removal. An Add carries the player's own id, a Remove none.
    for (const auto& buff : *buffs) queue->emplace_back(self, buff, EModification::Add, std::nullopt);
    player->ReplaceBuffModifications(queue);
}

SubscriptionHealSystem::SubscriptionHealSystem(const SubscriptionHealSystemNeeds& needs)
    : AReactiveSystem(needs._shared.Context().CreateCollector(SharedMatcher::Subscriptions())), Keeps(needs) {}

bool SubscriptionHealSystem::Filter(SharedEntity* entity) { return entity->hasSubscriptions(); }

void SubscriptionHealSystem::React(std::vector<SharedEntity*>& entities) {
    for (SharedEntity* entity : entities) {
        UmpireEntity* player = _umpire.playerEntity();
        // A list that became empty is a change too, but gives no heal.
        if (player == nullptr || !player->hasCharacter() || entity->subscriptions().List.empty()) continue;
        const ::Ecs::Umpire::Character& sheet = *player->character().Reference;
        ::Ecs::Umpire::UmpireContextExtension::ApplyHealth(*player, sheet.HealthMaximum);
        ::Ecs::Umpire::UmpireContextExtension::ApplyStamina(*player, sheet.StaminaMaximum);
    }
}

AdditionalSubscriptionBuildingsSystem::AdditionalSubscriptionBuildingsSystem(
    const AdditionalSubscriptionBuildingsSystemNeeds& needs)
    : AReactiveSystem(needs._shared.Context().CreateCollector(SharedMatcher::Subscriptions())), Keeps(needs) {}

bool AdditionalSubscriptionBuildingsSystem::Filter(SharedEntity* entity) { return entity->hasSubscriptions(); }

void AdditionalSubscriptionBuildingsSystem::React(std::vector<SharedEntity*>& entities) {
    for (SharedEntity* entity : entities) Update(*entity);
}

void AdditionalSubscriptionBuildingsSystem::OnLocationLoaded() {
    if (SharedEntity* entity = SubscriptionsEntity(_shared.Context())) Update(*entity);
}

// Rows of the same building are left apart: quantities 1 and 2 for one id still restore up to
// three, since each restored building is used up by its row.
void AdditionalSubscriptionBuildingsSystem::Update(SharedEntity& entity) {
    std::vector<::Ecs::Shared::AdditionalBuildings> list;
    for (const std::string& id : entity.subscriptions().List) {
        const std::vector<AdditionalBuildings>& rows = _database.Get(id).Buildings;
        list.insert(list.end(), rows.begin(), rows.end());
    }
    // Replaced even when the list is empty, so that a lost subscription clears the old quota and
    // its buildings get disabled.
    entity.ReplaceAdditionalBuildings(std::move(list));
}

// The group asks for both components, so a candidate's structureTarget can be read without a
// check; its building id is not part of the match and is tested in Update.
UpdateAdditionalBuildingsSystem::UpdateAdditionalBuildingsSystem(const UpdateAdditionalBuildingsSystemNeeds& needs)
    : AReactiveSystem(needs._shared.Context().CreateCollector(SharedMatcher::AdditionalBuildings())), Keeps(needs),
      _candidatesGroup(needs._buildings.GetGroup(Platform::Ecs::Matcher().AllOf(
          {BuildingComponentsLookup::AdditionalBuilding, BuildingComponentsLookup::StructureTarget}))),
      _quotas(needs._shared.Context().GetGroup(SharedMatcher::AdditionalBuildings())) {}

void UpdateAdditionalBuildingsSystem::OnSplashStateChanged(Ui::ESplashState state) {
    if (state == Ui::ESplashState::HideEnd) Update();
}

// Starts from everything broken and restores from there, so the result depends on the present
// quota alone. With three candidates of one id and a quantity of 2, all three are broken, the
// first two restored, and the third stays broken.
void UpdateAdditionalBuildingsSystem::Update() {
    _candidatesGroup.GetEntities(_candidates);
    _rows.clear();
    for (SharedEntity* quota : _quotas) {
        const auto& list = quota->additionalBuildings().List;
        _rows.insert(_rows.end(), list.begin(), list.end());
    }
    for (BuildingEntity* candidate : _candidates) {
        if (StructureEntity* structure = GetEntityWithId(_structures, candidate->structureTarget().Id))
            structure->isBroken(true);
    }
    for (const ::Ecs::Shared::AdditionalBuildings& row : _rows) {
        for (std::int32_t i = 0; i < row.Quantity; ++i) {
            const auto found = std::find_if(_candidates.begin(), _candidates.end(), [&row](BuildingEntity* candidate) {
                return candidate->hasBuildingId() && candidate->buildingId().Value == row.Id;
            });
            // A quantity above the number of buildings is no error: the row ends once its id has
            // run out.
            if (found == _candidates.end()) break;
            StructureEntity* structure = GetEntityWithId(_structures, (*found)->structureTarget().Id);
            // A candidate that can't be restored stays first of its id: the rest of the row does nothing.
            if (structure == nullptr || !structure->isBroken()) continue;
            structure->isBroken(false);
            // Taken out so that neither the next pass nor a later row of the same id picks it
            // again. The erase invalidates the iterator, which is why each pass searches anew.
            _candidates.erase(found);
        }
    }
    // The vectors are members to reuse their memory, but the entity pointers must not be kept past
    // this run.
    _candidates.clear();
    _rows.clear();
}

void StationBrokenReturnItemsProcessor::Return(StructureEntity& structure) {
    if (!structure.hasContainer()) return;
    StorekeeperEntity* container = GetEntityWithContainer(_storekeeper, structure.container().Id);
    // A container with 8 cells and a NewSize of 12 is still waiting for its resize; with a NewSize
    // of 8 it is ready. Without cells it doesn't count as resizing, and the check further down
    // leaves it with no retry.
    const bool resizing = container != nullptr && container->hasResize() && container->hasCells() &&
                          container->cells().Array &&
                          container->resize().NewSize != static_cast<std::int32_t>(container->cells().Array->size());
    if (container == nullptr || resizing) {
        // Collected again, and tried on the next run.
        structure.isBroken(false);
        // The flag is already set here, so it has to go through false for the collector to see a
        // change.
        structure.isBroken(true);
        return;
    }
    if (!container->hasCells() || !container->cells().Array) return;
    // Removing empties cells: the cells' contents are read first.
    std::vector<std::pair<::Zelk::Storekeeper::ItemId, std::int32_t>> held;
    // Ids and quantities are copied, one pair for each cell: 5 and 3 of one item in two cells are
    // moved as 5, then 3.
    for (const auto& cell : *container->cells().Array) {
        if (cell && !cell->IsEmpty()) held.emplace_back(cell->Item().Target, cell->Quantity());
    }
    const ::Zelk::Storekeeper::ContainerId id = structure.container().Id;
    for (const auto& [item, quantity] : held) {
        _storage.Add(item, quantity).isNew(false);
        _stacks.Remove(id, item, quantity);
    }
    ::Ecs::Shared::SharedContextExtensions::SetHudMark(_shared.Context(), ::Ecs::Shared::EHudOrganizerButton::Storage,
                                                       true);
}

StationBrokenReturnItemsSystem::StationBrokenReturnItemsSystem(const StationBrokenReturnItemsSystemNeeds& needs)
    : AReactiveSystem(needs._structures.CreateCollector(StructureMatcher::Broken())), Keeps(needs) {}

// Drops a structure that UpdateAdditionalBuildingsSystem broke and restored within one update, so
// a station inside the quota keeps its items.
bool StationBrokenReturnItemsSystem::Filter(StructureEntity* entity) { return entity->isBroken(); }

void StationBrokenReturnItemsSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* structure : entities) _processor.Return(*structure);
    // Asked for once after the whole batch, also when some structures were put off to the next
    // run.
    _save.Save(false);
}

} // namespace Ecs::Subscriptions
