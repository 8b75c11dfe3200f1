#pragma once

// The small records that travel with NPC ids: the named characters, the team table, a preset's
// creatures, a waypoint candidate and the start states.

#include "ai/npc/SerializableValue.h"
#include "ai/npc/keys/ENpcState.h"
#include "ai/npc/keys/NpcId.h"
#include "combat/keys/Umpire/ETeam.h"
#include "items/storekeeper/Clothes/EBodyMask.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "startup/scenes/keys/LocationId.h"
#include "world/structures/keys/ActionId.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ecs::Npc {

// A persistent named character: where it starts, what it offers and how it looks.
struct NpcAdditionalEntry {
    // A body described as the Skin and Clothes components hold it.
    struct GenericSkinEntry {
        struct SkinDescription {
            bool IsFemale = false;
            std::int32_t Hair = 0;
            std::int32_t FacialHair = 0;
            Platform::Color SkinColor;
            Platform::Color HairColor;
        };
        struct ClothesDescription {
            ::Ecs::Shared::EBodyMask BodyMask{};
            std::int32_t Hat = 0;
            std::int32_t Glasses = 0;
            std::int32_t Bag = 0;
            std::int32_t Jacket = 0;
            std::int32_t Trousers = 0;
            std::int32_t Boots = 0;
            std::int32_t Straps = 0;
        };

        bool Enabled = false;
        SkinDescription Skin;
        ClothesDescription Clothes;
    };

    NpcId Id;
    bool IsUnique = false;
    ::Plan::LocationId StartLocation;
    std::string StartPoint;
    ::Ecs::Structures::ActionId DefaultAction;
    GenericSkinEntry GenericSkin;
};

// One team and the teams it is hostile to.
struct FriendshipData {
    ::Ecs::Umpire::ETeam Id{};
    std::vector<::Ecs::Umpire::ETeam> Hostile;
};

// One creature kind of a location preset's creature group: how many to place.
struct CreatureEntry {
    NpcId Id;
    std::int32_t Minimum = 0;
    std::int32_t Maximum = 0;
};

// A waypoint candidate: a place and a heading in degrees.
struct PointData {
    PointData() = default;
    PointData(Platform::Vector3 position, float eulerY, bool isRandom)
        : Position(position), EulerY(eulerY), IsRandom(isRandom) {}

    Platform::Vector3 Position{};
    float EulerY = 0;
    bool IsRandom = false;
};

// The story state and script variables a named character starts a new game with.
struct NpcStartStateData {
    NpcId Id;
    ENpcState State{};
    std::vector<SerializableValueVariable> Variables;
};

} // namespace Ecs::Npc
