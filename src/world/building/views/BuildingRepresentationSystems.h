#pragma once

// How the base looks while the player builds: walls cropped or full, whole types as holograms,
// the pass-or-fail colour of the piece under the cursor, its own mesh while selected, and the
// camera moving to a piece that asks for focus.

#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/math/Color.h"

#include <cstddef>
#include <vector>

namespace Ecs::Building::Ui {
class BuildingCameraModel;
}
namespace Platform::Engine {
class IDebugDraw;
}

namespace Ecs::Building {

// The colour property of a piece's selection material.
inline constexpr const char* SelectionColorProperty = "color";
inline constexpr Platform::Color PassedColor{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Platform::Color FailedColor{1.0f, 0.0f, 0.0f, 1.0f};

struct BuildingRepresentationNeeds {
    BuildingContext& _building;
};

// On every change of the representation: the wall nodes swap to cropped or full meshes, and the
// full walls of structure pieces (not platforms) hide while cropped.
class SwitchWallRepresentationBuildingSystem final : public Ecs::AReactiveSystem<BuildingEntity>,
                                                     private Platform::Di::Keeps<BuildingRepresentationNeeds> {
public:
    explicit SwitchWallRepresentationBuildingSystem(const BuildingRepresentationNeeds& needs);

protected:
    bool Filter(BuildingEntity*) override { return true; }
    void React(std::vector<BuildingEntity*>& entities) override;
};

// On every change of the representation: each piece takes its type's look. Inactive gives the
// hologram material of its atlas, Normal the default one; Hidden leaves the materials alone.
class SwitchAllRepresentationBuildingSystem final : public Ecs::AReactiveSystem<BuildingEntity>,
                                                    private Platform::Di::Keeps<BuildingRepresentationNeeds> {
public:
    explicit SwitchAllRepresentationBuildingSystem(const BuildingRepresentationNeeds& needs);

protected:
    bool Filter(BuildingEntity*) override;
    void React(std::vector<BuildingEntity*>& entities) override;
};

// A piece that leaves the cursor takes its atlas's default material back.
class RestoreMaterialWhenDeselectedBuildingSystem final : public Ecs::AReactiveSystem<BuildingEntity>,
                                                          private Platform::Di::Keeps<BuildingRepresentationNeeds> {
public:
    explicit RestoreMaterialWhenDeselectedBuildingSystem(const BuildingRepresentationNeeds& needs);

protected:
    bool Filter(BuildingEntity* entity) override;
    void React(std::vector<BuildingEntity*>& entities) override;
};

// A wall-like piece shows its own run-time mesh exactly while it is under the cursor; a platform's
// stays as it is.
class ShowDynamicMeshWhenSelectedBuildingSystem final : public Ecs::AReactiveSystem<BuildingEntity>,
                                                        private Platform::Di::Keeps<BuildingRepresentationNeeds> {
public:
    explicit ShowDynamicMeshWhenSelectedBuildingSystem(const BuildingRepresentationNeeds& needs);

protected:
    bool Filter(BuildingEntity* entity) override;
    void React(std::vector<BuildingEntity*>& entities) override;
};

// The piece under the cursor is drawn in its atlas's selection material, green while it may be
// placed and red otherwise. The selection materials are copies, so the default ones keep their
// colour.
class ChangeColorWhenNotPassedBuildingSystem final : public Ecs::AReactiveSystem<BuildingEntity>,
                                                     private Platform::Di::Keeps<BuildingRepresentationNeeds> {
public:
    explicit ChangeColorWhenNotPassedBuildingSystem(const BuildingRepresentationNeeds& needs);

protected:
    bool Filter(BuildingEntity* entity) override;
    void React(std::vector<BuildingEntity*>& entities) override;
};

struct CameraFocusBuildingSystemNeeds {
    BuildingContext& _building;
    Ui::BuildingCameraModel& _camera;
};

// A piece flagged for focus moves the building camera to it once; the flag is cleared.
class CameraFocusBuildingSystem final : public Ecs::AReactiveSystem<BuildingEntity>,
                                        private Platform::Di::Keeps<CameraFocusBuildingSystemNeeds> {
public:
    explicit CameraFocusBuildingSystem(const CameraFocusBuildingSystemNeeds& needs);

protected:
    bool Filter(BuildingEntity* entity) override { return entity->isCameraFocus(); }
    void React(std::vector<BuildingEntity*>& entities) override;
};

struct EarthBuildingGizmoSystemNeeds {
    BuildingContext& _building;
    Platform::Engine::IDebugDraw& _draw;
};

// A developer's view of the support graph, never bound in play: from the piece named "Earth", a
// line from each piece's bounds centre to each child's, white for the Earth's own children and
// blue below. At most MaxPieces pieces are visited, each once, so a cycle in the graph ends too.
class EarthBuildingGizmoSystem final : public Ecs::ASystem<Platform::Ecs::IExecuteSystem>,
                                       private Platform::Di::Keeps<EarthBuildingGizmoSystemNeeds> {
public:
    static constexpr std::size_t MaxPieces = 299;
    static constexpr Platform::Color FirstLevel{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Platform::Color Below{0.0f, 0.0f, 1.0f, 1.0f};

    explicit EarthBuildingGizmoSystem(const EarthBuildingGizmoSystemNeeds& needs) : Keeps(needs) {}

    void Execute() override;
};

} // namespace Ecs::Building
