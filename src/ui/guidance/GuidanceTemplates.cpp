/*
 * Supplies the scene objects for the guidance line and arrow. One function registers a builder
 * under each address, and another adds the records that tie the prefab names used by the creating
 * systems to those addresses. Both halves are needed for an entity's Prefab to lead to a built
 * object.
 */
#include "ui/guidance/GuidanceTemplates.h"

#include "platform/engine/FrameLoop.h"
#include "platform/render/Material.h"
#include "platform/render/Renderers.h"
#include "ui/guidance/ArrowBehaviours.h"
#include "ui/guidance/ArrowSystems.h"
#include "ui/guidance/PathBehaviour.h"
#include "ui/guidance/PathSystems.h"

#include <memory>
#include <string>
#include <utility>

namespace Ui::Guidance {

void BuildPlayerPath(Platform::Engine::SceneObject& object, Platform::Engine::FrameLoop& loop) {
    auto& line = object.AddBehaviour<Platform::Render::LineRenderer>();
    line.UseWorldSpace = true;
    line.WidthMultiplier = 0.5f;
    line.SharedMaterial(std::make_shared<Platform::Render::Material>("PlayerPath"));
    auto& path = object.AddBehaviour<PathBehaviour>(loop);
    // The behaviour draws through this reference, so the line has to be added before it can be
    // set.
    path._line = object.GetBehaviourRefTo(line);
}

void BuildArrowPointer(Platform::Engine::SceneObject& object, Platform::Engine::FrameLoop& loop) {
    // The circling arrow: its element carries the arrow target that the line is drawn to.
    auto& arrow = object.AddBehaviour<CircleArrowBehaviour>(loop);
    // The arrow moves its own object; without this node its Step does nothing.
    arrow._transform = object.GetRef();
}

void RegisterGuidanceTemplates(Platform::Engine::AssetSystem& assets, Platform::Engine::FrameLoop& loop) {
    // The lambda holds the loop by reference, so the loop must live as long as objects can be
    // built from the template.
    assets.RegisterTemplate(std::string(PlayerPathAddress),
                            [&loop](Platform::Engine::SceneObject& object) { BuildPlayerPath(object, loop); });
    assets.RegisterTemplate(std::string(ArrowPointerAddress),
                            [&loop](Platform::Engine::SceneObject& object) { BuildArrowPointer(object, loop); });
}

::Ecs::PrefabRecordArray WithGuidanceTemplates(::Ecs::PrefabRecordArray records) {
    records.push_back({std::string(CreatePathSystem::Prefab), {std::string(PlayerPathAddress)}});
    records.push_back({std::string(CreateArrowSystem::Prefab), {std::string(ArrowPointerAddress)}});
    return records;
}

} // namespace Ui::Guidance
