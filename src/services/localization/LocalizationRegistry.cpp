// Localization's bindable classes for the scene installers: the project binds the service itself

#include "platform/di/catalog/Registration.h"
#include "services/localization/LocalizedBehaviours.h"

namespace Registries {

void RegisterLocalization(Composition::Registry& registry) {
    registry.Add<Zelk::Localization::DisposeBehaviourLocalizationHandlerWhenSceneChanged>(
        "DisposeBehaviourLocalizationHandlerWhenSceneChanged");
}

} // namespace Registries
