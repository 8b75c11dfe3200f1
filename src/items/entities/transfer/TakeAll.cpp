/*
 * Empties one side of an exchange into the other and keeps the flags that define the sides.
 * SetContainers flags the containers, the entity groups built on those flags supply TakeFrom with
 * its candidates, and Take runs TakeFrom and then looks at what the other container still holds.
 * Clear takes the flags off again through the ids remembered by SetContainers.
 */
#include "items/entities/transfer/TakeAll.h"

#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "items/entities/containers/ContainerCells.h"
#include "items/entities/containers/StorekeeperContextExtension.h"

#include <algorithm>

namespace Ecs::Storekeeper {

using Zelk::Storekeeper::ContainerId;
using Zelk::Storekeeper::ETossSide;

namespace {

const Platform::Ecs::Matcher& SelfUnblocked() {
    static const Platform::Ecs::Matcher matcher =
        StorekeeperMatcher::TossSelf().NoneOf({StorekeeperComponentsLookup::ContainerBlocked});
    return matcher;
}

const Platform::Ecs::Matcher& OtherUnblocked() {
    static const Platform::Ecs::Matcher matcher =
        StorekeeperMatcher::TossOther().NoneOf({StorekeeperComponentsLookup::ContainerBlocked});
    return matcher;
}

// A container without the component counts as Default, which is neither of the refused modes, so
// it may both send and receive.
ETossSelfMode Mode(const StorekeeperEntity& container) {
    return container.hasTossSelfMode() ? container.tossSelfMode().Value : ETossSelfMode::Default;
}

// Appends without clearing, so TakeFrom has to empty its lists on every way out; leftovers would
// join the next transfer.
void Keep(Platform::Ecs::Group<StorekeeperEntity>& group, ETossSelfMode refused,
          std::vector<StorekeeperEntity*>& into) {
    for (StorekeeperEntity* container : group) {
        if (Mode(*container) != refused) into.push_back(container);
    }
}

} // namespace

TakeAllEntityContainer::TakeAllEntityContainer(const TakeAllEntityContainerNeeds& needs)
    : Keeps(needs), _self(needs._storekeeper.GetGroup(StorekeeperMatcher::TossSelf())),
      _selfUnblocked(needs._storekeeper.GetGroup(SelfUnblocked())),
      _other(needs._storekeeper.GetGroup(StorekeeperMatcher::TossOther())),
      _otherUnblocked(needs._storekeeper.GetGroup(OtherUnblocked())) {
    _destinations.reserve(3);
    _sources.reserve(3);
}

void TakeAllEntityContainer::TakeFrom(ETossSide side) {
    const bool toOther = side == ETossSide::Other;
    // A destination must be able to receive, a source to send.
    Keep(toOther ? _otherUnblocked : _self, ETossSelfMode::SendOnly, _destinations);
    // Checked before the sources are gathered, so this return leaves both lists empty.
    if (_destinations.empty()) {
        _messages.Entry(Ui::InventoryUi::TemporaryMessageEntry("Message.Action.Impossible", "", ""));
        return;
    }
    Keep(toOther ? _selfUnblocked : _other, ETossSelfMode::ReceiveOnly, _sources);
    try {
        // What finds no room stays in its source; the touched containers are not needed here.
        (void)_transfer.Transfer(_sources, _destinations);
    } catch (...) {
        _destinations.clear();
        _sources.clear();
        throw;
    }
    _destinations.clear();
    _sources.clear();
}

// A second call without Clear adds to _self but replaces _other, so Clear would then miss the flag
// on the earlier other container.
void TakeAllController::SetContainers(InstanceId owner, std::span<const EContainerType> types, ContainerId other) {
    const auto containers = StorekeeperContextExtension::FindContainers(_storekeeper, owner, types);
    for (StorekeeperEntity* container : containers.List()) {
        _self.push_back(container->container().Id);
        container->isTossSelf(true);
    }
    _other = other;
    if (StorekeeperEntity* entity = GetEntityWithContainer(_storekeeper, other)) entity->isTossOther(true);
}

bool TakeAllController::Take(ETossSide side) {
    _takeAll.TakeFrom(side);
    const StorekeeperEntity* other = GetEntityWithContainer(_storekeeper, _other);
    // A container that no longer exists has nothing left to take, so it counts as empty, as does
    // one without visible cells.
    if (other == nullptr) return true;
    const auto cells = Zelk::Storekeeper::ContainerCells::Visible(*other);
    return std::all_of(cells.begin(), cells.end(), [](const auto& cell) { return cell->IsEmpty(); });
}

void TakeAllController::Clear() {
    // A container destroyed since it was marked has nothing left to clear.
    for (const ContainerId& id : _self) {
        if (StorekeeperEntity* entity = GetEntityWithContainer(_storekeeper, id)) entity->isTossSelf(false);
    }
    if (StorekeeperEntity* entity = GetEntityWithContainer(_storekeeper, _other)) entity->isTossOther(false);
    _self.clear();
    _other = ContainerId::None();
}

} // namespace Ecs::Storekeeper
