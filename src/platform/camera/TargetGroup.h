#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"

#include <optional>
#include <vector>

namespace Platform::Cameras {

// A set of transforms a virtual camera can look at as one: the group's centre is the
// weight-normalised mean of the members' positions.
class TargetGroup final : public Engine::ABehaviour {
public:
    struct Member {
        Engine::Ref<Engine::SceneObject> Target;
        float Weight = 1.0f;
        float Radius = 0.0f;
    };

    void AddMember(Engine::SceneObject& target, float weight, float radius);
    const std::vector<Member>& Members() const { return _members; }

    // Members that are gone or weigh nothing count for nothing; empty when no weight is left.
    std::optional<Vector3> Center() const;

private:
    std::vector<Member> _members;
};

} // namespace Platform::Cameras
