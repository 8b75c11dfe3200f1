/*
 * Asks the settings with the application's own debug build flag, not the one stored in them; both
 * DebugSettings and IApplication must be resolvable before this installer runs.
 */
#include "core/debug/DebuggingInstaller.h"

#include "core/debug/DebugController.h"
#include "core/debug/DebugSettings.h"
#include "core/debug/FpsCounter.h"
#include "platform/engine/Application.h"

namespace Zelk::Debugging {

void DebuggingInstaller::InstallBindings(Platform::Di::Container& container) {
    const DebugSettings& settings = container.Resolve<DebugSettings>();
    const auto& application = container.Resolve<Platform::Engine::IApplication>();
    if (!settings.IsEnabled(application.IsDebugBuild())) return;
    container.Bind<FpsCounter>();
    container.Bind<DebugController>().NonLazy();
}

} // namespace Zelk::Debugging
