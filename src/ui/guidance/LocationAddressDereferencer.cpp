/*
 * Turns a symbolic address into an id and a position inside the current location. Both public
 * getters go through Resolve, which picks a look-up by address type and reads the contexts afresh
 * on each call. With a player present, several types search for the nearest match; without one,
 * they take the first match or give up. A target that is not found comes back as an empty Target,
 * whereas an address type out of range or an unknown enumeration name throws.
 */
#include "ui/guidance/LocationAddressDereferencer.h"

#include "creatures/GameContextExtensions.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameTexts.h"
#include "ecs/Raid/RaidContext.h"
#include "ecs/Raid/RaidEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureTexts.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <cstdint>
#include <string_view>

namespace Ui::Guidance {

using Ecs::Games::ECharacterType;
using Ecs::Games::GameContextExtensions;
using Ecs::Shared::EAddressType;
using Ecs::Structures::EResourceName;
using Ecs::Structures::EStructureType;
using Ecs::Structures::StructureContextExtension;

namespace {

// The raid chest's station id.
const ::Stations::StationId RaidChestStation{"Station.RaidChest"};

// Serves only the error text of ParseName, which is called for just these three types.
const char* TypeName(EAddressType type) {
    switch (type) {
    case EAddressType::CharacterType:
        return "CharacterType";
    case EAddressType::StructureType:
        return "StructureType";
    case EAddressType::Resource:
        return "Resource";
    default:
        return "?";
    }
}

// The value of the enumeration (members 0 to count - 1) whose printed name is exactly `name`.
template <class E, class TText>
E ParseName(const LocationAddress& address, std::int32_t count, TText text, const char* enumeration) {
    // Tries the values in turn and compares exactly, so a different case or a stray space ends in
    // the exception. The members must run without gaps from 0, and a count of 3 tries 0, 1 and 2.
    for (std::int32_t value = 0; value < count; ++value) {
        if (text(static_cast<E>(value)) == address.Target) return static_cast<E>(value);
    }
    throw Platform::DataException("The " + std::string(TypeName(address.Type)) + " address in " +
                                  address.Location.ToString() + " names \"" + address.Target + "\", which is not an " +
                                  enumeration + " value");
}

Platform::Vector3 PositionOf(const StructureEntity& entity) {
    return entity.hasPosition() ? entity.position().Vector : Platform::Vector3{};
}

// Returns in the first pass, so the set's own order decides; an empty set gives nullptr.
GameEntity* First(const Platform::Ecs::EntitySet<GameEntity>& set) {
    for (GameEntity* entity : set) return entity;
    return nullptr;
}

} // namespace

LocationAddressDereferencer::Target LocationAddressDereferencer::OfCreature(GameEntity* creature, bool byRoom) const {
    if (creature == nullptr) return {};
    Target target;
    // The id has two meanings: the room the creature is in, or the creature itself. Callers have
    // to know which one they asked for; a missing component gives None in both cases.
    if (byRoom) {
        target.Id = creature->hasCoordinate() ? creature->coordinate().Current : InstanceId::None();
    } else {
        target.Id = creature->hasId() ? creature->id().Value : InstanceId::None();
    }
    target.Position = creature->hasPosition() ? creature->position().Vector : Platform::Vector3{};
    return target;
}

void LocationAddressDereferencer::LogOnce(const LocationAddress& address, const char* what) {
    // The reason is not part of the key: once an address has been logged for having no raid, a
    // later "raid without host" for the same address and location stays silent.
    const std::string key = address.Target + "|" + address.Location.ToString();
    if (!_logged.insert(key).second) return;
    D::Warning("[LocationAddressDereferencer]", "The raid address", address.Target, "in", address.Location.ToString(),
               what);
}

GameEntity* LocationAddressDereferencer::FindRaidHost(GameEntity* player, bool isPlayer) {
    // Without an address there is nothing to name in a warning, so this form fails silently.
    return FindRaidHost(player, isPlayer, nullptr);
}

GameEntity* LocationAddressDereferencer::FindRaidHost(GameEntity* player, bool isPlayer,
                                                      const LocationAddress* address) {
    RaidEntity* raid = _raid.Context().currentEntity();
    // Tested before the host look-up, since that reads the host's name from the raid.
    if (raid == nullptr || !raid->hasHostName()) {
        if (address != nullptr) LogOnce(*address, raid == nullptr ? "has no running raid" : "has a raid without host");
        return nullptr;
    }
    const Platform::Ecs::EntitySet<GameEntity>& hosts = GetEntitiesWithNpc(_game, raid->hostName().Value);
    // The player is dereferenced on the strength of isPlayer alone, so callers must pass true only
    // with a non-null player.
    return isPlayer ? _gamePathfinder.FindNearest(*player, hosts) : First(hosts);
}

StructureEntity* LocationAddressDereferencer::FindRaidChest(GameEntity* player, bool isPlayer) {
    // Nearest to the player if there is one; otherwise the loop below settles for the first chest
    // in the index.
    if (isPlayer) return StructureContextExtension::GetNearestStation(_structures, *player, RaidChestStation);
    for (StructureEntity* chest : GetEntitiesWithStation(_structures, RaidChestStation)) return chest;
    return nullptr;
}

LocationAddressDereferencer::Target LocationAddressDereferencer::Resolve(const LocationAddress& address) {
    GameEntity* player = _game.playerEntity();
    const bool isPlayer = player != nullptr;
    const auto type = static_cast<std::int32_t>(address.Type);
    // Checked as a number because an enum can carry a value outside its members; such a value
    // would otherwise fall through the switch and look like an address with no target.
    if (type < 0 || type > static_cast<std::int32_t>(EAddressType::Raid)) {
        throw Platform::ArgumentOutOfRangeException("Type", "The address type " + std::to_string(type) +
                                                                " is not one of Location to Raid (0 to 10)");
    }
    switch (address.Type) {
    case EAddressType::Location:
    case EAddressType::None:
        return {};
    case EAddressType::Structure: {
        StructureEntity* structure = GetEntityWithName(_structures, address.Target);
        if (structure == nullptr) return {};
        // The id is that of the parent, while the position is the structure's own; the
        // nearest-structure cases further down return the structure's own id instead.
        return {structure->hasParent() ? structure->parent().Id : InstanceId::None(), PositionOf(*structure)};
    }
    case EAddressType::Action: {
        ActionsEntity* action = GetEntityWithName(_actions, address.Target);
        if (action == nullptr) return {};
        return {action->hasParent() ? action->parent().Id : InstanceId::None(),
                action->hasPosition() ? action->position().Vector : Platform::Vector3{}};
    }
    case EAddressType::Game: {
        const auto& npcs = GetEntitiesWithNpc(_game, ::Ecs::Npc::NpcId(address.Target));
        // With a player this gives the nearest creature and its room; without one, the first
        // creature and its own id.
        return isPlayer ? OfCreature(_gamePathfinder.FindNearest(*player, npcs), true) : OfCreature(First(npcs), false);
    }
    case EAddressType::Building: {
        // The loop body returns at once, so only the first building counts, and an empty set drops
        // to the empty Target below.
        for (BuildingEntity* building :
             GetEntitiesWithBuildingId(_buildings, ::Ecs::Building::BuildingId(address.Target))) {
            return {building->hasId() ? building->id().Value : InstanceId::None(),
                    building->hasPosition() ? building->position().Vector : Platform::Vector3{}};
        }
        return {};
    }
    case EAddressType::CharacterType: {
        if (!isPlayer) return OfCreature(First(GetEntitiesWithNpc(_game, ::Ecs::Npc::NpcId(address.Target))), false);
        // A count of 6 covers the values 0 to 5; a new member beyond that is not recognised until
        // the count grows.
        const auto character =
            ParseName<ECharacterType>(address, 6, ::Ecs::Games::Texts::CharacterTypeText, "ECharacterType");
        return OfCreature(_gamePathfinder.FindNearest(*player, GetEntitiesWithCharacterType(_game, character)), true);
    }
    case EAddressType::StructureType: {
        if (!isPlayer) return {};
        // Cage is taken as the last member, and the + 1 includes it; a member added after it would
        // be rejected as unknown.
        const auto kind = ParseName<EStructureType>(address, static_cast<std::int32_t>(EStructureType::Cage) + 1,
                                                    ::Ecs::Structures::Texts::StructureTypeText, "EStructureType");
        StructureEntity* nearest = StructureContextExtension::GetNearestStructure(_structures, *player, kind);
        if (nearest == nullptr) return {};
        return {nearest->hasId() ? nearest->id().Value : InstanceId::None(), PositionOf(*nearest)};
    }
    case EAddressType::Resource: {
        if (!isPlayer) return {};
        const auto resource =
            ParseName<EResourceName>(address, 3, ::Ecs::Structures::Texts::ResourceNameText, "EResourceName");
        StructureEntity* nearest = StructureContextExtension::GetNearestResource(_structures, *player, resource);
        if (nearest == nullptr) return {};
        return {nearest->hasId() ? nearest->id().Value : InstanceId::None(), PositionOf(*nearest)};
    }
    case EAddressType::Enemy: {
        if (!isPlayer) return {};
        // Passes false, so the id is the enemy's own even though a player is present.
        return OfCreature(GameContextExtensions::GetNearestEnemy(_game, *player), false);
    }
    case EAddressType::Raid: {
        // Hands over the address so that a missing raid or host is logged once; a missing chest
        // below is not logged.
        if (address.Target == RaidHost) return OfCreature(FindRaidHost(player, isPlayer, &address), true);
        if (address.Target == RaidChest) {
            StructureEntity* chest = FindRaidChest(player, isPlayer);
            if (chest == nullptr) return {};
            return {chest->hasId() ? chest->id().Value : InstanceId::None(), PositionOf(*chest)};
        }
        // A raid address naming neither host nor chest is no error; it simply has no target.
        return {};
    }
    }
    return {};
}

// Id and position are resolved separately, so asking for both repeats the search, and a creature
// that moves in between can make the two answers differ.
InstanceId LocationAddressDereferencer::GetTargetId(const LocationAddress& address) { return Resolve(address).Id; }

Platform::Vector3 LocationAddressDereferencer::GetTargetPosition(const LocationAddress& address) {
    return Resolve(address).Position;
}

} // namespace Ui::Guidance
