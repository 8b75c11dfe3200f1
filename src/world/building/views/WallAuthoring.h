#pragma once

// Tools of the wall templates, run by hand while authoring, never in play: they bake a mesh's
// sub-meshes into atlas tiles and put the results on the template's mesh holders.

#include "platform/engine/Mesh.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector2Int.h"

#include <memory>
#include <vector>

namespace Ecs::Building {

// Bakes every sub-mesh into its tile, the tile rows counted from the atlas's other edge.
class AtlasUvBehaviour final : public Platform::Engine::ABehaviour {
public:
    std::shared_ptr<const Platform::Engine::Mesh> _source;
    std::vector<Platform::Vector2> _offsets;
    float _multiplier = 0.125f;
    Platform::Engine::Ref<Platform::Engine::MeshFilter> _result;

    // The combined bake on the result holder; nothing without a source, a holder or enough offsets.
    void Execute();
};

// Bakes every sub-mesh into its tile as given: each on the holder of its index, the combination on
// the fourth.
class WallHelperBehaviour final : public Platform::Engine::ABehaviour {
public:
    static constexpr std::size_t CombinedHolder = 3;

    std::shared_ptr<const Platform::Engine::Mesh> _source;
    std::vector<Platform::Vector2Int> _offsets;
    float _multiplier = 0.125f;
    std::vector<Platform::Engine::Ref<Platform::Engine::MeshFilter>> _filters;

    void Execute();
};

} // namespace Ecs::Building
