// The composition's own installers that manifest rows name.

#include "composition/BuildingInstaller.h"
#include "composition/CheatsInstaller.h"
#include "composition/ImraUiSceneInstaller.h"
#include "composition/IncidentInstaller.h"
#include "composition/LocalNotificationInstaller.h"
#include "composition/LootboxInstaller.h"
#include "composition/NpcSpawnInstaller.h"
#include "composition/PopupMonoInstaller.h"
#include "composition/PopupUiPrefabsInstaller.h"
#include "composition/ProjectEcsParts.h"
#include "composition/QuestInstaller.h"
#include "composition/SaveProjectInstaller.h"
#include "composition/SharedMapInstaller.h"
#include "composition/StatisticsInstaller.h"
#include "core/debug/DebugSettings.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Pairs each concrete type with the text key a manifest row uses to ask for it. The type is a
// template argument and the key a separate literal, so renaming a class leaves its key unchanged,
// while changing a key means changing the rows that use it. A new entry needs its header among the
// includes as well as a line here, since the type is named directly.
void RegisterComposition(Composition::Registry& registry) {
    registry.Add<Ecs::BuildingInstaller>("BuildingInstaller");
    registry.Add<Ecs::ImraUiSceneInstaller>("ImraUiSceneInstaller");
    registry.Add<Ecs::SaveProjectInstaller>("SaveProjectInstaller");
    registry.Add<Ecs::NpcSpawnInstaller>("NpcSpawnInstaller");
    registry.Add<Ecs::QuestInstaller>("QuestInstaller");
    registry.Add<Ecs::Installers::ProjectEcsWorldInstaller>("ProjectEcsWorldInstaller");
    registry.Add<Ecs::Installers::ProjectParentInstaller>("ProjectParentInstaller");
    registry.Add<Ecs::Maps::SharedMapInstaller>("SharedMapInstaller");
    registry.Add<Ecs::IncidentInstaller>("IncidentInstaller");
    registry.Add<Ecs::Lootbox::LootboxInstaller>("LootboxInstaller");
    registry.Add<Zelk::Statistics::StatisticsInstaller>("StatisticsInstaller");
    registry.Add<Ecs::PopupMonoInstaller>("PopupMonoInstaller");
    registry.Add<Composition::CheatsInstaller>("CheatsInstaller");
    registry.Add<Ecs::PopupUiPrefabsInstaller>("PopupUiPrefabsInstaller");
    registry.Add<Zelk::LocalNotification::LocalNotificationInstaller>("LocalNotificationInstaller");
    // This key and the next spell out the namespace, while the installer keys above are bare class
    // names even where the class sits in a nested namespace such as Ecs::Maps.
    registry.Add<Zelk::LocalNotification::LocalNotificationSettingsAsset>(
        "Zelk.LocalNotification.LocalNotificationSettingsAsset");
    registry.Add<Zelk::Debugging::DebugSettings>("Zelk.Debugging.DebugSettings");
}

} // namespace Registries
