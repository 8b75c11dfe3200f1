/*
 * Puts the convoy and arena screens under buttons on the cheat panel. Each button calls straight
 * into the window opener, a processor, a presenter or the arena model, and no state is kept here
 * between presses. The two panel switches read the current value and write its opposite, so a
 * second press undoes the first.
 */
#include "debug/cheats/world/EventCheats.h"

#include "debug/cheats/CheatDrawers.h"
#include "progression/arena/ArenaModel.h"
#include "progression/incidents/ConvoyPopups.h"
#include "ui/events/ArenaHooks.h"
#include "ui/events/ArenaPresenters.h"
#include "ui/events/ArenaTimer.h"
#include "ui/events/ArenaWindow.h"
#include "ui/events/ConvoyDeadWindow.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/hud/arena/ArenaHudPanel.h"

#include <string>

namespace Ui::Cheats {

using Ecs::Incidents::EConvoyPopupType;

void ConvoyCheat::Create(CheatPanelDrawer& drawer) {
    drawer.BeginHorizontalGroup("ConvoyDeadWindow");
    drawer.AddButton("Kill", [this] { CreatePopup(EConvoyPopupType::FailByTask); });
    drawer.AddButton("Time", [this] { CreatePopup(EConvoyPopupType::FailByTime); });
    drawer.EndGroup();
}

// Opens the window directly, without the popup processor that the two panel buttons go through.
// The constant is a plain character pointer, so it is turned into the string the window takes as
// its argument.
void ConvoyCheat::OpenDeadWindow() {
    _windowOpener.OpenWindow<Ui::Convoy::ConvoyDeadWindow, std::string>(std::string(DeadWindowArgument),
                                                                        Tarvesk::Windows::EOpenWindowType::Default);
}

void ConvoyCheat::CreatePopup(EConvoyPopupType type) { _popups.CreatePopup(type); }

void ArenaCheats::Create(CheatPanelDrawer& drawer) {
    using Tarvesk::Windows::EOpenWindowType;
    drawer.BeginFolder("Arena", "FilterIcon.Weapons");
    drawer.BeginHorizontalGroup("ArenaMain");
    drawer.AddButton("Арена", [this] { _windowOpener.OpenWindow<Ui::Arena::ArenaWindow>(EOpenWindowType::Default); });
    drawer.AddButton("Exit", [this] { _exit.OnExit(); });
    drawer.AddButton("Load",
                     [this] { _windowOpener.OpenWindow<Ui::Arena::ArenaTimerWindow>(EOpenWindowType::Default); });
    drawer.EndGroup();
    drawer.BeginHorizontalGroup("ArenaLevel");
    // Flips whatever the flag holds now: false becomes true, and the next press makes it false
    // again.
    drawer.AddButton("Right", [this] { _panel.AfterBattle.Value(!_panel.AfterBattle.Value()); });
    drawer.EndGroup();
    drawer.BeginHorizontalGroup("ArenaRewards");
    // Calls the model directly, with no check here that a battle was fought.
    drawer.AddButton("Win Now", [this] { _arena.RewardForWinning(); });
    drawer.EndGroup();
    drawer.BeginHorizontalGroup("ArenaHud");
    drawer.AddButton("Visual", [this] { _hud.IsActive->Value(!_hud.IsActive->Value()); });
    drawer.EndGroup();
    drawer.EndFolder();
}

} // namespace Ui::Cheats
