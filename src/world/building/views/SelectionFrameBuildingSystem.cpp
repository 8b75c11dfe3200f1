/*
 * Builds one frame object in the constructor, then shows or hides it as pieces gain or lose the
 * cursor. The collector gathers both changes, and the reaction tells them apart by the piece's
 * present state, not by the event that brought it. The system keeps a reference that goes empty
 * with the scene object, so it is checked on every reaction.
 */
#include "world/building/views/SelectionFrameBuildingSystem.h"

#include "core/scene/SceneObjectExtensions.h"
#include "ecs/Building/BuildingMatcher.h"
#include "platform/engine/SceneHost.h"
#include "services/logging/D.h"
#include "world/building/placement/OctreeExtensions.h"
#include "world/building/ui/SelectBuildingBehaviour.h"

namespace Ecs::Building {

using Platform::Ecs::GroupEvent;

SelectionFrameBuildingSystem::SelectionFrameBuildingSystem(const SelectionFrameBuildingSystemNeeds& needs)
    : AReactiveSystem(needs._building.CreateCollector(BuildingMatcher::Cursor(), GroupEvent::AddedOrRemoved)),
      Keeps(needs) {
    Platform::Engine::SceneObject& object = _host.CreateObject(ObjectName);
    Platform::Engine::SceneObject& root = object.CreateChild("Frame");
    auto& frame = object.AddBehaviour<Ui::SelectBuildingBehaviour>();
    frame._frame = root.GetRef();
    frame._border = root.CreateChild("Border").GetRef();
    frame._border1 = root.CreateChild("Border1").GetRef();
    frame._border2 = root.CreateChild("Border2").GetRef();
    frame._border3 = root.CreateChild("Border3").GetRef();
    // Only these two settings come from the template; the markers are new objects made under this
    // frame's own root.
    frame._testBounds = _selectBuildingBehaviour._testBounds;
    frame._indent = _selectBuildingBehaviour._indent;
    _frame = object.GetBehaviourRefTo(frame);
    if (!_scenes.MoveToMainScene(object))
        D::Warning("[SelectionFrameBuildingSystem]", "No main scene is loaded: the", ObjectName,
                   "stays in the active scene");
    frame.Hide();
}

void SelectionFrameBuildingSystem::React(std::vector<BuildingEntity*>& entities) {
    // The copy goes with the main scene; nothing is framed after that.
    Ui::SelectBuildingBehaviour* frame = _frame.Get();
    if (frame == nullptr) return;
    for (BuildingEntity* piece : entities) {
        // Bounds can be read here because the filter lets through only pieces that have them.
        if (piece->hasCursor())
            frame->Show(OctreeExtensions::GetBounds(*piece));
        else
            frame->Hide();
    }
}

} // namespace Ecs::Building
