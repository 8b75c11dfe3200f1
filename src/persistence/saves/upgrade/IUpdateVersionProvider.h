#pragma once

#include "persistence/saves/upgrade/Version.h"

#include <string>

namespace Ecs::Upgrade {

// Whether this run is the first after an application update, and from which version.
class IUpdateVersionProvider {
public:
    virtual ~IUpdateVersionProvider() = default;
    virtual const std::string& PreviousString() const = 0;
    virtual const Version& Previous() const = 0;
    virtual const Version& Current() const = 0;
    virtual bool IsUpdate() const = 0;
};

// One step of bringing saved data up to date after an update; lower Order runs earlier. Each
// decides from `previous` and its own threshold whether it does anything.
class IUpgradeVersionProcessor {
public:
    virtual ~IUpgradeVersionProcessor() = default;
    virtual int Order() const = 0;
    virtual void Upgrade(const Version& previous, const Version& current) = 0;
};

} // namespace Ecs::Upgrade
