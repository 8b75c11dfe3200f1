#pragma once

#include "ui/hud/keys/EHudOrganizerButton.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace Saves {

// One organizer button's mark as stored. The counter fields are stored but never set.
struct OrganizerMarksEntry {
    Ecs::Shared::EHudOrganizerButton Type = Ecs::Shared::EHudOrganizerButton::Inventory;
    bool IsMarked = false;
    bool HasCounter = false;
    std::int32_t Counter = 0;
};

// The new-item marks of the HUD organizer's buttons, stored as one JSON text under "NewItemsMarks"
// and replaced whole on every save. The building mark lives for one run only, so it has no entry.
struct OrganizerMarksSave {
    static constexpr const char* Key = "NewItemsMarks";
    // The stored types, in stored order.
    static constexpr std::array<Ecs::Shared::EHudOrganizerButton, 7> TypesList{
        Ecs::Shared::EHudOrganizerButton::Inventory,  Ecs::Shared::EHudOrganizerButton::Shop,
        Ecs::Shared::EHudOrganizerButton::Blueprints, Ecs::Shared::EHudOrganizerButton::Storage,
        Ecs::Shared::EHudOrganizerButton::Quests,     Ecs::Shared::EHudOrganizerButton::Directory,
        Ecs::Shared::EHudOrganizerButton::Mutations};

    // A new record: one unmarked entry per member of TypesList.
    OrganizerMarksSave();

    std::vector<OrganizerMarksEntry> Entries;

    // The first entry of that type; throws "No entry for [<type>]" when there is none.
    OrganizerMarksEntry& GetEntry(Ecs::Shared::EHudOrganizerButton type);
};

// Field names as keys in field order, the type as its integer. Reading keeps the default of a
// missing key and refuses, with Platform::DataException, a value of the wrong kind or a type that
// names no button.
void to_json(nlohmann::ordered_json& json, const OrganizerMarksEntry& entry);
void from_json(const nlohmann::ordered_json& json, OrganizerMarksEntry& entry);
// {"Entries": [...]}; a stored list replaces the new record's entries as it is.
void to_json(nlohmann::ordered_json& json, const OrganizerMarksSave& save);
void from_json(const nlohmann::ordered_json& json, OrganizerMarksSave& save);

} // namespace Saves
