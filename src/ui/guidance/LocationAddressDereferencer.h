#pragma once

// What a guidance address points at: the id a route search aims at and the position to show.

#include "core/ids/InstanceId.h"
#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Building/BuildingFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "platform/math/Vector3.h"
#include "ui/guidance/GameAddressPathfinder.h"
#include "ui/guidance/keys/LocationAddress.h"

#include <string>
#include <unordered_set>

namespace Ui::Guidance {

using Ecs::Structures::LocationAddress;

class ILocationAddressDereferencer {
public:
    virtual ~ILocationAddressDereferencer() = default;
    // InstanceId::None() when nothing matches.
    virtual InstanceId GetTargetId(const LocationAddress& address) = 0;
    // The zero vector when nothing matches; callers read it as no position.
    virtual Platform::Vector3 GetTargetPosition(const LocationAddress& address) = 0;
};

// What LocationAddressDereferencer keeps.
struct LocationAddressDereferencerNeeds {
    StructureContext& _structures;
    GameContext& _game;
    ActionsContext& _actions;
    BuildingContext& _buildings;
    ::Shared::RaidContextProvider& _raid;
    GameAddressPathfinder& _gamePathfinder;
};

// A type outside 0 to 10 is an argument-out-of-range error; a target that must name an enumeration
// value and names none is a data error of whoever supplied the address.
class LocationAddressDereferencer final : public ILocationAddressDereferencer,
                                          private Platform::Di::Keeps<LocationAddressDereferencerNeeds> {
public:
    static constexpr const char* RaidHost = "Host";
    static constexpr const char* RaidChest = "Chest";

    using Injection = Platform::Di::Interfaces<ILocationAddressDereferencer>;
    using Keeps::Keeps;

    InstanceId GetTargetId(const LocationAddress& address) override;
    Platform::Vector3 GetTargetPosition(const LocationAddress& address) override;

    // The running raid's host creature; none without a raid or a host (logged once per address).
    GameEntity* FindRaidHost(GameEntity* player, bool isPlayer);
    // The raid chest structure, nearest to the player when there is one.
    StructureEntity* FindRaidChest(GameEntity* player, bool isPlayer);

private:
    // The resolved target: an id and a position, both none when nothing matches.
    struct Target {
        InstanceId Id = InstanceId::None();
        Platform::Vector3 Position;
    };
    Target Resolve(const LocationAddress& address);
    Target OfCreature(GameEntity* creature, bool byRoom) const;
    GameEntity* FindRaidHost(GameEntity* player, bool isPlayer, const LocationAddress* address);
    void LogOnce(const LocationAddress& address, const char* what);

    std::unordered_set<std::string> _logged;
};

} // namespace Ui::Guidance
