/*
 * Registers the localization service in a container: first the two change signals, then the
 * objects handed to the constructor, then the service classes. The order of the class bindings
 * matters, because a language change visits its listeners in that order.
 */
#include "services/localization/LocalizationInstaller.h"

#include "platform/core/Exception.h"
#include "services/localization/LanguageDetector.h"
#include "services/localization/LocalizationAliasDatabase.h"
#include "services/localization/LocalizationAtlasProvider.h"
#include "services/localization/LocalizationHandlers.h"
#include "services/localization/LocalizationProvider.h"
#include "services/localization/LocalizationProxy.h"
#include "services/localization/LocalizedBehaviours.h"
#include "services/localization/ResourceLocalizationData.h"

namespace Zelk::Localization {

LocalizationInstaller::LocalizationInstaller(std::shared_ptr<LocalizationData> data,
                                             std::shared_ptr<LanguageGroups> groups,
                                             std::shared_ptr<Platform::Engine::IResources> resources,
                                             Platform::Engine::DeviceLanguage device)
    : _data(std::move(data)), _groups(std::move(groups)), _resources(std::move(resources)), _device(device) {
    // Tests the members, as the parameters were emptied by the moves above.
    if (!_data || !_groups || !_resources) {
        throw Platform::Exception(
            "[LocalizationInstaller] The configuration, the language groups and the resources are required");
    }
}

void LocalizationInstaller::InstallBindings(Platform::Di::Container& container) {
    // Handlers bound below subscribe to these signals, the internal one already in a constructor,
    // so both are declared before any class is bound.
    container.Bus().DeclareSignal<OnLanguageChangedSignalInternal>().OptionalSubscriber();
    container.Bus().DeclareSignal<OnLanguageChangedSignal>().OptionalSubscriber();
    // Bound as instances: the installer keeps owning them.
    container.BindInstance(*_data);
    container.BindInstance(*_groups);
    container.BindInstance(*_resources);
    container.BindInstance(_device);
    // Made when the container is built, so it hears the first language change.
    container.Bind<InternalLocalizationChangedHandler>().NonLazy();
    container.Bind<LocalizationProvider>();
    container.Bind<BehaviourLocalizationHandler>();
    // Relays the public signal, which is fired only after the internal listeners have finished, so
    // labels are redrawn with the new texts and font.
    container.Bind<LocalizationChangedSignalHandler>();
    container.Bind<LocalizedBehaviourFactory>();
    container.Bind<LanguageDetector>();
    // Keep this ahead of the atlas provider: each internal listener is awaited in turn, so the
    // texts are read before the font changes.
    container.Bind<ResourceLocalizationData>();
    container.Bind<LocalizationAtlasProvider>();
    container.Bind<LocalizationAliasDatabase>();
    container.Bind<LocalizationProxy>();
}

} // namespace Zelk::Localization
