// The cloth parameter buff provider: the buff class of every parameter type that has one.

#include "items/entities/clothes/ClothParameterBuffProvider.h"
#include "character/entities/buffs/ClothBuffs.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace {

using Storekeeper::Clothes::ClothParameter;
using Storekeeper::Clothes::ClothParameterBuffProvider;
using Storekeeper::Clothes::EClothParameter;
namespace U = Ecs::Umpire;

// One expected row: the type asked for, the exact class of its buff and the buff's name. The class
// is held as a std::type_index because a std::type_info can't be copied into a struct.
struct Made {
    EClothParameter type;
    std::type_index buff;
    const char* name;
};

TEST(ClothParameterBuffProvider, EachTypeGivesItsBuffWithTheRowsNumbers) {
    const Made table[] = {
        {EClothParameter::Attack, typeid(U::AttackBuff), "AttackParameter"},
        {EClothParameter::Defense, typeid(U::DefenseBuff), "DefenseParameter"},
        {EClothParameter::ExperienceMultiplier, typeid(U::ExperienceMultiplierBuff), "ExperienceMultiplierParameter"},
        {EClothParameter::HealthMaximum, typeid(U::HealthMaximumBuff), "HealthMaximumParameter"},
        {EClothParameter::HungerMaximum, typeid(U::HungerMaximumBuff), "HungerMaximumParameter"},
        {EClothParameter::HungerRate, typeid(U::HungerRateBuff), "HungerRateParameter"},
        {EClothParameter::Immunity, typeid(U::ImmunityBuff), "ImmunityParameter"},
        {EClothParameter::Psyche, typeid(U::PsycheBuff), "PsycheParameter"},
        {EClothParameter::StaminaMaximum, typeid(U::StaminaMaximumBuff), "StaminaMaximumParameter"},
        {EClothParameter::ThirstMaximum, typeid(U::ThirstMaximumBuff), "ThirstMaximumParameter"},
        {EClothParameter::ThirstRate, typeid(U::ThirstRateBuff), "ThirstRateParameter"},
        {EClothParameter::InventorySlots, typeid(U::InventorySlotsBuff), "InventorySlotsParameter"},
        {EClothParameter::InventorySlotsMax, typeid(U::InventorySlotsMaxBuff), "InventorySlotsMaxParameter"},
        {EClothParameter::LoadCapacity, typeid(U::LoadCapacityBuff), "LoadCapacityParameter"},
        {EClothParameter::AdditionalResources, typeid(U::AdditionalResourcesBuff), "AdditionalResourcesParameter"},
        {EClothParameter::SlotsBrokeOnDeath, typeid(U::SlotsBrokeOnDeathBuff), "SlotsBrokeOnDeathParameter"},
        {EClothParameter::GradeLevel, typeid(U::GradeLevelBuff), "GradeLevelParameter"},
    };
    const ClothParameterBuffProvider provider;
    // Get is called through the interface, so the check also covers the virtual dispatch that a
    // holder of the interface relies on.
    const Storekeeper::Clothes::IClothParameterBuffProvider& asInterface = provider;
    for (const Made& made : table) {
        SCOPED_TRACE(made.name);
        // The two numbers differ in size and sign, so a provider that swapped add and percent
        // would fail both number checks below.
        const ClothParameter row{made.type, 7.5f, -0.2f};
        std::shared_ptr<U::IBuff> buff = asInterface.Get(row);
        // Fatal on purpose: the lines below dereference the pointer.
        ASSERT_NE(buff, nullptr);
        // typeid on the dereferenced pointer gives the runtime class, so a buff of a parent or a
        // derived class would not pass.
        EXPECT_EQ(std::type_index(typeid(*buff)), made.buff);
        EXPECT_EQ(buff->Name(), made.name);
        // A cast to a reference throws std::bad_cast on the wrong class, which fails the test
        // without a null check.
        const auto& cloth = dynamic_cast<const U::AClothBuff&>(*buff);
        // Exact float comparison works here because the numbers are expected to come through
        // without any arithmetic.
        EXPECT_EQ(cloth.GetAdd(), 7.5f);
        EXPECT_EQ(cloth.GetPercent(), -0.2f);
        // A new object per call: an item keeps the very buff it puts on its wearer.
        EXPECT_NE(asInterface.Get(row), buff);
    }
}

// Two sorts of type are refused: named ones that have no buff, and a number cast to the enum,
// whose digits are expected in the message in place of a name.
TEST(ClothParameterBuffProvider, TypesWithoutABuffAreRefusedByName) {
    const ClothParameterBuffProvider provider;
    for (const auto& [type, name] : {std::pair{EClothParameter::ExperienceMaximum, "ExperienceMaximum"},
                                     std::pair{EClothParameter::CriticalChance, "CriticalChance"},
                                     std::pair{EClothParameter::CriticalDamage, "CriticalDamage"},
                                     std::pair{static_cast<EClothParameter>(20), "20"}}) {
        // Caught by hand instead of with EXPECT_THROW, because the message is compared as well as
        // the class.
        try {
            (void)provider.Get(ClothParameter{type, 1, 0});
            // Reached when Get returns instead of throwing. The failure is not fatal, so the
            // remaining types are still tried.
            ADD_FAILURE() << name << " made a buff";
        } catch (const Platform::Exception& error) {
            EXPECT_EQ(error.Message(), "Buff for parameter \"" + std::string(name) + "\" was not found!");
        }
    }
}

} // namespace
