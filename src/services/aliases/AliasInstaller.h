#pragma once

#include "platform/di/Installer.h"

namespace Aliases {

// The alias maps of the project container, their item-generated aliases and the processor that
// pours them, in this order so the filler initializes before the processor. The authored aliases
// come from the project's configuration assets.
class AliasInstaller final : public Platform::Di::IInstaller {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

} // namespace Aliases
