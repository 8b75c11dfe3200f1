/*
 * Turns window changes and new quests into changes of the HUD marks in the Shared context. It
 * never touches the panel: HudOrganizersNewMarkChangedSystem watches those marks and passes them
 * on to the organizer's presenter.
 */
#include "ui/hud/organizer/OrganizersMarksController.h"

#include "ecs/ContextProviders.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ui/framework/windows/keys/IWindow.h"

#include <optional>
#include <string>
#include <string_view>

namespace Ui::Organizers {

namespace {

using Ecs::Shared::EHudOrganizerButton;

// Names are compared exactly, case included, so a renamed window stops clearing its mark until the
// string here follows. Storage and Mutations have no entry, so opening a window does not clear
// their marks here.
std::optional<EHudOrganizerButton> ClearedBy(std::string_view window) {
    if (window == "Inventory") return EHudOrganizerButton::Inventory;
    if (window == "Blueprints") return EHudOrganizerButton::Blueprints;
    if (window == "Quests") return EHudOrganizerButton::Quests;
    if (window == "BuildingWindow") return EHudOrganizerButton::Building;
    return std::nullopt;
}

} // namespace

OrganizersMarksController::OrganizersMarksController(::Shared::SharedContextProvider& shared)
    : _shared(shared.Context()) {}

void OrganizersMarksController::OnWindowChange(Tarvesk::Windows::IWindow* window) {
    if (window == nullptr) return;
    if (const std::optional<EHudOrganizerButton> type = ClearedBy(window->Name()))
        Ecs::Shared::SharedContextExtensions::SetHudMark(_shared, *type, false);
}

void OrganizersMarksController::OnQuestAdded(QuestEntity& quest) {
    // A quest without an id is passed over too, and then neither the mark nor the notice is set.
    if (!quest.hasQuestId() || quest.isTracked() || quest.isComplete() || quest.isReadyToComplete()) return;
    Ecs::Shared::SharedContextExtensions::SetHudMark(_shared, EHudOrganizerButton::Quests, true);
    quest.isShowNotice(true);
}

} // namespace Ui::Organizers
