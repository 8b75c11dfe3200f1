/*
 * Panel buttons for trying out the radio interface: they open its window, add cards to the
 * inventory, show a sample popup and move the two counters of the radio header. Counter changes
 * are written straight to the shared header values and go through one helper that stops at the
 * limits of the integer type. The sample popup is assembled completely as data and handed to the
 * popup filler in one go.
 */
#include "debug/cheats/quests/RadioCheats.h"

#include "debug/cheats/CheatDrawers.h"
#include "debug/testhelpers/PopupTextInput.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeItemId.h"
#include "ui/framework/popups/PopupFillDataExtension.h"
#include "ui/framework/popups/filler/PopupFiller.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/guidance/radio/RadioPresenters.h"
#include "ui/guidance/radio/RadioWindow.h"

#include <limits>
#include <memory>
#include <string>

namespace Ui::Cheats {

namespace RadioCheatsDrawing {

constexpr float ButtonFont = 28.0f;

// One step of a counter the tester moves; at the end of the range it stays there rather than wrap.
std::int32_t Stepped(std::int32_t value, std::int32_t step) {
    // The limit is compared with the step already subtracted, so the test itself cannot overflow.
    // At 2147483647 with a step of 1, the value exceeds 2147483646 and the maximum is returned.
    if (step > 0 && value > std::numeric_limits<std::int32_t>::max() - step)
        return std::numeric_limits<std::int32_t>::max();
    // The mirror case: at -2147483648 with a step of -1, the value is below -2147483647 and the
    // minimum is returned.
    if (step < 0 && value < std::numeric_limits<std::int32_t>::min() - step)
        return std::numeric_limits<std::int32_t>::min();
    // Reached when the sum fits, and also for a step of 0, which leaves the value unchanged.
    return value + step;
}

} // namespace RadioCheatsDrawing

void RadioCheats::Create(CheatPanelDrawer& drawer) {
    using namespace RadioCheatsDrawing;
    // The folder encloses both horizontal groups, so each group must be ended before the next
    // begins and the folder ended last.
    drawer.BeginFolder("Radio");
    drawer.BeginHorizontalGroup("Radio");
    drawer.BuildButton([this] { OpenRadio(); }).SetLabel("Radio").SetFontSize(ButtonFont).Apply();
    drawer.BuildButton([this] { AddCards(); }).SetLabel("Add\ncards").SetFontSize(ButtonFont).Apply();
    drawer.BuildButton([this] { OpenPopup(); }).SetLabel("Open\npopup").SetFontSize(ButtonFont).Apply();
    drawer.EndGroup();
    drawer.BeginHorizontalGroup("Radio3");
    drawer.BuildButton([this] { AddCompleted(1); }).SetLabel("Current\nn+").SetFontSize(ButtonFont).Apply();
    drawer.BuildButton([this] { AddCompleted(-1); }).SetLabel("Current\nn-").SetFontSize(ButtonFont).Apply();
    drawer.BuildButton([this] { AddTotal(1); }).SetLabel("Total\nn+").SetFontSize(ButtonFont).Apply();
    drawer.BuildButton([this] { AddTotal(-1); }).SetLabel("Total\nn-").SetFontSize(ButtonFont).Apply();
    drawer.EndGroup();
    drawer.EndFolder();
}

void RadioCheats::OpenRadio() {
    _windowOpener.OpenWindow<Radio::RadioWindow>(Tarvesk::Windows::EOpenWindowType::Default);
}

// Every press adds the same fixed amount of the same item, so repeated presses add up.
void RadioCheats::AddCards() { _inventory.Add(Trade::TradeItemId(std::string(CardId)), CardsPerPress); }

void RadioCheats::OpenPopup() {
    namespace Fill = Windows::PopupFillDataExtension;
    using Windows::PopupDrawers::EPopupFillButtonType;
    // Opened without a text action, unlike the overload that takes one; the popup data below does
    // not depend on what is typed in this window.
    _windowOpener.OpenWindow<TestHelpers::PopupTextInputWindow>(Tarvesk::Windows::EOpenWindowType::Default);
    // Shared ownership lets the filler hold on to the data after this method returns.
    auto data = std::make_shared<Windows::PopupFillData>();
    Fill::AddDialogue(*data, "Ui.Blueprint.NeedTool.BuyOrCraft", false, "LootCrate.Rare");
    // The two sample tasks differ in their flags and numbers, so one popup shows two variants of a
    // task row. The second has its first number above its second, 10 against 5.
    Fill::AddTasks(
        *data, "Ui.Blueprint.NeedTool.Buy", false,
        {{"Ui.Blueprint.NeedTool.Buy", false, 19, 55, false}, {"Всё это окно нафиг не нужно", true, 10, 5, true}});
    Fill::AddReward(*data, "Ui.Buttons.Relaxant", false,
                    {{Trade::TradeItemId(std::string("Weapon.Revolver")), 2},
                     {Trade::TradeItemId(std::string("Currency.Coins")), 20},
                     {Trade::TradeItemId(std::string("Experience")), 200}});
    Fill::AddButton(
        *data, EPopupFillButtonType::Regular, "Ui.Share.Ok", [] {}, "", "", false, Styles::EUiButtonType::Orange);
    Fill::AddHeader(*data, "UiIcons.Radio", "Ui.TopPanel.Dog");
    // Both this action and the button's are empty, so neither answer changes any game state from
    // here.
    Fill::AddCloseAction(
        *data, [] {}, true, Organizers::ECloseType::Root);
    Fill::SetType(*data, Windows::PopupDrawers::EPopupWindowType::Fullscreen);
    // Sent last, when the text, tasks, rewards, button, header and window type are all set.
    _popupFiller.Send(data);
}

void RadioCheats::AddCompleted(std::int32_t step) {
    // Nothing stops the counter at zero: 0 with a step of -1 becomes -1.
    _header.Completed.Value(RadioCheatsDrawing::Stepped(_header.Completed.Value(), step));
}

void RadioCheats::AddTotal(std::int32_t step) {
    // Total moves independently of Completed, so the tester can bring the header to a state where
    // more is completed than the total.
    _header.Total.Value(RadioCheatsDrawing::Stepped(_header.Total.Value(), step));
}

} // namespace Ui::Cheats
