/*
 * Binds the cheats, the panel's builders and drawers and the cheat systems into the container it
 * is given, provided a container above it holds a CheatsEnabled marker. Install asks HasCheats
 * first and returns with nothing bound when the answer is no. InstallBindings goes through the
 * same Install, so both ways in keep the same gate. The gate works at run time: the headers and
 * the bind calls are compiled either way.
 */
#include "composition/CheatsInstaller.h"

#include "debug/autoplay/TutorialAutoSystem.h"
#include "debug/cheats/CheatConfig.h"
#include "debug/cheats/CheatDrawers.h"
#include "debug/cheats/CheatPanelDriver.h"
#include "debug/cheats/CheatPrefabInstaller.h"
#include "debug/cheats/CheatsSystems.h"
#include "debug/cheats/creatures/CombatCheats.h"
#include "debug/cheats/creatures/EnemyCheats.h"
#include "debug/cheats/creatures/LootCheats.h"
#include "debug/cheats/creatures/SpawnEnemyCheats.h"
#include "debug/cheats/diagnostics/AnalyticsCheat.h"
#include "debug/cheats/diagnostics/DiagnosticsCheats.h"
#include "debug/cheats/economy/CohortCheats.h"
#include "debug/cheats/economy/RewardCheats.h"
#include "debug/cheats/economy/ShopCheats.h"
#include "debug/cheats/items/CraftingCheats.h"
#include "debug/cheats/items/InventoryCheats.h"
#include "debug/cheats/items/ItemPopupCheats.h"
#include "debug/cheats/items/ItemsCheats.h"
#include "debug/cheats/player/CharacterCheats.h"
#include "debug/cheats/player/DogCheat.h"
#include "debug/cheats/player/MutationCheats.h"
#include "debug/cheats/player/PlayerCheats.h"
#include "debug/cheats/player/PlayerSpawnCheat.h"
#include "debug/cheats/player/PlayerWindowCheats.h"
#include "debug/cheats/player/TakeControlCheat.h"
#include "debug/cheats/quests/DialogueCheats.h"
#include "debug/cheats/quests/QuestsCheats.h"
#include "debug/cheats/quests/RadioCheats.h"
#include "debug/cheats/quests/TutorialCheats.h"
#include "debug/cheats/saves/ButtonAnimationCheat.h"
#include "debug/cheats/saves/DownloadingCheats.h"
#include "debug/cheats/saves/GameSettingsCheats.h"
#include "debug/cheats/saves/InterfaceCheats.h"
#include "debug/cheats/saves/SaveCheats.h"
#include "debug/cheats/saves/SaveLoadCheats.h"
#include "debug/cheats/world/EventCheats.h"
#include "debug/cheats/world/IncidentCheats.h"
#include "debug/cheats/world/RaidCheats.h"
#include "debug/cheats/world/ScenesCheats.h"
#include "debug/testhelpers/SpreadsheetHelperCheats.h"
#include "startup/remotecontent/TestDownloadingController.h"

namespace Composition {

// Walks from the direct parent upwards until Parent() gives null, and stops at the first container
// with a marker. The container passed in is not asked itself, so a marker bound only there does
// not count. For a scene container whose parent holds one marker, the first step finds a list of
// one and the answer is true; a container with no parent gives false at once.
bool CheatsInstaller::HasCheats(const Platform::Di::Container& container) {
    for (Platform::Di::Container* above = container.Parent(); above != nullptr; above = above->Parent())
        if (!above->ResolveAll<Ui::Cheats::CheatsEnabled>().empty()) return true;
    return false;
}

// The marker has to be in place before this runs, since the question is asked once per call.
// Nothing records an earlier call, so a second one on the same container runs the whole list of
// binds again. A new cheat needs its header included above and a line of its own here.
void CheatsInstaller::Install(Platform::Di::Container& container) {
    // One answer covers the whole list: past this line no binding has a condition of its own.
    if (!HasCheats(container)) return;
    using namespace Ui::Cheats;
    // The cheats themselves come with their families; each binds here, before the favourites.
    container.Bind<Ui::TestHelpers::SpreadsheetHelperCheats>();
    // The player's and the character's cheats.
    container.Bind<PlayerCheats>();
    // CharacterInfoCheatController, near the end of the list, is a separate binding; taking out
    // one of the two leaves the other bound.
    container.Bind<CharacterInfoCheat>();
    container.Bind<ImmunityCheats>();
    container.Bind<MutationCheats>();
    container.Bind<PlayerSpawnCheat>();
    container.Bind<PlayerCreationWindowCheat>();
    container.Bind<PlayerNameWindowCheat>();
    container.Bind<TakeControlCheat>();
    container.Bind<AnimationCheats>();
    container.Bind<DogCheat>();
    // Creatures and combat.
    container.Bind<SpawnEnemyCheats>();
    container.Bind<EnemyCheats>();
    container.Bind<CreateNoiseSourceCheats>();
    container.Bind<TurretCheats>();
    container.Bind<RadarCheat>();
    container.Bind<LootCheats>();
    container.Bind<BurglarCheats>();
    container.Bind<ClearLocationCheats>();
    // Items, inventory and crafting.
    container.Bind<ItemsCheats>();
    container.Bind<InventoryCheats>();
    container.Bind<SelectedItemsCheats>();
    container.Bind<AddItemToMailCheat>();
    container.Bind<BlueprintsCheats>();
    container.Bind<DrawingCheats>();
    container.Bind<BuildingCheats>();
    container.Bind<BuildMotorcycleCheats>();
    container.Bind<SlotCheats>();
    // Quests, dialogues and the tutorial.
    container.Bind<QuestsCheats>();
    container.Bind<QuestRewardNotificationCheats>();
    container.Bind<RadioCheats>();
    container.Bind<DialogueCheat>();
    container.Bind<TalkCheats>();
    container.Bind<CollectTutorialCheat>();
    // TutorialInfoCheatSystem is a class of its own, bound with the panel's parts, so removing
    // this line does not remove the system.
    container.Bind<TutorialInfoCheat>();
    container.Bind<HelpMessageWindowCheat>();
    // World events, travel and time.
    container.Bind<IncidentsCheats>();
    // A different class from IncidentsCheats in spite of the close name; neither line stands in
    // for the other.
    container.Bind<IncidentSeparateCheats>();
    container.Bind<RaidCheats>();
    container.Bind<ConvoyCheat>();
    container.Bind<ArenaCheats>();
    container.Bind<ScenesCheats>();
    container.Bind<ResetLocationsCheats>();
    container.Bind<TimeCheats>();
    // The economy: offers, products, cohorts, adverts and rewards.
    container.Bind<OffersCheats>();
    container.Bind<PurchaseCheats>();
    container.Bind<CohortCheats>();
    // Likewise separate from CohortCheats, so both lines are needed to have both.
    container.Bind<ShopCohortCheats>();
    container.Bind<AdvertiseCheats>();
    container.Bind<ResourcePurchasingCheats>();
    container.Bind<DailyRewardCheat>();
    container.Bind<PlayTimeRewardCheats>();
    // Saves, settings and the interface.
    container.Bind<SaveCheats>();
    container.Bind<SaveLoadCheats>();
    container.Bind<GameSettingsCheats>();
    // The simulated download exists only for its cheat.
    container.Bind<Ecs::RemoteContent::Tests::TestDownloadingController>();
    // Stands behind the same gate as the controller above, so without the marker this installer
    // binds neither of them.
    container.Bind<DownloadingCheats>();
    container.Bind<SaveAccountConnectionPopupCheat>();
    container.Bind<UpdateGameInfoCheat>();
    container.Bind<WindowCheats>();
    container.Bind<PopupCheat>();
    container.Bind<ButtonAnimationCheat>();
    container.Bind<TestCheat>();
    // Diagnostics: analytics events, exceptions, logging, the sign-in state and the debug console.
    container.Bind<AnalyticsCheat>();
    container.Bind<ExceptionsCheats>();
    container.Bind<LoggingCheats>();
    container.Bind<LogAuthenticationStatusCheat>();
    container.Bind<OpenDebugConsoleCheat>();
    // The panel's own parts.
    container.Bind<CheatConfig>();
    // The builders come in two sets of button, toggle and layout, one plain and one for the popup,
    // and each set has its own drawer below. A builder added to one set is not thereby bound for
    // the other.
    container.Bind<CheatButtonBuilder>();
    container.Bind<CheatToggleBuilder>();
    container.Bind<CheatLayoutBuilder>();
    container.Bind<CheatPopupButtonBuilder>();
    container.Bind<CheatPopupToggleBuilder>();
    container.Bind<CheatPopupLayoutBuilder>();
    container.Bind<CheatPanelDrawer>();
    container.Bind<CheatPopupPanelDrawer>();
    container.Bind<CreateCheatsSystems>();
    container.Bind<GearScoreInfoCheatSystem>();
    container.Bind<TutorialInfoCheatSystem>();
    // Its header sits under debug/autoplay and not with the cheats, yet its binding here depends
    // on the same marker.
    container.Bind<TutorialAutoSystem>();
    container.Bind<TextCheatController>();
    container.Bind<CharacterInfoCheatController>();
    // Install ends with this bind and resolves nothing on the way except the marker.
    container.Bind<CheatPanelDriver>();
}

} // namespace Composition
