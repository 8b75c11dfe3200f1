#pragma once

#include "platform/di/Installer.h"

namespace Zelk::Debugging {

// Binds the frame counter and the overlay, made as soon as the container is built, when the debug
// settings allow them; nothing otherwise.
class DebuggingInstaller final : public Platform::Di::IInstaller {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

} // namespace Zelk::Debugging
