#pragma once

// The actions panel's bindable classes above the HUD. The composition includes this file into its
// registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "ui/hud/actions/SceneIconSystems.h"
#include "ui/hud/actions/WeaponHudPanelListener.h"

VARNHOLT_INSTALLABLE("WeaponHudPanelListener", Ui::Hud::WeaponHudPanelListener);
VARNHOLT_INSTALLABLE("CharacterEffectSystem", Ui::Hud::CharacterEffectSystem);
VARNHOLT_INSTALLABLE("CanBeExecutedUpdateHudIconSystem", Ui::Hud::CanBeExecutedUpdateHudIconSystem);
VARNHOLT_INSTALLABLE("HighlightIconSystem", Ui::Hud::HighlightIconSystem);
VARNHOLT_INSTALLABLE("HideIconSystem", Ui::Hud::HideIconSystem);
VARNHOLT_INSTALLABLE("CommandResultIconSystem", Ui::Hud::CommandResultIconSystem);
VARNHOLT_INSTALLABLE("IsActiveVisibilitySystem", Ui::Hud::IsActiveVisibilitySystem);
