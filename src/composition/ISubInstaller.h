#pragma once

#include "platform/di/Installer.h"

namespace Zelk::InstallerGenerator {

// A class that binds a set of classes itself, called by an installer at its place in the list so
// its bindings land at that position of the run order. The generated ones also offer a static
// Install(container) (C++ can't give a static and a virtual member the same signature);
// InstallBindings forwards to it.
class ISubInstaller : public Platform::Di::IInstaller {};

} // namespace Zelk::InstallerGenerator
