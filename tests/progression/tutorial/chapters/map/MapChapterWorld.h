#pragma once

// The world map chapter's world for its steps: the step families' world with the map scene's
// collaborators the steps are built with: statistics that keep their entries, the quests, the
// Shared player standing at a location, and a started location window whose panel the run steps
// read. The map window, the location panel and the points are elements made on demand.

#include "progression/tutorial/families/FamilyWorld.h"

#include "../../../../world/map/ui/LocationWindowWorld.h"

#include "progression/quests/QuestContextProvider.h"
#include "support/services/analytics/EntryStatistics.h"

#include <string>

class MapContext;
class QuestEntity;
class SharedEntity;

namespace Tests::TutorialMap {

using Tests::TutorialFamilies::EPathProcessResult;
using Tests::TutorialFamilies::ITutorialStep;

inline const std::string MapWindow = "Root.Map";
inline const std::string HudWindow = "Root.Hud";
inline const std::string PanelElement = "Root.MapLocation.Location";
inline const std::string ForestPoint = "Root.Map.Location.Forest";
inline const std::string Forest = "Location.Forest";

struct MapChapterWorld : Tests::TutorialFamilies::FamilyWorld {
    MapChapterWorld();

    // The Shared player, made the first time, standing at the location.
    SharedEntity& PlayerAt(const std::string& location);
    // A Quest entity of the quest, with nothing else on it.
    QuestEntity& Quest(const std::string& id);
    // The quest counted as handed in once.
    void HandIn(const std::string& id) { statistics.IncrementValue("Quest.Complete." + id, 1.0); }
    bool PointedAt(const std::string& name);

    Support::Analytics::EntryStatistics statistics;
    Ecs::Quests::QuestContextProvider quests{contexts};
    MapContext& map;
    LocationWindowTests::LocationWindowWorld window;
};

} // namespace Tests::TutorialMap
