/*
 * Turns enum values, flags, booleans, doubles and list sizes into strings that a component's
 * ToString joins to its own prefix. Most enum helpers cast the value to std::int64_t and look it
 * up in a table of number and name pairs held inside the function; the sound type uses a table
 * from its key header, and the tool type goes to its own ToString. The helpers keep no changing
 * state, so they can be called in any order. When an enum whose table stands here gains or
 * renumbers a member, that table has to change with it.
 */
#pragma once

// The pieces of the debug labels that Ecs.Structures components print: enumeration names and numbers
// in the game's invariant format.

#include "commands/keys/Plan/EActionType.h"
#include "core/text/EnumText.h"
#include "creatures/sound/keys/Sound/EActionSoundType.h"
#include "items/storekeeper/Tools/EToolType.h"
#include "world/stations/keys/EStationBooster.h"
#include "world/stations/keys/EStationType.h"
#include "world/structures/keys/EActionVisibility.h"
#include "world/structures/keys/EOwnerType.h"
#include "world/structures/keys/ERepplerForm.h"
#include "world/structures/keys/EResourceName.h"
#include "world/structures/keys/ESpawnMode.h"
#include "world/structures/keys/EStructureState.h"
#include "world/structures/keys/EStructureType.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

namespace Ecs::Structures::Texts {

// Supplies the name in the StructureComponent label: 14 becomes Structure[Station]. A bare name
// does not tell which enum it came from, since "Building" is 2 here and in StationTypeText but 70
// in ActionTypeText.
inline std::string StructureTypeText(::Ecs::Structures::EStructureType value) {
    // The numbers must match EStructureType, because the lookup is given a number and not an
    // enumerator; a shifted row would still compile and print the wrong name. Being static
    // constexpr, the table is built at compile time and shared by all calls.
    static constexpr ::Ecs::Keys::EnumMember members[] = {{0, "Trigger"},
                                                          {1, "Outdoor"},
                                                          {2, "Building"},
                                                          {3, "Floor"},
                                                          {4, "Room"},
                                                          {5, "Door"},
                                                          {6, "Roof"},
                                                          {7, "Exit"},
                                                          {8, "Tutorial"},
                                                          {9, "Dummy"},
                                                          {10, "Darkness"},
                                                          {11, "Interior"},
                                                          {12, "Item"},
                                                          {13, "Container"},
                                                          {14, "Station"},
                                                          {15, "Stairs"},
                                                          {16, "Passage"},
                                                          {17, "Barricade"},
                                                          {18, "Dialogue"},
                                                          {19, "Trap"},
                                                          {20, "StartingPosition"},
                                                          {21, "Gate"},
                                                          {22, "BlockerDialog"},
                                                          {23, "DailyDrop"},
                                                          {24, "Camera"},
                                                          {25, "TutorialRing"},
                                                          {26, "Stash"},
                                                          {27, "Resource"},
                                                          {28, "Npc"},
                                                          {29, "Corpse"},
                                                          {30, "Placeholder"},
                                                          {31, "StashSlots"},
                                                          {32, "Burglar"},
                                                          {33, "NpcPosition"},
                                                          {34, "LootboxChest"},
                                                          {35, "GlobalIllumination"},
                                                          {36, "LocalIllumination"},
                                                          {37, "SignalReceiver"},
                                                          {38, "SignalEmitter"},
                                                          {39, "Loot"},
                                                          {40, "ClosedSpawner"},
                                                          {41, "Props"},
                                                          {42, "Position"},
                                                          {43, "DamagableObject"},
                                                          {44, "RaidDoor"},
                                                          {45, "Cage"}};
    // The cast drops the enum type, which lets one EnumText serve the different enums of this
    // header. The table goes in as a whole array, so a new row needs no count changed here.
    return ::Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

inline std::string StructureStateText(::Ecs::Structures::EStructureState value) {
    // PickUp and PickUpEnd are separate states, 2 and 3, so a label shows which of the two the
    // value holds.
    static constexpr ::Ecs::Keys::EnumMember members[] = {
        {0, "None"}, {1, "Idle"}, {2, "PickUp"}, {3, "PickUpEnd"}, {4, "Used"}};
    return ::Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

inline std::string RepplerFormText(::Ecs::Structures::ERepplerForm value) {
    // 0 is a real form here, so a zero-initialised value prints as Line and not as None.
    static constexpr ::Ecs::Keys::EnumMember members[] = {{0, "Line"}, {1, "Box"}, {2, "Circle"}};
    return ::Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

inline std::string ResourceNameText(::Ecs::Structures::EResourceName value) {
    // 0 has a name of its own, so a value of zero gives ResourceName[None]; 2 gives
    // ResourceName[Ore].
    static constexpr ::Ecs::Keys::EnumMember members[] = {{0, "None"}, {1, "Tree"}, {2, "Ore"}};
    return ::Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

inline std::string SpawnModeText(::Ecs::Structures::ESpawnMode value) {
    // 0 is the real mode Random, so the label cannot tell a mode left at zero from one set to
    // Random on purpose.
    static constexpr ::Ecs::Keys::EnumMember members[] = {
        {0, "Random"}, {1, "Queue"}, {2, "RandomQueue"}, {3, "Exact"}};
    return ::Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

inline std::string OwnerTypeText(::Ecs::Structures::EOwnerType value) {
    // The table has no None row: 0 already means Structure, 1 Game and 2 View.
    static constexpr ::Ecs::Keys::EnumMember members[] = {{0, "Structure"}, {1, "Game"}, {2, "View"}};
    return ::Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

inline std::string ActionSoundTypeText(::Ecs::Sound::EActionSoundType value) {
    // ActionSoundTypeMembers comes from the sound key header, so a new sound type gets its name
    // there and needs no change here.
    return ::Ecs::Keys::EnumText(static_cast<std::int64_t>(value), ::Ecs::Sound::ActionSoundTypeMembers);
}

inline std::string ActionTypeText(::Plan::EActionType value) {
    // The rows run from 0 to 97 with no gap or repeat; keep it so, as a repeated number would give
    // one value two names. Several names differ by a single word, so check the number when
    // editing: 36 is BreakingDoorByCrowbar while 82 is BreakingGateByCrowbar, and 28, 29 and 30
    // are Dialogue, DialogueBlocker and DialogueQuest.
    static constexpr ::Ecs::Keys::EnumMember members[] = {{0, "Doorway"},
                                                          {1, "DoorOpening"},
                                                          {2, "StairsUp"},
                                                          {3, "StairsDown"},
                                                          {4, "PickUpFloor"},
                                                          {5, "PickUpShelf"},
                                                          {6, "PickUpLootEnemy"},
                                                          {7, "SearchFloor"},
                                                          {8, "SearchShelf"},
                                                          {9, "SearchLootEnemy"},
                                                          {10, "LockpickDoor"},
                                                          {11, "KickDoor"},
                                                          {12, "RemovePile"},
                                                          {13, "RemovePileHand"},
                                                          {14, "RemovePlanks"},
                                                          {15, "RemovePlanksHand"},
                                                          {16, "CutWire"},
                                                          {17, "Breaking"},
                                                          {18, "Mining"},
                                                          {19, "DisableTrap"},
                                                          {20, "Refill"},
                                                          {21, "Fishing"},
                                                          {22, "Welding"},
                                                          {23, "StationOpen"},
                                                          {24, "StationRepair"},
                                                          {25, "MailboxOpen"},
                                                          {26, "DailyDropOpen"},
                                                          {27, "DailyDropUnavailable"},
                                                          {28, "Dialogue"},
                                                          {29, "DialogueBlocker"},
                                                          {30, "DialogueQuest"},
                                                          {31, "Goto"},
                                                          {32, "GoToExit"},
                                                          {33, "Sleep"},
                                                          {34, "WalkUpstairs"},
                                                          {35, "WalkDownstairs"},
                                                          {36, "BreakingDoorByCrowbar"},
                                                          {37, "BreakingDoorByPickaxe"},
                                                          {38, "UnblockByCrowbar"},
                                                          {39, "UnblockByWirecutter"},
                                                          {40, "UnblockByPicklock"},
                                                          {41, "UnblockByPickaxe"},
                                                          {42, "UnblockByAxe"},
                                                          {43, "LadderUp"},
                                                          {44, "LadderDown"},
                                                          {45, "GoToMap"},
                                                          {46, "AttackPlayer"},
                                                          {47, "Attack"},
                                                          {48, "FollowWaypoint"},
                                                          {49, "Stash"},
                                                          {50, "MiningOreVein"},
                                                          {51, "FellingTrees"},
                                                          {52, "GatherBrushwood"},
                                                          {53, "GatherScrapMetal"},
                                                          {54, "GatherBerries"},
                                                          {55, "Dig"},
                                                          {56, "WeaponReload"},
                                                          {57, "SwitchTarget"},
                                                          {58, "ScoutOpen"},
                                                          {59, "ScoutInMap"},
                                                          {60, "ScoutNotReady"},
                                                          {61, "ScoutReady"},
                                                          {62, "Hidden"},
                                                          {63, "BurglarOpen"},
                                                          {64, "Heal"},
                                                          {65, "RemoveBarricadeBySpade"},
                                                          {66, "Pursue"},
                                                          {67, "Quest"},
                                                          {68, "Task"},
                                                          {69, "Dead"},
                                                          {70, "Building"},
                                                          {71, "LootboxPickup"},
                                                          {72, "LootboxOpen"},
                                                          {73, "Follow"},
                                                          {74, "ChangeWeapon"},
                                                          {75, "WaitForUpdate"},
                                                          {76, "IncidentInProgress"},
                                                          {77, "AttackNoPursue"},
                                                          {78, "RaidChestOpen"},
                                                          {79, "RaidStationLevelCycle"},
                                                          {80, "RaidChestUnblockAndOpen"},
                                                          {81, "RaidChestUnblockBlocker"},
                                                          {82, "BreakingGateByCrowbar"},
                                                          {83, "Turret"},
                                                          {84, "OpenPetInventory"},
                                                          {85, "OpenPetStation"},
                                                          {86, "PetMark"},
                                                          {87, "ChestOpen"},
                                                          {88, "PlayLongAnimation"},
                                                          {89, "PlayLoopedAnimation"},
                                                          {90, "Pet"},
                                                          {91, "Repair"},
                                                          {92, "WaveAndGoToExit"},
                                                          {93, "CollectItemsAndGoToExit"},
                                                          {94, "StationReady"},
                                                          {95, "OpenRaids"},
                                                          {96, "RepairMotorcycle"},
                                                          {97, "OpenMotorcycle"}};
    return ::Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

// Holds no table: the tool names live with EToolType, so a change to that ToString shows up in the
// labels built from this helper.
inline std::string ToolTypeText(::Storekeeper::Tools::EToolType value) { return ::Storekeeper::Tools::ToString(value); }

inline std::string StationBoosterText(::Stations::EStationBooster value) {
    // The entries are laid out three to a line and read left to right, so 3, Blowtorch, opens the
    // second line and 7, WaterCan, ends the table.
    static constexpr ::Ecs::Keys::EnumMember members[] = {{0, "None"},        {1, "Hammer"},   {2, "Filter"},
                                                          {3, "Blowtorch"},   {4, "Scissors"}, {5, "Spice"},
                                                          {6, "LatexGloves"}, {7, "WaterCan"}};
    return ::Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

inline std::string StationTypeText(::Stations::EStationType value) {
    // Six entries stand on the first line, 0 to 5, and five on the second, 6 to 10. 0 is the real
    // type Container, so a type left at zero prints as StationType[Container].
    static constexpr ::Ecs::Keys::EnumMember members[] = {
        {0, "Container"}, {1, "Manufacture"}, {2, "Building"}, {3, "Bed"},    {4, "Vehicle"},    {5, "Unique"},
        {6, "Scout"},     {7, "Lootbox"},     {8, "Radio"},    {9, "Turret"}, {10, "Motorcycle"}};
    return ::Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

// The visibility bits by name, lowest first and joined by ", "; "0" when none is set.
inline std::string ActionVisibilityText(::Ecs::Structures::EActionVisibility value) {
    // The numbers are single bits and not a running count, so the next free one is 16. A row for 3
    // would clash with PointOfView and Radius set together.
    static constexpr ::Ecs::Keys::EnumMember members[] = {
        {1, "PointOfView"}, {2, "Radius"}, {4, "Room"}, {8, "Inactive"}};
    // FlagsText is used in place of EnumText because several bits can be set at once: 5 is 1 + 4
    // and gives "PointOfView, Room", and 10 is 2 + 8 and gives "Radius, Inactive".
    return ::Ecs::Keys::FlagsText(static_cast<std::int64_t>(value), members);
}

// "True" or "False", as the game prints a boolean.
inline std::string BoolText(bool value) { return value ? "True" : "False"; }

// Fixed point with one decimal ("F1"); exact halves round away from zero.
inline std::string Fixed1(double value) {
    // Has to come before the digit work: to_chars has its own spelling for this value, with no
    // decimal point for the half test to look behind. The sign of a NaN is dropped.
    if (std::isnan(value)) return "NaN";
    // Past this line the value is finite, which the search for the decimal point below relies on.
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // to_chars rounds exact halves to even: look at the exact expansion for a true half first.
    char exact[400];
    // Sixty decimals are enough to tell a true half from its neighbours: a double between 0.125
    // and 1 needs at most 55, so a value one step from 0.25 still shows a nonzero digit further
    // on. The largest double has 309 digits before the point; with a sign, the point and 60
    // decimals that makes 371 characters, which fit in 400.
    const auto longResult = std::to_chars(exact, exact + sizeof exact, value, std::chars_format::fixed, 60);
    // If the conversion fails, value stays as it came and gets the plain rounding of the last
    // to_chars call.
    if (longResult.ec == std::errc()) {
        // to_chars writes no terminating zero, so the length must come from ptr. For 0.25 the text
        // is "0.25" followed by 58 zeros.
        const std::string_view text(exact, static_cast<std::size_t>(longResult.ptr - exact));
        // Skips the point and the one decimal that is kept, leaving the digits that decide the
        // rounding. In "0.25000..." the point is at index 1, so the tail starts at index 3, with
        // the 5.
        const std::string_view tail = text.substr(text.find('.') + 2);
        // A true half is a 5 with nothing but zeros after it, as in 0.25 or 0.75. 0.15 is not one:
        // the nearest double is 0.1499999..., so its tail starts with 4 and it prints as "0.1".
        // 0.05 is stored slightly above the half, so a later nonzero digit rules it out and
        // to_chars rounds it up to "0.1" unaided.
        if (!tail.empty() && tail.front() == '5' && tail.find_first_not_of('0', 1) == std::string_view::npos) {
            // Moves the value one representable step away from zero, which breaks the tie. 0.25
            // would round to the even "0.2", but the next double above it gives "0.3"; in the same
            // way -0.25 gives "-0.3". The parameter is a copy, so the caller's number does not
            // change.
            value = std::nextafter(value, std::signbit(value) ? -HUGE_VAL : HUGE_VAL);
        }
    }
    // The digits are written afresh from the possibly moved value, not cut from the long text. At
    // most 312 characters are needed: a sign, 309 digits, the point and one decimal.
    char buffer[400];
    // Precision 1 also pads, so 2 gives "2.0". A negative value that rounds to zero keeps its
    // sign: -0.04 gives "-0.0". to_chars ignores the locale, so the separator is a point on every
    // machine.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    // Copies just the characters written, again by length, since the rest of the buffer is
    // uninitialised.
    return std::string(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

// The number of entries of a held list; a component whose list was let go reads as empty.
template <typename TList>
std::size_t CountOf(const std::shared_ptr<TList>& list) {
    // The pointer is tested first because calling size() through a null one is undefined. A null
    // list and an empty one both give 0, so a label cannot tell them apart, while three entries
    // give StoredItems:3 or EffectElements[3]. The list is taken by reference, so counting does
    // not touch the shared_ptr's use count.
    return list ? list->size() : 0u;
}

} // namespace Ecs::Structures::Texts
