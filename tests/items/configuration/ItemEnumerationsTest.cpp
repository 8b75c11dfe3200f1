// The item enumerations as data: every member's number and name, as the tables name them and saves
// store them.

#include "combat/keys/EWeaponType.h"
#include "items/storekeeper/Boosters/EBoosterEffect.h"
#include "items/storekeeper/Clothes/EBodyMask.h"
#include "items/storekeeper/Clothes/ECloth.h"
#include "items/storekeeper/Clothes/EClothEffect.h"
#include "items/storekeeper/Clothes/EClothParameter.h"
#include "items/storekeeper/Clothes/EPetCloth.h"
#include "items/storekeeper/EConsumable.h"
#include "items/storekeeper/EConsumableEffect.h"
#include "items/storekeeper/EConsumableParameter.h"
#include "items/storekeeper/EContainerType.h"
#include "items/storekeeper/EPropertyLevel.h"
#include "items/storekeeper/EStorekeeperFilter.h"
#include "items/storekeeper/ModificationKits/EModificationParameter.h"
#include "items/storekeeper/Tools/EToolType.h"
#include "items/storekeeper/Weapons/EWeaponErrorState.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Pins the numbers and names of the item enumerations, so that renumbering or renaming a member
// fails a test before it changes the meaning of stored data. Each test hands a list of expected
// rows to one shared helper, which takes every row from value to number, from value to name and
// from name back to value. The helper sees just the rows it is given, so a member added to an
// enumeration is covered once its row is added here. The last test covers values outside those
// lists: combined mask bits and numbers that no member has.
template <class E>
struct Member {
    // The member as the code spells it; a member that is removed or renamed stops the test from
    // compiling.
    E value;
    // Written out by hand instead of being taken from the value, as otherwise the comparison could
    // not fail.
    std::int32_t number;
    // The exact text expected from ToString and accepted by TryParse. It also labels the row in a
    // failure report.
    const char* name;
};

// Each member has its number and its name both ways; a name no member has is refused.
template <class E>
void ExpectMembers(const std::vector<Member<E>>& members) {
    // Fixes the width and sign of the stored number at compile time. An enumeration over another
    // type would not build here, even if all its values were small enough to match.
    static_assert(std::is_same_v<std::underlying_type_t<E>, std::int32_t>);
    for (const Member<E>& member : members) {
        // All rows run through the same lines, so without the trace a failure would not tell which
        // member it belongs to.
        SCOPED_TRACE(member.name);
        EXPECT_EQ(static_cast<std::int32_t>(member.value), member.number);
        // Neither this call nor TryParse is qualified. They are found through the namespace of the
        // enumeration, so both functions have to be declared beside it for a new enumeration to
        // work with this helper.
        EXPECT_EQ(ToString(member.value), member.name);
        // Declared inside the loop, so that the value parsed for one member cannot carry over and
        // satisfy the check of the next.
        E parsed{};
        EXPECT_TRUE(TryParse(member.name, parsed));
        EXPECT_EQ(parsed, member.value);
    }
    E parsed{};
    // Refusal is told by the return value alone; what the output then holds is not checked, so
    // callers should not count on it.
    EXPECT_FALSE(TryParse("NoSuchMember", parsed));
    // An empty name is refused as well, even where the enumeration has a None member: None has to
    // be written out.
    EXPECT_FALSE(TryParse("", parsed));
}

// The numbers run from 0 to 25 without a gap, and 26 is used in the last test as a number no
// member has. A new member at the end takes that number, and that test then needs a higher one.
// The type is named in the call because E cannot be deduced from a braced list.
TEST(ItemEnumerations, EContainerType) {
    ExpectMembers<Ecs::Storekeeper::EContainerType>(
        {{Ecs::Storekeeper::EContainerType::None, 0, "None"},
         {Ecs::Storekeeper::EContainerType::Fists, 1, "Fists"},
         {Ecs::Storekeeper::EContainerType::MeleeWeapon, 2, "MeleeWeapon"},
         {Ecs::Storekeeper::EContainerType::RangedWeapon, 3, "RangedWeapon"},
         {Ecs::Storekeeper::EContainerType::RangedAmmo, 4, "RangedAmmo"},
         {Ecs::Storekeeper::EContainerType::Belt, 5, "Belt"},
         {Ecs::Storekeeper::EContainerType::Spine, 6, "Spine"},
         {Ecs::Storekeeper::EContainerType::Pockets, 7, "Pockets"},
         {Ecs::Storekeeper::EContainerType::Backpack, 8, "Backpack"},
         {Ecs::Storekeeper::EContainerType::Compound, 9, "Compound"},
         {Ecs::Storekeeper::EContainerType::Cloth, 10, "Cloth"},
         {Ecs::Storekeeper::EContainerType::Chest, 11, "Chest"},
         {Ecs::Storekeeper::EContainerType::Shelf, 12, "Shelf"},
         {Ecs::Storekeeper::EContainerType::Loot, 13, "Loot"},
         {Ecs::Storekeeper::EContainerType::Corpse, 14, "Corpse"},
         {Ecs::Storekeeper::EContainerType::PlayerCorpse, 15, "PlayerCorpse"},
         {Ecs::Storekeeper::EContainerType::Station, 16, "Station"},
         {Ecs::Storekeeper::EContainerType::Advertise, 17, "Advertise"},
         {Ecs::Storekeeper::EContainerType::Resource, 18, "Resource"},
         {Ecs::Storekeeper::EContainerType::Stash, 19, "Stash"},
         {Ecs::Storekeeper::EContainerType::Virtual, 20, "Virtual"},
         {Ecs::Storekeeper::EContainerType::Lootbox, 21, "Lootbox"},
         {Ecs::Storekeeper::EContainerType::EnemyLoot, 22, "EnemyLoot"},
         {Ecs::Storekeeper::EContainerType::PetCloth, 23, "PetCloth"},
         {Ecs::Storekeeper::EContainerType::Motorcycle, 24, "Motorcycle"},
         {Ecs::Storekeeper::EContainerType::Dropbox, 25, "Dropbox"}});
}

// Several names also occur in EContainerType under other numbers: MeleeWeapon is 1 here and 2
// there, Belt 4 and 5, Cloth 7 and 10, PetCloth 8 and 23. A cast from one to the other compiles
// and gives the wrong member, for example 2, which is RangedWeapon here and MeleeWeapon there.
// Converting needs an explicit mapping.
TEST(ItemEnumerations, EStorekeeperFilter) {
    ExpectMembers<Ecs::Storekeeper::EStorekeeperFilter>(
        {{Ecs::Storekeeper::EStorekeeperFilter::None, 0, "None"},
         {Ecs::Storekeeper::EStorekeeperFilter::MeleeWeapon, 1, "MeleeWeapon"},
         {Ecs::Storekeeper::EStorekeeperFilter::RangedWeapon, 2, "RangedWeapon"},
         {Ecs::Storekeeper::EStorekeeperFilter::RangedAmmo, 3, "RangedAmmo"},
         {Ecs::Storekeeper::EStorekeeperFilter::Belt, 4, "Belt"},
         {Ecs::Storekeeper::EStorekeeperFilter::Backpack, 5, "Backpack"},
         {Ecs::Storekeeper::EStorekeeperFilter::Blocked, 6, "Blocked"},
         {Ecs::Storekeeper::EStorekeeperFilter::Cloth, 7, "Cloth"},
         {Ecs::Storekeeper::EStorekeeperFilter::PetCloth, 8, "PetCloth"},
         {Ecs::Storekeeper::EStorekeeperFilter::PetBackpack, 9, "PetBackpack"}});
}

// These are the names the weapon table uses in its TypeId field. Fists is 3 here but 1 in
// EContainerType, so the two numbers cannot be exchanged.
TEST(ItemEnumerations, EWeaponType) {
    ExpectMembers<Ecs::Shared::EWeaponType>({{Ecs::Shared::EWeaponType::None, 0, "None"},
                                             {Ecs::Shared::EWeaponType::Melee, 1, "Melee"},
                                             {Ecs::Shared::EWeaponType::Ranged, 2, "Ranged"},
                                             {Ecs::Shared::EWeaponType::Fists, 3, "Fists"}});
}

// None is zero, so a state that is value-initialised reads as None and not as one of the errors.
TEST(ItemEnumerations, EWeaponErrorState) {
    ExpectMembers<Storekeeper::Weapons::EWeaponErrorState>(
        {{Storekeeper::Weapons::EWeaponErrorState::None, 0, "None"},
         {Storekeeper::Weapons::EWeaponErrorState::Broken, 1, "Broken"},
         {Storekeeper::Weapons::EWeaponErrorState::NotEnoughBullets, 2, "NotEnoughBullets"}});
}

// The tool table names these in TypeId: "Spade" is read as the member with number 2. None takes
// zero, so a value-initialised tool type is not mistaken for a real tool.
TEST(ItemEnumerations, EToolType) {
    ExpectMembers<Storekeeper::Tools::EToolType>({{Storekeeper::Tools::EToolType::None, 0, "None"},
                                                  {Storekeeper::Tools::EToolType::Picklock, 1, "Picklock"},
                                                  {Storekeeper::Tools::EToolType::Spade, 2, "Spade"},
                                                  {Storekeeper::Tools::EToolType::Crowbar, 3, "Crowbar"},
                                                  {Storekeeper::Tools::EToolType::Axe, 4, "Axe"},
                                                  {Storekeeper::Tools::EToolType::Wirecutter, 5, "Wirecutter"},
                                                  {Storekeeper::Tools::EToolType::FishingRod, 6, "FishingRod"},
                                                  {Storekeeper::Tools::EToolType::Pickaxe, 7, "Pickaxe"},
                                                  {Storekeeper::Tools::EToolType::Canister, 8, "Canister"}});
}

// There is no None here. Zero is Head, so a value-initialised ECloth is a real slot and cannot
// mean "not set"; code that needs that state has to keep it separately. The three pet members
// share the numbering with the others, from 5 to 7.
TEST(ItemEnumerations, ECloth) {
    ExpectMembers<Ecs::Shared::ECloth>({{Ecs::Shared::ECloth::Head, 0, "Head"},
                                        {Ecs::Shared::ECloth::Body, 1, "Body"},
                                        {Ecs::Shared::ECloth::Legs, 2, "Legs"},
                                        {Ecs::Shared::ECloth::Foot, 3, "Foot"},
                                        {Ecs::Shared::ECloth::Bag, 4, "Bag"},
                                        {Ecs::Shared::ECloth::PetBag, 5, "PetBag"},
                                        {Ecs::Shared::ECloth::PetBody, 6, "PetBody"},
                                        {Ecs::Shared::ECloth::PetMask, 7, "PetMask"}});
}

// A numbering of its own, not an offset into ECloth. Bag is 2 here while PetBag is 5 there, and
// Body is 1 while PetBody is 6, so the order differs too and adding a constant does not convert
// one into the other. The plain number 2 would be Legs in ECloth.
TEST(ItemEnumerations, EPetCloth) {
    ExpectMembers<Storekeeper::Clothes::EPetCloth>({{Storekeeper::Clothes::EPetCloth::Head, 0, "Head"},
                                                    {Storekeeper::Clothes::EPetCloth::Body, 1, "Body"},
                                                    {Storekeeper::Clothes::EPetCloth::Bag, 2, "Bag"}});
}

// Zero is Attack, as there is no None, so a value-initialised parameter already names a real one.
// Many names return in EConsumableParameter with other numbers: Attack is 0 here and 9 there,
// Immunity 7 and 6, CriticalDamage 17 and 57. The last number is 19, and the test of the edges
// relies on 20 being free.
TEST(ItemEnumerations, EClothParameter) {
    ExpectMembers<Storekeeper::Clothes::EClothParameter>(
        {{Storekeeper::Clothes::EClothParameter::Attack, 0, "Attack"},
         {Storekeeper::Clothes::EClothParameter::Defense, 1, "Defense"},
         {Storekeeper::Clothes::EClothParameter::ExperienceMaximum, 2, "ExperienceMaximum"},
         {Storekeeper::Clothes::EClothParameter::ExperienceMultiplier, 3, "ExperienceMultiplier"},
         {Storekeeper::Clothes::EClothParameter::HealthMaximum, 4, "HealthMaximum"},
         {Storekeeper::Clothes::EClothParameter::HungerMaximum, 5, "HungerMaximum"},
         {Storekeeper::Clothes::EClothParameter::HungerRate, 6, "HungerRate"},
         {Storekeeper::Clothes::EClothParameter::Immunity, 7, "Immunity"},
         {Storekeeper::Clothes::EClothParameter::Psyche, 8, "Psyche"},
         {Storekeeper::Clothes::EClothParameter::StaminaMaximum, 9, "StaminaMaximum"},
         {Storekeeper::Clothes::EClothParameter::ThirstMaximum, 10, "ThirstMaximum"},
         {Storekeeper::Clothes::EClothParameter::ThirstRate, 11, "ThirstRate"},
         {Storekeeper::Clothes::EClothParameter::InventorySlots, 12, "InventorySlots"},
         {Storekeeper::Clothes::EClothParameter::InventorySlotsMax, 13, "InventorySlotsMax"},
         {Storekeeper::Clothes::EClothParameter::LoadCapacity, 14, "LoadCapacity"},
         {Storekeeper::Clothes::EClothParameter::AdditionalResources, 15, "AdditionalResources"},
         {Storekeeper::Clothes::EClothParameter::CriticalChance, 16, "CriticalChance"},
         {Storekeeper::Clothes::EClothParameter::CriticalDamage, 17, "CriticalDamage"},
         {Storekeeper::Clothes::EClothParameter::SlotsBrokeOnDeath, 18, "SlotsBrokeOnDeath"},
         {Storekeeper::Clothes::EClothParameter::GradeLevel, 19, "GradeLevel"}});
}

// With a single member the inner braces are the row and the outer ones the list; both pairs are
// needed.
TEST(ItemEnumerations, EClothEffect) {
    ExpectMembers<Storekeeper::Clothes::EClothEffect>({{Storekeeper::Clothes::EClothEffect::None, 0, "None"}});
}

// The members are single bits, so they can be combined with the or operator, and each number is a
// power of two. They go 1, 2, 4, 8, 16 and then 64: the bit 32 belongs to no member. Closing that
// gap by renumbering would shift every later bit and change what stored masks mean. A new member
// needs a bit of its own, not the next whole number.
TEST(ItemEnumerations, EBodyMask) {
    ExpectMembers<Ecs::Shared::EBodyMask>({{Ecs::Shared::EBodyMask::None, 0, "None"},
                                           {Ecs::Shared::EBodyMask::HairDisabled, 1, "HairDisabled"},
                                           {Ecs::Shared::EBodyMask::FacialHairDisabled, 2, "FacialHairDisabled"},
                                           {Ecs::Shared::EBodyMask::GlassDisabled, 4, "GlassDisabled"},
                                           {Ecs::Shared::EBodyMask::MouthDisabled, 8, "MouthDisabled"},
                                           {Ecs::Shared::EBodyMask::HeadDisabled, 16, "HeadDisabled"},
                                           {Ecs::Shared::EBodyMask::PalmsDisabled, 64, "PalmsDisabled"},
                                           {Ecs::Shared::EBodyMask::ElbowDisabled, 128, "ElbowDisabled"},
                                           {Ecs::Shared::EBodyMask::ArmDisabled, 256, "ArmDisabled"},
                                           {Ecs::Shared::EBodyMask::TorsoDisabled, 512, "TorsoDisabled"},
                                           {Ecs::Shared::EBodyMask::FeetDisabled, 1024, "FeetDisabled"},
                                           {Ecs::Shared::EBodyMask::KneesDisabled, 2048, "KneesDisabled"},
                                           {Ecs::Shared::EBodyMask::LegsDisabled, 4096, "LegsDisabled"},
                                           {Ecs::Shared::EBodyMask::CrotchDisabled, 8192, "CrotchDisabled"},
                                           {Ecs::Shared::EBodyMask::EyesDisabled, 16384, "EyesDisabled"}});
}

// Zero is Food, so a value-initialised EConsumable cannot be told from one that was set to Food.
TEST(ItemEnumerations, EConsumable) {
    ExpectMembers<Storekeeper::EConsumable>(
        {{Storekeeper::EConsumable::Food, 0, "Food"}, {Storekeeper::EConsumable::Medicine, 1, "Medicine"}});
}

// Thirst is 6 here and 3 in EConsumableParameter, and Hunger exists just there. An effect and a
// parameter are therefore not interchangeable, neither by number nor, in general, by name.
TEST(ItemEnumerations, EConsumableEffect) {
    ExpectMembers<Storekeeper::EConsumableEffect>({{Storekeeper::EConsumableEffect::None, 0, "None"},
                                                   {Storekeeper::EConsumableEffect::Illness, 1, "Illness"},
                                                   {Storekeeper::EConsumableEffect::Poisoning, 2, "Poisoning"},
                                                   {Storekeeper::EConsumableEffect::Refreshing, 3, "Refreshing"},
                                                   {Storekeeper::EConsumableEffect::Fullness, 4, "Fullness"},
                                                   {Storekeeper::EConsumableEffect::Tiredness, 5, "Tiredness"},
                                                   {Storekeeper::EConsumableEffect::Thirst, 6, "Thirst"}});
}

// The number is one less than the tier in the name: Tier1 is 0, Tier3 is 2 and Tier10 is 9. Code
// that shows a tier or calculates with it has to add one, and a table has to write the name, not
// the number.
TEST(ItemEnumerations, EPropertyLevel) {
    ExpectMembers<Storekeeper::EPropertyLevel>({{Storekeeper::EPropertyLevel::Tier1, 0, "Tier1"},
                                                {Storekeeper::EPropertyLevel::Tier2, 1, "Tier2"},
                                                {Storekeeper::EPropertyLevel::Tier3, 2, "Tier3"},
                                                {Storekeeper::EPropertyLevel::Tier4, 3, "Tier4"},
                                                {Storekeeper::EPropertyLevel::Tier5, 4, "Tier5"},
                                                {Storekeeper::EPropertyLevel::Tier6, 5, "Tier6"},
                                                {Storekeeper::EPropertyLevel::Tier7, 6, "Tier7"},
                                                {Storekeeper::EPropertyLevel::Tier8, 7, "Tier8"},
                                                {Storekeeper::EPropertyLevel::Tier9, 8, "Tier9"},
                                                {Storekeeper::EPropertyLevel::Tier10, 9, "Tier10"}});
}

// None comes first, so a value-initialised parameter does not select Durability.
TEST(ItemEnumerations, EModificationParameter) {
    ExpectMembers<Storekeeper::ModificationKits::EModificationParameter>(
        {{Storekeeper::ModificationKits::EModificationParameter::None, 0, "None"},
         {Storekeeper::ModificationKits::EModificationParameter::Durability, 1, "Durability"}});
}

// Unlike EModificationParameter above, zero is a real member here: a value-initialised effect is
// Duration.
TEST(ItemEnumerations, EBoosterEffect) {
    ExpectMembers<Storekeeper::EBoosterEffect>({{Storekeeper::EBoosterEffect::Duration, 0, "Duration"}});
}

// The numbers run from 0 to 57 without a gap, so a new member belongs at the end; one put in the
// middle would shift all those after it. The test of the edges then needs a number above 58. Names
// that look alike are separate members and easily confused: CriticalDamage is 57 and
// CriticalDamageMultiplier 45, Attack is 9 and AttackMultiplier 40, Thirst is 3 and ThirstRate 18.
TEST(ItemEnumerations, EConsumableParameter) {
    ExpectMembers<Storekeeper::EConsumableParameter>(
        {{Storekeeper::EConsumableParameter::None, 0, "None"},
         {Storekeeper::EConsumableParameter::Health, 1, "Health"},
         {Storekeeper::EConsumableParameter::Shield, 2, "Shield"},
         {Storekeeper::EConsumableParameter::Thirst, 3, "Thirst"},
         {Storekeeper::EConsumableParameter::Hunger, 4, "Hunger"},
         {Storekeeper::EConsumableParameter::Psyche, 5, "Psyche"},
         {Storekeeper::EConsumableParameter::Immunity, 6, "Immunity"},
         {Storekeeper::EConsumableParameter::Experience, 7, "Experience"},
         {Storekeeper::EConsumableParameter::Stamina, 8, "Stamina"},
         {Storekeeper::EConsumableParameter::Attack, 9, "Attack"},
         {Storekeeper::EConsumableParameter::Defense, 10, "Defense"},
         {Storekeeper::EConsumableParameter::StaminaCostMultiplier, 11, "StaminaCostMultiplier"},
         {Storekeeper::EConsumableParameter::TimeCost, 12, "TimeCost"},
         {Storekeeper::EConsumableParameter::Blockers, 13, "Blockers"},
         {Storekeeper::EConsumableParameter::Crafting, 14, "Crafting"},
         {Storekeeper::EConsumableParameter::LootOnlyMinimal, 15, "LootOnlyMinimal"},
         {Storekeeper::EConsumableParameter::Enemies, 16, "Enemies"},
         {Storekeeper::EConsumableParameter::BlockedCells, 17, "BlockedCells"},
         {Storekeeper::EConsumableParameter::ThirstRate, 18, "ThirstRate"},
         {Storekeeper::EConsumableParameter::HungerRate, 19, "HungerRate"},
         {Storekeeper::EConsumableParameter::AttackPointsDecrease, 20, "AttackPointsDecrease"},
         {Storekeeper::EConsumableParameter::Dying, 21, "Dying"},
         {Storekeeper::EConsumableParameter::ActionLostHealth, 22, "ActionLostHealth"},
         {Storekeeper::EConsumableParameter::Speed, 23, "Speed"},
         {Storekeeper::EConsumableParameter::DamageTaken, 24, "DamageTaken"},
         {Storekeeper::EConsumableParameter::CooldownAttack, 25, "CooldownAttack"},
         {Storekeeper::EConsumableParameter::StealthDamageMultiplier, 26, "StealthDamageMultiplier"},
         {Storekeeper::EConsumableParameter::VampiricDamage, 27, "VampiricDamage"},
         {Storekeeper::EConsumableParameter::EnemyDetectionTime, 28, "EnemyDetectionTime"},
         {Storekeeper::EConsumableParameter::ClothDurability, 29, "ClothDurability"},
         {Storekeeper::EConsumableParameter::AdditionalFreeLoot, 30, "AdditionalFreeLoot"},
         {Storekeeper::EConsumableParameter::AdditionalResources, 31, "AdditionalResources"},
         {Storekeeper::EConsumableParameter::ToolDurability, 32, "ToolDurability"},
         {Storekeeper::EConsumableParameter::WeaponDurability, 33, "WeaponDurability"},
         {Storekeeper::EConsumableParameter::AdditionalAmmo, 34, "AdditionalAmmo"},
         {Storekeeper::EConsumableParameter::StationCraftSpeed, 35, "StationCraftSpeed"},
         {Storekeeper::EConsumableParameter::ItemHealEffect, 36, "ItemHealEffect"},
         {Storekeeper::EConsumableParameter::Evasion, 37, "Evasion"},
         {Storekeeper::EConsumableParameter::AdditionalStackSize, 38, "AdditionalStackSize"},
         {Storekeeper::EConsumableParameter::AttackSpeedMultiplier, 39, "AttackSpeedMultiplier"},
         {Storekeeper::EConsumableParameter::AttackMultiplier, 40, "AttackMultiplier"},
         {Storekeeper::EConsumableParameter::PsycheRate, 41, "PsycheRate"},
         {Storekeeper::EConsumableParameter::RunSpeed, 42, "RunSpeed"},
         {Storekeeper::EConsumableParameter::InventoryWeight, 43, "InventoryWeight"},
         {Storekeeper::EConsumableParameter::CriticalChanceMultiplier, 44, "CriticalChanceMultiplier"},
         {Storekeeper::EConsumableParameter::CriticalDamageMultiplier, 45, "CriticalDamageMultiplier"},
         {Storekeeper::EConsumableParameter::AttackMeleeMultiplier, 46, "AttackMeleeMultiplier"},
         {Storekeeper::EConsumableParameter::AttackRangeMultiplier, 47, "AttackRangeMultiplier"},
         {Storekeeper::EConsumableParameter::Block, 48, "Block"},
         {Storekeeper::EConsumableParameter::Lifesteal, 49, "Lifesteal"},
         {Storekeeper::EConsumableParameter::FreeRevive, 50, "FreeRevive"},
         {Storekeeper::EConsumableParameter::FastReload, 51, "FastReload"},
         {Storekeeper::EConsumableParameter::Stealth, 52, "Stealth"},
         {Storekeeper::EConsumableParameter::Fear, 53, "Fear"},
         {Storekeeper::EConsumableParameter::AdrenalineRush, 54, "AdrenalineRush"},
         {Storekeeper::EConsumableParameter::AdrenalineRushCooldown, 55, "AdrenalineRushCooldown"},
         {Storekeeper::EConsumableParameter::Fortune, 56, "Fortune"},
         {Storekeeper::EConsumableParameter::CriticalDamage, 57, "CriticalDamage"}});
}

// The lists above cover single members; this covers values that are no single member, which
// ToString still has to print without losing information. The casts from plain numbers are well
// defined because the enumerations have a 32-bit integer as their underlying type.
TEST(ItemEnumerations, EdgesOfTheTables) {
    using Ecs::Shared::EBodyMask;
    // The bits 1 and 16 combine to 17, the same mask the fixture's hat carries in the item table
    // tests.
    EXPECT_EQ(static_cast<std::int32_t>(EBodyMask::HairDisabled | EBodyMask::HeadDisabled), 17);
    // The names are joined by a comma and a space, lowest bit first, and None is not listed
    // although its value is zero.
    EXPECT_EQ(ToString(EBodyMask::HairDisabled | EBodyMask::HeadDisabled), "HairDisabled, HeadDisabled");
    // No member has the bit 32: a mask holding it prints as its number.
    EXPECT_EQ(ToString(static_cast<EBodyMask>(32)), "32");
    // A stored number from a newer version prints as itself.
    EXPECT_EQ(ToString(static_cast<Ecs::Storekeeper::EContainerType>(26)), "26");
    // One past GradeLevel, which is 19: the first number without a name in this enumeration.
    EXPECT_EQ(ToString(static_cast<Storekeeper::Clothes::EClothParameter>(20)), "20");
    // One past CriticalDamage, which is 57. When a member takes this number the expected text
    // becomes its name, and the check has to move up.
    EXPECT_EQ(ToString(static_cast<Storekeeper::EConsumableParameter>(58)), "58");
}

} // namespace
