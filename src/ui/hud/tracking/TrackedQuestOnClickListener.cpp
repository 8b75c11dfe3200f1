/*
 * Opens the window that belongs to a clicked card: the blueprints window for a blueprint, the
 * quests window for the other kinds.
 */
#include "ui/hud/tracking/TrackedQuestOnClickListener.h"

#include "items/use/BlueprintsWindow.h"
#include "services/logging/D.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/guidance/quests/QuestsWindow.h"
#include "world/stations/keys/BlueprintId.h"

namespace Ui::Hud::Tracking {

using Tarvesk::Windows::EOpenWindowType;

void TrackedQuestOnClickListener::OnClicked(const TrackedQuest& quest) {
    if (quest.Type != ETrackedQuestType::Blueprint) {
        _opener.OpenWindow<Ui::Guidance::QuestsWindow, Ecs::Quests::QuestId>(quest.Id, EOpenWindowType::Default);
        return;
    }
    D::Log("[HudGameplayQuestTrackingOnClickListener]", quest.Key);
    // The blueprint is looked up by the quest's key, not by its id as in the branch above.
    _opener.OpenWindow<Ui::Blueprints::BlueprintsWindow, ::Blueprints::BlueprintId>(
        ::Blueprints::BlueprintId(quest.Key), EOpenWindowType::Default);
}

} // namespace Ui::Hud::Tracking
