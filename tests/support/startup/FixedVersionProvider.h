#pragma once

#include "persistence/saves/upgrade/IUpdateVersionProvider.h"
#include "platform/di/Injection.h"

#include <string>

namespace Support::Startup {

// A run that is no update: previous and current versions are the same.
class FixedVersionProvider final : public Ecs::Upgrade::IUpdateVersionProvider {
public:
    using Injection = Platform::Di::Interfaces<Ecs::Upgrade::IUpdateVersionProvider>;
    const std::string& PreviousString() const override { return _text; }
    const Ecs::Upgrade::Version& Previous() const override { return _version; }
    const Ecs::Upgrade::Version& Current() const override { return _version; }
    bool IsUpdate() const override { return false; }

private:
    std::string _text = "1.2.3";
    Ecs::Upgrade::Version _version;
};

} // namespace Support::Startup
