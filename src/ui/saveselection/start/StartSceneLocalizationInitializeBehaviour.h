#pragma once

// The start scene's texts: the game's localization is not built yet when the start asks the player
// to choose a save, so the start scene builds a private one for its view.

#include "platform/engine/SceneObject.h"
#include "platform/engine/SystemLanguage.h"
#include "platform/tasks/Task.h"
#include "services/localization/Language.h"

#include <memory>
#include <optional>

namespace Platform::Engine {
class AssetSystem;
class IResources;
} // namespace Platform::Engine
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Zelk::DataService {
class IDataService;
}
namespace Zelk::Localization {
class BehaviourLocalizationHandler;
class ILocalizedBehaviourFactory;
class LanguageGroups;
class LocalizationAliasDatabase;
class LocalizationAtlasProvider;
class LocalizationData;
class LocalizationProvider;
class LocalizationProxy;
class ResourceLocalizationData;
} // namespace Zelk::Localization

namespace Ui::SaveSelectionUi {
class SaveSelectionPanelView;
}

namespace Ui::SaveSelectionUi::Behaviours {

// What the start scene sets on it.
struct StartSceneLocalizationSettings {
    std::shared_ptr<const Zelk::Localization::LocalizationData> _data;
    std::shared_ptr<const Zelk::Localization::LanguageGroups> _groups;
    // Where the text tables are read from, and where the fonts load.
    std::shared_ptr<const Platform::Engine::IResources> _resources;
    Platform::Engine::AssetSystem* _assets = nullptr;
    Platform::Tasks::MainThreadScheduler* _scheduler = nullptr;
    Platform::Engine::DeviceLanguage _device;
};

class StartSceneLocalizationInitializeBehaviour final : public Platform::Engine::ABehaviour {
public:
    // Throws when a setting is missing.
    explicit StartSceneLocalizationInitializeBehaviour(StartSceneLocalizationSettings settings);
    ~StartSceneLocalizationInitializeBehaviour() override;

    // Builds the private chain, sets the language and localizes the view's texts.
    Platform::Tasks::Task<> SetLocalization(Zelk::DataService::IDataService& dataService, SaveSelectionPanelView& view);
    // The device's language as the build offers it, unless the save chose one: the old
    // "GameSettings" record first, then "ApplicationSettings". A stored index the build does not
    // offer, or a record that can't be read, leaves the device's.
    Platform::Tasks::Task<> SetCurrentLanguage(Zelk::DataService::IDataService& dataService);

    // The language the chain was last set to; nothing before.
    std::optional<Zelk::Localization::Language> CurrentLanguage() const { return _current; }
    // The factory the view's texts were built with; null before SetLocalization.
    Zelk::Localization::ILocalizedBehaviourFactory* Factory() const;

private:
    Zelk::Localization::Language ChooseLanguage(Zelk::DataService::IDataService& dataService) const;

    StartSceneLocalizationSettings _settings;
    std::unique_ptr<Zelk::Localization::ResourceLocalizationData> _resourceData;
    std::unique_ptr<Zelk::Localization::LocalizationProvider> _provider;
    std::unique_ptr<Zelk::Localization::LocalizationAtlasProvider> _atlasProvider;
    std::unique_ptr<Zelk::Localization::BehaviourLocalizationHandler> _handler;
    std::unique_ptr<Zelk::Localization::LocalizationAliasDatabase> _aliases;
    std::unique_ptr<Zelk::Localization::LocalizationProxy> _proxy;
    std::unique_ptr<Zelk::Localization::ILocalizedBehaviourFactory> _factory;
    std::optional<Zelk::Localization::Language> _current;
};

} // namespace Ui::SaveSelectionUi::Behaviours
