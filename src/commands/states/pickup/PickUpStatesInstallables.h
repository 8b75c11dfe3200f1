#pragma once

// The pick-up, container and lootbox-chest states and the gathering listener, as the gameplay
// scene binds them, with the least form of the help-message helper (the least lootbox slots come
// with the project's LootboxInstaller). The composition includes this file into its registry.

#include "commands/states/pickup/GatheringListener.h"
#include "commands/states/pickup/LootboxStates.h"
#include "commands/states/pickup/PickUpStandIns.h"
#include "commands/states/pickup/PickUpStates.h"
#include "composition/catalog/Installable.h"

VARNHOLT_INSTALLABLE("PickUpWithExtensiveLoggingHumanState", Ecs::Humans::States::PickUpWithExtensiveLoggingHumanState);
VARNHOLT_INSTALLABLE("NpcPickUpHumanState", Ecs::Humans::States::NpcPickUpHumanState);
VARNHOLT_INSTALLABLE("GatherEndHumanState", Ecs::Humans::States::GatherEndHumanState);
VARNHOLT_INSTALLABLE("ClearContainerHumanState", Ecs::Humans::States::ClearContainerHumanState);
VARNHOLT_INSTALLABLE("StatisticsPickupHumanState", Ecs::Humans::States::StatisticsPickupHumanState);
VARNHOLT_INSTALLABLE("CheckInventorySpacesHumanState", Ecs::Humans::States::CheckInventorySpacesHumanState);
VARNHOLT_INSTALLABLE("GatheringListener", Ecs::Handlers::GatheringListener);
VARNHOLT_INSTALLABLE("HelpMessageHelper", Ui::HelpMessage::Systems::HelpMessageHelper);
VARNHOLT_INSTALLABLE("LootboxCheckHumanState", Ecs::Humans::States::LootboxCheckHumanState);
VARNHOLT_INSTALLABLE("LootboxPickupHumanState", Ecs::Humans::States::LootboxPickupHumanState);
