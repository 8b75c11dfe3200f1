#pragma once

// The authored node network of the map scene: nodes with their connections, the drawn segments
// between them, and authoring data that the game does not read.

#include "ecs/Dudero/DuderoFieldTypes.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"

#include <vector>

namespace Ecs::Maps {

// A node of the network; a connection counts in both directions.
class MapNodeBehaviour final : public Platform::Engine::ABehaviour {
public:
    std::vector<Platform::Engine::Ref<MapNodeBehaviour>> Connections;
};

// The drawn segment from From to To, in that direction; on the scene object of a node.
class MapPathBehaviour final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<MapNodeBehaviour> From;
    Platform::Engine::Ref<MapNodeBehaviour> To;
    std::vector<Platform::Vector3> Path;
};

// Authoring data only.
class MapPathCorrectorBehaviour final : public Platform::Engine::ABehaviour {
public:
    Ecs::Duderos::RectTransformRef Rect;
    std::vector<Platform::Engine::Ref<MapPathBehaviour>> Path{};
    Platform::Vector3 Correction;
    Platform::Vector3 LastCorrection;
};

} // namespace Ecs::Maps
