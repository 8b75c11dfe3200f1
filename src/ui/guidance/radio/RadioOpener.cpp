/*
 * Opens the radio window, or queues a popup that explains why it is still closed. A completion
 * counter in the statistics decides between the two, and it is read anew at each call.
 */
#include "ui/guidance/radio/RadioOpener.h"

#include "core/strings/StringExtensions.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/localization/ILocalization.h"
#include "ui/framework/popups/PopupFillDataExtension.h"
#include "ui/framework/popups/PopupFillDataExtensions.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/guidance/radio/RadioWindow.h"

#include <memory>
#include <string>

namespace Ui::Radio {

void RadioOpener::Open() {
    // A count of 0 leads to the popup; from 1 on the window opens.
    if (_statistics.GetEntry(UnlockStatistic).Count >= 1) {
        _windows.OpenWindow<RadioWindow>(Tarvesk::Windows::EOpenWindowType::Default);
        return;
    }
    namespace Fill = Ui::Windows::PopupFillDataExtension;
    const std::string caption = _localization.Find("Ui.Radio.RadioStatiom.DailyTasks").Str();
    // The quest's name is put into the description here, so the popup needs finished text and not
    // a localization key.
    const std::string text = Zelk::Extensions::StringExtensions::FormatFrom(
        _localization.Find("Ui.Radio.RadioStation.Unavailable.Description").View(),
        _localization.Find("Quest.8.Name").Str());
    auto data = std::make_shared<Ui::Windows::PopupFillData>();
    Fill::AddIcon(*data, "Station.Radio", -1, Ui::Windows::PopupDrawers::EPopupCountType::Items);
    // Both strings are already looked up, which is why the last argument is true; RadioModel
    // passes keys with false.
    Fill::AddText(*data, caption, text, true);
    Fill::AddButton(
        *data, Ui::Windows::PopupDrawers::EPopupFillButtonType::Regular, "Ui.Buttons.Good", [] {}, "", "", false,
        Ui::Styles::EUiButtonType::Orange);
    Fill::AddCloseAction(
        *data, [] {}, true, Ui::Organizers::ECloseType::Back);
    // Refused only while the same popup already waits, which says the same.
    (void)Ui::Windows::PopupFillDataExtensions::Send(data, _deferredMessage,
                                                     Ecs::DeferredMessage::EDeferredMessageType::PopupGeneric);
}

} // namespace Ui::Radio
