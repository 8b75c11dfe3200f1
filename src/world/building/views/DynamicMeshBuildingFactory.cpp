/*
 * Gives a piece the mesh settings of its catalogue entry and, when its view is a dynamic-mesh
 * template, a mesh mapped to the atlas. Build writes the settings components first and stops early
 * if there is no suitable view, so a piece can have the components without a mesh. Baked meshes
 * are cached by building id: the first successful bake is shared by later pieces of that id.
 */
#include "world/building/views/DynamicMeshBuildingFactory.h"

#include "platform/render/Renderers.h"
#include "world/building/keys/EBuildingDynamicMeshType.h"
#include "world/building/placement/BuildingsDatabaseAsset.h"
#include "world/building/views/BuildingPrefabBehaviour.h"
#include "world/building/views/WallMeshes.h"

#include <array>
#include <typeinfo>
#include <vector>

namespace Ecs::Building {

bool DynamicMeshBuildingFactory::Accepts(BuildingEntity& entity) const {
    return entity.hasBuildingId() && _database.BuildingSettings.GetDynamicMesh(entity.buildingId().Value) != nullptr;
}

void DynamicMeshBuildingFactory::Build(BuildingEntity& entity, bool showAfter) {
    if (!entity.hasBuildingId()) return;
    const BuildingId& id = entity.buildingId().Value;
    const BuildingDynamicMeshSettings* settings = _database.BuildingSettings.GetDynamicMesh(id);
    if (settings == nullptr) return;
    entity.ReplaceDynamicMeshSettings(settings->MeshType, settings->StructureMesh);
    entity.ReplaceTextureIndex(Platform::Vector2Int{settings->Texture[0], settings->Texture[1]}, settings->Texture[2],
                               settings->Pilar);

    if (!entity.hasBehaviour()) return;
    Platform::Engine::ABehaviour* view = entity.behaviour().Component.Get();
    // Only exactly a dynamic-mesh template has a mesh of its own.
    if (view == nullptr || typeid(*view) != typeid(DynamicMeshBuildingPrefabBehaviour)) return;
    Platform::Render::Renderer* renderer = static_cast<DynamicMeshBuildingPrefabBehaviour*>(view)->DynamicMesh.Get();
    if (renderer == nullptr) return;
    entity.ReplaceDynamicRenderers(
        std::vector<RendererRef>{static_cast<DynamicMeshBuildingPrefabBehaviour*>(view)->DynamicMesh});
    // If the atlases, the piece's own atlas or a matching entry is missing, the renderer keeps the
    // material it has.
    if (_building.hasBuildingAtlases() && entity.hasBuildingAtlas())
        if (const MaterialRef* material = _building.buildingAtlases().Default.Find(entity.buildingAtlas().Value))
            renderer->SharedMaterial(*material);

    if (auto* filter = renderer->Owner().GetBehaviour<Platform::Engine::MeshFilter>()) {
        // Looked up before baking: on a second Build of a piece the filter already holds the baked
        // mesh, and its coordinates must not be baked twice.
        const auto cached = _cache.find(id);
        if (cached != _cache.end()) {
            filter->mesh = cached->second;
        } else if (filter->mesh) {
            const Platform::Engine::Mesh& source = *filter->mesh;
            const auto column = static_cast<float>(settings->Texture[0]);
            const auto row = static_cast<float>(settings->Texture[1]);
            std::shared_ptr<const Platform::Engine::Mesh> baked;
            if (source.SubMeshCount() == 1) {
                baked = MeshExtensions::BakeUvToAtlas(source, column, row, Multiplier, false);
            } else {
                // The first offset uses the third texture number, the others the column and row.
                // Texture 2, 1, 3 gives (3 / 14.22, 4), about (0.211, 4), then (2, 1) twice.
                const std::array<Platform::Vector2, 3> offsets{{
                    {static_cast<float>(settings->Texture[2]) / TopCount, 4.0f},
                    {column, row},
                    {column, row},
                }};
                baked = MeshExtensions::BakeUvToAtlas(source, offsets, Multiplier);
            }
            // A bake with no result leaves the source mesh in place and caches nothing, so the
            // next piece of the id tries again.
            if (baked) {
                _cache.emplace(id, baked);
                filter->mesh = baked;
            }
        }
    }
    // Reached with or without a mesh filter, so visibility is set even when no mesh was baked.
    renderer->Owner().SetActive(showAfter || settings->MeshType == EBuildingDynamicMeshType::Platform);
}

} // namespace Ecs::Building
