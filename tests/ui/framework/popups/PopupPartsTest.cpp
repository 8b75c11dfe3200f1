// The popup parts of the centred popup: what each slot shows for a record, the buttons and close
// controls with one action per showing, the timer's countdown and close, and the two binding orders.

#include "ui/framework/popups/generic/PopupParts.h"
#include "economy/store/keys/TradeKeys.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/ui/framework/popups/GenericPopupScene.h"
#include "ui/elements/widgets/AdvertiseButtonBehaviour.h"
#include "ui/framework/popups/generic/GenericPanels.h"
#include "ui/framework/popups/generic/GenericWindows.h"
#include "ui/framework/popups/generic/PopupClosingParts.h"
#include "ui/framework/popups/keys/PopupFillData.h"
#include "ui/framework/popups/keys/PopupFillEnums.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/windows/WindowsController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using GenericPopupTests::GenericPopupScene;
using Ui::Windows::PopupFillData;
using Ui::Windows::PopupDrawers::EPopupCountType;
using Ui::Windows::PopupDrawers::EPopupWindowType;

// An empty fill gives a record with its default values. The test on fill matters because calling
// an empty std::function throws std::bad_function_call. The record is shared, so a test can keep
// it and show it a second time.
std::shared_ptr<PopupFillData> Record(const std::function<void(PopupFillData&)>& fill = {}) {
    auto data = std::make_shared<PopupFillData>();
    if (fill) fill(*data);
    return data;
}

// Asks for the object's own active flag through ActiveSelf. A scene object is asked directly, a
// component through the object that owns it. The reference is not checked first, so the slot must
// be bound before this is called.
template <typename T>
bool Shown(const Platform::Engine::Ref<T>& target) {
    // The branch not taken is discarded at compile time, so a SceneObject does not have to offer
    // Owner().
    if constexpr (std::is_same_v<T, Platform::Engine::SceneObject>)
        return target->ActiveSelf();
    else
        return target->Owner().ActiveSelf();
}

std::string TextOf(const Platform::Engine::Ref<Platform::Ui::Label>& label) { return label->Text(); }

// An image without a sprite reads as "none", so a missing picture fails a comparison with a
// readable value instead of dereferencing null.
std::string SpriteOf(const Platform::Engine::Ref<Platform::Ui::Image>& image) {
    const auto& sprite = image->GetSprite();
    return sprite ? sprite->Name() : std::string("none");
}

// GoogleTest builds a new fixture for each test, so windows, texts and counters start afresh in
// every test. Several showings inside one test share the same parts, and that is how the tests
// catch state left over from an earlier record.
class PopupPartsTest : public ::testing::Test, public GenericPopupScene {
protected:
    // A popup window below the popup, so a second back would show by taking it down too.
    void OpenBelow() {
        // With this window underneath, one back from the popup leaves "PopUpWindow" on top, while
        // a second back would uncover "Main". Tests can therefore tell one back from two by the
        // name on top.
        Finish(controller.OnOpenWindow(Ui::WindowTypeKey::Of<Ui::Windows::PopUpWindow>(),
                                       Tarvesk::Windows::EOpenWindowType::Default, {}));
    }
};

// The popup stays shown after a press, as it does while the close waits for the gate.
class PopupPartsBeforeTheCloseTest : public ::testing::Test, public GenericPopupScene {
protected:
    // The recording opener notes the requested window changes, and the tests read them through
    // Changes(). Because the popup remains in place, further clicks in the same test still reach
    // its controls.
    PopupPartsBeforeTheCloseTest()
        : GenericPopupScene(GenericPopupTests::AllSlots(), GenericPopupTests::EBindingOrder::Gameplay,
                            GenericPopupTests::EOpener::Recording) {}
    // A reference to the live list in the order of the calls, so it grows with later clicks. Each
    // request to go back appears as "Back".
    const std::vector<std::string>& Changes() const { return recordingOpener.calls; }
};

// One row holds the input of a showing and what must be seen for it. The icon is optional because
// a record may have none, and an empty photo name means no photo.
struct BlockRow {
    const char* name;
    std::optional<std::string> icon;
    std::int32_t count;
    EPopupCountType countType;
    std::string photo;
    // Expected visibility, in the order the rows list it: image block, text block, icon, item
    // count, coins count.
    bool imageBlock, textBlock, iconShown, itemShown, coinsShown;
    // The text expected in both count labels, even when both are hidden. The row with count -1
    // expects "-1" in each although neither is shown.
    const char* countText;
};

// The image block shows when there is an icon or a photo, and the text block shows exactly when
// the image block does not. The count depends on its sign and type rather than on the icon: the
// row "neither" has no icon, yet its count 0 shows in the item label.
TEST_F(PopupPartsTest, TheIconAndPhotoDecideTheBlocksAndTheCountShowsOnlyWhenNotNegative) {
    // The three count types are told apart here. A count of 5 as CoinsSmall shows the coins label,
    // the same 5 as CoinsBig shows neither label, and an Items count shows the item label from 0
    // upwards.
    const std::vector<BlockRow> rows = {
        {"neither", std::nullopt, 0, EPopupCountType::Items, "", false, true, false, true, false, "0"},
        {"icon without count", "Axe", -1, EPopupCountType::Items, "", true, false, true, false, false, "-1"},
        {"photo only", std::nullopt, 0, EPopupCountType::Items, "Portrait", true, false, false, true, false, "0"},
        {"item count zero", "Axe", 0, EPopupCountType::Items, "", true, false, true, true, false, "0"},
        {"small coins", "Coins", 5, EPopupCountType::CoinsSmall, "", true, false, true, false, true, "5"},
        {"big coins", "Coins", 5, EPopupCountType::CoinsBig, "", true, false, true, false, false, "5"},
    };
    // The rows run one after another on the same popup, so a part left on by one row fails the
    // next. "item count zero" follows "photo only" and so also checks that the portrait is taken
    // away.
    for (const BlockRow& row : rows) {
        SCOPED_TRACE(row.name);
        ShowPopup(Record([&](PopupFillData& d) {
            d.DataIcon = {row.icon, row.count, row.countType};
            d.Photo = row.photo;
        }));
        EXPECT_EQ(Shown(generic.imageBlock->Container), row.imageBlock);
        EXPECT_EQ(Shown(generic.textBlock->Container), row.textBlock);
        EXPECT_EQ(Shown(generic.icon->Icon), row.iconShown);
        EXPECT_EQ(Shown(generic.icon->Item), row.itemShown);
        EXPECT_EQ(Shown(generic.icon->Coins), row.coinsShown);
        EXPECT_EQ(TextOf(generic.icon->Item), row.countText);
        EXPECT_EQ(TextOf(generic.icon->Coins), row.countText);
        // The sprite is compared only where an icon is expected. In the other rows the optional is
        // empty, and dereferencing it would be undefined behaviour.
        if (row.iconShown) {
            EXPECT_EQ(SpriteOf(generic.icon->Icon), *row.icon);
        }
        EXPECT_EQ(Shown(generic.photo->Container), !row.photo.empty());
        if (!row.photo.empty()) {
            EXPECT_EQ(SpriteOf(generic.photo->Photo), row.photo);
        }
        // The popup is taken down before the next row, so each row is a new showing and not a
        // second popup over the first.
        Finish(controller.OnBack());
    }
}

// The flag beside a text decides how it is read: false looks the key up in the texts, true takes
// the string as it stands. The header ignores the flag.
TEST_F(PopupPartsTest, TextsAreLocalizedUnlessGivenAsValuesAndTheHeaderNever) {
    // "Hero.Name" has a text on purpose. Without one, a lookup that falls back to the key could
    // not be told apart from no lookup at all.
    texts.texts = {{"Popup.Title", "Found it"}, {"Hero.Name", "Ilse"}, {"Dialogue.Hello", "Hello there"}};
    ShowPopup(Record([](PopupFillData& d) {
        // Top and bottom use the same key with opposite flags, so the caption must read "Found it"
        // while both descriptions read "Popup.Title".
        d.TopText = {"Popup.Title", false};
        d.BottomText = {"Popup.Title", true};
        d.Header = {{"Hero.Name", false}, "HeroIcon"};
        d.Dialogue = {"Face", "Dialogue.Hello", false};
        d.Background = "Forest";
    }));
    EXPECT_EQ(TextOf(generic.text[0]->Caption[0]), "Found it");
    EXPECT_EQ(TextOf(generic.text[0]->Description[0]), "Popup.Title");
    EXPECT_EQ(TextOf(generic.text[0]->Description[1]), "Popup.Title");
    // The flag is false and a text exists, yet the raw key is expected rather than "Ilse".
    EXPECT_EQ(TextOf(generic.header->Text), "Hero.Name");
    EXPECT_EQ(SpriteOf(generic.header->Icon), "HeroIcon");
    EXPECT_TRUE(Shown(generic.dialogue->Container));
    EXPECT_EQ(TextOf(generic.dialogue->Text), "Hello there");
    EXPECT_EQ(SpriteOf(generic.dialogue->Image), "Face");
    EXPECT_TRUE(Shown(generic.background->Background));
    EXPECT_EQ(SpriteOf(generic.background->Background), "Forest");
    Finish(controller.OnBack());

    // The second record leaves out the top text, header and background, so each must be emptied or
    // hidden, not kept from the first showing. The dialogue keeps its key this time because its
    // flag is now true.
    ShowPopup(Record([](PopupFillData& d) { d.Dialogue = {"Face", "Dialogue.Hello", true}; }));
    EXPECT_EQ(TextOf(generic.text[0]->Caption[0]), "");
    EXPECT_FALSE(Shown(generic.header->Text));
    EXPECT_FALSE(Shown(generic.header->Icon));
    EXPECT_EQ(TextOf(generic.dialogue->Text), "Dialogue.Hello");
    EXPECT_FALSE(Shown(generic.background->Background));
}

// Coins and experience each have a slot of their own and get a plus sign. Other items share one
// slot, so a later item replaces an earlier one.
TEST_F(PopupPartsTest, TheRewardLineKeepsTheLastItemAndSignsCoinsAndExperience) {
    texts.texts = {{"Reward.Header", "You get"}};
    ShowPopup(Record([](PopupFillData& d) {
        d.Reward.Header = {"Reward.Header", false};
        // The order matters: the rope comes after the axe, so the item slot must end with
        // "Item.Rope" and "3". The coins between them go to their own slot as "+50", and the
        // experience as "+7".
        d.Reward.Items = {{Trade::TradeItemId("Item.Axe"), 1},
                          {Trade::TradeItemIdKeys::Coins, 50},
                          {Trade::TradeItemId("Item.Rope"), 3},
                          {Trade::TradeItemIdKeys::Experience, 7}};
    }));
    // The same reward part serves all three showings below, so this reference stays usable through
    // the whole test.
    const auto& reward = *generic.reward;
    EXPECT_TRUE(Shown(reward.Container));
    EXPECT_EQ(TextOf(reward.Text), "You get");
    EXPECT_TRUE(Shown(reward.ItemContainer));
    EXPECT_EQ(SpriteOf(reward.Item), "Item.Rope");
    EXPECT_EQ(TextOf(reward.ItemCount), "3");
    EXPECT_TRUE(Shown(reward.CoinsContainer));
    EXPECT_EQ(TextOf(reward.CoinsCount), "+50");
    EXPECT_TRUE(Shown(reward.XpContainer));
    EXPECT_EQ(TextOf(reward.XpCount), "+7");
    Finish(controller.OnBack());

    // Coins alone hide the other slots again.
    ShowPopup(Record([](PopupFillData& d) { d.Reward.Items = {{Trade::TradeItemIdKeys::Coins, 5}}; }));
    EXPECT_FALSE(Shown(reward.ItemContainer));
    EXPECT_FALSE(Shown(reward.XpContainer));
    EXPECT_EQ(TextOf(reward.CoinsCount), "+5");
    Finish(controller.OnBack());

    // A record with no reward at all hides the container itself, not just the slots inside it.
    ShowPopup(Record());
    EXPECT_FALSE(Shown(reward.Container));
}

// The scene has two task rows and the record three tasks. Rows are filled from the front, and the
// task without a row, "Rest", is left out.
TEST_F(PopupPartsTest, TaskRowsShowWhileTasksLastWithTheirProgressColoured) {
    texts.texts = {{"Task.Wood", "Chop wood"}};
    ShowPopup(Record([](PopupFillData& d) {
        d.Tasks.Header = {"Tasks", true};
        // Each task gives its text, the progress reached, the progress needed and whether it is
        // complete. The last entry leaves the flag to its default.
        d.Tasks.Tasks = {
            {{"Task.Wood", false}, 3, 3, true}, {{"Fetch water", true}, 1, 4, false}, {{"Rest", true}, 0, 1}};
    }));
    // An ASSERT rather than an EXPECT, because the lines below index both rows and would read past
    // the end if there were fewer.
    ASSERT_EQ(generic.conditions.size(), 2u);
    EXPECT_TRUE(Shown(generic.tasks->Container));
    EXPECT_EQ(TextOf(generic.tasks->Header), "Tasks");
    const auto& first = *generic.conditions[0];
    const auto& second = *generic.conditions[1];
    EXPECT_TRUE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(first.key, "Chop wood");
    EXPECT_EQ(first.progress, std::make_pair(3, 3));
    // The colour follows completion: the finished task with 3 of 3 is "00FF00", the open one with
    // 1 of 4 is "B7B7B7".
    EXPECT_EQ(first.color, "00FF00");
    EXPECT_TRUE(first.complete);
    EXPECT_EQ(second.key, "Fetch water");
    EXPECT_EQ(second.color, "B7B7B7");
    EXPECT_FALSE(second.complete);
    Finish(controller.OnBack());

    // With one task left, the first row is rewritten from "Chop wood" to "Rest" and the second is
    // switched off.
    ShowPopup(Record([](PopupFillData& d) { d.Tasks.Tasks = {{{"Rest", true}, 0, 1}}; }));
    EXPECT_TRUE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    EXPECT_EQ(first.key, "Rest");
}

// The close action is what makes the background appear. BackgroundAreClosingWindow then decides
// whether a click on it closes the popup or does nothing.
TEST_F(PopupPartsTest, ACloseActionWithoutCloseButtonShowsTheBackgroundWhichClosesOnlyWhenAllowed) {
    int closes = 0;
    for (const bool backgroundCloses : {false, true}) {
        SCOPED_TRACE(backgroundCloses);
        ShowPopup(Record([&](PopupFillData& d) {
            d.CloseAction = [&closes] { ++closes; };
            d.ShowCloseButton = false;
            d.BackgroundAreClosingWindow = backgroundCloses;
        }));
        EXPECT_TRUE(Shown(generic.close->CloseBackground));
        EXPECT_FALSE(Shown(generic.close->CloseButton));
        Click(generic.close->CloseBackground.Get());
        Settle();
        EXPECT_EQ(Top(), backgroundCloses ? "Main" : "PopupItem");
        // The counter runs across both passes: 0 after the refused click, 1 after the allowed one.
        // That 1 also shows that the controller's back at the end of the first pass ran no close
        // action.
        EXPECT_EQ(closes, backgroundCloses ? 1 : 0);
        // In the first pass the popup is still open and must be removed by hand. In the second the
        // click has already closed it, and another back would act on "Main".
        if (!backgroundCloses) Finish(controller.OnBack());
    }
    // Without a close action neither control shows.
    ShowPopup(Record([](PopupFillData& d) { d.ShowCloseButton = true; }));
    EXPECT_FALSE(Shown(generic.close->CloseBackground));
    EXPECT_FALSE(Shown(generic.close->CloseButton));
}

// Every press asks to go back, but the showing spends its one action on the first. Three clicks,
// two on the button and one on the close control, therefore give three "Back" entries, one buy and
// no refusal.
TEST_F(PopupPartsBeforeTheCloseTest, AButtonPressedTwiceActsOnceAndLaterPressesOnlyClose) {
    int buys = 0;
    int closes = 0;
    ShowPopup(Record([&](PopupFillData& d) {
        d.DataButton.Key = "Ui.Buttons.Ok";
        d.DataButton.Action = [&buys] { ++buys; };
        d.CloseAction = [&closes] { ++closes; };
        d.ShowCloseButton = true;
    }));
    auto* button = generic.buttons->Button.Get();
    EXPECT_TRUE(button->Owner().ActiveSelf());
    // A single button is drawn at double width.
    EXPECT_FLOAT_EQ(button->Owner().GetBehaviourRef<Platform::Ui::RectTransform>()->SizeDelta().x,
                    Ui::Styles::UiButtonBehaviour::DoubleWidth);
    Click(button->Button.Get());
    Click(button->Button.Get());
    EXPECT_EQ(buys, 1);
    // The close control after the buy goes back, but the refusal does not run.
    Click(generic.close->CloseButton.Get());
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(Changes(), (std::vector<std::string>{"Back", "Back", "Back"}));
}

// The single action is shared by all the buttons and the close control of a popup that closes on a
// press. The price button comes first, so "price" is the only act, while the four clicks still
// record four backs.
TEST_F(PopupPartsBeforeTheCloseTest, PriceThenAdvertTappedBeforeTheCloseRanBuyOnceAndNoRefusalFollows) {
    // Readiness is set before the popup is shown, and the advert button is then expected to report
    // it.
    advertise.ready = true;
    std::vector<std::string> acts;
    ShowPopup(Record([&](PopupFillData& d) {
        d.PriceDataButton.Key = "Ui.Buttons.Buy";
        d.PriceDataButton.Action = [&acts] { acts.push_back("price"); };
        d.AdvertiseButtonData.Key = "Ui.Buttons.Watch";
        d.AdvertiseButtonData.Action = [&acts] { acts.push_back("advert"); };
        d.OfferDataButton.Key = "$1.99";
        d.OfferDataButton.Action = [&acts] { acts.push_back("offer"); };
        d.CloseAction = [&acts] { acts.push_back("refused"); };
        d.ShowCloseButton = true;
    }));
    EXPECT_EQ(generic.buttons->OfferButton->LabelText(), "$1.99");
    EXPECT_TRUE(generic.buttons->AdvertiseButton->AdvertiseIsReady());
    EXPECT_EQ(generic.buttons->AdvertiseButton->AvailableKey(), "Ui.Buttons.Watch");
    Click(generic.buttons->PriceButton->Button.Get());
    Click(generic.buttons->AdvertiseButton->Button.Get());
    Click(generic.buttons->OfferButton->Button.Get());
    Click(generic.close->CloseButton.Get());
    EXPECT_EQ(acts, (std::vector<std::string>{"price"}));
    EXPECT_EQ(Changes(), (std::vector<std::string>{"Back", "Back", "Back", "Back"}));
}

// Closing uses up the action even on a returnable popup, so the regular button pressed after it
// stays silent.
TEST_F(PopupPartsBeforeTheCloseTest, AClosedPopupRunsNoButtonAndTheNextShowingActsAgain) {
    std::vector<std::string> acts;
    // The same record is shown twice. That the button works the second time shows that the limit
    // belongs to the showing and is not stored in the record.
    const auto record = Record([&](PopupFillData& d) {
        d.Returnable = true;
        d.DataButton.Action = [&acts] { acts.push_back("regular"); };
        d.CloseAction = [&acts] { acts.push_back("closed"); };
        d.ShowCloseButton = true;
    });
    ShowPopup(record);
    Click(generic.close->CloseButton.Get());
    Click(generic.buttons->Button->Button.Get());
    EXPECT_EQ(acts, (std::vector<std::string>{"closed"}));
    // The click only recorded its back, so the popup is still open here and the controller has to
    // close it before it can be shown again.
    Finish(controller.OnBack());
    ShowPopup(record);
    Click(generic.buttons->Button->Button.Get());
    EXPECT_EQ(acts, (std::vector<std::string>{"closed", "regular"}));
}

// The one-second timer has not asked for a close after four ticks. During the next five it asks
// once, although the popup stays shown with its timer at zero.
TEST_F(PopupPartsBeforeTheCloseTest, TheTimersCloseIsAskedForOnceWhileTheBackWaits) {
    int closes = 0;
    ShowPopup(Record([&](PopupFillData& d) {
        d.TimeRemain = {"", 1, true};
        d.CloseAction = [&closes] { ++closes; };
    }));
    Tick(4);
    EXPECT_TRUE(Changes().empty());
    Tick(5);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Changes(), (std::vector<std::string>{"Back"}));
}

// On a returnable popup the limit counts per button. The second press of the regular button does
// nothing, yet the price button still acts, unlike on a popup that closes with the first press.
TEST_F(PopupPartsTest, AReturnablePopupStaysOpenAndEachButtonActsOnce) {
    std::vector<std::string> acts;
    ShowPopup(Record([&](PopupFillData& d) {
        d.Returnable = true;
        d.DataButton.Action = [&acts] { acts.push_back("regular"); };
        d.PriceDataButton.Action = [&acts] { acts.push_back("price"); };
    }));
    Click(generic.buttons->Button->Button.Get());
    Click(generic.buttons->Button->Button.Get());
    Click(generic.buttons->PriceButton->Button.Get());
    Settle();
    EXPECT_EQ(Top(), "PopupItem");
    EXPECT_EQ(acts, (std::vector<std::string>{"regular", "price"}));
    // Two buttons: single width.
    EXPECT_FLOAT_EQ(generic.buttons->Button->Owner().GetBehaviourRef<Platform::Ui::RectTransform>()->SizeDelta().x,
                    Ui::Styles::UiButtonBehaviour::SingleWidth);
}

// A plain back would stop at the window opened below. Finding "Main" on top shows that the Root
// close type went past it.
TEST_F(PopupPartsTest, ARootButtonClosesToTheRootWindow) {
    OpenBelow();
    int buys = 0;
    ShowPopup(Record([&](PopupFillData& d) {
        d.CloseType = Ui::Organizers::ECloseType::Root;
        d.DataButton.Action = [&buys] { ++buys; };
    }));
    Click(generic.buttons->Button->Button.Get());
    Settle();
    EXPECT_EQ(Top(), "Main");
    EXPECT_EQ(buys, 1);
}

// ---- timer

std::shared_ptr<PopupFillData> Timed(bool autoClose, int* closes) {
    // A record with a one-second timer placed at the bottom. The counter is passed by pointer and
    // copied into the close action, so it must outlive every call of that action.
    return Record([=](PopupFillData& d) {
        d.TimeRemain = {"Popup.Ends", 1, autoClose, Ui::Windows::PopupDrawers::ETimeRemainType::Bottom};
        d.CloseAction = [closes] { ++*closes; };
    });
}

// Reaching zero and closing are separate steps: after four ticks the text reads "00:00:00" while
// the popup is still on top and nothing has been closed.
TEST_F(PopupPartsTest, AnAutoClosingTimerClosesInTheFirstFrameAfterZeroOnceWithOneBack) {
    texts.texts = {{"Popup.Ends", "Ends in"}};
    OpenBelow();
    int closes = 0;
    ShowPopup(Timed(true, &closes));
    const auto& timer = *generic.timer;
    EXPECT_TRUE(Shown(timer.Caption[0]));
    EXPECT_EQ(TextOf(timer.Caption[0]), "Ends in");
    EXPECT_EQ(timer.Owner().Parent(), generic.timerBottom);
    Tick(4);
    EXPECT_EQ(TextOf(timer.Timer[0]), "00:00:00");
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(Top(), "PopupItem");
    // The close is asked for once, however many frames the back takes to run.
    Generic().Tick();
    Generic().Tick();
    Generic().Tick();
    EXPECT_EQ(closes, 1);
    Settle();
    // The window below is on top, so exactly one back ran. Had each of the extra frames asked for
    // its own, "Main" would be here.
    EXPECT_EQ(Top(), "PopUpWindow");
    EXPECT_EQ(closes, 1);
}

TEST_F(PopupPartsTest, ATimerWithoutAutoCloseStaysAtZero) {
    int closes = 0;
    ShowPopup(Timed(false, &closes));
    // Without a text the caption shows its key.
    EXPECT_EQ(TextOf(generic.timer->Caption[0]), "Popup.Ends");
    // Twelve ticks go well past the four that bring this timer to zero, leaving ample frames for
    // an unwanted close.
    Tick(12);
    EXPECT_EQ(TextOf(generic.timer->Timer[0]), "00:00:00");
    EXPECT_EQ(Top(), "PopupItem");
    EXPECT_EQ(closes, 0);
}

// The first popup is left with its timer at zero, just before it would close itself. If that state
// survived, the second popup would close too, and its close action would raise the same counter.
TEST_F(PopupPartsTest, ATimerlessRecordAfterATimedOneNeitherShowsNorClosesIt) {
    int closes = 0;
    ShowPopup(Timed(true, &closes));
    Tick(4);
    Finish(controller.OnBack());
    ShowPopup(Record([&](PopupFillData& d) { d.CloseAction = [&closes] { ++closes; }; }));
    Tick(8);
    EXPECT_EQ(Top(), "PopupItem");
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(Shown(generic.timer->Caption[0]));
}

// 3700 seconds are one hour (3600), one minute (60) and 40 seconds, hence "01:01:40". The same
// text after eight more ticks at time scale zero shows that the countdown follows scaled time.
TEST_F(PopupPartsTest, TheTimerStopsWhileTheGameIsPaused) {
    int closes = 0;
    ShowPopup(Record([&](PopupFillData& d) { d.TimeRemain = {"", 3700, false}; }));
    Tick(2);
    EXPECT_EQ(TextOf(generic.timer->Timer[0]), "01:01:40");
    // The record names no place for the timer, and it then sits under the top parent.
    EXPECT_EQ(generic.timer->Owner().Parent(), generic.timerTop);
    scene.engine.time.TimeScale(0.0f);
    Tick(8);
    EXPECT_EQ(TextOf(generic.timer->Timer[0]), "01:01:40");
    EXPECT_EQ(closes, 0);
}

// ---- binding orders

// Every object under the view: its name, whether it is active, its text and its picture.
void Describe(const Platform::Engine::SceneObject& object, std::string& out) {
    // Writes one object and then its children in brackets. An active object "Icon" with the sprite
    // "Axe" and no children becomes "Icon+<Axe>()", and the same object switched off becomes
    // "Icon-<Axe>()".
    out += object.Name() + (object.ActiveSelf() ? "+" : "-");
    if (auto* label = object.GetBehaviour<Platform::Ui::Label>()) out += "'" + label->Text() + "'";
    // An image without a sprite writes "<>", so it differs from an object that has no image at
    // all.
    if (auto* image = object.GetBehaviour<Platform::Ui::Image>())
        out += image->GetSprite() ? "<" + image->GetSprite()->Name() + ">" : "<>";
    out += "(";
    // Children are visited in their order and also under inactive objects, so a changed sibling
    // order or a difference in a hidden part changes the text.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Describe(object.Child(i), out);
    out += ")";
}

// A plain TEST without a fixture, because each pass needs a scene built with its own binding
// order.
TEST(PopupPartsOrderTest, BothBindingOrdersDrawTheSamePopup) {
    std::vector<std::string> drawn;
    for (auto order : {GenericPopupTests::EBindingOrder::Gameplay, GenericPopupTests::EBindingOrder::Map}) {
        // The scene lives for one pass only, so its look is kept as a string that can be compared
        // after the scene is gone.
        GenericPopupScene scene(GenericPopupTests::AllSlots(), order);
        scene.texts.texts = {{"Popup.Title", "Found it"}};
        // The record fills many slots at once, because a difference between the orders can show
        // only in a part that has something to draw. The empty lambdas count as actions; without a
        // close action the close controls would stay hidden.
        scene.ShowPopup(Record([](PopupFillData& d) {
            d.TopText = {"Popup.Title", false};
            d.DataIcon = {"Axe", 2, EPopupCountType::Items};
            d.DataButton.Action = [] {};
            d.DataButton.Icon = "Coins";
            d.DataButton.Count = "12";
            d.CloseAction = [] {};
            d.ShowCloseButton = true;
            d.TimeRemain = {"Popup.Ends", 30, true, Ui::Windows::PopupDrawers::ETimeRemainType::Bottom};
            d.Reward.Items = {{Trade::TradeItemIdKeys::Coins, 5}};
            d.Tasks.Tasks = {{{"Rest", true}, 0, 1}};
            d.Header = {{"Hero", true}, "HeroIcon"};
        }));
        std::string description;
        for (const auto* slot : scene.generic.slots) Describe(*slot, description);
        drawn.push_back(description);
    }
    EXPECT_EQ(drawn[0], drawn[1]);
    // Equality alone would also hold for two popups that drew nothing, so this checks that the
    // title really arrived.
    EXPECT_NE(drawn[0].find("'Found it'"), std::string::npos);
}

} // namespace
