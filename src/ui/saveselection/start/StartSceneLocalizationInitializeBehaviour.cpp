/*
 * Gives the save selection view its texts before the game's own localization exists.
 * SetLocalization builds a chain of providers once, waits until the chosen language is set on it,
 * and then constructs and refreshes each text of the view. The language comes from a stored
 * settings record if a usable one exists, otherwise from the device. The chain is held in members,
 * because its parts refer to one another and the texts are constructed with its factory.
 */
#include "ui/saveselection/start/StartSceneLocalizationInitializeBehaviour.h"

#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/settings/GameSettingsSave.h"
#include "persistence/saves/settings/SettingsProcessors.h"
#include "platform/core/Exception.h"
#include "platform/engine/Resources.h"
#include "services/localization/LanguageGroups.h"
#include "services/localization/LocalizationAliasDatabase.h"
#include "services/localization/LocalizationAtlasProvider.h"
#include "services/localization/LocalizationData.h"
#include "services/localization/LocalizationProvider.h"
#include "services/localization/LocalizationProxy.h"
#include "services/localization/LocalizedBehaviours.h"
#include "services/localization/ResourceLocalizationData.h"
#include "services/logging/D.h"
#include "ui/saveselection/SaveSelectionPanelView.h"

#include <exception>
#include <string>
#include <utility>

namespace Ui::SaveSelectionUi::Behaviours {

using namespace Zelk::Localization;

StartSceneLocalizationInitializeBehaviour::StartSceneLocalizationInitializeBehaviour(
    StartSceneLocalizationSettings settings)
    : _settings(std::move(settings)) {
    // The pointers are checked once here, and the methods below dereference them without testing
    // again. The device language has no such check.
    if (!_settings._data || !_settings._groups || !_settings._resources || _settings._assets == nullptr ||
        _settings._scheduler == nullptr) {
        throw Platform::Exception("[StartSceneLocalizationInitializeBehaviour] The localization data, the language "
                                  "groups, the resources, the assets and the scheduler are required");
    }
}

StartSceneLocalizationInitializeBehaviour::~StartSceneLocalizationInitializeBehaviour() = default;

ILocalizedBehaviourFactory* StartSceneLocalizationInitializeBehaviour::Factory() const { return _factory.get(); }

Platform::Tasks::Task<>
StartSceneLocalizationInitializeBehaviour::SetLocalization(Zelk::DataService::IDataService& dataService,
                                                           SaveSelectionPanelView& view) {
    // Built once: a second call reuses the chain.
    if (!_factory) {
        // Each object takes references to ones built before it, so the order matters. The factory
        // comes last and doubles as the mark of a finished chain: if a step throws, it stays null
        // and the next call builds again.
        _resourceData =
            std::make_unique<ResourceLocalizationData>(ResourceLocalizationDataNeeds{*_settings._resources});
        _provider = std::make_unique<LocalizationProvider>(LocalizationProviderNeeds{*_resourceData});
        _atlasProvider = std::make_unique<LocalizationAtlasProvider>(
            LocalizationAtlasProviderNeeds{*_settings._data, *_settings._assets, *_settings._scheduler});
        _handler = std::make_unique<BehaviourLocalizationHandler>();
        _aliases = std::make_unique<LocalizationAliasDatabase>();
        _proxy = std::make_unique<LocalizationProxy>(LocalizationProxyNeeds{*_aliases, *_provider});
        _factory = std::make_unique<LocalizedBehaviourFactory>(
            LocalizedBehaviourFactoryNeeds{*_proxy, *_atlasProvider, *_handler});
    }
    // Awaited before the loop, so the texts refresh after both language changes have finished. The
    // data service and the view are held by reference and must live until this task ends.
    co_await SetCurrentLanguage(dataService);
    for (const auto& localization : view.Localizations) {
        LocalizationBehaviour* text = localization.Get();
        if (text == nullptr) continue;
        text->Construct(*_factory);
        text->Refresh();
    }
}

// Works out the device's language first, as the answer for each case in which the save gives none:
// no record, an unreadable one, or an index out of range.
Language StartSceneLocalizationInitializeBehaviour::ChooseLanguage(Zelk::DataService::IDataService& dataService) const {
    const std::vector<Language>& languages = _settings._data->Languages();
    Language language =
        _settings._groups->FindSubstitution(LanguageGroups::Convert(_settings._device.Value), languages);
    std::int32_t stored = -1;
    const char* key = nullptr;
    try {
        // The old record wins when both exist. The newer one is not consulted then, even if the
        // old one holds an index that is refused below.
        if (dataService.Has(::Saves::SettingsSaveProcessor::OldKey)) {
            key = ::Saves::SettingsSaveProcessor::OldKey;
            stored = dataService.GetObject<::Saves::GameSettingsSave>(key).Language;
        } else if (dataService.Has(::Saves::SettingsSaveProcessor::Key)) {
            key = ::Saves::SettingsSaveProcessor::Key;
            stored = dataService.GetBinaryObject<::Saves::GameSettingsSave>(key, ::Saves::GameSettingsSave{}).Language;
        }
    } catch (const Platform::Exception& error) {
        D::Error("[StartSceneLocalizationInitializeBehaviour] The settings can't be read, the device's language "
                 "stays:",
                 error.what());
        return language;
    }
    // A null key means that neither record was found, which is normal and not logged.
    if (key == nullptr) return language;
    // An index past the build's languages would read past the list.
    if (stored < 0 || static_cast<std::size_t>(stored) >= languages.size()) {
        D::Error("[StartSceneLocalizationInitializeBehaviour] The stored language " + std::to_string(stored) + " of " +
                 key + " is not offered; the device's language stays");
        return language;
    }
    // The stored number is a position in the data's language list, so reordering that list changes
    // what existing saves select.
    return languages[static_cast<std::size_t>(stored)];
}

Platform::Tasks::Task<>
StartSceneLocalizationInitializeBehaviour::SetCurrentLanguage(Zelk::DataService::IDataService& dataService) {
    // Since this is a coroutine, the exception arrives through the returned task.
    if (!_resourceData || !_atlasProvider) {
        throw Platform::Exception("[StartSceneLocalizationInitializeBehaviour] SetLocalization builds the chain first");
    }
    const Language language = ChooseLanguage(dataService);
    // Recorded before the waits, so CurrentLanguage already names the new language while the
    // tables and atlases are still changing, and keeps it if one of them fails.
    _current = language;
    co_await _resourceData->OnLocalizationChanged(language);
    co_await _atlasProvider->OnLocalizationChanged(language);
}

} // namespace Ui::SaveSelectionUi::Behaviours
