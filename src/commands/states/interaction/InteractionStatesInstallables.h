#pragma once

// The interaction, window and presentation states, the structure opener, the end-of-content
// notice with its table, and the least stand-ins of the screens the opener asks for, as the scenes
// bind them. The composition includes this file into its registry. The empty windows wait: no
// scene can register a window that is not one yet.

#include "commands/states/interaction/InteractionStates.h"
#include "commands/states/interaction/OpenerStandIns.h"
#include "commands/states/interaction/PresentationStates.h"
#include "commands/states/interaction/StructureActionOpener.h"
#include "commands/states/interaction/UpdateGameVersionInfoDatabase.h"
#include "commands/states/interaction/WaitForUpdateNotifyProcessor.h"
#include "commands/states/interaction/WindowStates.h"
#include "composition/catalog/Installable.h"

VARNHOLT_INSTALLABLE("OpenHumanState", ::Ecs::Humans::States::OpenHumanState);
VARNHOLT_INSTALLABLE("InteractHumanState", ::Ecs::Humans::States::InteractHumanState);
VARNHOLT_INSTALLABLE("TurretHumanState", ::Ecs::Humans::States::TurretHumanState);
VARNHOLT_INSTALLABLE("FastUnlockState", ::Ecs::Humans::States::FastUnlockState);
VARNHOLT_INSTALLABLE("EmptyWindowHumanState", ::Ecs::Humans::States::EmptyWindowHumanState);
VARNHOLT_INSTALLABLE("ActivateMovieModeHumanState", ::Ecs::Humans::States::ActivateMovieModeHumanState);
VARNHOLT_INSTALLABLE("BuildingModeHumanState", ::Ecs::Humans::States::BuildingModeHumanState);
VARNHOLT_INSTALLABLE("WaitForUpdateHumanState", ::Ecs::Humans::States::WaitForUpdateHumanState);
VARNHOLT_INSTALLABLE("LockInputHumanState", ::Ecs::Humans::States::LockInputHumanState);
VARNHOLT_INSTALLABLE("UnlockInputHumanState", ::Ecs::Humans::States::UnlockInputHumanState);
VARNHOLT_INSTALLABLE("SwitchInputHumanState", ::Ecs::Humans::States::SwitchInputHumanState);
VARNHOLT_INSTALLABLE("ActivateStructureCameraHumanState", ::Ecs::Humans::States::ActivateStructureCameraHumanState);
VARNHOLT_INSTALLABLE("DeactivateStructureCameraHumanState", ::Ecs::Humans::States::DeactivateStructureCameraHumanState);
VARNHOLT_INSTALLABLE("ActivateStructureIkHandsHumanState", ::Ecs::Humans::States::ActivateStructureIkHandsHumanState);
VARNHOLT_INSTALLABLE("DeactivateStructureIkHandsHumanState",
                     ::Ecs::Humans::States::DeactivateStructureIkHandsHumanState);
VARNHOLT_INSTALLABLE("StructureActionOpener", ::Ecs::Handlers::StructureActionOpener);
VARNHOLT_INSTALLABLE("WaitForUpdateNotifyProcessor", ::Ecs::Structures::WaitForUpdateNotifyProcessor);
VARNHOLT_INSTALLABLE("UpdateGameVersionInfoDatabase", ::Ui::UpdateGameVersionInfo::UpdateGameVersionInfoDatabase);
VARNHOLT_INSTALLABLE("SleepPanelFiller", ::Stations::SleepPanelFiller);
VARNHOLT_INSTALLABLE("RaidOpener", ::Map::RaidOpener);
VARNHOLT_INSTALLABLE("RadioOpener", ::Ui::Guidance::RadioOpener);
VARNHOLT_INSTALLABLE("SubscriptionProvider", ::Trade::SubscriptionProvider);
