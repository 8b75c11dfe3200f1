/*
 * Decides whether the quest book may open and, if it may, asks the window opener for it. Both ways
 * of opening pass through the same check, which reads the contexts afresh on each call, so no
 * verdict is kept between calls.
 */
#include "ui/guidance/quests/QuestOpener.h"

#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/guidance/quests/QuestsWindow.h"

namespace Ui::Guidance {

using Ecs::Incidents::EIncidentState;
using Ecs::Incidents::EIncidentType;
using Tarvesk::Windows::EOpenWindowType;

// Follows a chain of lookups: the player's location, the map entity of that name, its incident. A
// missing link ends the search with true, since nothing there can hold the book shut.
bool QuestOpener::CanOpen() {
    // Without the player's location no incident can be under way there.
    SharedEntity* player = _shared.Context().playerEntity();
    if (player == nullptr || !player->hasCurrentLocation()) return true;
    MapEntity* place = ::GetEntityWithName(_map.Context(), player->currentLocation().Name.ToString());
    if (place == nullptr || !place->hasIncident()) return true;
    IncidentEntity* incident = GetEntityWithIncidentId(_incidents.Context(), place->incident().Id);
    if (incident == nullptr) return true;
    // Only these two states block at this point; an escort in another state still goes on to the
    // quest check below.
    if (incident->hasIncidentType() && incident->incidentType().Type == EIncidentType::Escort &&
        incident->hasIncidentState()) {
        const EIncidentState state = incident->incidentState().Current;
        if (state == EIncidentState::Started || state == EIncidentState::InProgress) return false;
    }
    // Having a quest id is not enough: the quest entity must still exist, so the book is free
    // again once that entity is gone.
    if (incident->hasQuest() && GetEntityWithQuestId(_quests.Context(), incident->quest().Id) != nullptr) return false;
    return true;
}

bool QuestOpener::Allowed() {
    if (CanOpen()) return true;
    // Without a player entity the refusal still stands, only without speech.
    if (GameEntity* player = _game.playerEntity())
        Ecs::Games::GameContextExtensions::Speak(*player, Ecs::Games::EMessageType::Error, CantOpenKey, false,
                                                 CantOpenDuration);
    return false;
}

void QuestOpener::Open() {
    if (Allowed()) _opener.OpenWindow<QuestsWindow>(EOpenWindowType::Default);
}

void QuestOpener::Open(const Ecs::Quests::QuestId& quest) {
    if (Allowed()) _opener.OpenWindow<QuestsWindow, Ecs::Quests::QuestId>(quest, EOpenWindowType::Default);
}

} // namespace Ui::Guidance
