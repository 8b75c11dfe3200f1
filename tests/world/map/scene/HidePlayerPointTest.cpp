// The player's point on the world map hides while the player is at the base during a mutant attack
// there, and shows everywhere else.

#include "world/map/scene/HidePlayerPointSystem.h"

#include "ecs/Map/MapEntity.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Ecs::WorldCanvas::EWorldCanvasUiType;

TEST(HidePlayerPoint, ThePointHidesOnlyAtTheBaseUnderAttack) {
    const struct {
        const char* current; // nullptr: no current location
        bool incident;
        bool visible;
    } rows[] = {
        {"Location.Base", false, true}, {"Location.Base", true, false}, {"Location.City", true, true},
        {"Location.City", false, true}, {nullptr, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.current ? row.current : "none");
        SCOPED_TRACE(row.incident);
        WorldCanvasContext worldCanvas;
        worldCanvas.InitializeEntityIndices();
        MapContext map;
        map.InitializeEntityIndices();
        Ecs::Maps::HidePlayerPointMutantAttackAtBaseSystem system{{worldCanvas, map}};
        system.Execute(); // no player point: nothing

        WorldCanvasEntity& point = *worldCanvas.CreateEntity();
        point.AddElementType(EWorldCanvasUiType::PlayerPoint);
        point.isVisible(!row.visible);
        if (row.current != nullptr) {
            MapEntity& location = *map.CreateEntity();
            location.AddLocation(Plan::LocationId(std::string(row.current)));
            location.isCurrentLocation(true);
            if (row.incident) location.AddIncident(Ecs::Incidents::IncidentId(std::string("Incident.MutantAttack")));
        }
        system.Execute();
        EXPECT_EQ(point.isVisible(), row.visible);
    }
}

} // namespace
