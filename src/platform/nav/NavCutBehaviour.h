#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"
#include "platform/nav/NavSources.h"
#include "platform/physics/Bounds.h"

#include <cstdint>
#include <optional>

namespace Platform::Nav {

class NavCutBehaviour;

// Told when a cut's footprint may have changed, so the graph around it gets rebuilt.
class INavCutListener {
public:
    virtual void OnCutChanged(NavCutBehaviour& cut) = 0;
    virtual void OnCutRemoved(NavCutBehaviour& cut) = 0;

protected:
    ~INavCutListener() = default;
};

enum class ECutShape : std::uint8_t { Box, Circle };

// A box, or a circle with a height, in the object's local space.
struct CutShape {
    ECutShape shape = ECutShape::Box;
    Vector3 center;
    Vector3 size{1.0f, 1.0f, 1.0f}; // box
    float radius = 0.5f;            // circle
    float height = 1.0f;            // circle
};

// Carves its footprint out of the graphs while enabled and active (closed doors, stairs while a
// creature passes, a piece being placed). The one source that schedules its own update: when it is
// enabled, disabled or moved, over its old and new bounds.
class NavCutBehaviour final : public Engine::ABehaviour, public Engine::ISceneObjectWatcher {
public:
    NavCutBehaviour(INavCutListener& listener, CutShape shape);
    ~NavCutBehaviour() override;
    NavCutBehaviour(const NavCutBehaviour&) = delete;
    NavCutBehaviour& operator=(const NavCutBehaviour&) = delete;

    bool enabled() const { return _enabled; }
    void enabled(bool value);
    bool IsActiveAndEnabled() const;
    const CutShape& Shape() const { return _shape; }
    void Shape(const CutShape& shape);

    // The footprint as it stands in the world now.
    AreaVolume WorldVolume() const;

    // Kept by the listener: the bounds it last carved, to clear them when the cut moves or goes.
    std::optional<Physics::Bounds>& AppliedBounds() { return _appliedBounds; }
    // Called by the listener once the behaviour sits on its object; starts following moves.
    void Watch();
    // The listener goes first.
    void DetachListener() { _listener = nullptr; }

protected:
    void OnDestroy() override;

private:
    void OnSceneObjectChanged(Engine::SceneObject& object) override;
    void Changed();
    void StopWatching();

    INavCutListener* _listener; // not owned
    CutShape _shape;
    bool _enabled = true;
    bool _watching = false;
    bool _removed = false;
    std::optional<Physics::Bounds> _appliedBounds;
};

} // namespace Platform::Nav
