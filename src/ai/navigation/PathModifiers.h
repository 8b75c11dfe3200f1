#pragma once

#include "ai/navigation/NavGraphPathExtensions.h"
#include "ai/navigation/RaycastPathModifier.h"
#include "platform/di/Injection.h"
#include "platform/math/Vector3.h"
#include "platform/nav/ActiveNavigation.h"

#include <cstdint>
#include <vector>

namespace Platform::Nav {
class ListPool;
class NavPath;
} // namespace Platform::Nav

namespace Ecs::Games::Agents {

// What FixStartAndEndPathModifier keeps.
struct FixStartAndEndPathModifierNeeds {
    Platform::Nav::ActiveNavigation& _active;
    Extensions::NavGraphPathExtensions& _queries;
};

// Pins the first point to where the creature asked from and, when the goal is reachable, the last
// point to the mesh's closest point to the goal.
class FixStartAndEndPathModifier : private Platform::Di::Keeps<FixStartAndEndPathModifierNeeds> {
public:
    using Keeps::Keeps;

    void Apply(Platform::Nav::NavPath& path);
};

// What SimpleSmoothPathModifier keeps.
struct SimpleSmoothPathModifierNeeds {
    Platform::Nav::ActiveNavigation& _active;
};

// Resamples a path every SegmentLength and pulls each inner point toward its neighbours' midpoint.
class SimpleSmoothPathModifier : private Platform::Di::Keeps<SimpleSmoothPathModifierNeeds> {
public:
    static constexpr float MinSegmentLength = 0.005f;
    // Below this strength the smoothing only resamples.
    static constexpr float MinStrength = 0.01f;
    static constexpr const char* NullPathWarning = "Can't process NULL path (has another modifier logged an error?)";

    using Keeps::Keeps;

    std::int32_t Iterations = 2;
    float Strength = 0.5f;
    float SegmentLength = 2.0f;

    void Apply(Platform::Nav::NavPath& path);
    // The same list with fewer than two points, else a list claimed from lists; raises a
    // SegmentLength below 0.005 to 0.005 in the field.
    std::vector<Platform::Vector3>& SmoothSimple(Platform::Nav::ListPool& lists,
                                                 std::vector<Platform::Vector3>& points);
};

// What FunnelPathModifier keeps.
struct FunnelPathModifierNeeds {
    Platform::Nav::ActiveNavigation& _active;
};

// Rewrites a path as the shortest line through its nodes' portals, part by part between off-mesh
// links. No chain uses it.
class FunnelPathModifier : private Platform::Di::Keeps<FunnelPathModifierNeeds> {
public:
    using Keeps::Keeps;

    // Kept for the settings' sake: Detour's straight path works on the mesh's own 3D portals.
    bool Unwrap = true;
    bool SplitAtEveryPortal = false;

    void PreProcess(Platform::Nav::NavPath&) {}
    void Apply(Platform::Nav::NavPath& path);
};

// Post-processes a returned path before a creature follows it.
class IAgentPathModifier {
public:
    virtual ~IAgentPathModifier() = default;
    virtual void ApplyModifiers(Platform::Nav::NavPath& path) = 0;
};

// What AgentPathModifier keeps.
struct AgentPathModifierNeeds {
    Platform::Nav::ActiveNavigation& _active;
    Extensions::NavGraphPathExtensions& _queries;
    RaycastPathModifierBuffers& _buffers;
};

// The chain every returned path goes through: line-of-sight shortcuts, fixed ends, smoothing.
class AgentPathModifier final : public IAgentPathModifier, private Platform::Di::Keeps<AgentPathModifierNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IAgentPathModifier>;

    explicit AgentPathModifier(const AgentPathModifierNeeds& needs);

    void ApplyModifiers(Platform::Nav::NavPath& path) override;

private:
    RaycastPathModifier _raycastModifier;
    FixStartAndEndPathModifier _fixStartAndEndModifier;
    SimpleSmoothPathModifier _smoothModifier;
};

} // namespace Ecs::Games::Agents
