/*
 * Pairs each class with the string it is bound by, which is its class name without the namespace.
 * The same pairs stand in RegisterActionIcons, so a class added, renamed or dropped here has to be
 * changed there too. The entries are in alphabetical order.
 */
#pragma once

// The action icon systems' and the radio badge's bindable classes. The composition includes this
// file into its registry.

#include "commands/icons/ActionIconSystems.h"
#include "commands/icons/RadioActionSystems.h"
#include "composition/catalog/Installable.h"

VARNHOLT_INSTALLABLE("ActionBacklightSystem", Ecs::Structures::ActionBacklightSystem);
VARNHOLT_INSTALLABLE("CommandResultIconUiSystem", Ecs::Structures::CommandResultIconUiSystem);
// The systems that call listeners live in Ecs::Actions, unlike the other classes bound here, which
// are in Ecs::Structures.
VARNHOLT_INSTALLABLE("OnHideBackgroundIconChangedSystem", Ecs::Actions::OnHideBackgroundIconChangedSystem);
VARNHOLT_INSTALLABLE("OnHideBackgroundIconIdChangedActionsSystem",
                     Ecs::Structures::OnHideBackgroundIconIdChangedActionsSystem);
VARNHOLT_INSTALLABLE("OnIconChangedActionsSystem", Ecs::Actions::OnIconChangedActionsSystem);
VARNHOLT_INSTALLABLE("OnIconIdChangedActionsSystem", Ecs::Structures::OnIconIdChangedActionsSystem);
VARNHOLT_INSTALLABLE("OnNoBackgroundIconChangedActionSystem", Ecs::Actions::OnNoBackgroundIconChangedActionSystem);
VARNHOLT_INSTALLABLE("RadioActionAddedUpdateSystem", Ecs::Structures::RadioActionAddedUpdateSystem);
// Not a reactive system itself: the other radio classes bound here call it through their _setter.
VARNHOLT_INSTALLABLE("RadioActionSetter", Ecs::Structures::RadioActionSetter);
VARNHOLT_INSTALLABLE("RadioAvailableUpdateActionsListener", Ecs::Structures::RadioAvailableUpdateActionsListener);
VARNHOLT_INSTALLABLE("RadioQuestCompletedActionSystem", Ecs::Structures::RadioQuestCompletedActionSystem);
VARNHOLT_INSTALLABLE("RadioQuestReadyToCompleteActionSystem", Ecs::Structures::RadioQuestReadyToCompleteActionSystem);
VARNHOLT_INSTALLABLE("RadioStateUpdatedRadioActionsSystem", Ecs::Structures::RadioStateUpdatedRadioActionsSystem);
VARNHOLT_INSTALLABLE("WorldIconRefreshPositionSystem", Ecs::Structures::WorldIconRefreshPositionSystem);
