/*
 * Brings the area registries together in one include and adds the installers that belong to the
 * composition itself. Each registration pairs a string with a C++ type, and rows reach the class
 * through that string: Run and Resolve pass Row::className to ClassCatalog::Find. A string that
 * differs from what the rows write causes no error, because the lookup gives null and the row is
 * skipped; it shows only as a lower bound count in the bindings report. When a class is renamed,
 * its string and the rows have to change together.
 */
#pragma once

// The game's classes that the generated installers bind. A class is bound by every manifest row
// that names it once its area's registry file declares it (and the composition links that area);
// until then its rows report as not bound. Each area keeps its own registry file beside its
// classes, e.g. in persistence/saves/SavesInstallables.h:
//
//     #include "persistence/saves/SaveEnabler.h"
//     VARNHOLT_INSTALLABLE("SaveEnabler", Saves::SaveEnabler);
//
// The class must be bindable (Platform::Di::Bindable): the build says so when it is not.

#include "ai/fsm/FsmInstallables.h"
#include "ai/navigation/NavigationInstallables.h"
#include "ai/npc/builders/NpcBuildersInstallables.h"
#include "ai/npc/entities/NpcInstallables.h"
#include "ai/npc/perception/PerceptionInstallables.h"
#include "ai/npc/quests/NpcQuestsInstallables.h"
#include "ai/npc/seniors/SeniorsInstallables.h"
#include "ai/npc/sensors/SensorsInstallables.h"
#include "ai/npc/spawn/NpcSpawnInstallables.h"
#include "ai/npc/states/NpcStatesInstallables.h"
#include "ai/npc/unique/UniqueNpcInstallables.h"
#include "ai/npc/waypoints/WaypointsInstallables.h"
#include "camera/CameraInstallables.h"
#include "character/entities/CharacterInstallables.h"
#include "character/needs/NeedsInstallables.h"
#include "combat/CombatInstallables.h"
#include "combat/area/AreaInstallables.h"
#include "combat/auras/AurasInstallables.h"
#include "combat/autoattack/AutoAttackInstallables.h"
#include "combat/detection/DetectionInstallables.h"
#include "combat/reactions/ReactionsInstallables.h"
#include "combat/weapons/WeaponsInstallables.h"
#include "combat/weapons/ammo/AmmoInstallables.h"
#include "commands/CommandsInstallables.h"
#include "commands/actions/ActionsInstallables.h"
#include "commands/listeners/ListenersInstallables.h"
#include "commands/loot/LootInstallables.h"
#include "commands/planners/PlannersInstallables.h"
#include "commands/planners/interaction/InteractionPlannersInstallables.h"
#include "commands/planners/structures/StructurePlannersInstallables.h"
#include "commands/selection/SelectionInstallables.h"
#include "commands/states/HumanStatesInstallables.h"
#include "commands/states/actions/ActionStatesInstallables.h"
#include "commands/states/interaction/InteractionStatesInstallables.h"
#include "commands/states/pickup/PickUpStatesInstallables.h"
#include "commands/states/weapons/WeaponStatesInstallables.h"
#include "composition/ImraUiSceneInstaller.h"
#include "composition/NpcSpawnInstaller.h"
#include "composition/PopupMonoInstaller.h"
#include "composition/PopupUiPrefabsInstaller.h"
#include "composition/ProjectEcsParts.h"
#include "composition/QuestInstaller.h"
#include "composition/SaveProjectInstaller.h"
#include "composition/SharedMapInstaller.h"
#include "composition/StatisticsInstaller.h"
#include "composition/catalog/Installable.h"
#include "creatures/CreaturesInstallables.h"
#include "creatures/death/DeathInstallables.h"
#include "creatures/motion/MotionInstallables.h"
#include "creatures/stealth/StealthInstallables.h"
#include "creatures/views/CreatureViewsInstallables.h"
#include "economy/adverts/AdvertsInstallables.h"
#include "economy/store/StoreInstallables.h"
#include "economy/store/purchase/PurchaseInstallables.h"
#include "ecs/EcsInstallables.h"
#include "items/configuration/ItemConfigurationInstallables.h"
#include "items/entities/ItemsEntitiesInstallables.h"
#include "items/use/ItemUseInstallables.h"
#include "persistence/PersistenceInstallables.h"
#include "persistence/saves/SavesInstallables.h"
#include "persistence/saves/location/cycle/LocationCycleInstallables.h"
#include "persistence/saves/player/PlayerSavesInstallables.h"
#include "progression/dialogues/runtime/DialoguesInstallables.h"
#include "progression/dialogues/runtime/items/DialogueItemsInstallables.h"
#include "progression/dialogues/runtime/verbs/DialogueVerbsInstallables.h"
#include "progression/dialogues/runtime/window/DialogueWindowInstallables.h"
#include "progression/quests/QuestInstallables.h"
#include "progression/quests/deferred/activation/DeferredInstallables.h"
#include "progression/quests/deferred/handlers/DeferredHandlersInstallables.h"
#include "services/aliases/AliasInstallables.h"
#include "services/analytics/AnalyticsInstallables.h"
#include "services/localization/LocalizationInstallables.h"
#include "services/localization/tags/BbCodeTagsInstallables.h"
#include "services/settings/pause/PauseInstallables.h"
#include "startup/StartupInstallables.h"
#include "ui/elements/UiElementsInstallables.h"
#include "ui/elements/scene/SceneElementsInstallables.h"
#include "ui/framework/popups/PopupsInstallables.h"
#include "ui/framework/popups/generic/GenericPopupsInstallables.h"
#include "ui/framework/simpleui/SimpleUiInstallables.h"
#include "ui/framework/styles/StylesInstallables.h"
#include "ui/framework/windows/WindowsInstallables.h"
#include "ui/framework/windows/common/CommonPanelsInstallables.h"
#include "ui/hud/HudInstallables.h"
#include "ui/icons/IconsInstallables.h"
#include "ui/services/UiServicesInstallables.h"
#include "ui/stations/StationUiInstallables.h"
#include "world/map/MapInstallables.h"
#include "world/map/saves/MapSavesInstallables.h"
#include "world/map/scene/MapSceneInstallables.h"
#include "world/results/LocationResultsInstallables.h"
#include "world/stations/StationsInstallables.h"
#include "world/structures/StructuresInstallables.h"
#include "world/structures/signals/location/LocationInstallables.h"
#include "world/structures/spawn/StructureSpawnInstallables.h"

// The composition's own installers.
VARNHOLT_INSTALLABLE("ImraUiSceneInstaller", Ecs::ImraUiSceneInstaller);
// The string is the bare class name that rows carry, while the type is fully qualified for the
// compiler. The class can move to another namespace by changing the second argument alone, with no
// row touched.
VARNHOLT_INSTALLABLE("SaveProjectInstaller", Ecs::SaveProjectInstaller);
// For a row whose className is "NpcSpawnInstaller", the lookup yields this class's binder and the
// row's kind picks the function to call. A SubInstaller row calls `install`, which requires a
// static Install on the class.
VARNHOLT_INSTALLABLE("NpcSpawnInstaller", Ecs::NpcSpawnInstaller);
// The same name also serves in a row's `into`, because BindRow looks consumers up in the same
// catalog. Without a registration, a binding meant for that consumer would be dropped without a
// message.
VARNHOLT_INSTALLABLE("QuestInstaller", Ecs::QuestInstaller);
// No composition header included above carries this class's name, nor that of
// ProjectParentInstaller, so a search for a header of the same name will not lead to either.
VARNHOLT_INSTALLABLE("ProjectEcsWorldInstaller", Ecs::Installers::ProjectEcsWorldInstaller);
// Independent of the entry before it: registering or naming one does not bring in the other. The
// order in which installers run comes from the rows, not from the order of these lines.
VARNHOLT_INSTALLABLE("ProjectParentInstaller", Ecs::Installers::ProjectParentInstaller);
// The key leaves out the Maps namespace. Two classes with the same short name in different
// namespaces would therefore need different keys for rows to tell them apart.
VARNHOLT_INSTALLABLE("SharedMapInstaller", Ecs::Maps::SharedMapInstaller);
// The one entry here whose type lies outside the Ecs namespace, which makes no difference to rows,
// as they see only the key.
VARNHOLT_INSTALLABLE("StatisticsInstaller", Zelk::Statistics::StatisticsInstaller);
// If a row holds an installer as a settings field, its kind is AssetInstaller: BindRow then needs
// `asInstaller` and calls InstallBindings on the object held by the field, not a static Install.
VARNHOLT_INSTALLABLE("PopupMonoInstaller", Ecs::PopupMonoInstaller);
// MakeFields uses this registration as well. A settings field with this class name is declared
// only while the entry exists, so removing the entry drops the field along with its binding.
VARNHOLT_INSTALLABLE("PopupUiPrefabsInstaller", Ecs::PopupUiPrefabsInstaller);
