// The fill record: its defaults, its fluent setters and its texts.

#include "support/ui/framework/windows/CommonPanelScene.h"
#include "ui/elements/widgets/RewardWidgets.h"
#include "ui/framework/popups/PopupFillDataExtension.h"
#include "ui/framework/popups/keys/ConditionEntry.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace PopupFillDataTest {
namespace {

using namespace Ui::Windows;
using PopupDrawers::EPopupCountType;
using PopupDrawers::EPopupFillButtonType;
using Ui::Styles::EUiButtonType;
namespace Fill = PopupFillDataExtension;

// Reads a popup's fill record back after the free functions of PopupFillDataExtension have changed
// it, with no window or filler involved. The functions write into the record they are given, and
// those that return it can be nested, in which case the inner call runs first. That order matters
// where one setter clears what another wrote, as with an icon and a photo. The tests share no
// state: they build their own records, and texts are resolved through a local fake localization.
TEST(PopupFillDataTest, ANewRecordClosesOnItsBackgroundOnlyAndIsACentredPopupShowingNothing) {
    const PopupFillData data;
    EXPECT_TRUE(data.BackgroundAreClosingWindow);
    EXPECT_FALSE(data.Returnable);
    EXPECT_FALSE(data.ShowCloseButton);
    EXPECT_FALSE(data.TimeRemain.AutoClose);
    // The close action starts empty, so code that holds a fresh record has to test it before
    // calling it.
    EXPECT_FALSE(static_cast<bool>(data.CloseAction));
    EXPECT_EQ(data.Type, PopupDrawers::EPopupWindowType::Popup);
    EXPECT_EQ(data.CloseType, Ui::Organizers::ECloseType::None);
    EXPECT_EQ(data.DataIcon, PopupDataIcon::None());
    for (const PopupDataButton* button :
         {&data.AdvertiseButtonData, &data.DataButton, &data.PriceDataButton, &data.OfferDataButton})
        EXPECT_FALSE(button->IsPresent());
    EXPECT_TRUE(data.Header.IsEmpty());
    EXPECT_TRUE(data.Dialogue.IsEmpty());
    EXPECT_TRUE(data.Tasks.IsEmpty());
    EXPECT_TRUE(data.Reward.IsEmpty());
}

TEST(PopupFillDataTest, AnIconTellsANameNeverGivenFromAnEmptyOne) {
    // The name here is given but empty, with a count of 0, and still differs from None; a check
    // for an empty string alone would mix up the two. The extra parentheses keep the commas inside
    // the braces from splitting the macro's arguments.
    EXPECT_NE((PopupDataIcon{std::string(), 0, EPopupCountType::Items}), PopupDataIcon::None());
    EXPECT_EQ((PopupDataIcon{std::string("Axe"), 2, EPopupCountType::Items}),
              (PopupDataIcon{std::string("Axe"), 2, EPopupCountType::Items}));
    // Name and count match and the count type differs, so equality has to cover the type as well.
    EXPECT_NE((PopupDataIcon{std::string("Axe"), 2, EPopupCountType::Items}),
              (PopupDataIcon{std::string("Axe"), 2, EPopupCountType::CoinsBig}));
}

TEST(PopupFillDataTest, AnIconAndAPhotoClearEachOther) {
    PopupFillData data;
    // AddIcon is an argument of AddPhoto, so it runs first and the photo comes last. Had the two
    // been swapped, the icon would remain and the photo would be empty.
    Fill::AddPhoto(Fill::AddIcon(data, "Axe", 3, EPopupCountType::Items), "Farm.Preview");
    EXPECT_EQ(data.DataIcon, PopupDataIcon::None());
    EXPECT_EQ(data.Photo, "Farm.Preview");
    // The other direction on the same record: the photo set above has to go once an icon arrives.
    Fill::AddIcon(data, "Axe", 3, EPopupCountType::CoinsSmall);
    EXPECT_EQ(data.Photo, "");
    EXPECT_EQ(data.DataIcon, (PopupDataIcon{std::string("Axe"), 3, EPopupCountType::CoinsSmall}));
}

TEST(PopupFillDataTest, EachButtonTypeFillsItsOwnSlotAndAnUnknownTypeChangesNothing) {
    struct Case {
        EPopupFillButtonType type;
        // A pointer to member names the slot without a record, so each case can apply it to its
        // own fresh PopupFillData.
        PopupDataButton PopupFillData::*slot;
    };
    for (const Case& each : {Case{EPopupFillButtonType::Regular, &PopupFillData::DataButton},
                             Case{EPopupFillButtonType::Price, &PopupFillData::PriceDataButton},
                             Case{EPopupFillButtonType::Offer, &PopupFillData::OfferDataButton},
                             Case{EPopupFillButtonType::Advertise, &PopupFillData::AdvertiseButtonData}}) {
        PopupFillData data;
        int runs = 0;
        // The first fill uses other values throughout, so the checks below show that a second
        // AddButton on a slot overwrites its key, icon, count, type, colour flag and action.
        Fill::AddButton(
            data, each.type, "First", [] {}, "", "", false, EUiButtonType::Orange);
        Fill::AddButton(
            data, each.type, "Ui.Buttons.Ok", [&runs] { ++runs; }, "UiIcons.Home", "5", true, EUiButtonType::Red);
        const PopupDataButton& button = data.*each.slot;
        EXPECT_EQ(button.Key, "Ui.Buttons.Ok");
        EXPECT_EQ(button.Icon, "UiIcons.Home");
        EXPECT_EQ(button.Count, "5");
        EXPECT_EQ(button.Type, EUiButtonType::Red);
        EXPECT_TRUE(button.ColorizeIconAsText);
        // The first action was an empty lambda, so a count of 1 proves that the second action took
        // its place.
        button.Action();
        EXPECT_EQ(runs, 1);
        int present = 0;
        // Adds up the filled slots. The expected slot is known to be filled, so a sum of 1 means
        // that the other three were left alone.
        for (const PopupDataButton* slot :
             {&data.AdvertiseButtonData, &data.DataButton, &data.PriceDataButton, &data.OfferDataButton})
            present += slot->IsPresent() ? 1 : 0;
        EXPECT_EQ(present, 1);
    }
    PopupFillData data;
    // The casts make the values 4 and -1, which belong to none of the four types tried above. Such
    // a type is ignored without an exception.
    Fill::AddButton(
        data, static_cast<EPopupFillButtonType>(4), "Ui.Buttons.Ok", [] {}, "", "", false, EUiButtonType::Orange);
    Fill::AddButton(
        data, static_cast<EPopupFillButtonType>(-1), "Ui.Buttons.Ok", [] {}, "", "", false, EUiButtonType::Orange);
    for (const PopupDataButton* slot :
         {&data.AdvertiseButtonData, &data.DataButton, &data.PriceDataButton, &data.OfferDataButton})
        EXPECT_FALSE(slot->IsPresent());
}

TEST(PopupFillDataTest, AdsAndPriceButtonsTakeTheirKeysByWhetherTheAdvertShows) {
    PopupFillData withoutAd;
    // The last three texts are the advert's key, the price key used beside an advert and the price
    // key used alone. With false the price button takes "CoinsOnly"; with true, further down, it
    // takes "Coins".
    Fill::AddAdsAndPriceButtons(
        withoutAd, 25, false, [] {}, [] {}, "Ads", "Coins", "CoinsOnly");
    EXPECT_FALSE(withoutAd.AdvertiseButtonData.IsPresent());
    EXPECT_EQ(withoutAd.PriceDataButton.Key, "CoinsOnly");
    EXPECT_EQ(withoutAd.PriceDataButton.Icon, "Pack.Currency.Coin");
    // The price goes in as the number 25 and is stored as text, since a button's count is a
    // string.
    EXPECT_EQ(withoutAd.PriceDataButton.Count, "25");
    EXPECT_EQ(withoutAd.PriceDataButton.Type, EUiButtonType::Orange);
    EXPECT_FALSE(withoutAd.PriceDataButton.ColorizeIconAsText);

    PopupFillData withAd;
    Fill::AddAdsAndPriceButtons(
        withAd, 25, true, [] {}, [] {}, "Ads", "Coins", "CoinsOnly");
    EXPECT_EQ(withAd.AdvertiseButtonData.Key, "Ads");
    EXPECT_EQ(withAd.AdvertiseButtonData.Icon, "UiIcons.AdsColorized");
    EXPECT_EQ(withAd.AdvertiseButtonData.Count, "");
    EXPECT_TRUE(withAd.AdvertiseButtonData.ColorizeIconAsText);
    EXPECT_EQ(withAd.AdvertiseButtonData.Type, EUiButtonType::BlackOrange);
    EXPECT_EQ(withAd.PriceDataButton.Key, "Coins");
}

TEST(PopupFillDataTest, ListsAndTextsKeepTheirOrderAndFlags) {
    PopupFillData data;
    Fill::AddTasks(data, "Radio.Tasks", true, {{"Kill", false, 1, 3, false}, {"Done", true, 2, 2, true}});
    ASSERT_EQ(data.Tasks.Tasks.size(), 2u);
    EXPECT_EQ(data.Tasks.Header, (PopupText{"Radio.Tasks", true}));
    // The second task is the one read back, so the check covers the order of the list and the
    // caption's flag together.
    EXPECT_EQ(data.Tasks.Tasks[1].Caption, (PopupText{"Done", true}));
    EXPECT_TRUE(data.Tasks.Tasks[1].IsComplete);
    Fill::AddReward(data, "Rewards", std::vector<Dudero::RewardItem>{{Dudero::ERewardType::Item, "Axe", 2, 1.0f}});
    ASSERT_EQ(data.Reward.Items.size(), 1u);
    EXPECT_EQ(data.Reward.Items[0].ItemId, Trade::TradeItemId("Axe"));
    EXPECT_EQ(data.Reward.Items[0].Count, 2);
    // No flag was passed with this header, and it is kept as a localization key, not as finished
    // text.
    EXPECT_FALSE(data.Reward.Header.IsValue);
    Fill::AddHeader(Fill::AddDialogue(data, "Hello", true, "Npc.Trader"), "Aura.Cold", "Cold");
    EXPECT_EQ(data.Dialogue.Image, "Npc.Trader");
    EXPECT_EQ(data.Header.Icon, "Aura.Cold");
    EXPECT_FALSE(data.Header.Text.IsValue);

    // A quest's conditions replace the list: labels as keys, progress out of the maximum, in order.
    Fill::AddTasks(
        data, "Quest.Tasks",
        std::vector<Dudero::ConditionEntry>{{"Quest.Wood", 4, 10, false, ""}, {"Quest.Axe", 1, 1, true, ""}});
    // The earlier list had its header flagged as finished text. This overload takes no flag, so
    // the replacement also has to reset it to a key.
    EXPECT_EQ(data.Tasks.Header, (PopupText{"Quest.Tasks", false}));
    ASSERT_EQ(data.Tasks.Tasks.size(), 2u);
    // The tuples put a task next to its expected values, so one loop checks both conditions and
    // their order.
    for (const auto& [task, caption, value, target, complete] :
         {std::tuple{data.Tasks.Tasks[0], "Quest.Wood", 4, 10, false},
          std::tuple{data.Tasks.Tasks[1], "Quest.Axe", 1, 1, true}}) {
        EXPECT_EQ(task.Caption, (PopupText{caption, false}));
        EXPECT_EQ(task.Value, value);
        EXPECT_EQ(task.Target, target);
        EXPECT_EQ(task.IsComplete, complete);
    }

    CommonPanels::FakeLocalization localization;
    localization.texts["Ui.Ok"] = std::string("OK");
    EXPECT_EQ((PopupText{"Ui.Ok", false}).GetLocalized(localization), "OK");
    // The table has a text for "Ui.Ok", yet the flag makes the string count as finished text, so
    // it comes back unchanged where the line above gave "OK".
    EXPECT_EQ((PopupText{"Ui.Ok", true}).GetLocalized(localization), "Ui.Ok");
    EXPECT_EQ((PopupText{"", false}).GetLocalized(localization), "");
}

} // namespace

} // namespace PopupFillDataTest
