/*
 * Builds the HUD window from a fixed table of panels and puts the movable ones back in their
 * regular place whenever the window opens. Each row holds a pointer to an instance of Add made for
 * its panel type; AddControllers calls it and collects the panels marked movable in _panels, which
 * Open then walks. Controllers therefore have to be added before Open for the reset to reach them.
 */
#include "ui/hud/HudWindow.h"

#include "ui/download/DownloadButtonPanel.h"
#include "ui/framework/windows/common/OptionButtonPanel.h"
#include "ui/guidance/hints/panels/HintPanels.h"
#include "ui/hud/arena/ArenaHudPanel.h"
#include "ui/hud/auras/AuraPanel.h"
#include "ui/hud/exit/GotoMapPanel.h"
#include "ui/hud/exit/PlayerGoToExitPanel.h"
#include "ui/hud/hints/TutorialMessagePanel.h"
#include "ui/hud/incident/IncidentHudPanel.h"
#include "ui/hud/organizer/OrganizerHudPanel.h"
#include "ui/hud/paid/HudPaidButtonsPanel.h"
#include "ui/hud/panels/ActionsHudPanel.h"
#include "ui/hud/panels/BloodPanel.h"
#include "ui/hud/panels/ChangeWeaponButtonPanel.h"
#include "ui/hud/panels/EquipmentsStatusPanel.h"
#include "ui/hud/panels/ExperiencePanel.h"
#include "ui/hud/panels/GraphicStatusPanel.h"
#include "ui/hud/panels/HealthBarPanel.h"
#include "ui/hud/panels/OpenPetPanel.h"
#include "ui/hud/panels/PlayerNamePanel.h"
#include "ui/hud/panels/PowerBarPanel.h"
#include "ui/hud/panels/QuickUsePanel.h"
#include "ui/hud/radar/RadarPanel.h"
#include "ui/hud/tracking/HudTrackingPanel.h"
#include "ui/hud/world/WorldIconsPanel.h"
#include "ui/hud/worldcanvas/WorldCanvasPanel.h"
#include "ui/touch/MoveJoystickPanel.h"
#include "ui/touch/TapToGoPanel.h"

#include <type_traits>

namespace Ui::Hud {

// Gives every panel type the same function signature, so that the table can hold plain pointers to
// it. The controller is added in either case; the result only tells whether the panel can be
// moved.
template <typename TPanel>
IMovablePanel* HudWindow::Add(HudWindow& window) {
    TPanel& panel = window.AddController<TPanel>();
    // The choice must be made at compile time: for a panel that does not derive from
    // IMovablePanel, returning its address as one would not compile.
    if constexpr (std::is_base_of_v<IMovablePanel, TPanel>) {
        return &panel;
    } else {
        return nullptr;
    }
}

// The table is built once, on the first call, and shared by all windows. It holds no window
// itself, which is why Add takes one. More rows than RowCount would not compile, but fewer would,
// leaving default rows at the end, so the count has to change with the table.
const std::array<HudPanelRow, HudWindow::RowCount>& HudWindow::Rows() {
    static const std::array<HudPanelRow, RowCount> rows{{
        {"TapToGoPanel", "TapToGoPanel", false, &Add<TapToGoPanel>},
        {"BloodPanel", "BloodPanel", false, &Add<BloodPanel>},
        {"WorldIconsPanel", "WorldIconsPanel", false, &Add<WorldIcons::WorldIconsPanel>},
        {"WorldCanvasPanel", "WorldCanvasPanel", false, &Add<Ecs::WorldCanvas::WorldCanvasPanel>},
        {"MoveJoystickPanel", "MoveJoystickPanel", false, &Add<MoveJoystickPanel>},
        {"PlayerGoToExitPanel", "PlayerGoToExitPanel", false, &Add<PlayerGoToExitPanel>},
        {"HudPaidButtonsPanel", "HudPaidButtonsPanel", false, &Add<HudPaidButtonsPanel>},
        {"ActionsHudPanel", "ActionsHudPanel", false, &Add<ActionsHudPanel>},
        {"QuickUsePanel", "QuickUse", false, &Add<QuickUsePanel>},
        {"ChangeWeaponButtonPanel", "ChangeWeaponPanel", false, &Add<ChangeWeaponButtonPanel>},
        {"EquipmentsStatusPanel", "EquipmentsStatus", false, &Add<EquipmentsStatusPanel>},
        {"HudTrackingPanel", "HudTrackingPanel", false, &Add<Tracking::HudTrackingPanel>},
        {"OpenPetPanel", "OpenPet", false, &Add<OpenPetPanel>},
        {"RadarPanel", "RadarPanel", false, &Add<Radar::RadarPanel>},
        {"ExperiencePanel", "ExperiencePanel", false, &Add<ExperiencePanel>},
        {"GraphicStatusPanel", "GraphicStatusPanel", true, &Add<GraphicStatusPanel>},
        {"HealthBarPanel", "HealthBarPanel", true, &Add<HealthBarPanel>},
        {"PlayerNamePanel", "StatePanel", true, &Add<PlayerNamePanel>},
        {"AuraPanel", "AuraPanel", false, &Add<AuraPanel>},
        {"OptionButtonPanel", "OptionButtonPanel", false, &Add<OptionButtonPanel>},
        {"OrganizerHudPanel", "OrganizersPanel", false, &Add<OrganizerHudPanel>},
        {"HorizontalHintPanel", "HorizontalHint", false, &Add<Hints::HorizontalHintPanel>},
        {"TrackingHorizontalHintPanel", "TrackingHorizontalHint", false, &Add<Hints::TrackingHorizontalHintPanel>},
        {"DownloadButtonPanel", "DownloadButton", false, &Add<Download::DownloadButtonPanel>},
        {"ArenaHudPanel", "ArenaPanel", false, &Add<::Ui::Arena::ArenaHudPanel>},
        {"IncidentHudPanel", "Incident", false, &Add<::Ui::IncidentHud::IncidentHudPanel>},
        {"PowerBarPanel", "PowerBarPanel", false, &Add<PowerBarPanel>},
        // The map button that the tutorial's leaving steps point at and wait for.
        {"GotoMapPanel", "GotoMap", false, &Add<GotoMapPanel>},
        {"TutorialMessagePanel", "TutorialMessagePanel", false, &Add<Hints::TutorialMessagePanel>},
    }};
    return rows;
}

std::vector<std::string_view> HudWindow::MissingPanels() {
    std::vector<std::string_view> missing;
    // Reports rows that have no function to add their panel, the same rows that AddControllers
    // passes over. The names are views into the table, which lives until the program ends.
    for (const HudPanelRow& row : Rows())
        if (row.Add == nullptr) missing.push_back(row.Panel);
    return missing;
}

// Adds the panels in table order. Each run appends to _panels without emptying it, so it is meant
// to run once per window; a second run would list the movable panels twice.
void HudWindow::AddControllers() {
    for (const HudPanelRow& row : Rows()) {
        if (row.Add == nullptr) continue;
        IMovablePanel* movable = row.Add(*this);
        // Both conditions count: the row must be marked and the type must implement the interface.
        // The graphic status, health bar and player name rows are marked; a movable panel in an
        // unmarked row is still added, but Open does not reset it.
        if (row.Movable && movable != nullptr) _panels.push_back(movable);
    }
}

void HudWindow::Open() {
    // The reset comes before the base class opens the window, so a panel last sent to the
    // LocationResult place is told to return first. With no movable panels the loop does nothing.
    for (IMovablePanel* panel : _panels) panel->ChangePosition(EStatePositionType::Regular);
    APrebuildWindow::Open();
}

} // namespace Ui::Hud
