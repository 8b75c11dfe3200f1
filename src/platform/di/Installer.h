#pragma once

#include "platform/di/Container.h"

namespace Platform::Di {

// Binds a set of classes into a container. Installers run where they are installed, so a
// sub-installer's bindings land at its own position of the binding order.
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(Container& container) = 0;
};

// A settings object (configuration data set outside code) that binds itself as an existing
// instance under its own type and declared interfaces. Override InstallBindings to bind fields too.
template <typename TSelf>
class ASettingsInstaller : public IInstaller {
public:
    void InstallBindings(Container& container) override { container.BindInstance(static_cast<TSelf&>(*this)); }
};

} // namespace Platform::Di
