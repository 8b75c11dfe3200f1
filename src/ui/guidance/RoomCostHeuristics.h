#pragma once

// The price of one leg of a room route: which passage it takes and what walking through it costs.

#include "core/ids/InstanceId.h"
#include "ecs/Structure/StructureFwd.h"
#include "persistence/saves/location/cycle/LocationSaveCycle.h"
#include "platform/di/Injection.h"
#include "platform/math/Vector3.h"
#include "world/structures/containers/ContainerContent.h"

#include <cstddef>
#include <limits>
#include <vector>

namespace Ui::Guidance {

// The largest finite float: the cost of a missing route or of a leg without a passage.
inline constexpr float NoRouteCost = std::numeric_limits<float>::max();

// A leg's cost and the passage it goes through (none when no passage joins the rooms).
struct LegCost {
    float Cost = NoRouteCost;
    InstanceId Passage = InstanceId::None();
};

class IRoomCostHeuristics {
public:
    virtual ~IRoomCostHeuristics() = default;
    // The leg measured from the start position: to the joining passage nearest it, then to the
    // destination room.
    virtual LegCost CalculatePositionToRoom(const InstanceId& source, const InstanceId& destination,
                                            const Platform::Vector3& start) = 0;
    // The leg measured from the destination room: twice its distance to its nearest joining passage.
    virtual LegCost CalculateRoomToRoom(const InstanceId& source, const InstanceId& destination) = 0;
};

// What RoomCostHeuristics keeps.
struct RoomCostHeuristicsNeeds {
    StructureContext& _structures;
};

class RoomCostHeuristics final : public IRoomCostHeuristics,
                                 public ::Saves::ILocationLoadProcessor,
                                 public ::Ecs::Structures::ILocationFirstRunProcessor,
                                 private Platform::Di::Keeps<RoomCostHeuristicsNeeds> {
public:
    // Penalties of a closed passage (signal below 1), of a locked one and the extra of a blocked one.
    static constexpr float ClosedPenalty = 50.0f;
    static constexpr float LockedPenalty = 1550.0f;
    static constexpr float BlockedPenalty = 1500.0f;

    using Injection = Platform::Di::Interfaces<IRoomCostHeuristics, ::Saves::ILocationLoadProcessor,
                                               ::Ecs::Structures::ILocationFirstRunProcessor>;

    explicit RoomCostHeuristics(const RoomCostHeuristicsNeeds& needs);

    LegCost CalculatePositionToRoom(const InstanceId& source, const InstanceId& destination,
                                    const Platform::Vector3& start) override;
    LegCost CalculateRoomToRoom(const InstanceId& source, const InstanceId& destination) override;
    void Load(const ::Saves::LocationSave& save) override;
    // Collects the passage ids once per location; their states are read at query time.
    void Build() override;

private:
    StructureEntity* GetPassage(const InstanceId& a, const InstanceId& b, const Platform::Vector3& point);
    float GetDistance(const InstanceId& a, const InstanceId& b, const Platform::Vector3& point);
    LegCost Calculate(const InstanceId& a, const InstanceId& b, float distance);
    // The passage entity of an id when it still joins the two rooms, in either direction.
    StructureEntity* Joining(const InstanceId& id, const InstanceId& a, const InstanceId& b);
    Platform::Vector3 PositionOf(const InstanceId& id);

    std::vector<StructureEntity*> _buffer;
    std::vector<InstanceId> _passages;
};

} // namespace Ui::Guidance
