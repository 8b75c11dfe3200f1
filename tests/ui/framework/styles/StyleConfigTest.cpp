// The style lookups: the first entry of a key wins, a missing key names itself in the error.

#include "ui/framework/styles/StyleConfig.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace StyleConfigTest {
namespace {

using namespace Ui::Styles;
using DailyRewards::EDailyRewardNodeType;
using Storekeeper::Clothes::EClothParameter;
using Trade::EShopOfferType;
using Zelk::Storekeeper::EGrade;

// First and Second differ only in the red channel, 0.1 against 0.2, so comparing a found colour
// with First is enough to tell which of two entries sharing a key a lookup returned.
constexpr Platform::Color First{0.1f, 0.0f, 0.0f, 1.0f};
constexpr Platform::Color Second{0.2f, 0.0f, 0.0f, 1.0f};

// Two entries of one key in every list, the first coloured First, and one entry of another key.
StyleConfig TwoOfEach() {
    StyleConfig config;
    // SolidGray stays out of this list because the missing-key case for buttons asks for it;
    // adding it here would make that case stop throwing.
    config.ButtonStyles = {
        {EUiButtonType::Red, First, {}, {}}, {EUiButtonType::Red, Second, {}, {}}, {EUiButtonType::Orange, {}, {}, {}}};
    config.OfferStyles = {{EShopOfferType::Sale, First, {}, "first"}, {EShopOfferType::Sale, Second, {}, "second"}};
    config.WindowStyle.LabelStyles = {{ETextType::Orange, First}, {ETextType::Orange, Second}};
    // Auras are keyed by text rather than by an enumeration, and the level, 1 or 2, marks which
    // entry was found.
    config.Auras = {{"Aura.Poison", 1, First, {}}, {"Aura.Poison", 2, Second, {}}};
    config.Parameters = {{EParameterStyle::Speed, First}, {EParameterStyle::Speed, Second}};
    config.LootCrateStates = {{ELootCrateState::New, "first", First}, {ELootCrateState::New, "second", Second}};
    config.LootCrateStyles = {{EGrade::Rare, First, "first"}, {EGrade::Rare, Second, "second"}};
    // These entries carry no colour, so the flag is the mark: true belongs to the first entry and
    // false to the second.
    config.DailyRewardStyles = {{EDailyRewardNodeType::Today, true}, {EDailyRewardNodeType::Today, false}};
    config.GradeStyles = {{EGrade::Epic, First}, {EGrade::Epic, Second}};
    // Only element 0 is given a ScaleX curve while element 1 keeps the default one, so the lookup
    // case can take a non-zero curve length as the sign of the first element.
    config.ButtonAnims.resize(2);
    config.ButtonAnims[0].Type = EButtonAnimationType::Wiggle;
    config.ButtonAnims[0].ScaleX = Platform::Tween::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    config.ButtonAnims[1].Type = EButtonAnimationType::Wiggle;
    return config;
}

// One row of the lookup table: a call that must succeed, a call that must throw, and the text of
// that error. Keeping both calls as functions lets a single loop test lookups that have different
// key and result types.
struct LookupCase {
    const char* name;
    // Whether the hit is the first of the two entries of its key.
    std::function<bool(const StyleConfig&)> hitIsFirst;
    // The result of this call is dropped, since only the exception it raises matters.
    std::function<void(const StyleConfig&)> missing;
    // This is the complete message and not a fragment, because the loop compares the whole string.
    const char* message;
};

// Every lookup has a row here, and a new lookup is covered by adding one. The table also fixes
// which of two wordings a lookup uses: some report "Style with 'X' was not found", while the loot
// crate, daily reward, grade and animation lookups report "No style for [X]!". Each missing key
// must be absent from the lists built in TwoOfEach.
std::vector<LookupCase> LookupCases() {
    return {
        {"GetButtonStyle",
         [](const StyleConfig& c) { return c.GetButtonStyle(EUiButtonType::Red).Background == First; },
         [](const StyleConfig& c) { c.GetButtonStyle(EUiButtonType::SolidGray); },
         "Style with 'SolidGray' was not found"},
        {"GetOfferStyle", [](const StyleConfig& c) { return c.GetOfferStyle(EShopOfferType::Sale).Caption == "first"; },
         [](const StyleConfig& c) { c.GetOfferStyle(EShopOfferType::Daily); }, "Style with 'Daily' was not found"},
        {"GetAuraStyle", [](const StyleConfig& c) { return c.GetAuraStyle("Aura.Poison").Level == 1; },
         [](const StyleConfig& c) { c.GetAuraStyle("Aura.Fire"); }, "Style with 'Aura.Fire' was not found"},
        {"GetParameterStyle",
         [](const StyleConfig& c) { return c.GetParameterStyle(EParameterStyle::Speed).Color == First; },
         [](const StyleConfig& c) { c.GetParameterStyle(EParameterStyle::Grade); }, "Style with 'Grade' was not found"},
        {"GetParameterStyle by name", [](const StyleConfig& c) { return c.GetParameterStyle("Speed").Color == First; },
         [](const StyleConfig& c) { c.GetParameterStyle("speed"); }, "Style with 'speed' was not found"},
        {"GetLootCrateStyle", [](const StyleConfig& c) { return c.GetLootCrateStyle(EGrade::Rare).Image == "first"; },
         [](const StyleConfig& c) { c.GetLootCrateStyle(EGrade::Legendary); }, "No style for [Legendary]!"},
        {"GetLootCrateState",
         [](const StyleConfig& c) { return c.GetLootCrateState(ELootCrateState::New).Key == "first"; },
         [](const StyleConfig& c) { c.GetLootCrateState(ELootCrateState::Opened); }, "No style for [Opened]!"},
        {"GetDailyRewardStyle",
         [](const StyleConfig& c) { return c.GetDailyRewardStyle(EDailyRewardNodeType::Today).ShowGlowBorder; },
         [](const StyleConfig& c) { c.GetDailyRewardStyle(EDailyRewardNodeType::Day7); }, "No style for [Day7]!"},
        {"GetGradeStyle", [](const StyleConfig& c) { return c.GetGradeStyle(EGrade::Epic).Color == First; },
         [](const StyleConfig& c) { c.GetGradeStyle(EGrade::None); }, "No style for [None]!"},
        {"GetButtonAnim",
         [](const StyleConfig& c) { return c.GetButtonAnim(EButtonAnimationType::Wiggle).ScaleX.Length() != 0; },
         [](const StyleConfig& c) { c.GetButtonAnim(EButtonAnimationType::SwipeLeft); }, "No style for [SwipeLeft]!"},
        {"GetColor", [](const StyleConfig& c) { return c.GetColor(ETextType::Orange) == First; },
         [](const StyleConfig& c) { c.GetColor(ETextType::Black192); }, "Style with 'Black192' was not found"},
        {"WindowStyle.GetLabelStyle",
         [](const StyleConfig& c) { return c.WindowStyle.GetLabelStyle(ETextType::Orange).Color == First; },
         [](const StyleConfig& c) { c.WindowStyle.GetLabelStyle(ETextType::None); }, "Style with 'None' was not found"},
    };
}

TEST(StyleConfig, EachLookupGivesTheFirstEntryOfItsKeyAndNamesAMissingKey) {
    // The configuration is const, so the lookups have to work without changing it, and one
    // instance can serve all rows.
    const StyleConfig config = TwoOfEach();
    for (const LookupCase& lookup : LookupCases()) {
        SCOPED_TRACE(lookup.name);
        EXPECT_TRUE(lookup.hitIsFirst(config));
        // A call that returns normally reaches ADD_FAILURE, which records the failure and lets the
        // remaining rows run. An exception of an unrelated type passes this handler and ends the
        // test.
        try {
            lookup.missing(config);
            ADD_FAILURE() << "no exception";
        } catch (const Platform::Exception& error) {
            EXPECT_STREQ(error.what(), lookup.message);
        }
    }
}

// Shows that the lookup by text neither folds case nor trims, and does not take a number in place
// of a name.
TEST(StyleConfig, AParameterStyleByNameMatchesTheMemberNameExactly) {
    StyleConfig config;
    // Damage is the only entry, so a name that matched loosely would find it and return instead of
    // throwing.
    config.Parameters = {{EParameterStyle::Damage, First}};
    EXPECT_EQ(config.GetParameterStyle("Damage").Color, First);
    for (const char* name : {"damage", "DAMAGE", "Damage ", "", "1"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(config.GetParameterStyle(name), Platform::Exception);
    }
}

// Pins the whole mapping from cloth parameters to styles. Sixteen parameters have a style and six
// values must be refused, including 20 and -1, which are cast from plain integers.
TEST(ParameterStyle, GetStyleMapsEveryClothParameterAndRefusesTheRest) {
    struct Case {
        EClothParameter parameter;
        // An empty optional differs from S::None: both experience parameters map to None as a
        // normal result, while CriticalChance has no result and must throw.
        std::optional<EParameterStyle> style; // none: throws
    };
    using P = EClothParameter;
    using S = EParameterStyle;
    // Several parameters share a style, for example Attack, HealthMaximum and Immunity all give
    // Damage, so the mapping cannot be reversed.
    const Case cases[] = {{P::Attack, S::Damage},
                          {P::Defense, S::Defense},
                          {P::ExperienceMaximum, S::None},
                          {P::ExperienceMultiplier, S::None},
                          {P::HealthMaximum, S::Damage},
                          {P::HungerMaximum, S::Durability},
                          {P::HungerRate, S::Durability},
                          {P::Immunity, S::Damage},
                          {P::Psyche, S::Speed},
                          {P::StaminaMaximum, S::Speed},
                          {P::ThirstMaximum, S::Speed},
                          {P::ThirstRate, S::Speed},
                          {P::InventorySlots, S::Capacity},
                          {P::InventorySlotsMax, S::Capacity},
                          {P::LoadCapacity, S::Capacity},
                          {P::AdditionalResources, S::Capacity},
                          {P::CriticalChance, std::nullopt},
                          {P::CriticalDamage, std::nullopt},
                          {P::SlotsBrokeOnDeath, std::nullopt},
                          {P::GradeLevel, std::nullopt},
                          {static_cast<P>(20), std::nullopt},
                          {static_cast<P>(-1), std::nullopt}};
    for (const Case& c : cases) {
        // The trace prints the numeric value, which also works for the cast values that have no
        // member name to print.
        SCOPED_TRACE(static_cast<int>(c.parameter));
        if (c.style) {
            EXPECT_EQ(ParameterStyle::GetStyle(c.parameter), *c.style);
        } else {
            // Only ArgumentOutOfRangeException is caught, so a refusal by another exception type
            // fails the test as well.
            try {
                ParameterStyle::GetStyle(c.parameter);
                ADD_FAILURE() << "no exception";
            } catch (const Platform::ArgumentOutOfRangeException& error) {
                // The message has to quote the argument name 'type'; the rest of its wording is
                // left free.
                EXPECT_NE(std::string(error.what()).find("'type'"), std::string::npos) << error.what();
            }
        }
    }
}

// The check is symmetric: it asks whether the two values overlap, not whether the first contains
// all of the second.
TEST(EBurglarButtonShowExtensions, HasFlagFastIsAnyCommonBit) {
    using E = EBurglarButtonShow;
    // The flags are joined as integers and cast back, giving a value that is not itself a single
    // flag.
    const auto both = static_cast<E>(static_cast<int>(E::Buy) | static_cast<int>(E::Open));
    EXPECT_TRUE(EBurglarButtonShowExtensions::HasFlagFast(both, E::Buy));
    EXPECT_TRUE(EBurglarButtonShowExtensions::HasFlagFast(both, E::Open));
    EXPECT_FALSE(EBurglarButtonShowExtensions::HasFlagFast(both, E::NoSpace));
    // This line separates the two readings of the check: Buy holds just one of the two bits in
    // both, so a test for all bits would return false here.
    EXPECT_TRUE(EBurglarButtonShowExtensions::HasFlagFast(E::Buy, both));
    // A zero value has no bits set, so it cannot overlap with a flag.
    EXPECT_FALSE(EBurglarButtonShowExtensions::HasFlagFast(E{}, E::Buy));
}

} // namespace

} // namespace StyleConfigTest
