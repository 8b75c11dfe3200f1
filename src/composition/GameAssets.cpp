/*
 * Fills the engine's asset system from loaded project content through one function that calls the
 * registration function of each game area in turn. Sound content goes in first, then the world
 * objects (combat effects, weapon models, loot, shelves), then the interface panels, then the
 * world-canvas elements and the content groups. Each call gets the asset system plus whichever
 * shared services it takes: the tween manager, the scheduler, the frame loop, the random source or
 * the project's styles. The function keeps no state of its own, so all it achieves is in `assets`.
 * Optional content (physics, inventory, the VIP offers, remote content) is tested before it is
 * used, and its absence narrows what is registered without stopping the rest.
 */
#include "composition/GameAssets.h"

#include "combat/scene/CombatEffectTemplates.h"
#include "combat/weapons/WeaponModelTemplates.h"
#include "commands/loot/LootTemplates.h"
#include "composition/ProjectContent.h"
#include "debug/cheats/CheatsPopup.h"
#include "debug/testhelpers/PopupTextInput.h"
#include "debug/views/DebugLogPanel.h"
#include "economy/offers/backpack/BackpackOfferPanels.h"
#include "economy/offers/spinner/SpinnerPanels.h"
#include "economy/offers/stash/StashSlotsPanelTemplate.h"
#include "economy/offers/tools/ToolOfferPanel.h"
#include "economy/offers/vip/ChestOffer.h"
#include "economy/offers/vip/MotorcycleOffer.h"
#include "economy/store/product/ProductPanel.h"
#include "economy/store/product/ProductPreviewPanel.h"
#include "economy/store/shop/ShopPanelTemplate.h"
#include "economy/store/shop/mailbox/ShopMailboxPanel.h"
#include "economy/store/subscriptions/PurchaseGiftPanel.h"
#include "economy/store/subscriptions/SubscriptionPanel.h"
#include "items/configuration/InventoryDatabase.h"
#include "platform/audio/AudioContent.h"
#include "platform/engine/SeededRandom.h"
#include "platform/ui/ViewTemplate.h"
#include "progression/dialogues/runtime/window/DialoguePanelTemplate.h"
#include "progression/quests/deferred/handlers/rateus/RateUsPanel.h"
#include "startup/pools/AssetReferencesDatabase.h"
#include "startup/remotecontent/RemoteContentSettings.h"
#include "ui/combatpower/CombatPowerTemplates.h"
#include "ui/discord/Discord.h"
#include "ui/download/DownloadPanelTemplate.h"
#include "ui/events/ArenaScreenTemplates.h"
#include "ui/events/ConvoyScreens.h"
#include "ui/events/DeathScreenTemplates.h"
#include "ui/events/IncidentHudTemplates.h"
#include "ui/events/MutantAttackPanel.h"
#include "ui/framework/popups/PopupWidgetTemplates.h"
#include "ui/framework/popups/generic/GenericPopupTemplates.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/windows/common/CommonPanelTemplates.h"
#include "ui/guidance/GuidanceTemplates.h"
#include "ui/guidance/help/window/HelpMessagePanel.h"
#include "ui/guidance/hints/HintDrawerTemplates.h"
#include "ui/guidance/hints/items/ItemHintTemplates.h"
#include "ui/guidance/hints/panels/HintPanelTemplates.h"
#include "ui/guidance/overlays/TutorialPanel.h"
#include "ui/guidance/quests/book/QuestBookTemplates.h"
#include "ui/guidance/radio/RadioScreenTemplates.h"
#include "ui/guidance/where_to_find/window/WhereToFindPanel.h"
#include "ui/hud/HudPanelTemplates.h"
#include "ui/hud/comics/ComicsPanel.h"
#include "ui/hud/daily/DailyRewardTemplates.h"
#include "ui/hud/entername/EnterNamePanel.h"
#include "ui/hud/input/InputFullscreenPanel.h"
#include "ui/hud/options/OptionsPanelTemplate.h"
#include "ui/hud/playtime/PlayTimeRewardPanel.h"
#include "ui/hud/screens/ScreenPanelTemplates.h"
#include "ui/hud/updates/CompensationPanel.h"
#include "ui/hud/updates/UpdateGameVersionInfo.h"
#include "ui/hud/worldcanvas/MessageTemplates.h"
#include "ui/hud/worldcanvas/WorldCanvasLabelTemplates.h"
#include "ui/hud/worldcanvas/bars/HealthBarTemplate.h"
#include "ui/inventory/burglar/BurglarTemplates.h"
#include "ui/inventory/cells/DraggablePanel.h"
#include "ui/inventory/character/CharacterPanelTemplates.h"
#include "ui/inventory/crate/CratePanelTemplates.h"
#include "ui/inventory/dropboxes/DropboxHintTemplates.h"
#include "ui/inventory/dropboxes/DropboxTemplates.h"
#include "ui/inventory/dropboxes/SelectDropboxCountTemplates.h"
#include "ui/inventory/pet/PetInventoryPanel.h"
#include "ui/inventory/repair/RepairPanel.h"
#include "ui/inventory/window/InventoryWindowTemplates.h"
#include "ui/mutations/MutationScreenTemplates.h"
#include "ui/playercreation/CreateCharacterPanel.h"
#include "ui/saveselection/SaveSelectionPanelTemplate.h"
#include "ui/stations/ScoutStationWindow.h"
#include "ui/stations/StationPanelTemplates.h"
#include "ui/stations/purchasing/ResourcePurchasingPanel.h"
#include "ui/testhelpers/TestHelperPanel.h"
#include "world/building/ui/BuildingTouchPanel.h"
#include "world/map/ui/MapIconsPanel.h"
#include "world/map/ui/MapPointTemplates.h"
#include "world/map/ui/raid/RaidPanel.h"
#include "world/map/ui/results/LocationResultPanelTemplate.h"
#include "world/structures/containers/ShelfFiller.h"

namespace Ecs::Scenes {

// The project content must be loaded before this runs, since the calls below read its audio, asset
// references, styles and panel views. Nothing here catches: if one registration throws, those
// before it are already in `assets` and those after it are not made, so a caller that catches must
// not treat the asset system as complete. A new panel needs its own call here, with its header
// included above.
void RegisterGameAssets(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                        Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop,
                        Platform::IRandom& random, const Bootstrap::ProjectContent& project,
                        Platform::Physics::PhysicsWorld* physics) {
    // Sound content needs neither a clock nor a scheduler, so it takes just the asset system and
    // the project's audio data.
    Platform::Audio::RegisterAudioContent(assets, project.Audio);
    // Gathers what the combat behaviours work with, so that one argument carries it all. The
    // bundle is a local holding plain pointers to objects the caller owns; it owns none of them
    // and extends no lifetime.
    Combat::CombatBehaviourServices combat;
    // The loop's own clock, not a copy: the effects see the same time as everything else the loop
    // steps.
    combat.Time = &loop.Time();
    combat.Loop = &loop;
    // May be null, as the parameter's default is. The pointer is passed on as it came, so "no
    // physics" stays visible to the effects.
    combat.Physics = physics;
    // The layer table belongs to the physics world, so it is reachable only through a non-null
    // pointer. Without the test, a call that leaves out the last argument would dereference null
    // here. With it, Physics and Layers are either both set or both null.
    combat.Layers = physics != nullptr ? &physics->Layers() : nullptr;
    // The application is taken from the loop and not passed in separately, so Loop and Application
    // in the bundle cannot disagree.
    combat.Application = &loop.App();
    // The same scheduler that the panels below receive, so the tasks of effects and panels run on
    // one main-thread queue.
    combat.Scheduler = &scheduler;
    // Has to follow the assignments above: a service set after this call might not reach the
    // templates.
    Combat::CombatEffectTemplates::Register(assets, combat);
    // The blades' sparks are cosmetic: they never draw from the game's own source.
    const std::vector<::Zelk::Storekeeper::RecordPtr<::Storekeeper::Weapons::WeaponItem>> noWeapons;
    // Without an inventory the empty list stands in, so the call is still made but has no weapon
    // items to go through. With one, its `_weapons` must be set, because it is dereferenced; the
    // same holds for the project's asset references. The random source is a new object made for
    // this call and shares no state with `random`: however many sparks are drawn, the next number
    // of the run's source stays the same. Passing `random` here would tie game results to how
    // often blades spark.
    Games::Weapons::RegisterWeaponModelTemplates(assets, *project.AssetReferences,
                                                 project.Inventory ? *project.Inventory->_weapons : noWeapons,
                                                 std::make_shared<Platform::Engine::CosmeticRandom>(), &loop);
    // The loot templates take the loop's clock alone, not the loop, and no tween manager.
    Loot::RegisterLootTemplates(assets, scheduler, loop.Time());
    // The shelf templates depend on nothing but the asset system, so their place in the order is
    // not tied to any service.
    Structures::RegisterShelfTemplates(assets);
    ::Dialogs::RegisterDialoguePanel(assets, tweens, scheduler, loop, project.Styles);
    ::Ui::Hud::RegisterHudPanels(assets, tweens, scheduler, loop);
    ::Ui::Guidance::RegisterGuidanceTemplates(assets, loop);
    ::Ui::Hints::RegisterHintPanelTemplates(assets, tweens, scheduler, loop);
    ::Ui::ItemInformationPanel::Drawers::RegisterItemHintTemplates(assets, tweens, scheduler);
    ::Ui::Hints::RegisterOverlayTemplates(assets, tweens, scheduler, loop);
    ::Ui::Hud::RegisterScreenPanels(assets, tweens, scheduler);
    ::Ui::TestHelpers::RegisterTestHelperPanels(assets, tweens, scheduler);
    ::Ui::RegisterCheatsPopupPanels(assets, tweens, scheduler);
    ::Ui::DebugView::RegisterDebugViewPanels(assets, tweens, scheduler);
    ::Ui::TestHelpers::RegisterTestHelperToolPanels(assets, tweens, scheduler);
    // The scout station's window is not part of this call. It has its own registration further
    // down, because it also needs the project's styles.
    Stations::Ui::RegisterStationPanels(assets, tweens, scheduler);
    ::Ui::Organizers::RegisterCratePanels(assets, tweens, scheduler);
    ::Ui::Repair::RegisterRepairPanel(assets, tweens, scheduler);
    ::Ui::Organizers::RegisterInventoryWindowPanels(assets, tweens, scheduler);
    ::Ui::InventoryUi::RegisterCellPanels(assets, tweens, scheduler, loop);
    ::Ui::Organizers::RegisterCharacterPanelTemplate(assets, tweens, scheduler, loop, project.Styles);
    ::Map::Ui::RegisterMapPanels(assets, tweens, scheduler, loop);
    ::Map::Ui::RegisterMapPointTemplates(assets, tweens, loop);
    // Building panels get the frame loop besides the tweens and the scheduler, unlike the station
    // panels above.
    Ecs::Building::Ui::RegisterBuildingPanels(assets, tweens, scheduler, loop);
    ::Ui::LocationResult::RegisterLocationResultPanel(assets, tweens, scheduler, loop);
    ::Ui::Raid::RegisterRaidPanel(assets, tweens, scheduler, project.Styles);
    // Takes the project's styles, which the general station registration is not given. A change to
    // how station panels are registered therefore has to be considered in both places.
    Stations::Ui::RegisterScoutStationPanel(assets, tweens, scheduler, project.Styles);
    ::Ui::Pet::RegisterPetInventoryPanel(assets, tweens, scheduler, loop);
    ::Ui::Windows::RegisterGenericPopupPanels(assets, tweens, scheduler, project.Styles);
    ::Ui::Popup::RegisterPopupPanel(assets, tweens, scheduler, loop);
    ::Ui::Hud::RegisterCommonPanels(assets, project.CommonPanelViews, tweens, scheduler);
    ::Ui::Download::RegisterDownloadPanel(assets, project.DownloadPanelViews, tweens, scheduler);
    ::Ui::Windows::RegisterOptionsPanel(assets, project.OptionsPanelViews, tweens, scheduler);
    ::Ui::SaveSelectionUi::RegisterSaveSelectionPanel(assets, tweens, scheduler);
    ::Ui::PurchaseGift::RegisterPurchaseGiftPanel(assets, tweens, scheduler);
    ::Ui::Comics::RegisterComicsPanel(assets, tweens, scheduler);
    ::Ui::Discord::RegisterDiscordWindowPanel(assets, tweens, scheduler);
    ::Ui::Subscriptions::RegisterSubscriptionPanel(assets, tweens, scheduler);
    // The product panel receives the frame loop; the preview panel that follows does not, so code
    // moved from one to the other may lack the loop.
    TradeImplementation::Ui::RegisterProductPanel(assets, tweens, scheduler, loop);
    TradeImplementation::Ui::RegisterProductPreviewPanel(assets, tweens, scheduler);
    ::Ui::Store::RegisterShopPanel(assets, tweens, scheduler, loop);
    ::Ui::Store::RegisterShopMailboxPanel(assets, tweens, scheduler);
    ::Ui::Offers::RegisterChestOfferPanel(assets, tweens, scheduler);
    ::Ui::Offers::RegisterMotorcycleOfferPanel(assets, tweens, scheduler);
    // The chest and motorcycle panels above are registered whatever the project holds; the art is
    // added only when both the references and the VIP data are there. With Vip unset, for example,
    // both panels can still be found in the asset system, but this art is not. The condition
    // covers the one call under it, so the backpack panels that follow do not depend on it.
    if (project.AssetReferences && project.Vip)
        ::Ui::Offers::RegisterVipOfferArt(assets, *project.AssetReferences, *project.Vip);
    ::Ui::Offers::RegisterBackpackOfferPanels(assets, tweens, scheduler, loop);
    ::Ui::Offers::RegisterSpinnerPanels(assets, tweens, scheduler, loop);
    ::Ui::PlayTimeReward::RegisterPlayTimeRewardPanel(assets, tweens, scheduler, loop, project.Styles);
    ::DailyRewards::RegisterDailyRewardPanel(assets, tweens, scheduler, loop);
    ::Ui::EnterName::RegisterEnterNamePanel(assets, tweens, scheduler);
    ::Ui::InputFullscreen::RegisterInputFullscreenPanel(assets, tweens, scheduler);
    ::Ui::Dropboxes::RegisterSelectDropboxCountPanel(assets, tweens, scheduler);
    ::Ui::Dropboxes::RegisterDropboxHintDrawers(assets, tweens, scheduler);
    ::Ui::Hints::RegisterHintDrawers(assets, tweens, scheduler, project.Styles);
    ::Ui::Dropboxes::RegisterDropboxPanel(assets, tweens, scheduler);
    ::Ui::Offers::RegisterStashSlotsPanel(assets, tweens, scheduler);
    ::Ui::Offers::RegisterToolOfferPanel(assets, tweens, scheduler);
    ::Ui::RateUs::RegisterRateUsPanel(assets, tweens, scheduler);
    ::Ui::Compensation::RegisterCompensationPanel(assets, tweens, scheduler);
    ::Ui::UpdateGameVersionInfo::RegisterUpdateGameVersionInfoPanel(assets, tweens, scheduler);
    ::Ui::ResourcePurchasing::RegisterResourcePurchasingPanel(assets, tweens, scheduler);
    ::Ui::Arena::RegisterArenaScreens(assets, tweens, scheduler);
    ::Ui::Death::RegisterDeathScreens(assets, tweens, scheduler);
    ::Ui::MutantAttack::RegisterMutantAttackScreens(assets, tweens, scheduler, loop, project.Styles);
    ::Ui::IncidentHud::RegisterIncidentHudScreens(assets, tweens, scheduler);
    ::Ui::Convoy::RegisterConvoyScreens(assets, tweens, scheduler, loop, project.Styles);
    ::Ui::HelpMessage::RegisterHelpMessageScreens(assets, tweens, scheduler);
    ::Ui::WhereToFind::RegisterWhereToFindScreens(assets, tweens, scheduler, loop);
    ::Ui::PlayerCreation::RegisterCreateCharacterScreens(assets, tweens, scheduler, loop, project.Styles);
    ::Ui::CombatPowerPanel::RegisterCombatPowerScreens(assets, tweens, scheduler);
    ::Ui::Mutations::RegisterMutationScreens(assets, tweens, scheduler);
    ::Ui::Radio::RegisterRadioScreens(assets, tweens, scheduler, loop, project.Styles);
    ::Ui::Quests::RegisterQuestBookScreens(assets, tweens, scheduler);
    ::Ui::Inventory::RegisterBurglarScreens(assets, tweens, scheduler, loop);
    // The creatures' bars, the speech and loot lines and the station names animate on the loop's real
    // time, the damage numbers fly on its game time by the run's random source; the other
    // world-canvas elements come with the scene registration.
    WorldCanvas::RegisterHealthBarTemplate(assets, loop);
    // Like the health bars, the messages take the loop alone: no tween manager and no scheduler is
    // involved in their registration.
    WorldCanvas::RegisterMessageTemplates(assets, loop);
    // The one registration here that receives `random`. Its draws advance the sequence the rest of
    // the run reads from, so drawing more or fewer numbers per label changes what later users of
    // that source get. An effect that must not influence the run should use a source of its own,
    // as the weapon models do.
    WorldCanvas::RegisterWorldCanvasLabelTemplates(assets, loop, random);
    // What the content server offers this build, as the headless asset system serves it.
    if (project.RemoteContent)
        for (const auto& group : project.RemoteContent->Groups) assets.RegisterContentGroup(group.Label, group.Bytes);
}

} // namespace Ecs::Scenes
