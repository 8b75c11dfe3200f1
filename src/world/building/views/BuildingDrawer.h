#pragma once

// The wall nodes: one node renderer per grid node where wall ends meet, drawing half of every arm
// that meets there and a centre column shaped by the arms, redrawn at both ends of a wall piece
// whenever the piece changes or goes.

#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"
#include "world/building/keys/BuildingReferences.h"
#include "world/building/placement/BuildingCommands.h"
#include "world/building/views/WallMeshes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Platform::Engine {
class SceneHost;
}
namespace Zelk::Extensions {
class SceneObjectExtensions;
}

namespace Ecs::Building {

// Shows one node's combined mesh, full height or cropped, and at most one pillar.
class MeshRendererBehaviour final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Engine::MeshFilter> _filter;
    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> _pillars;
    bool _isCropped = false;
    std::int32_t _pilar = -1;

    // The node's box, as the meshes octree holds it.
    Platform::Bounds NodeBounds;

    void SetMesh(std::shared_ptr<const Platform::Engine::Mesh> large,
                 std::shared_ptr<const Platform::Engine::Mesh> small);
    void Toggle(bool cropped);
    void ShowPilar(std::int32_t index);

    const Platform::Engine::Mesh* Large() const { return _large.get(); }
    const Platform::Engine::Mesh* Small() const { return _small.get(); }
    // The mesh the filter shows now.
    const Platform::Engine::Mesh* Shown() const;

private:
    void Show();

    std::shared_ptr<const Platform::Engine::Mesh> _large;
    std::shared_ptr<const Platform::Engine::Mesh> _small;
};

class IMeshRendererBehaviourFactory {
public:
    virtual ~IMeshRendererBehaviourFactory() = default;
    virtual MeshRendererBehaviour& Create(const Platform::Bounds& nodeBounds) = 0;
};

struct MeshRendererBehaviourFactoryNeeds {
    BuildingContext& _building;
    // The node renderer's template: every copy gets a mesh holder and one pillar per template pillar.
    const MeshRendererBehaviour& _meshRendererBehaviour;
    Platform::Engine::SceneHost& _host;
    ::Zelk::Extensions::SceneObjectExtensions& _scenes;
};

class MeshRendererBehaviourFactory final : public IMeshRendererBehaviourFactory,
                                           private Platform::Di::Keeps<MeshRendererBehaviourFactoryNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IMeshRendererBehaviourFactory>;
    static constexpr const char* ContainerName = "WallRendererContainer";

    explicit MeshRendererBehaviourFactory(const MeshRendererBehaviourFactoryNeeds& needs) : Keeps(needs) {}

    // A copy of the template under the container at the node's horizontal place, in the meshes octree.
    MeshRendererBehaviour& Create(const Platform::Bounds& nodeBounds) override;

private:
    Platform::Engine::SceneObject& Container();

    Platform::Engine::Ref<Platform::Engine::SceneObject> _container;
};

class IBuildingDrawer {
public:
    virtual ~IBuildingDrawer() = default;
    // Redraws the two nodes at the ends of a piece of these world bounds.
    virtual void Draw(const Platform::Bounds& pieceBounds) = 0;
};

struct BuildingDrawerNeeds {
    BuildingContext& _building;
    IMeshFactory& _meshes;
    IMeshRendererBehaviourFactory& _renderers;
    DynamicWallCenterBuilder& _center;
};

class BuildingDrawer final : public IBuildingDrawer, private Platform::Di::Keeps<BuildingDrawerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IBuildingDrawer>;
    static constexpr float TopCount = 14.22f;
    static constexpr Platform::Vector3 Size{1.8f, 2.8f, 1.8f};
    static constexpr float NodeHeight = 1.5f;
    static constexpr float Multiplier = 0.125f;
    // Per slot: orientation and axis of the face UVs.
    static constexpr std::array<std::array<float, 2>, 4> UvDirection{
        {{1.0f, -1.0f}, {-1.0f, 1.0f}, {-1.0f, 1.0f}, {1.0f, -1.0f}}};
    // Per slot: the arm's turn about the vertical axis.
    static constexpr std::array<float, 4> SlotAngle{-90.0f, 0.0f, 90.0f, 180.0f};

    explicit BuildingDrawer(const BuildingDrawerNeeds& needs);

    void Draw(const Platform::Bounds& pieceBounds) override;

    // The two node boxes of a wall piece: the end with the lower coordinate first.
    static std::array<Platform::Bounds, 2> NodeBounds(const Platform::Bounds& pieceBounds);
    // U of an arm's face at t for a slot's orientation o and the face's axis.
    static float FaceU(float t, float orientation, float axis);

    const CrossMask& LastMask() const { return _mask; }

private:
    void DrawNode(MeshRendererBehaviour& renderer);
    void GenerateWalls(std::vector<Platform::Engine::CombineInstance>& large,
                       std::vector<Platform::Engine::CombineInstance>& small, std::int32_t& pilar);
    void GenerateCenter(std::vector<Platform::Engine::CombineInstance>& entries, const WallCenterMeshesInstance& meshes,
                        std::vector<std::shared_ptr<Platform::Engine::Mesh>>& keep);

    CrossMask _mask;
    std::vector<MeshRendererItem> _hits;
    std::vector<MeshRendererBehaviour*> _nodes;
    std::vector<BuildingEntity*> _pieces;
    std::vector<std::shared_ptr<Platform::Engine::Mesh>> _keep;
    std::vector<Platform::Engine::CombineInstance> _large;
    std::vector<Platform::Engine::CombineInstance> _small;
};

// Whether a piece is wall-like: it has a position and a run-time mesh that is not a platform's.
bool IsWallLike(BuildingEntity& piece);

struct MeshBuilderSystemNeeds {
    BuildingContext& _building;
    IBuildingDrawer& _drawer;
};

// Redraws a wall-like piece's nodes whenever its construction state is set.
class MeshBuilderSystem final : public ::Ecs::AReactiveSystem<BuildingEntity>,
                                private Platform::Di::Keeps<MeshBuilderSystemNeeds> {
public:
    explicit MeshBuilderSystem(const MeshBuilderSystemNeeds& needs);

protected:
    bool Filter(BuildingEntity* entity) override;
    void React(std::vector<BuildingEntity*>& entities) override;
};

struct DestroyMeshCommandNeeds {
    IBuildingDrawer& _drawer;
};

// A removed wall-like piece has its nodes drawn without it.
class DestroyMeshCommand final : public IRemoveBuildingCommand, private Platform::Di::Keeps<DestroyMeshCommandNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IRemoveBuildingCommand>;
    explicit DestroyMeshCommand(const DestroyMeshCommandNeeds& needs) : Keeps(needs) {}

    bool Accepts(BuildingEntity& piece) override;
    void Remove(BuildingEntity& piece) override;
};

} // namespace Ecs::Building
