#pragma once

// Waypoints of a room route: the passages' sides in route order, then the target itself.

#include "core/ids/InstanceId.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "platform/math/Vector3.h"
#include "ui/guidance/LocationAddressDereferencer.h"

#include <vector>

namespace Ui::Guidance {

class IPathBuilder {
public:
    virtual ~IPathBuilder() = default;
    // Each passage's side away from the room, then the target's position (zero when it has none).
    virtual std::vector<Platform::Vector3> BuildPathTo(const InstanceId& room, const LocationAddress& address,
                                                       const std::vector<InstanceId>* passages) = 0;
    // The same with each passage's sides exchanged.
    virtual std::vector<Platform::Vector3> BuildPathFrom(const InstanceId& room, const LocationAddress& address,
                                                         const std::vector<InstanceId>* passages) = 0;
};

// What PathBuilder keeps.
struct PathBuilderNeeds {
    StructureContext& _structures;
    ILocationAddressDereferencer& _dereferencer;
};

// The room decides the side of every passage: it is not advanced along the route. A passage that
// is gone, or has no sides, adds no point.
class PathBuilder final : public IPathBuilder, private Platform::Di::Keeps<PathBuilderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPathBuilder>;

    explicit PathBuilder(const PathBuilderNeeds& needs) : Keeps(needs) {}

    std::vector<Platform::Vector3> BuildPathTo(const InstanceId& room, const LocationAddress& address,
                                               const std::vector<InstanceId>* passages) override;
    std::vector<Platform::Vector3> BuildPathFrom(const InstanceId& room, const LocationAddress& address,
                                                 const std::vector<InstanceId>* passages) override;

private:
    std::vector<Platform::Vector3> Build(const InstanceId& room, const LocationAddress& address,
                                         const std::vector<InstanceId>* passages, bool towards);
};

} // namespace Ui::Guidance
