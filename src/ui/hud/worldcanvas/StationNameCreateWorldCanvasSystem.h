#pragma once

// Station names: one label per named structure, shown over its action icon while the player is in
// its action radius and it is on screen.

#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::WorldCanvas {

// What StationNameCreateWorldCanvasSystem keeps.
struct StationNameCreateWorldCanvasSystemNeeds {
    WorldCanvasContext& _worldCanvas;
};

// A structure's alias added or replaced: its first "StationNameEntry" element (made with the first
// non-empty name) shows the name as it stands; an empty name only clears the element's
// NotNullAlias bit, so the label fades out and the element and its text stay.
class StationNameCreateWorldCanvasSystem final : public ::Ecs::AReactiveSystem<StructureEntity>,
                                                 private Platform::Di::Keeps<StationNameCreateWorldCanvasSystemNeeds> {
public:
    static constexpr const char* Prefab = "StationNameEntry";
    static constexpr int FlagCount = 3;

    StationNameCreateWorldCanvasSystem(const StationNameCreateWorldCanvasSystemNeeds& needs,
                                       StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override { return entity->hasAlias(); }
    void React(std::vector<StructureEntity*>& entities) override;

private:
    WorldCanvasEntity* Existing(const StructureEntity& structure) const;
    WorldCanvasEntity& Create(const StructureEntity& structure);
};

} // namespace Ecs::WorldCanvas
