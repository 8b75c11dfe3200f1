// The save pipeline's bindable classes.

#include "persistence/saves/PlayerLoaderProcessor.h"
#include "persistence/saves/PlayerSaveProcessor.h"
#include "persistence/saves/SaveDataServiceProcessor.h"
#include "persistence/saves/SaveEnabler.h"
#include "persistence/saves/SaveFacade.h"
#include "persistence/saves/SaveManager.h"
#include "persistence/saves/SaveSharedPlayerSystem.h"
#include "persistence/saves/records/BackpackOfferProcessors.h"
#include "persistence/saves/records/CharacterNamesProcessors.h"
#include "persistence/saves/records/FeatureJsonProcessors.h"
#include "persistence/saves/records/FeatureStateProcessors.h"
#include "persistence/saves/records/OfferProcessors.h"
#include "persistence/saves/records/OpenedStateProcessors.h"
#include "persistence/saves/records/OrganizersMarksProcessors.h"
#include "persistence/saves/settings/GlobalTimeProcessors.h"
#include "persistence/saves/settings/SettingsProcessors.h"
#include "platform/di/catalog/Registration.h"
#include "progression/tutorial/keys/TutorialStepsData.h"

namespace Registries {

// Adds the save pipeline's classes to the registry under their plain class names. Add is given
// only a type and a name here, so what the classes need, such as the facade or the shared context,
// has to come from other bindings. The order of the lines does not set the order of a save pass:
// SaveFacade sorts its processes by Order(), and only equal orders fall back to the sequence in
// which the processes registered themselves.
void RegisterSaves(Composition::Registry& registry) {
    // Serves two sides: as ISaveBridge it takes save requests, and as an execute system it counts
    // them down. Both must reach the same object, since the pending request and the countdown are
    // its own fields.
    registry.Add<Saves::SaveManager>("SaveManager");
    // The processes and SaveManager must share one facade. With two instances, a process could
    // register in a list that SaveManager's pass does not walk.
    registry.Add<Saves::SaveFacade>("SaveFacade");
    // Its order is 2147483646, one below the largest 32-bit value, which leaves room for a single
    // higher order. If it were not created, a pass with no other skip would still return true, and
    // SaveManager would drop its request without this write to disk.
    registry.Add<Saves::SaveDataServiceProcessor>("SaveDataServiceProcessor");
    // Lets code that only sees the Shared context ask for a save by raising a flag on an entity,
    // without knowing ISaveBridge.
    registry.Add<Saves::SaveSharedPlayerSystem>("SaveSharedPlayerSystem");
    // Has to be reachable through both of its listener interfaces: the map listener turns plain
    // saving on and the scene listener turns it off. With only the second, this class would never
    // enable saving.
    registry.Add<Saves::SaveEnabler>("SaveEnabler");
    registry.Add<Saves::PlayerLoaderProcessor>("PlayerLoaderProcessor");
    registry.Add<Saves::PlayerSaveProcessor>("PlayerSaveProcessor");
    registry.Add<Saves::SettingsLoadProcessor>("SettingsLoadProcessor");
    registry.Add<Saves::SettingsSaveProcessor>("SettingsSaveProcessor");
    registry.Add<Saves::SaveSettingsSystem>("SaveSettingsSystem");
    registry.Add<Saves::GlobalTimeLoadProcessor>("GlobalTimeLoadProcessor");
    registry.Add<Saves::GlobalTimeSaveProcessor>("GlobalTimeSaveProcessor");
    registry.Add<Saves::CharacterNamesLoadProcessor>("CharacterNamesLoadProcessor");
    registry.Add<Saves::CharacterNamesSaveProcessor>("CharacterNamesSaveProcessor");
    registry.Add<Saves::AdContainerLoadProcessor>("AdContainerLoadProcessor");
    registry.Add<Saves::AdContainerSaveProcessor>("AdContainerSaveProcessor");
    registry.Add<Saves::DailyRewardLoadProcessor>("DailyRewardLoadProcessor");
    registry.Add<Saves::DailyRewardSaveProcessor>("DailyRewardSaveProcessor");
    registry.Add<Saves::HelpMessagesLoadProcessor>("HelpMessagesLoadProcessor");
    registry.Add<Saves::HelpMessagesSaveProcessor>("HelpMessagesSaveProcessor");
    registry.Add<Saves::TutorialLoaderProcessor>("TutorialLoaderProcessor");
    registry.Add<Saves::TutorialSaveProcessor>("TutorialSaveProcessor");
    registry.Add<Saves::FreeContainerLoadProcessor>("FreeContainerLoadProcessor");
    registry.Add<Saves::FreeContainerSaveProcessor>("FreeContainerSaveProcessor");
    registry.Add<Saves::FreeReviveLoadProcessor>("FreeReviveLoadProcessor");
    registry.Add<Saves::FreeReviveSaveProcessor>("FreeReviveSaveProcessor");
    registry.Add<Saves::FreeReviveBuffLoadProcessor>("FreeReviveBuffLoadProcessor");
    registry.Add<Saves::FreeReviveBuffSaveProcessor>("FreeReviveBuffSaveProcessor");
    registry.Add<Saves::VipShowLoadProcessor>("VipShowLoadProcessor");
    registry.Add<Saves::VipShowSaveProcessor>("VipShowSaveProcessor");
    registry.Add<Saves::SubscriptionProcessor>("SubscriptionProcessor");
    registry.Add<Saves::AdContainerSaveSystem>("AdContainerSaveSystem");
    registry.Add<Saves::OfferLoadProcessor>("OfferLoadProcessor");
    registry.Add<Saves::OfferSaveProcessor>("OfferSaveProcessor");
    registry.Add<Saves::BackpackOfferLoadProcessor>("BackpackOfferLoadProcessor");
    registry.Add<Saves::BackpackOfferSaveProcessor>("BackpackOfferSaveProcessor");
    registry.Add<Saves::OpenedBlueprintsLoadProcessor>("OpenedBlueprintsLoadProcessor");
    registry.Add<Saves::OpenedBlueprintsSaveProcessor>("OpenedBlueprintsSaveProcessor");
    registry.Add<Saves::OpenedBuildingsLoadProcessor>("OpenedBuildingsLoadProcessor");
    registry.Add<Saves::OpenedBuildingsSaveProcessor>("OpenedBuildingsSaveProcessor");
    registry.Add<Saves::OpenedFiltersLoadProcessor>("OpenedFiltersLoadProcessor");
    registry.Add<Saves::OpenedFiltersSaveProcessor>("OpenedFiltersSaveProcessor");
    registry.Add<Saves::PlayTimeLoadProcessor>("PlayTimeLoadProcessor");
    registry.Add<Saves::PlayTimeSaveProcessor>("PlayTimeSaveProcessor");
    registry.Add<Saves::PlayTimeRewardsSaveProcessor>("PlayTimeRewardsSaveProcessor");
    registry.Add<Saves::TutorialProgressLoadProcessor>("TutorialProgressLoadProcessor");
    registry.Add<Saves::TutorialProgressSaveProcessor>("TutorialProgressSaveProcessor");
    registry.Add<Saves::BlueprintLevelLoadProcessor>("BlueprintLevelLoadProcessor");
    registry.Add<Saves::BlueprintLevelSaveProcessor>("BlueprintLevelSaveProcessor");
    registry.Add<Saves::MotorcycleLoadProcessor>("MotorcycleLoadProcessor");
    registry.Add<Saves::MotorcycleSaveProcessor>("MotorcycleSaveProcessor");
    registry.Add<Saves::OrganizersMarksLoadProcessor>("OrganizersMarksLoadProcessor");
    registry.Add<Saves::OrganizersMarksSaveProcessor>("OrganizersMarksSaveProcessor");
    // The one entry from outside the Saves namespace; its header lies in the tutorial's folder,
    // not among the save headers.
    registry.Add<Ecs::Duderos::Tutorial::TutorialStepsData>("TutorialStepsData");
}

} // namespace Registries
