// The shipped style configuration holds an entry for every key its lookups take, and the reader
// refuses a damaged asset with the file and the field.

#include "platform/core/Exception.h"
#include "services/databases/ContentTable.h"
#include "ui/framework/styles/StyleConfig.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace StyleContentTest {
namespace {

using namespace Ui::Styles;

// Loads the real asset from the content directory given at build time, through the same Load and
// FileName that StyleConfig offers. A load that throws fails the calling test before its own
// checks start.
std::shared_ptr<StyleConfig> Shipped() {
    return StyleConfig::Load(std::filesystem::path(VARNHOLT_CONTENT_DIR) / "ui" / StyleConfig::FileName);
}

// Calls look with every member of the enumeration but None.
template <class E, std::size_t N, class F>
void EveryMember(const Ecs::Keys::EnumMember (&members)[N], F&& look) {
    // The array is taken by reference with its size deduced, so a member added to an enumeration's
    // table is checked without editing this test.
    for (const Ecs::Keys::EnumMember& member : members) {
        // None is skipped for every enumeration; the one table that does need it is checked
        // separately at the end of the test below.
        if (member.name == "None") continue;
        SCOPED_TRACE(std::string(member.name));
        // EXPECT_NO_THROW lets the loop go on after a miss, so one run reports all keys lacking an
        // entry, each with its name from the trace.
        EXPECT_NO_THROW(look(static_cast<E>(member.value)));
    }
}

TEST(StyleContent, HasAStyleForEveryMemberOfEachLookedUpEnumeration) {
    // The lambdas below capture this pointer by reference, which is fine because EveryMember calls
    // them before it returns.
    const auto config = Shipped();
    EveryMember<EUiButtonType>(EUiButtonTypeMembers, [&](auto v) { config->GetButtonStyle(v); });
    EveryMember<Trade::EShopOfferType>(Trade::EShopOfferTypeMembers, [&](auto v) { config->GetOfferStyle(v); });
    EveryMember<ETextType>(ETextTypeMembers, [&](auto v) { config->GetColor(v); });
    // Both forms of the lookup are tried, which also checks that ToString yields the exact text
    // the lookup by name expects.
    EveryMember<EParameterStyle>(EParameterStyleMembers, [&](auto v) {
        config->GetParameterStyle(v);
        config->GetParameterStyle(ToString(v));
    });
    EveryMember<ELootCrateState>(ELootCrateStateMembers, [&](auto v) { config->GetLootCrateState(v); });
    // Two separate lists are keyed by grade, so a new grade needs an entry in both the loot crate
    // styles and the grade styles.
    EveryMember<Zelk::Storekeeper::EGrade>(Zelk::Storekeeper::EGradeMembers, [&](auto v) {
        config->GetLootCrateStyle(v);
        config->GetGradeStyle(v);
    });
    EveryMember<DailyRewards::EDailyRewardNodeType>(DailyRewards::EDailyRewardNodeTypeMembers,
                                                    [&](auto v) { config->GetDailyRewardStyle(v); });
    EveryMember<EButtonAnimationType>(EButtonAnimationTypeMembers, [&](auto v) { config->GetButtonAnim(v); });
    // The image and the tag list are not looked up by an enumeration, so their presence is checked
    // directly.
    EXPECT_NE(config->DailyImage, nullptr);
    EXPECT_FALSE(config->BbCodes.empty());
    // A parameter row drawn without a style of its own (a pet's bag's "pet equipment" row) asks
    // for None, so the shipped table has it too.
    EXPECT_NO_THROW(config->GetParameterStyle(EParameterStyle::None));
}

// Compares against values in the shipped asset, so changing the InProgress state or the Jump
// animation there means changing the expectations here too.
TEST(StyleContent, ReadsEveryFieldOfARecord) {
    const auto config = Shipped();
    const LootCrateState& inProgress = config->GetLootCrateState(ELootCrateState::InProgress);
    EXPECT_EQ(inProgress.Key, "Ui.LootCrate.InProgress");
    EXPECT_TRUE(inProgress.IsClockIcon);
    // ButtonShow is a list of names in the asset that the reader joins into one value: Buy and
    // Decrease must both be in it, and Open must not.
    EXPECT_TRUE(EBurglarButtonShowExtensions::HasFlagFast(inProgress.ButtonShow, EBurglarButtonShow::Buy));
    EXPECT_TRUE(EBurglarButtonShowExtensions::HasFlagFast(inProgress.ButtonShow, EBurglarButtonShow::Decrease));
    EXPECT_FALSE(EBurglarButtonShowExtensions::HasFlagFast(inProgress.ButtonShow, EBurglarButtonShow::Open));
    const ButtonAnimStyle& jump = config->GetButtonAnim(EButtonAnimationType::Jump);
    // The height is 20 at time 0.5 and 10 at 0.25, half the time and half the height, as on a line
    // rising from 0 at time 0.
    EXPECT_FLOAT_EQ(jump.PositionY.Evaluate(0.5f), 20.0f);
    EXPECT_FLOAT_EQ(jump.PositionY.Evaluate(0.25f), 10.0f); // straight segments between the keys
    EXPECT_FLOAT_EQ(jump.ScaleX.Evaluate(0.7f), 1.0f);
}

// The smallest asset the reader takes: every list empty.
nlohmann::json Empty() {
    // The fields are spelled out even when their lists are empty, because leaving one out can
    // itself be an error, as the erase loop below shows. DailyImage needs some text here, since an
    // empty one is refused.
    return nlohmann::json::parse(R"({
        "ButtonStyles": [], "OfferStyles": [],
        "WindowStyle": {"Background": [0, 0, 0, 1], "Border": [0, 0, 0, 1], "Vezura": [0, 0, 0, 1], "LabelStyles": []},
        "Auras": [], "BbCodes": [], "Parameters": [], "LootCrateStates": [], "LootCrateStyles": [],
        "DailyRewardStyles": [], "GradeStyles": [], "SetStyles": [],
        "TextGradient": {"ColorKeys": [], "AlphaKeys": []}, "DailyImage": "daily", "ButtonAnims": []})");
}

// Each case damages a single place in an otherwise acceptable document, so the error can only come
// from that place. The expected texts show how a path is written: list positions in brackets and
// nested fields after a dot, as in "WindowStyle.LabelStyles[0].Color".
TEST(StyleContent, RefusesADamagedAssetNamingTheField) {
    // The pointer says where to write, the value is JSON text to put there, and the last field is
    // a fragment the error must contain.
    struct Case {
        const char* pointer;
        const char* value;
        const char* expected;
    };
    // The limits are probed from outside: a channel of 1.5, an alpha of 2 or -0.5 and a gradient
    // time of 2 all leave 0..1. For curves, two keys at time 0 break the rule that times rise, and
    // a curve without keys is refused.
    const Case cases[] = {
        {"/ButtonStyles", R"([{"Type": "Blue", "Background": [0,0,0,1], "Border": [0,0,0,1], "Label": [0,0,0,1]}])",
         R"(field "ButtonStyles[0].Type": unknown button type "Blue")"},
        {"/ButtonStyles", R"([{"Type": "Red", "Background": [0,0,1], "Border": [0,0,0,1], "Label": [0,0,0,1]}])",
         R"(field "ButtonStyles[0].Background": expected [r, g, b, a], found 3 numbers)"},
        {"/GradeStyles", R"([{"Type": "Rare", "Color": [0,0,1.5,1]}])",
         R"(field "GradeStyles[0].Color": expected channels in 0..1, found 1.5)"},
        {"/GradeStyles", R"([{"Type": "Rare", "Color": [0,0,0,1], "Colour": 1}])",
         R"(field "GradeStyles[0].Colour": unknown field)"},
        {"/WindowStyle/LabelStyles", R"([{"Type": "White"}])", R"(field "WindowStyle.LabelStyles[0].Color": missing)"},
        {"/BbCodes", R"([{"Tag": "b", "TextColor": "#FFFFFF"}])", R"(field "BbCodes[0].TextColor": expected 6 or 8)"},
        {"/DailyRewardStyles", R"([{"Type": "Today", "ItemAlpha": 2, "Color": "White"}])",
         R"(field "DailyRewardStyles[0].ItemAlpha": expected 0..1, found 2)"},
        {"/LootCrateStates", R"([{"Type": "New", "Key": "k", "Color": [0,0,0,1], "ButtonShow": ["Steal"]}])",
         R"(ButtonShow[0]": unknown name "Steal")"},
        {"/ButtonAnims", R"([{"Type": "Jump", "ScaleX": [[0,1],[0,2]], "ScaleY": [[0,1]], "PositionX": [[0,1]],
                              "PositionY": [[0,1]], "RotateZ": [[0,1]]}])",
         R"(field "ButtonAnims[0].ScaleX": key [1]: times must rise)"},
        {"/ButtonAnims", R"([{"Type": "Jump", "ScaleX": [], "ScaleY": [[0,1]], "PositionX": [[0,1]],
                              "PositionY": [[0,1]], "RotateZ": [[0,1]]}])",
         R"(field "ButtonAnims[0].ScaleX": expected at least one key)"},
        {"/TextGradient/ColorKeys", R"([{"Time": 2, "Color": [0,0,0,1]}])",
         R"(field "TextGradient.ColorKeys": expected times in 0..1)"},
        {"/TextGradient/AlphaKeys", R"([{"Time": 0, "Alpha": -0.5}])",
         R"(field "TextGradient.AlphaKeys": expected alphas in 0..1)"},
        {"/DailyImage", R"("")", R"(field "DailyImage": empty)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // A fresh document for every case keeps the damage of one from being reported in the next.
        nlohmann::json document = Empty();
        // The case text must itself be valid JSON: it is parsed outside the try block, so a typo
        // in it would end the test instead of counting as a refusal.
        document[nlohmann::json::json_pointer(c.pointer)] = nlohmann::json::parse(c.value);
        try {
            StyleConfig::Read(document, "style_config.json");
            ADD_FAILURE() << "no exception";
        } catch (const Platform::DataException& error) {
            const std::string message = error.what();
            // Searching backwards from position 0 can only match at the very start, so this means
            // "begins with the file name".
            EXPECT_EQ(message.rfind("style_config.json", 0), 0u) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        }
    }
    // Here whole top-level fields are removed, and just the exception type is checked.
    for (const char* field : {"ButtonStyles", "WindowStyle", "TextGradient", "DailyImage", "ButtonAnims"}) {
        SCOPED_TRACE(field);
        nlohmann::json document = Empty();
        document.erase(field);
        EXPECT_THROW(StyleConfig::Read(document, "style_config.json"), Platform::DataException);
    }
}

// The reader neither rejects nor merges a repeated key. Order is therefore part of the data: with
// reds of 0.25 and 0.5 the lookup must give 0.25.
TEST(StyleContent, KeepsTwoEntriesOfOneKeyInOrder) {
    nlohmann::json document = Empty();
    document["GradeStyles"] = nlohmann::json::parse(R"([{"Type": "Rare", "Color": [0.25, 0, 0, 1]},
                                                       {"Type": "Rare", "Color": [0.5, 0, 0, 1]}])");
    const auto config = StyleConfig::Read(document, "style_config.json");
    // An assertion that stops the test is used for the size, since the lookup after it means
    // little if an entry was lost.
    ASSERT_EQ(config->GradeStyles.size(), 2u);
    EXPECT_FLOAT_EQ(config->GetGradeStyle(Zelk::Storekeeper::EGrade::Rare).Color.r, 0.25f);
}

} // namespace

} // namespace StyleContentTest
