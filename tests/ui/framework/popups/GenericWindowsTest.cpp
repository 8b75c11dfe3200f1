// The generic popup and fullscreen windows and the message box: slot matching, the element tree,
// closing once, the fullscreen records of the deferred queue and the popup signal.

#include "ui/framework/popups/generic/GenericWindows.h"
#include "core/math/RectExtension.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RectTransform.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "support/ui/framework/popups/GenericPopupScene.h"
#include "ui/elements/keys/EPointerType.h"
#include "ui/elements/keys/EUiType.h"
#include "ui/elements/widgets/AdvertiseButtonBehaviour.h"
#include "ui/framework/popups/PopupFillDataExtension.h"
#include "ui/framework/popups/PopupItemWindow.h"
#include "ui/framework/popups/generic/GenericPanels.h"
#include "ui/framework/popups/generic/PopupClosingParts.h"
#include "ui/framework/popups/generic/PopupParts.h"
#include "ui/framework/popups/keys/PopupFillData.h"
#include "ui/framework/popups/keys/PopupFillEnums.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/windows/WindowsController.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using GenericPopupTests::GenericPopupScene;
using Ui::Windows::PopupFillData;
using Ui::Windows::PopupDrawers::EPopupItemType;
using Ui::Windows::PopupDrawers::EPopupWindowType;

// Opens the generic popup, the generic fullscreen window and the message box in a test scene and
// checks what each draws, how it closes and which requests it takes. A test fills a record, shows
// it and lets the scene settle; the top window, the element tree and the views are read after
// that. Requests arrive by different paths: a popup from a record, a fullscreen record also in a
// deferred message that is accepted and then applied, and the message box from a signal. Closing
// goes back to the window below.
std::shared_ptr<PopupFillData> Record(EPopupWindowType type = EPopupWindowType::Popup) {
    auto data = std::make_shared<PopupFillData>();
    data->Type = type;
    return data;
}

// Thirteen element names, one for each part kind, the same number that ExpectEveryKindDrawnOnce
// expects. A new part kind needs its name here and a higher number there.
const std::vector<std::string> PartElements = {"Text",       "TextBlock", "TaskList",  "Reward",   "Photo",
                                               "Image",      "Icon",      "Header",    "Dialogue", "CloseButtonPanel",
                                               "TimeRemain", "Buttons",   "Background"};

TEST(GenericWindowsTest, APartWithoutASlotIsNeitherInitializedNorDrawnButGetsItsElement) {
    // The view gets two slots only, so eleven of the thirteen parts have nowhere to draw. Their
    // elements must exist all the same, as plain containers.
    GenericPopupScene scene({EPopupItemType::Text, EPopupItemType::Buttons});
    scene.texts.texts = {{"Popup.Title", "Found it"}};
    auto data = Record();
    // The flag tells whether the string is finished text: false looks it up as a key, which gives
    // "Found it" here, and true shows it as it stands.
    data->TopText = {"Popup.Title", false};
    scene.ShowPopup(data);
    // A wrong count ends the test here, because the next lines index the list.
    ASSERT_EQ(scene.Generic().CurrentPanels().size(), 2u);
    EXPECT_EQ(scene.Generic().CurrentPanels()[0]->Type(), EPopupItemType::Text);
    EXPECT_EQ(scene.Generic().CurrentPanels()[1]->Type(), EPopupItemType::Buttons);
    EXPECT_EQ(scene.generic.text[0]->Caption[0]->Text(), "Found it");
    for (const std::string& name : PartElements) {
        SCOPED_TRACE(name);
        DuderoEntity* element = scene.Element("Root.PopupItem.Panel." + name);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->uiType().Value, Ecs::Duderos::EUiType::Container);
        // Only a part with a slot has the slot's transform.
        EXPECT_EQ(element->hasRectTransform(), name == "Text" || name == "Buttons");
    }
    EXPECT_NE(scene.Element("Root.PopupItem.Panel.Buttons.AdButton"), nullptr);
}

TEST(GenericWindowsTest, OfTwoSlotsOfOneKindTheFirstIsUsed) {
    GenericPopupScene scene({EPopupItemType::Text, EPopupItemType::Text});
    auto data = Record();
    data->TopText = {"Shown", true};
    scene.ShowPopup(data);
    ASSERT_EQ(scene.generic.text.size(), 2u);
    EXPECT_EQ(scene.generic.text[0]->Caption[0]->Text(), "Shown");
    // The second slot keeps its empty caption and adds no panel, so a part draws in one slot even
    // when more of its kind are there.
    EXPECT_EQ(scene.generic.text[1]->Caption[0]->Text(), "");
    EXPECT_EQ(scene.Generic().CurrentPanels().size(), 1u);
}

TEST(GenericWindowsTest, TheCentredPanelsElementsAndItsCloseButtonsGuidance) {
    GenericPopupScene scene;
    // The record asks for nothing, so the elements checked below belong to the panel itself and
    // not to what it shows.
    scene.ShowPopup(Record());
    DuderoEntity* panel = scene.Element("Root.PopupItem.Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->uiType().Value, Ecs::Duderos::EUiType::Panel);
    DuderoEntity* close = scene.Element("Root.PopupItem.Panel.CloseButton");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->uiType().Value, Ecs::Duderos::EUiType::Button);
    // This close button is joined to the Hud, while the one of the message box is joined to the
    // map.
    EXPECT_EQ(close->joint().Value, "Root.Hud");
    EXPECT_EQ(close->quadrant().Value, Zelk::Extensions::EQuadrant::Backward);
    EXPECT_FLOAT_EQ(close->quadrant().Angle, 90.0f);
    EXPECT_EQ(close->pointerType().Value, Ecs::Duderos::EPointerType::Arrow);
    EXPECT_TRUE(close->hasRectTransform());
}

TEST(GenericWindowsTest, ClosingRunsTheCloseActionOnceAndASecondCloseOnlyGoesBack) {
    GenericPopupScene scene;
    // A popup below, which the second close takes down: a close goes back every time.
    scene.Finish(scene.controller.OnOpenWindow(Ui::WindowTypeKey::Of<Ui::Windows::PopUpWindow>(),
                                               Tarvesk::Windows::EOpenWindowType::Default, {}));
    // The counter tells the close action apart from the going back, which the top window shows.
    int closes = 0;
    auto data = Record();
    data->CloseAction = [&closes] { ++closes; };
    data->ShowCloseButton = true;
    scene.ShowPopup(data);
    EXPECT_TRUE(scene.GenericPresenter().IsActive->Value());
    // The click and the direct close both land before the scene settles. The first runs the action
    // and goes back to the popup below; the second skips the action but still goes back, which
    // ends at Main.
    GenericPopupScene::Click(scene.generic.close->CloseButton.Get());
    scene.Generic().Close();
    scene.Settle();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(scene.Top(), "Main");
    EXPECT_FALSE(scene.GenericPresenter().IsActive->Value());

    // The next showing of the same record can close it again.
    scene.ShowPopup(data);
    scene.Generic().Close();
    scene.Settle();
    // The count has moved on from 1 to 2, so having run once does not stick to the record: a new
    // showing allows the action again.
    EXPECT_EQ(closes, 2);
}

// Every part kind drew in one slot of its own.
void ExpectEveryKindDrawnOnce(const Ui::Windows::AGenericPopupPanel& panel) {
    // The set catches a kind drawn twice, because the second insert fails, and its size catches a
    // kind left out. A plain count of 13 would let a duplicate hide a gap.
    std::set<EPopupItemType> drawn;
    for (const auto* part : panel.CurrentPanels()) EXPECT_TRUE(drawn.insert(part->Type()).second);
    EXPECT_EQ(drawn.size(), 13u);
}

// The slot of that kind in the view, with the part's view on it.
template <typename TPartView, typename TPanelView>
const TPartView& SlotView(const TPanelView& view, EPopupItemType type) {
    const auto* slot = view.GetPanel(type);
    // This throws because the ASSERT macros of gtest work only in functions that return void; an
    // exception fails the test just the same. The slot is tested before its Panel, since a null
    // slot has no Panel to read.
    if (slot == nullptr || slot->Panel.Get() == nullptr) throw std::runtime_error("no slot of that kind");
    // The template keyword is required: the type of the slot depends on TPanelView, and without it
    // the compiler would read the angle bracket as a less-than sign.
    const TPartView* part = slot->Panel->template GetBehaviour<TPartView>();
    if (part == nullptr) throw std::runtime_error("the slot has no view of its part");
    return *part;
}

// The view the game ships: one slot of every part kind, so each part draws; the location-base
// popup of the map shows its picture, its texts and its one button, which closes the popup and
// goes to the location once.
TEST(GenericWindowsTest, TheShippedViewShowsTheLocationBasePopupAndItsButtonGoesOnce) {
    namespace Fill = Ui::Windows::PopupFillDataExtension;
    GenericPopupScene scene{GenericPopupScene::ShippedView{}};
    scene.texts.texts = {{"Map.Location.Base", "Home"}};
    int goes = 0;
    int closes = 0;
    auto data = Record();
    Fill::AddPhoto(*data, "Location.Base.Preview");
    // The flag false asks for a lookup, so the first key gives the caption "Home" from the texts
    // set above.
    Fill::AddText(*data, "Map.Location.Base", "Map.Location.Base.Description", false);
    Fill::AddButton(
        *data, Ui::Windows::PopupDrawers::EPopupFillButtonType::Regular, "Ui.Share.GoTo", [&goes] { ++goes; },
        "UiIcons.Home", "", true, Ui::Styles::EUiButtonType::Orange);
    // The close action has a counter of its own, so the test can tell whether the button's closing
    // runs it.
    Fill::AddCloseAction(
        *data, [&closes] { ++closes; }, true, Ui::Organizers::ECloseType::Back);
    scene.ShowPopup(data);
    ASSERT_EQ(scene.Top(), "PopupItem");

    ExpectEveryKindDrawnOnce(scene.Generic());

    namespace Parts = Ui::Windows::PopupDrawers;
    const auto& view = *scene.Generic().GetView<Ui::Windows::PopupGenericPanelView>();
    const auto* buttons = &SlotView<Parts::ButtonsPopupPartView>(view, EPopupItemType::Buttons);
    // Of these four buttons only the one that fits the record is switched on: a regular button
    // leaves the price, offer and advertise buttons off.
    EXPECT_TRUE(buttons->Button->Owner().ActiveSelf());
    EXPECT_FALSE(buttons->PriceButton->Owner().ActiveSelf());
    EXPECT_FALSE(buttons->OfferButton->Owner().ActiveSelf());
    EXPECT_FALSE(buttons->AdvertiseButton->Owner().ActiveSelf());
    EXPECT_NE(buttons->Button->_image->GetSprite(), nullptr);
    EXPECT_EQ(SlotView<Parts::TextPopupPartView>(view, EPopupItemType::Text).Caption[0]->Text(), "Home");
    EXPECT_TRUE(SlotView<Parts::PhotoPopupPartView>(view, EPopupItemType::Photo).Container->ActiveSelf());

    // Both clicks arrive before the scene settles. The button's action must run once, and the
    // close action stays at 0, because the button closes the popup without running it.
    GenericPopupScene::Click(buttons->Button->Button.Get());
    GenericPopupScene::Click(buttons->Button->Button.Get());
    scene.Settle();
    EXPECT_EQ(goes, 1);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(scene.Top(), "Main");
}

TEST(GenericWindowsTest, TheShippedFullscreenViewDrawsEveryPartKindOnce) {
    GenericPopupScene scene{GenericPopupScene::ShippedView{}};
    auto data = Record(EPopupWindowType::Fullscreen);
    data->TopText = {"Season ends", true};
    // Open gives the panel its record before the window is opened, so the record is there when the
    // panel draws.
    scene.Fullscreen().Open(data);
    scene.Finish(scene.controller.OnOpenWindow(Ui::WindowTypeKey::Of<Ui::Windows::FullscreenGenericWindow>(),
                                               Tarvesk::Windows::EOpenWindowType::Default, {}));
    ASSERT_EQ(scene.Top(), "FullscreenGeneric");
    ExpectEveryKindDrawnOnce(scene.Fullscreen());
    const auto& view = *scene.Fullscreen().GetView<Ui::Windows::FullscreenGenericPanelView>();
    EXPECT_EQ(SlotView<Ui::Windows::PopupDrawers::TextPopupPartView>(view, EPopupItemType::Text).Caption[0]->Text(),
              "Season ends");
}

TEST(GenericWindowsTest, APanelShownBeforeAnyRecordDrawsAnEmptyOne) {
    GenericPopupScene scene;
    // The window is opened by its type and not through ShowPopup, so the panel has been handed no
    // record. It has to draw with defaults instead of failing.
    scene.Finish(scene.controller.OnOpenWindow(Ui::WindowTypeKey::Of<Ui::Windows::PopupItemWindow>(),
                                               Tarvesk::Windows::EOpenWindowType::Default, {}));
    EXPECT_EQ(scene.Top(), "PopupItem");
    EXPECT_TRUE(scene.generic.textBlock->Container->ActiveSelf());
    EXPECT_FALSE(scene.generic.close->CloseBackground->Owner().ActiveSelf());
    // Nothing to close with but the panel's own close, which has no action to run.
    scene.Generic().Close();
    scene.Settle();
    EXPECT_EQ(scene.Top(), "Main");
}

TEST(GenericWindowsTest, TheFullscreenPanelTakesOnlyFullscreenRecordsAndFollowsItsWindow) {
    GenericPopupScene scene;
    auto& panel = scene.Fullscreen();
    EXPECT_EQ(panel.Type(), Ecs::DeferredMessage::EDeferredMessageType::PopupGenericFullscreen);
    // Builds a deferred message of the fullscreen type. With null data the message gets no record
    // at all, which is a different case from a record of the wrong type. The creation is checked
    // with EXPECT, since ASSERT would not compile in a lambda that returns a value.
    const auto message = [&](std::shared_ptr<PopupFillData> data) {
        DeferredMessageEntity* entity = nullptr;
        EXPECT_TRUE(Ecs::DeferredMessage::DeferredMessageExtensions::Create(
            scene.deferred, Ecs::DeferredMessage::EDeferredMessageType::PopupGenericFullscreen, entity, false));
        if (data) entity->AddPopupFillData(std::move(data));
        return entity;
    };
    // Both messages have the type the panel serves, so the refusal must come from what they carry:
    // first a popup record, then none.
    EXPECT_FALSE(panel.Accept(*message(Record(EPopupWindowType::Popup))));
    EXPECT_FALSE(panel.Accept(*message(nullptr)));
    auto data = Record(EPopupWindowType::Fullscreen);
    data->TopText = {"Season ends", true};
    // Both buttons get an action, so the record holds two buttons when the width is checked below.
    data->DataButton.Action = [] {};
    data->PriceDataButton.Action = [] {};
    DeferredMessageEntity* fullscreen = message(data);
    ASSERT_TRUE(panel.Accept(*fullscreen));
    // Accepting only answers whether the message fits. The panel is in progress once the message
    // is applied and its window is open, and free again when that window has gone.
    EXPECT_FALSE(panel.InProgress());

    panel.Apply(*fullscreen);
    scene.Settle();
    EXPECT_EQ(scene.Top(), "FullscreenGeneric");
    EXPECT_TRUE(panel.InProgress());
    EXPECT_EQ(scene.fullscreen.text[0]->Caption[0]->Text(), "Season ends");
    // A fullscreen record draws its buttons at double width, also two of them.
    EXPECT_FLOAT_EQ(
        scene.fullscreen.buttons->Button->Owner().GetBehaviour<Platform::Ui::RectTransform>()->SizeDelta().x,
        Ui::Styles::UiButtonBehaviour::DoubleWidth);
    EXPECT_NE(scene.Element("Root.FullscreenGeneric.Panel.Buttons"), nullptr);
    // Its timer is drawn but not counted down.
    EXPECT_EQ(scene.Element("Root.FullscreenGeneric.Panel.CloseButton"), nullptr);

    scene.Finish(scene.controller.OnBack());
    // The window was taken down from outside and not by a close on the panel, yet the panel has to
    // notice and report itself free.
    EXPECT_FALSE(panel.InProgress());
    EXPECT_EQ(scene.windowChanges.back(), "Main");
}

TEST(GenericWindowsTest, TheMessageBoxTakesSignalsWithoutAPictureAndShowsTheirTexts) {
    GenericPopupScene scene;
    auto& panel = scene.PopUp();
    // The two signals differ in their third field alone: with a picture name the message box
    // refuses, with an empty one it accepts.
    EXPECT_FALSE(panel.IsAccept({"Caption", "Text", "Ui.Icon", 0}));
    ASSERT_TRUE(panel.IsAccept({"Caption", "Text", "", 0}));
    // The first signal comes before the window was ever shown.
    panel.Show({"No room", "Your backpack is full", "", 0});
    // Texts handed over before the view exists must not get lost; they have to be on the labels
    // once the window is up.
    scene.Settle();
    EXPECT_EQ(scene.Top(), "PopUpWindow");
    ASSERT_NE(scene.popUpView, nullptr);
    EXPECT_EQ(scene.popUpView->Message->Text(), "No room");
    EXPECT_EQ(scene.popUpView->Reason->Text(), "Your backpack is full");
    DuderoEntity* close = scene.Element("Root.PopUpWindow.PopUpPanel.Close");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->joint().Value, "Root.Map");

    GenericPopupScene::Click(scene.popUpView->OkButton.Get());
    scene.Settle();
    EXPECT_EQ(scene.Top(), "Main");

    // The window has been shown and closed by now, so this signal comes after a view was made. The
    // labels must take the new texts and not keep those of the first showing.
    panel.Show({"Again", "Second", "", 0});
    scene.Settle();
    EXPECT_EQ(scene.popUpView->Message->Text(), "Again");
}

} // namespace
