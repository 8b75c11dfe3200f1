/*
 * Lists the classes that make up saving, each as a text name beside its C++ type. The text equals
 * the class name without its namespace but is a separate literal, so renaming a class leaves the
 * listed name as it was until that is edited too. At run time, requests reach SaveManager, which
 * runs the pass of SaveFacade, and the processes registered there do the work in the order of
 * their Order() values, not of these lines.
 */
#pragma once

// The save pipeline's bindable classes.
// The composition includes this file into its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "ecs/keys/Ecs/Duderos/Tutorial/TutorialStepsData.h"
#include "ecs/keys/Ui/PlayTimeReward/PlayTimeRewardsDatabase.h"
#include "persistence/saves/PlayerLoaderProcessor.h"
#include "persistence/saves/PlayerSaveProcessor.h"
#include "persistence/saves/SaveDataServiceProcessor.h"
#include "persistence/saves/SaveEnabler.h"
#include "persistence/saves/SaveFacade.h"
#include "persistence/saves/SaveManager.h"
#include "persistence/saves/SaveSharedPlayerSystem.h"
#include "persistence/saves/records/CharacterNamesProcessors.h"
#include "persistence/saves/records/FeatureStateProcessors.h"
#include "persistence/saves/records/OpenedStateProcessors.h"
#include "persistence/saves/records/OrganizersMarksProcessors.h"
#include "persistence/saves/settings/GlobalTimeProcessors.h"
#include "persistence/saves/settings/SettingsProcessors.h"

// A plain request sets the countdown to 5 and the fifth enabled Execute runs the pass. A new
// request while it stands at 2 sets it back to 5.
VARNHOLT_INSTALLABLE("SaveManager", Saves::SaveManager);
VARNHOLT_INSTALLABLE("SaveFacade", Saves::SaveFacade);
// Its constructor puts it into the facade's list, so it has to be created before the first pass
// that should reach the disk.
VARNHOLT_INSTALLABLE("SaveDataServiceProcessor", Saves::SaveDataServiceProcessor);
// Depends on ISaveBridge, the interface SaveManager implements, and so never calls the facade
// itself.
VARNHOLT_INSTALLABLE("SaveSharedPlayerSystem", Saves::SaveSharedPlayerSystem);
// Switches the shared flag that holds SaveManager's countdown; a forced request does not look at
// it.
VARNHOLT_INSTALLABLE("SaveEnabler", Saves::SaveEnabler);
VARNHOLT_INSTALLABLE("PlayerLoaderProcessor", Saves::PlayerLoaderProcessor);
VARNHOLT_INSTALLABLE("PlayerSaveProcessor", Saves::PlayerSaveProcessor);
VARNHOLT_INSTALLABLE("SettingsLoadProcessor", Saves::SettingsLoadProcessor);
VARNHOLT_INSTALLABLE("SettingsSaveProcessor", Saves::SettingsSaveProcessor);
VARNHOLT_INSTALLABLE("SaveSettingsSystem", Saves::SaveSettingsSystem);
VARNHOLT_INSTALLABLE("GlobalTimeLoadProcessor", Saves::GlobalTimeLoadProcessor);
VARNHOLT_INSTALLABLE("GlobalTimeSaveProcessor", Saves::GlobalTimeSaveProcessor);
VARNHOLT_INSTALLABLE("CharacterNamesLoadProcessor", Saves::CharacterNamesLoadProcessor);
VARNHOLT_INSTALLABLE("CharacterNamesSaveProcessor", Saves::CharacterNamesSaveProcessor);
VARNHOLT_INSTALLABLE("OpenedBlueprintsLoadProcessor", Saves::OpenedBlueprintsLoadProcessor);
VARNHOLT_INSTALLABLE("OpenedBlueprintsSaveProcessor", Saves::OpenedBlueprintsSaveProcessor);
VARNHOLT_INSTALLABLE("OpenedBuildingsLoadProcessor", Saves::OpenedBuildingsLoadProcessor);
VARNHOLT_INSTALLABLE("OpenedBuildingsSaveProcessor", Saves::OpenedBuildingsSaveProcessor);
VARNHOLT_INSTALLABLE("OpenedFiltersLoadProcessor", Saves::OpenedFiltersLoadProcessor);
VARNHOLT_INSTALLABLE("OpenedFiltersSaveProcessor", Saves::OpenedFiltersSaveProcessor);
VARNHOLT_INSTALLABLE("PlayTimeLoadProcessor", Saves::PlayTimeLoadProcessor);
VARNHOLT_INSTALLABLE("PlayTimeSaveProcessor", Saves::PlayTimeSaveProcessor);
VARNHOLT_INSTALLABLE("PlayTimeRewardsLoadProcessor", Saves::PlayTimeRewardsLoadProcessor);
VARNHOLT_INSTALLABLE("PlayTimeRewardsSaveProcessor", Saves::PlayTimeRewardsSaveProcessor);
VARNHOLT_INSTALLABLE("TutorialProgressLoadProcessor", Saves::TutorialProgressLoadProcessor);
VARNHOLT_INSTALLABLE("TutorialProgressSaveProcessor", Saves::TutorialProgressSaveProcessor);
VARNHOLT_INSTALLABLE("BlueprintLevelLoadProcessor", Saves::BlueprintLevelLoadProcessor);
VARNHOLT_INSTALLABLE("BlueprintLevelSaveProcessor", Saves::BlueprintLevelSaveProcessor);
VARNHOLT_INSTALLABLE("MotorcycleLoadProcessor", Saves::MotorcycleLoadProcessor);
VARNHOLT_INSTALLABLE("MotorcycleSaveProcessor", Saves::MotorcycleSaveProcessor);
VARNHOLT_INSTALLABLE("OrganizersMarksLoadProcessor", Saves::OrganizersMarksLoadProcessor);
VARNHOLT_INSTALLABLE("OrganizersMarksSaveProcessor", Saves::OrganizersMarksSaveProcessor);
// The least forms of the two tables the processors above read, until their features land.
VARNHOLT_INSTALLABLE("PlayTimeRewardsDatabase", Ui::PlayTimeReward::PlayTimeRewardsDatabase);
// Like the database above, this comes from outside the Saves namespace and is listed here for the
// processors that read it.
VARNHOLT_INSTALLABLE("TutorialStepsData", Ecs::Duderos::Tutorial::TutorialStepsData);
