#pragma once

// The frame around the piece under the cursor: one copy of the frame template in the main scene,
// shown around the piece's world box while it has the cursor and hidden when it loses it.

#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"

#include <vector>

namespace Platform::Engine {
class SceneHost;
}
namespace Zelk::Extensions {
class SceneObjectExtensions;
}

namespace Ecs::Building {

namespace Ui {
class SelectBuildingBehaviour;
}

struct SelectionFrameBuildingSystemNeeds {
    BuildingContext& _building;
    // The template: its indent and test box, copied into a frame with four corner markers.
    const Ui::SelectBuildingBehaviour& _selectBuildingBehaviour;
    Platform::Engine::SceneHost& _host;
    ::Zelk::Extensions::SceneObjectExtensions& _scenes;
};

class SelectionFrameBuildingSystem final : public Ecs::AReactiveSystem<BuildingEntity>,
                                           private Platform::Di::Keeps<SelectionFrameBuildingSystemNeeds> {
public:
    static constexpr const char* ObjectName = "SelectBuilding";

    // Makes the frame and hides it at once.
    explicit SelectionFrameBuildingSystem(const SelectionFrameBuildingSystemNeeds& needs);

    // The copy in the main scene; none once that scene is gone.
    Ui::SelectBuildingBehaviour* Frame() const { return _frame.Get(); }

protected:
    bool Filter(BuildingEntity* entity) override { return entity->hasBounds(); }
    void React(std::vector<BuildingEntity*>& entities) override;

private:
    Platform::Engine::Ref<Ui::SelectBuildingBehaviour> _frame;
};

} // namespace Ecs::Building
