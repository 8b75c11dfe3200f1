// The content download's bindable classes.

#include "platform/di/catalog/Registration.h"
#include "startup/remotecontent/DownloadCatalogSystem.h"
#include "startup/remotecontent/PreDownloadBundleSystem.h"
#include "startup/remotecontent/PreDownloadingController.h"
#include "startup/remotecontent/RemoteContentSettings.h"
#include "startup/remotecontent/StartPreDownloadSystem.h"

namespace Registries {

// Adds each class under a text name. Four names are the bare class name, while
// RemoteContentSettings is entered with its namespace in front. The names are plain strings that
// the compiler does not tie to the classes, so renaming a class leaves its entry's name unchanged.
void RegisterRemoteContent(Composition::Registry& registry) {
    registry.Add<Ecs::RemoteContent::PreDownloadingController>("PreDownloadingController");
    registry.Add<Ecs::RemoteContent::DownloadCatalogSystem>("DownloadCatalogSystem");
    registry.Add<Ecs::RemoteContent::PreDownloadBundleSystem>("PreDownloadBundleSystem");
    registry.Add<Ecs::RemoteContent::StartPreDownloadSystem>("StartPreDownloadSystem");
    registry.Add<Ecs::RemoteContent::RemoteContentSettings>("Ecs.RemoteContent.RemoteContentSettings");
}

} // namespace Registries
