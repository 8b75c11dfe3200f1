#pragma once

#include "ai/npc/keys/NpcId.h"
#include "combat/keys/Umpire/ETeam.h"
#include "core/collections/ListExtensions.h"
#include "items/storekeeper/EGrade.h"
#include "items/storekeeper/ItemId.h"
#include "startup/scenes/keys/LocationId.h"
#include "world/structures/keys/ActionId.h"
#include "world/structures/keys/Lootbox/LootBoxId.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {
class IRandom;
}

namespace Plan {

// A location's content by preset: what each named container may hold, which action set each
// structure may offer, and which creatures live there. Read from "<scene>.containers.json":
//
//   {"Id": location id, "Sheet"?: text,
//    "Presets": [{"Id", "Containers"?: [{"Id", "Items"?: [{"Id", "Min", "Max", "Probability"}],
//                                        "Slots"?: [{"Id"}]}],
//                 "Structures"?: [{"Id", "Actions": [{"Id", "Grade"?, "Chance", "IsLocked"?,
//                                                     "IsBlockedWhenEmpty"?}]}],
//                 "Creatures"?: [{"Id", "Team", "List": [{"Id", "Minimum", "Maximum"}]}]}]}
class LocationContainersDatabase {
public:
    struct Item {
        ::Zelk::Storekeeper::ItemId Id;
        std::int32_t Min = 0;
        std::int32_t Max = 0;
        float Probability = 0.0f;

        // 0 unless a draw in [0, 1] passes Probability; then Min to Max, rounded up.
        std::int32_t GetRandomCount(Platform::IRandom& random) const;
    };

    // One loot box of the container's additional-loot offer.
    struct SlotLine {
        ::Ecs::Lootbox::LootBoxId Id;
    };

    struct Container {
        std::string Id; // a structure's full name for its main container
        std::vector<Item> Items;
        std::vector<SlotLine> Slots;
    };

    // One weighted choice of a structure's action set.
    struct Action final : ::Zelk::Extensions::IProbability {
        ::Ecs::Structures::ActionId Id;
        ::Zelk::Storekeeper::EGrade Grade = ::Zelk::Storekeeper::EGrade::None;
        float Chance = 0.0f;
        bool IsLocked = false;
        bool IsBlockedWhenEmpty = false;

        float Probability() const override { return Chance; }
    };

    struct Structure {
        std::string Id; // a structure's full name
        std::vector<Action> Actions;
    };

    struct CreatureEntry {
        ::Ecs::Npc::NpcId Id;
        std::int32_t Minimum = 0;
        std::int32_t Maximum = 0;
    };

    struct CreatureGroup {
        std::string Id;
        ::Ecs::Umpire::ETeam Team{};
        std::vector<CreatureEntry> List;
    };

    struct Preset {
        std::string Id;
        std::vector<Container> Containers;
        std::vector<Structure> Structures;
        std::vector<CreatureGroup> Creatures;

        // The first row with that id, or nullptr.
        const Container* GetContainer(std::string_view id) const;
        const Structure* GetStructure(std::string_view id) const;
    };

    LocationId Id;
    std::string Sheet;
    std::vector<Preset> Presets;

    // The first preset with that id, else the first preset; nullptr when there is none.
    const Preset* GetPreset(std::string_view id) const;

    static std::shared_ptr<const LocationContainersDatabase> Load(const std::filesystem::path& file);
    static std::shared_ptr<const LocationContainersDatabase> Parse(std::string_view text, const std::string& fileName);
    static std::shared_ptr<const LocationContainersDatabase> Read(const nlohmann::json& document,
                                                                  const std::string& fileName);
};

} // namespace Plan
