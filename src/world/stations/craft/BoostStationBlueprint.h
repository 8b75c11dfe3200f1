#pragma once

#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "services/logging/D.h"

#include <cstddef>
#include <functional>

namespace Stations {

// The offer to finish a running queue element for coins or an advert.
class IBoostStationBlueprint {
public:
    virtual ~IBoostStationBlueprint() = default;
    virtual void OpenBoost(StructureEntity& station, std::size_t index, std::function<void()> onComplete) = 0;
    virtual bool IsAvailable(const StructureEntity& station) const = 0;
};

// Until boosts exist the offer is refused, and said so.
class NoBoostStationBlueprint final : public IBoostStationBlueprint {
public:
    using Injection = Platform::Di::Interfaces<IBoostStationBlueprint>;

    void OpenBoost(StructureEntity&, std::size_t index, std::function<void()>) override {
        D::Warning("[BoostStationBlueprint] No boost can be offered for queue element " + std::to_string(index));
    }
    bool IsAvailable(const StructureEntity&) const override { return false; }
};

} // namespace Stations
