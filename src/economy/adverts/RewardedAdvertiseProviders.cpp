/*
 * Passes a rewarded-video request from interface code to the advert service and carries the result
 * back. AdvertiseProvider keeps the caller's callback and asks the lower provider, whose answer
 * returns through OnResult. A failure queues a popup before the callback hears of it.
 */
#include "economy/adverts/RewardedAdvertiseProviders.h"

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "platform/core/Exception.h"
#include "ui/framework/popups/PopupFillDataExtension.h"
#include "ui/framework/popups/PopupFillDataExtensions.h"

#include <utility>

namespace TradeImplementation {

using Advertising::EShowResult;

void RewardedAdvertiseProvider::Show(ShowCallback callback) {
    if (_ads.IsReadyRewarded()) {
        _ads.ShowRewarded(std::move(callback));
        return;
    }
    if (callback) callback(EShowResult::Failed);
}

void AdvertiseProvider::Show(ShowCallback callback) {
    // Kept before the call below, because the provider may answer Failed synchronously and
    // OnResult then needs it.
    _callback = std::move(callback);
    // The lambda shares ownership of the flag, so it can be read even after this object is
    // destroyed; this is touched only if it is still true.
    _provider.Show([this, alive = _alive](EShowResult result) {
        if (*alive) OnResult(result);
    });
}

void AdvertiseProvider::Dispose() {
    *_alive = false;
    _callback = nullptr;
}

void AdvertiseProvider::OnResult(EShowResult result) {
    switch (result) {
    case EShowResult::None:
    case EShowResult::Failed:
        SendNotReadyPopup();
        break;
    case EShowResult::Skipped:
    case EShowResult::Finished:
        break;
    default:
        // Thrown before the callback is taken, so the callback stays kept.
        throw Platform::Exception("Specified argument was out of the range of valid values. (Parameter 'result')");
    }
    // Taken first: the callback may show again and keep a new one.
    ShowCallback callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback(result);
}

// The button and close actions do nothing: the caller hears the result without waiting for the
// popup to close.
void AdvertiseProvider::SendNotReadyPopup() {
    namespace Fill = Ui::Windows::PopupFillDataExtension;
    auto data = std::make_shared<Ui::Windows::PopupFillData>();
    Fill::AddText(*data, "Ui.Share.Error", "Ui.Share.AdNotReadyDescription", false);
    Fill::AddButton(
        *data, Ui::Windows::PopupDrawers::EPopupFillButtonType::Regular, "Ui.Buttons.Ok", [] {}, "", "", false,
        Ui::Styles::EUiButtonType::Orange);
    Fill::AddCloseAction(
        *data, [] {}, true, Ui::Organizers::ECloseType::Back);
    Ui::Windows::PopupFillDataExtensions::Send(data, _deferredMessage,
                                               Ecs::DeferredMessage::EDeferredMessageType::PopupGeneric);
}

} // namespace TradeImplementation
