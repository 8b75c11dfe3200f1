/*
 * Carries out the actions of the options panel and loads the current state into the presenter. The
 * shared settings entity holds the stored values; each change made here goes to that entity, and
 * the sound, music and language actions then update the presenter too. Initialize starts listening
 * for log-in changes and Dispose stops it, while OnShow reloads the settings at each showing.
 * Account actions and links are handed to popup builders and the browser.
 */
#include "ui/hud/options/OptionsPanelModel.h"

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/DeviceStatus.h"
#include "platform/engine/UrlOpener.h"
#include "platform/services/Clipboard.h"
#include "services/analytics/IAnalytics.h"
#include "services/localization/ILocalization.h"
#include "services/localization/Language.h"
#include "services/logging/D.h"
#include "ui/framework/windows/keys/OptionsLinks.h"
#include "ui/hud/options/OptionsPanelPresenter.h"
#include "ui/login/GameAccountLogInFacade.h"
#include "ui/login/OnGameAccountLogInStatusChangedSignal.h"
#include "ui/login/ServerSavePopups.h"
#include "ui/services/UserIdProvider.h"

namespace Ui::Windows {

namespace {

// Looked up anew at each use and never cached, so callers always work on the current entity.
// Without one this throws, and no caller has to check for null.
SharedEntity& Settings(const ::Shared::SharedContextProvider& shared) {
    SharedEntity* settings = shared.Context().gameSettingsEntity();
    if (settings == nullptr)
        throw Platform::Exception("[OptionsPanelModel] There are no game settings",
                                  "The settings load creates them before any scene opens its options");
    return *settings;
}

} // namespace

// An id request may answer after the model is gone. Its callback shares this pointer, and clearing
// it tells the callback not to call back into the model.
OptionsPanelModel::~OptionsPanelModel() { *_self = nullptr; }

void OptionsPanelModel::Initialize() {
    // Repeated calls keep the single subscription, so one signal is not handled twice.
    if (!_subscribed) {
        _logInToken = _signalBus.Subscribe<LogIn::Signals::OnGameAccountLogInStatusChangedSignal>(
            [this](const LogIn::Signals::OnGameAccountLogInStatusChangedSignal& signal) {
                OnLogInStatusChanged(signal);
            });
        _subscribed = true;
    }
    // The signal reports only later changes, so the present status is asked for directly, and at
    // each call.
    UpdateAccountButtons(_logInFacade.IsLoggedIn());
}

void OptionsPanelModel::Dispose() {
    // The flag makes a second Dispose harmless and lets a later Initialize subscribe again.
    if (!_subscribed) return;
    _subscribed = false;
    // False when the bus let the token go already: nothing left to undo.
    static_cast<void>(_signalBus.Unsubscribe<LogIn::Signals::OnGameAccountLogInStatusChangedSignal>(_logInToken));
}

void OptionsPanelModel::OnLogInStatusChanged(const LogIn::Signals::OnGameAccountLogInStatusChangedSignal& signal) {
    UpdateAccountButtons(signal.IsLoggedIn);
}

// The two buttons exclude each other: logged in shows only the disconnect button, logged out only
// the save button.
void OptionsPanelModel::UpdateAccountButtons(bool isLoggedIn) {
    _presenter.VisibleSaveProgress.Value(!isLoggedIn);
    _presenter.VisibleDisconnectAccount.Value(isLoggedIn);
}

void OptionsPanelModel::OnShow() {
    // The id is requested only while none is known; once it has arrived, later showings skip the
    // request.
    if (_presenter.UserId.Value().empty()) {
        // The callback holds a weak pointer, so a pending request does not keep the shared pointer
        // alive; it checks both that the pointer still exists and that it has not been cleared.
        std::weak_ptr<OptionsPanelModel*> self = _self;
        _userIdProvider.GetId([self](const std::string& id) {
            if (auto alive = self.lock(); alive && *alive != nullptr) (*alive)->SetUserId(id);
        });
    }
    SharedEntity& settings = Settings(_shared);
    _presenter.MusicEnabled.Value(settings.gameSettings().Music);
    _presenter.SoundEnabled.Value(settings.gameSettings().Sound);
    _presenter.Quality.Value(settings.graphicSetting().Value);
    _presenter.Fps.Value(settings.fpsSetting().Value);
    _presenter.Language.Value(Zelk::Localization::LanguageName(_language.CurrentLanguage()));
}

void OptionsPanelModel::Sound() {
    SharedEntity& settings = Settings(_shared);
    const auto& current = settings.gameSettings();
    // The new value is worked out before the replace, because current refers to the component
    // being replaced and should not be read for the old value afterwards.
    const bool sound = !current.Sound;
    // The replace takes all four values at once, so the three that do not change must be passed
    // along or they would be lost.
    settings.ReplaceGameSettings(current.Music, sound, current.Notifications, current.Language);
    _presenter.SoundEnabled.Value(sound);
}

void OptionsPanelModel::Music() {
    SharedEntity& settings = Settings(_shared);
    const auto& current = settings.gameSettings();
    const bool music = !current.Music;
    settings.ReplaceGameSettings(music, current.Sound, current.Notifications, current.Language);
    _presenter.MusicEnabled.Value(music);
}

void OptionsPanelModel::ChangeLanguage(bool next) {
    // The language service moves first, since both the stored index and the displayed name are
    // read from it afterwards.
    if (next)
        _language.NextLanguage();
    else
        _language.PreviousLanguage();
    SharedEntity& settings = Settings(_shared);
    const auto& current = settings.gameSettings();
    settings.ReplaceGameSettings(current.Music, current.Sound, current.Notifications, _language.CurrentLanguageIndex());
    _presenter.Language.Value(Zelk::Localization::LanguageName(_language.CurrentLanguage()));
}

void OptionsPanelModel::OnQuality(const Ecs::Shared::EGraphicSetting& quality) {
    Settings(_shared).ReplaceGraphicSetting(quality);
}

void OptionsPanelModel::OnFps(const Ecs::Shared::EFpsSetting& fps) { Settings(_shared).ReplaceFpsSetting(fps); }

void OptionsPanelModel::CopyUserId() {
    // Copies the presenter's id and not the label's text, which can still be the placeholder.
    _clipboard.SetText(_presenter.UserId.Value());
    _presenter.DoCopyAnimation.Fire();
}

void OptionsPanelModel::SetUserId(const std::string& id) { _presenter.UserId.Value(id); }

void OptionsPanelModel::ConnectAccount() {
    // Without a network the player gets the no-internet popup, and neither the analytics value nor
    // the connection popup follows.
    if (!_network.IsReachable()) {
        _noInternetPopup.BuildPopup();
        return;
    }
    _analytics.StoreValue("CloudSaving.Save", std::string("Settings"));
    _saveAccountConnectionPopup.BuildPopup();
}

void OptionsPanelModel::DisconnectAccount() { _disconnectAccountPopup.BuildPopup(); }

void OptionsPanelModel::OpenTerms() { Open(_links.Terms); }

void OptionsPanelModel::OpenPolicy() { Open(_links.Policy); }

void OptionsPanelModel::OpenDiscord() { Open(_links.Discord); }

void OptionsPanelModel::AndroidSubscriptions() { Open(_links.AndroidSubscriptions); }

void OptionsPanelModel::Open(const std::string& address) {
    // A page that does not open is only logged; the player stays in the options.
    if (!_browser.OpenURL(address)) D::Error("[OptionsPanelModel]", "The page could not be opened:", address);
}

} // namespace Ui::Windows
