/*
 * Answers where guidance should lead by filling one reused address and handing it to the path
 * finder and the dereferencer. Targets in the current location go through FindPosition, which
 * prefers a passage on the route over the target itself; others go through FindExit, which prices
 * the exits gathered by Build. Build has to run before an exit can be found, and both a load and a
 * first run lead to it. Because the address is shared by both branches, each one sets its
 * location, type and target before asking.
 */
#include "ui/guidance/NearestPositionFinder.h"

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "world/structures/plan/StructureContextExtension.h"

namespace Ui::Guidance {

using Ecs::Shared::EAddressType;
using Ecs::Structures::EStructureOperate;
using Ecs::Structures::EStructureType;

NearestPositionFinder::NearestPositionFinder(const NearestPositionFinderNeeds& needs) : Keeps(needs) {
    _exits.reserve(4);
}

void NearestPositionFinder::Load(const ::Saves::LocationSave&) { Build(); }

void NearestPositionFinder::Build() {
    // A second call after exits were gathered would list them twice, so it returns here; a
    // location that gave none is scanned again.
    if (!_exits.empty()) return;
    for (StructureEntity* exit : GetEntitiesWithStructure(_structures, EStructureType::Exit)) {
        // Ids are kept instead of pointers, so an exit that has since gone shows up as a null
        // lookup in FindExit.
        if (exit->hasId()) _exits.push_back(exit->id().Value);
    }
}

void NearestPositionFinder::TakeCurrentLocation() {
    SharedEntity* player = _shared.Context().playerEntity();
    if (player != nullptr && player->hasCurrentLocation()) {
        _address.Location = player->currentLocation().Name;
    } else {
        _address.Location = Plan::LocationId();
    }
}

Destination NearestPositionFinder::Find(const std::string& target, EAddressType type, bool isCurrentLocation) {
    // For another location the target and type play no part: only the way out matters.
    return isCurrentLocation ? FindPosition(target, type) : FindExit();
}

Destination NearestPositionFinder::FindPosition(const std::string& target, EAddressType type) {
    _address.Target = target;
    TakeCurrentLocation();
    _address.Type = type;
    if (GameEntity* player = _game.playerEntity()) {
        const Platform::Vector3 start = player->hasPosition() ? player->position().Vector : Platform::Vector3{};
        const InstanceId room = player->hasCoordinate() ? player->coordinate().Current : InstanceId::None();
        const Ecs::Structures::LocationPath path = _locationPathfinder.GetPath(start, room, _address);
        // Only a positive cost brings a route worth walking through: the failures are negative and
        // the start room costs 0. Those cases, and a route on which no passage qualifies, fall
        // through to the target's own position.
        if (path.Cost > 0.0f) {
            for (const InstanceId& id : path.Passages) {
                const StructureEntity* passage = GetEntityWithId(_structures, id);
                // A passage lacking either component can neither be judged nor pointed at, so the
                // search moves on to the next one in route order.
                if (passage == nullptr || !passage->hasOperate() || !passage->hasPassagePositions()) continue;
                if (passage->operate().Type != EStructureOperate::None) return {true, passage->passagePositions().To};
            }
        }
    }
    const Platform::Vector3 position = _dereferencer.GetTargetPosition(_address);
    if (position == Platform::Vector3{}) return {};
    return {true, position};
}

Destination NearestPositionFinder::FindExit() {
    Destination result;
    float best = NoRouteCost;
    GameEntity* player = _game.playerEntity();
    const Platform::Vector3 start =
        player != nullptr && player->hasPosition() ? player->position().Vector : Platform::Vector3{};
    const InstanceId room =
        player != nullptr && player->hasCoordinate() ? player->coordinate().Current : InstanceId::None();
    TakeCurrentLocation();
    _address.Type = EAddressType::Structure;
    for (const InstanceId& id : _exits) {
        const StructureEntity* exit = GetEntityWithId(_structures, id);
        if (exit == nullptr) continue;
        // Assigned in place: a copy of each exit's name made every frame would be an allocation
        // per frame once a name outgrows the short-string buffer.
        if (exit->hasName()) {
            _address.Target.assign(exit->name().Value);
        } else {
            // The address still holds the name of the exit before, which would otherwise be priced
            // again for this one.
            _address.Target.clear();
        }
        const float cost = _locationPathfinder.GetPath(start, room, _address).Cost;
        // Failures are negative and would win a plain minimum. The strict comparison keeps the
        // earlier exit on a tie: costs -1, 7, 4, 4 choose the third.
        if (cost >= 0.0f && cost < best) {
            best = cost;
            result = {true, exit->hasPosition() ? exit->position().Vector : Platform::Vector3{}};
        }
    }
    return result;
}

} // namespace Ui::Guidance
