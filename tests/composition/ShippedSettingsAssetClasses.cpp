/*
 * Builds a table that maps the name of each settings asset to the names of the classes it binds,
 * for the composition tests. Class names are first held as local strings and then laid out, one
 * vector per asset, in a single returned initializer. The two scene assets pass their lists
 * through the popup asset helper, the base, raid and city lists come from other functions, and
 * three assets have empty lists. The vectors keep order and repeats, so a name written twice
 * counts as two entries.
 */
#include "composition/ShippedSettingsAssetClasses.h"

#include "composition/ShippedBuildingScreens.h"
#include "composition/ShippedCityScreens.h"
#include "composition/ShippedPopupAssetRows.h"
#include "composition/ShippedSettingsAssetTypes.h"

#include <utility>

namespace CompositionTests {

// The table is returned by value, so the caller owns it. As a std::map it iterates by key,
// BaseUiPrefabs first and RegularUiPrefabs last, whatever order the initializer uses. A key
// written twice would silently keep just one of its lists, so a new asset needs a key of its own.
// An asset without classes still has a key with an empty vector, which lets a lookup tell it from
// an asset that is not in the table.
std::map<std::string, std::vector<std::string>> ShippedSettingsAssetClasses() {
    using Platform::Di::TypeName;
    // TypeName takes the class as a template argument, so a renamed or removed class breaks the
    // build here and cannot linger as a stale string. The braces turn its result into an owning
    // std::string, the element type of the lists.
    const std::string icons{TypeName<Ui::IconRecords>()};
    // One of ten names written in both scene lists, with icons, dialogues, scaleAnimation,
    // mapConfig, popupPresenter, assetReferences, subscriptions, tutorialData and buildings.
    // GameplayPrefabs has 30 names of its own and MapPrefabs 12, before the popup rows, so a
    // change to one of these ten usually concerns two lists.
    const std::string locations{TypeName<Plan::LocationsDatabase>()};
    // Declared among the names of the scene lists, but it belongs to the gameplay and map UI
    // lists. It has no panelFactory before it: the factory that follows it in the gameplay list is
    // worldCanvas's.
    const std::string canvases{TypeName<Ecs::CanvasProvider>()};
    // Written by hand in both scene lists, before withPopupAsset is applied. popUp and
    // popupGeneric look similar but name panels of the UI lists.
    const std::string popupPresenter{TypeName<Ui::Popup::PopupPanelPresenter>()};
    // Used as it is for the whole PopupUiPrefabs list. The scene lists do not read this vector,
    // since they go through WithPopupAssetRows, so editing this local copy would change
    // PopupUiPrefabs alone.
    const std::vector<std::string> popupAsset = PopupAssetRows();
    // Takes the list by value and moves it on, so the vector built from a braced list can be
    // handed over without another copy. GameplayPrefabs and MapPrefabs go through it; the UI lists
    // do not.
    const auto withPopupAsset = [](std::vector<std::string> list) { return WithPopupAssetRows(std::move(list)); };
    const std::string assetReferences{TypeName<Ecs::RemoteContent::AssetReferencesDatabaseAsset>()};
    // Goes into GameplayPrefabs but not MapPrefabs, unlike assetReferences from the same
    // namespace, which goes into both.
    const std::string prewarm{TypeName<Ecs::RemoteContent::PrewarmObjectsDatabase>()};
    // Three similar names land in different places. subscriptions is a database in both scene
    // lists, subscriptionPanel follows a panelFactory in both UI lists, and subscriptionDeal is a
    // button in both UI lists without a factory.
    const std::string subscriptions{TypeName<Ecs::Subscriptions::SubscriptionDatabase>()};
    // In both UI lists this panel is followed by productPanel and productPreviewPanel, each with
    // its own factory, which makes six entries for three panels.
    const std::string purchaseGiftPanel{TypeName<Ui::PurchaseGift::PurchaseGiftPanel>()};
    const std::string subscriptionPanel{TypeName<Ui::Subscriptions::SubscriptionPanel>()};
    // The product window's buy area and preview.
    const std::string productPanel{TypeName<TradeImplementation::Ui::ProductPanel>()};
    const std::string productPreviewPanel{TypeName<TradeImplementation::Ui::ProductPreviewPanel>()};
    // The content download's window panel.
    const std::string download{TypeName<Ui::Download::DownloadPanel>()};
    const std::string options{TypeName<Ui::Windows::OptionsPanel>()};
    const std::string saveSelection{TypeName<Ui::SaveSelectionUi::SaveSelectionPanel>()};
    // levelUp and upgradeItem are in the gameplay UI list but not in the map one, while options
    // and saveSelection are in both.
    const std::string levelUp{TypeName<Ui::Hud::LevelUpPanel>()};
    const std::string upgradeItem{TypeName<Stations::Ui::UpgradeItemPanel>()};
    // The database belongs to both scene lists. dialoguePanel, from the same namespace, is in the
    // gameplay UI list and has no counterpart in the map UI list.
    const std::string dialogues{TypeName<Dialogs::DialogsDatabase>()};
    // A widget entered without a factory in both UI lists. It follows helpMessagePanel in the
    // gameplay list and organizerBackground in the map list; the factory just before those panels
    // is theirs.
    const std::string purchaseCover{TypeName<TradeImplementation::PurchaseOverlayWidget>()};
    // The cell views, the cell widget and the small label are entered without factories. In the
    // gameplay UI list the five stand in one run with clothCellDrawerView first. In the map UI
    // list cellSlotDrawerView stands far from the others, after blackFade, and itemHintPanel's
    // pair comes before smallLabelView.
    const std::string cellDrawerView{TypeName<Ui::InventoryUi::CellDrawerView>()};
    const std::string cellSlotDrawerView{TypeName<Ui::InventoryUi::CellSlotDrawerView>()};
    const std::string cellDrawerWidget{TypeName<Ui::InventoryUi::CellDrawerWidget>()};
    const std::string smallLabelView{TypeName<Ui::InventoryUi::SmallLabelView>()};
    // Unlike the cell views declared around it, this is a panel and takes a panelFactory before
    // it, in both UI lists. draggable takes one too, but of these two lists it is in the gameplay
    // one alone.
    const std::string temporaryMessage{TypeName<Ui::InventoryUi::TemporaryMessagePanel>()};
    const std::string draggable{TypeName<Ui::InventoryUi::DraggablePanel>()};
    const std::string clothCellDrawerView{TypeName<Ui::InventoryUi::ClothCellDrawerView>()};
    // Together with characterPanel it gives four entries in the gameplay UI list: factory,
    // characterPanel, factory, organizerContextMenu. The map UI list has neither.
    const std::string organizerContextMenu{TypeName<Ui::Organizers::OrganizerContextMenuPanel>()};
    // The inventory window's character panel.
    const std::string characterPanel{TypeName<Ui::Organizers::CharacterPanel>()};
    // The database is entered in GameplayPrefabs, while updateInfoPanel and updateItem from the
    // same namespace are in the gameplay UI list, so a change to this feature can touch two
    // assets.
    const std::string updateInfo{TypeName<Ui::UpdateGameVersionInfo::UpdateGameVersionInfoDatabase>()};
    // markerStyles and cloud are the two names written for MapPrefabs that are not written for
    // GameplayPrefabs.
    const std::string markerStyles{TypeName<Ecs::Maps::MapLocationButtonStyles>()};
    const std::string lootSpawn{TypeName<Ecs::Loot::LootSpawnConfig>()};
    const std::string npcTargetPoint{TypeName<Ecs::Duderos::NpcTargetPointBehaviour>()};
    const std::string playerTargetPoint{TypeName<Ecs::Duderos::PlayerTargetPointBehaviour>()};
    // Needed by both scene lists, although npcTargetPoint, playerTargetPoint and rain, declared
    // around it, are left out of MapPrefabs.
    const std::string tutorialData{TypeName<Ecs::Duderos::Tutorial::TutorialData>()};
    const std::string rain{TypeName<Ecs::Duderos::RainBehaviour>()};
    const std::string mapConfig{TypeName<Ecs::Maps::MapConfig>()};
    const std::string sleepConfig{TypeName<Stations::SleepConfig>()};
    const std::string actions{TypeName<Ecs::Structures::ActionsDatabase>()};
    // timeOfDay and timeOfDayPanel show the usual split: the database is a single entry in a scene
    // list, and the panel is a factory and panel pair in a UI list. Both are plain strings, so
    // swapping them would compile and just yield wrong lists.
    const std::string timeOfDay{TypeName<Ecs::Structures::TimesOfDay::TimeOfDayDatabase>()};
    const std::string timeOfDayPanel{TypeName<Ui::TimeOfDay::TimeOfDayPanel>()};
    const std::string cloud{TypeName<Map::Clouds::CloudBehaviour>()};
    const std::string buildingPrefabs{TypeName<Ecs::Building::BuildingPrefabsDatabase>()};
    // Of the building classes declared here, this one is also in MapPrefabs. buildingPrefabs,
    // wallMeshes, wallNodes, buildingParticles, buildingGrid and selectionFrame are in
    // GameplayPrefabs and not in MapPrefabs.
    const std::string buildings{TypeName<Ecs::Building::BuildingsDatabaseAsset>()};
    const std::string wallMeshes{TypeName<Ecs::Building::DynamicMeshListDatabase>()};
    const std::string backlight{TypeName<Ecs::Views::Backlights::BacklightBehaviour>()};
    const std::string wallNodes{TypeName<Ecs::Building::MeshRendererBehaviour>()};
    const std::string buildingParticles{TypeName<Ecs::Building::BuildingParticlesBehaviour>()};
    const std::string buildingGrid{TypeName<Ecs::Building::BuildingGridBehaviour>()};
    // A class in a Ui namespace that is nevertheless entered in a scene list, GameplayPrefabs.
    // duderoIngredient, from the same namespace, closes the gameplay UI list, so the namespace
    // does not tell which asset a class belongs to.
    const std::string selectionFrame{TypeName<Ecs::Building::Ui::SelectBuildingBehaviour>()};
    const std::string animations{TypeName<Ecs::Games::AnimationsDatabase>()};
    const std::string abilities{TypeName<Ecs::Abilities::AbilitiesDatabase>()};
    // The settings class goes into GameplayPrefabs, while radarPanel and radarIcon go into the
    // gameplay UI list. MapPrefabs and MapUiPrefabs name none of the three.
    const std::string radar{TypeName<Ecs::Games::RadarSettings>()};
    // Comes from the HUD namespace, yet it is entered in both scene lists and in neither the
    // gameplay nor the map UI list.
    const std::string scaleAnimation{TypeName<Ui::Hud::ScaleAnimationSettings>()};
    // One class name serves as the factory entry of many panels, so it repeats in the UI lists.
    // The gameplay one opens with factory, stashSlots, helpMessage, factory, cheatsPopup: five
    // entries for two panels and a widget that has no factory. Adding or removing a panel
    // therefore changes two entries; a panel removed without its factory would leave two factories
    // in a row.
    const std::string panelFactory{TypeName<Tarvesk::Windows::AsyncPanelFactory>()};
    const std::string dialoguePanel{TypeName<Dialogs::DialoguePanel>()};
    // The play screen's panels, each after the factory of its view.
    const std::string characteristics{TypeName<Ui::Hud::PlayerCharacteristicPanel>()};
    const std::string joystick{TypeName<Ui::Hud::MoveJoystickPanel>()};
    // Five of the play screen's panels are also in the map UI list: blackFade, tapToGo, movieMode,
    // questColumn and organizer. The others in this group are in the gameplay UI list but not the
    // map one.
    const std::string blackFade{TypeName<Ui::Hud::BlackFadePanel>()};
    const std::string actionsPanel{TypeName<Ui::Hud::ActionsHudPanel>()};
    const std::string tapToGo{TypeName<Ui::Hud::TapToGoPanel>()};
    const std::string goToExit{TypeName<Ui::Hud::PlayerGoToExitPanel>()};
    // Despite its name, this panel is in the gameplay UI list and not in the map one.
    const std::string gotoMap{TypeName<Ui::Hud::GotoMapPanel>()};
    const std::string movieMode{TypeName<Ui::Hud::MovieModePanel>()};
    const std::string worldIcons{TypeName<Ui::WorldIcons::WorldIconsPanel>()};
    // The class is HudTrackingPanel, so searching the lists for "tracking" finds
    // trackingHintDrawer and trackingHorizontalHint but not this entry, which is written as
    // questColumn.
    const std::string questColumn{TypeName<Ui::Hud::Tracking::HudTrackingPanel>()};
    const std::string radarPanel{TypeName<Ui::Hud::Radar::RadarPanel>()};
    // A behaviour without a factory, entered right after radarPanel. auraIcon has no factory
    // either, but it stands next to last in the gameplay UI list, well away from aura.
    const std::string radarIcon{TypeName<Ui::Hud::Radar::RadarIconBehaviour>()};
    const std::string graphicStatus{TypeName<Ui::Hud::GraphicStatusPanel>()};
    const std::string healthBar{TypeName<Ui::Hud::HealthBarPanel>()};
    const std::string playerName{TypeName<Ui::Hud::PlayerNamePanel>()};
    const std::string powerBar{TypeName<Ui::Hud::PowerBarPanel>()};
    const std::string quickUse{TypeName<Ui::Hud::QuickUsePanel>()};
    const std::string changeWeapon{TypeName<Ui::Hud::ChangeWeaponButtonPanel>()};
    const std::string pause{TypeName<Ui::Hud::PausePanel>()};
    const std::string openPet{TypeName<Ui::Hud::OpenPetPanel>()};
    const std::string aura{TypeName<Ui::Hud::AuraPanel>()};
    const std::string auraIcon{TypeName<Ui::Hud::AuraIconView>()};
    const std::string duderoIngredient{TypeName<Ecs::Building::Ui::DuderoIngredientBehaviour>()};
    const std::string blood{TypeName<Ui::Hud::BloodPanel>()};
    const std::string equipmentsStatus{TypeName<Ui::Hud::EquipmentsStatusPanel>()};
    const std::string experience{TypeName<Ui::Hud::ExperiencePanel>()};
    // This is the HUD's panel, distinct from organizerPanel, organizerHeader and
    // organizerBackground. The map UI list holds this one, the header and the background, but not
    // organizerPanel.
    const std::string organizer{TypeName<Ui::Hud::OrganizerHudPanel>()};
    const std::string paidButtons{TypeName<Ui::Hud::HudPaidButtonsPanel>()};
    // The crate screen's panel and the organizer windows' inventory panel.
    const std::string crate{TypeName<Ui::Organizers::CratePanel>()};
    // crate, draggable and inventory follow one another in the gameplay UI list as three pairs,
    // six entries. The map UI list has none of them, even though it holds the cell views.
    const std::string inventory{TypeName<Ui::Organizers::InventoryPanel>()};
    // The organizer windows' frame: the header with its tabs and the panel of the two columns.
    const std::string organizerHeader{TypeName<Ui::Organizers::OrganizerHeaderPanel>()};
    const std::string organizerPanel{TypeName<Ui::Organizers::OrganizerPanel>()};
    // The locked cells' widgets.
    const std::string unlockCell{TypeName<Ui::Organizers::UnlockCellWidget>()};
    // The three unlock widgets have no factories and do not stand together in the gameplay UI
    // list: unlockCellBig ends the run of cell views, unlockCellSmall follows temporaryMessage,
    // and unlockCell follows popupTextInput. All three must be looked up separately when one
    // changes.
    const std::string unlockCellBig{TypeName<Ui::Organizers::UnlockCellBigWidget>()};
    const std::string unlockCellSmall{TypeName<Ui::Organizers::UnlockCellSmallWidget>()};
    // The repair window's panel.
    const std::string repair{TypeName<Ui::Repair::RepairPanel>()};
    // The quest book's tabs, its body and a tab button.
    const std::string questTypeSelector{TypeName<Ui::Quests::QuestTypeSelectorPanel>()};
    // The gameplay UI list has both quest panels followed by taskIconView and questTypeButton, six
    // entries with the two factories. The map UI list omits this panel and has four: factory,
    // questTypeSelector, taskIconView, questTypeButton.
    const std::string questsOrganizer{TypeName<Ui::Quests::QuestsOrganizerPanel>()};
    const std::string questTypeButton{TypeName<Ui::Quests::QuestTypeButtonBehaviour>()};
    // The mutation screens: the tree's button, the upgrade screen's panel and the tree's panel; the
    // tree's styles.
    const std::string mutationButton{TypeName<Ui::Mutations::MutationButtonBehaviour>()};
    // In the gameplay UI list the mutation classes take five entries: mutationButton, factory,
    // mutationUpgrade, factory, playerMutation. The button comes first, right after petInventory,
    // so a name without a factory does not always belong to the panel before it.
    const std::string mutationUpgrade{TypeName<Ui::Mutations::MutationUpgradePanel>()};
    const std::string playerMutation{TypeName<Ui::Mutations::PlayerMutationPanel>()};
    // Declared with the mutation screens but entered in GameplayPrefabs, apart from the three
    // classes of the UI list.
    const std::string mutationSettings{TypeName<Ui::Mutations::MutationSettingsDatabase>()};
    // The combat power window's panel and its suggestion widget.
    const std::string combatPowerPanel{TypeName<Ui::CombatPowerPanel::CombatPowerPanel>()};
    // The widget follows its panel without a factory of its own, so the two classes take three
    // entries: factory, combatPowerPanel, combatPowerWidget. convoyPanel with convoyTaskWidget and
    // dropboxPanel with dropboxRewardWidget have the same shape.
    const std::string combatPowerWidget{TypeName<Ui::CombatPowerPanel::CombatPowerWidget>()};
    // The motorcycle, chest and two backpack offers are in both UI lists. toolOffer, declared
    // further down, is in the gameplay one but not the map one.
    const std::string motorcycleOffer{TypeName<Ui::Offers::MotorcycleOfferPanel>()};
    const std::string chestOffer{TypeName<Ui::Offers::ChestOfferPanel>()};
    const std::string backpackOffer{TypeName<Ui::Offers::BackpackOfferPanel>()};
    const std::string twoBackpacksOffer{TypeName<Ui::Offers::TwoBackpacksOfferPanel>()};
    const std::string petInventory{TypeName<Ui::Pet::PetInventoryPanel>()};
    // The arena's board, its reward row, its countdown and the HUD's result banner.
    const std::string arenaHud{TypeName<Ui::Arena::ArenaHudPanel>()};
    // The running incident's banner on the play screen.
    const std::string incidentHud{TypeName<Ui::IncidentHud::IncidentHudPanel>()};
    const std::string arenaPanel{TypeName<Ui::Arena::ArenaPanel>()};
    const std::string arenaTimer{TypeName<Ui::Arena::ArenaTimerPanel>()};
    // arenaHud, arenaPanel and arenaTimer stand together as three pairs, but this widget is
    // entered on its own after healthBar. Looking only beside the arena panels would miss it.
    const std::string arenaReward{TypeName<Ui::Arena::ArenaRewardWidget>()};
    // The death window's panel.
    const std::string deathPanel{TypeName<Ui::Death::DeathPanel>()};
    const std::string mutantAttackPanel{TypeName<Ui::MutantAttack::MutantAttackPanel>()};
    // The convoy window's panel and task widget, and the convoy death window's panel.
    const std::string convoyDeadPanel{TypeName<Ui::Convoy::ConvoyDeadPanel>()};
    const std::string convoyPanel{TypeName<Ui::Convoy::ConvoyPanel>()};
    const std::string convoyTaskWidget{TypeName<Ui::Convoy::ConvoyTaskWidget>()};
    // The location result screen's panel.
    const std::string locationResult{TypeName<Ui::LocationResult::LocationResultPanel>()};
    // The play-time reward window's panel.
    const std::string playTimeReward{TypeName<Ui::PlayTimeReward::PlayTimeRewardPanel>()};
    const std::string inputFullscreen{TypeName<Ui::InputFullscreen::InputFullscreenPanel>()};
    // The windows declared from deathPanel to dailyRewardPanel, this one included, are in the
    // gameplay UI list and have no entry in the map one.
    const std::string enterName{TypeName<Ui::EnterName::EnterNamePanel>()};
    const std::string dailyRewardPanel{TypeName<DailyRewards::DailyRewardPanel>()};
    // Has no factory and stands after unlockCell in the gameplay UI list, not beside
    // dailyRewardPanel.
    const std::string dailyRewardWidget{TypeName<DailyRewards::DailyRewardWidget>()};
    // The fixed-layout popups' panels and the message box's.
    const std::string popupGeneric{TypeName<Ui::Windows::PopupGenericPanel>()};
    // popupGeneric, fullscreenGeneric and popUp are three separate classes. Each has its own
    // factory entry in both UI lists, so none of them can stand in for another.
    const std::string fullscreenGeneric{TypeName<Ui::Windows::FullscreenGenericPanel>()};
    const std::string popUp{TypeName<Ui::Windows::PopUpPanel>()};
    // The full-screen windows' shared panels, each after the factory of its view.
    const std::string organizerBackground{TypeName<Ui::Store::OrganizerBackgroundPanel>()};
    // The shop's Mail tab.
    const std::string shopMailbox{TypeName<Ui::Store::ShopMailboxPanel>()};
    // The shop's panel with its grid.
    const std::string shopPanel{TypeName<Ui::Store::ShopPanel>()};
    // The fourteen names from here to rootButtonSimple are in both UI lists, each with its own
    // factory, which makes 28 entries per list. A change to one of them normally has to be made in
    // both.
    const std::string currency{TypeName<Ui::Hud::CurrencyPanel>()};
    const std::string background{TypeName<Ui::Hud::BackgroundPanel>()};
    const std::string animatedBackground{TypeName<Ui::Hud::AnimatedBackgroundPanel>()};
    // Easily confused with background, backgroundRoot and backButton. Swapping two of these
    // strings would compile, but it could leave one class in a list twice and another absent.
    const std::string backgroundBack{TypeName<Ui::Hud::BackgroundBackPanel>()};
    const std::string backgroundRoot{TypeName<Ui::Hud::BackgroundRootPanel>()};
    const std::string topBorder{TypeName<Ui::Hud::TopBorderPanel>()};
    const std::string topLabel{TypeName<Ui::Hud::TopLabelPanel>()};
    const std::string topLabelUnlocalized{TypeName<Ui::Hud::TopLabelUnlocalizedPanel>()};
    // This is StorageButtonPanel, which takes a factory. storageEntry is StorageButtonBehaviour
    // and takes none. Both UI lists contain both, so neither is a duplicate of the other.
    const std::string storageButton{TypeName<Ui::Hud::StorageButtonPanel>()};
    const std::string optionButton{TypeName<Ui::Hud::OptionButtonPanel>()};
    const std::string backButton{TypeName<Ui::Organizers::BackButtonPanel>()};
    // The simple variants are bound beside the plain ones, not in place of them. In the map UI
    // list rootButtonSimple comes right after rootButton; in the gameplay one it stands much
    // earlier, after playTimeReward.
    const std::string backButtonSimple{TypeName<Ui::Organizers::BackButtonSimplePanel>()};
    const std::string rootButton{TypeName<Ui::Organizers::RootButtonPanel>()};
    const std::string rootButtonSimple{TypeName<Ui::Organizers::RootButtonSimplePanel>()};
    // The motorcycle screen's panel.
    const std::string motorcycleStation{TypeName<Ui::Inventory::MotorcycleStationPanel>()};
    // The pooled widgets' and the styled buttons' templates.
    const std::string helpMessage{TypeName<Dudero::HelpMessageWidget>()};
    // The panel is a factory pair, while helpMessage is a widget without a factory. Both are in
    // both UI lists, and helpMessage is the very first entry of the map one, so that list does not
    // open with a factory.
    const std::string helpMessagePanel{TypeName<Ui::HelpMessage::HelpMessagePanel>()};
    const std::string whereToFindPanel{TypeName<Ui::WhereToFind::WhereToFindPanel>()};
    // Entered side by side with uiButtonLocalized and without factories in both UI lists.
    const std::string uiButton{TypeName<Ui::Styles::UiButtonBehaviour>()};
    const std::string uiButtonLocalized{TypeName<Ui::Styles::UiButtonLocalizedBehaviour>()};
    // The spinner's and slot machines' panels and their item cell.
    const std::string fullscreenSlotMachine{TypeName<Ui::Offers::FullscreenSlotMachinePanel>()};
    const std::string holderSlotMachine{TypeName<Ui::Offers::HolderSlotMachinePanel>()};
    // The slot machine group is identical in both UI lists: fullscreenSlotMachine,
    // holderSlotMachine, spinnerPanel and spinnerRewardPanel, each after a factory, then
    // slotMachineItem alone. That is nine entries for five classes.
    const std::string spinnerPanel{TypeName<Ui::Offers::SpinnerPanel>()};
    // The stash screen's panel.
    const std::string stashSlots{TypeName<Ui::Offers::StashSlotsPanel>()};
    // The tool offer's panel.
    const std::string toolOffer{TypeName<Ui::Offers::ToolOfferPanel>()};
    // The resource purchasing window's panel.
    const std::string resourcePurchasing{TypeName<Ui::ResourcePurchasing::ResourcePurchasingPanel>()};
    const std::string spinnerRewardPanel{TypeName<Ui::Offers::SpinnerRewardPanel>()};
    const std::string slotMachineItem{TypeName<Ui::Offers::SlotMachineItemBehaviour>()};
    // The drop box stack popup's panel and its offer.
    const std::string selectDropboxCount{TypeName<Ui::Dropboxes::SelectDropboxCountPanel>()};
    // Directly after its panel in the gameplay UI list. In the map UI list it is separated from
    // selectDropboxCount and comes after itemHintDrawer.
    const std::string selectDropboxCountWidget{TypeName<Ui::Dropboxes::SelectDropboxCountWidget>()};
    // The drop box hints.
    const std::string dropboxHintDrawer{TypeName<Ui::Hints::DropboxHintDrawer>()};
    const std::string dropboxItemInfoHintDrawer{TypeName<Ui::Hints::DropboxItemInfoHintDrawer>()};
    // The item hint's panel and its resource body.
    const std::string itemHintPanel{TypeName<Ui::ItemInformationPanel::Drawers::ItemHintPanel>()};
    // Takes a factory although it is a drawer and not a panel, and so do the other hint drawers in
    // both UI lists. The word Panel in a class name therefore does not decide whether a factory
    // entry is needed.
    const std::string itemHintDrawer{TypeName<Ui::ItemInformationPanel::Drawers::ItemHintDrawer>()};
    // The hint bodies and the task icon.
    const std::string cellHintDrawer{TypeName<Ui::Hints::CellHintDrawer>()};
    // The gameplay UI list has nine hint drawers and the map UI list six. The map one leaves out
    // cellHintDrawer, dropboxHintDrawer and trackingHintDrawer.
    const std::string equipmentHintDrawer{TypeName<Ui::Hints::EquipmentHintDrawer>()};
    const std::string labelHintDrawer{TypeName<Ui::Hints::LabelHintDrawer>()};
    const std::string taskHintDrawer{TypeName<Ui::Hints::TaskHintDrawer>()};
    const std::string trackingHintDrawer{TypeName<Ui::Hints::TrackingHintDrawer>()};
    const std::string auraHintDrawer{TypeName<Ui::Hints::AuraHintDrawer>()};
    const std::string taskIconView{TypeName<Ui::Hud::TaskIconView>()};
    // The drop box window's panel and its reward element.
    const std::string dropboxPanel{TypeName<Ui::Dropboxes::DropboxPanel>()};
    const std::string dropboxRewardWidget{TypeName<Ui::Dropboxes::DropboxRewardWidget>()};
    const std::string rewardItem{TypeName<Dudero::RewardItemWidget>()};
    // Stands without a factory after emptyDeal in both UI lists. filterPanel is a separate pair,
    // and BuildingFilterButtonBehaviour, written directly in the map UI list, is a third class.
    const std::string filterButton{TypeName<Ui::Hud::FilterButtonBehaviour>()};
    // ingredientCost, colorizableText, itemParameter and repairButton form one run without
    // factories near the end of the gameplay UI list, and are absent from the map one.
    const std::string ingredientCost{TypeName<Dudero::BlueprintIngredientCostWidget>()};
    const std::string colorizableText{TypeName<Ecs::Duderos::ColorizableTextWidget>()};
    const std::string itemParameter{TypeName<Dudero::ItemParameterWidget>()};
    const std::string repairButton{TypeName<Dudero::RepairButtonWidget>()};
    const std::string questListButton{TypeName<Ui::Hud::QuestListButtonBehaviour>()};
    const std::string storageEntry{TypeName<Ui::Hud::StorageButtonBehaviour>()};
    // The deal buttons' views.
    const std::string chestVipDeal{TypeName<Ui::Store::ChestVipDealButtonBehaviour>()};
    // All fifteen deal views are in both UI lists without factories, but their order differs.
    // dailyDropDeal follows dailyDeal in the map list and repairButton in the gameplay list;
    // pack6Deal follows pack3Deal in the gameplay list and is next to last in the map list.
    const std::string coinsDeal{TypeName<Ui::Store::CoinsDealButtonBehaviour>()};
    const std::string dropboxDeal{TypeName<Ui::Store::DropboxDealButtonBehaviour>()};
    const std::string emptyDeal{TypeName<Ui::Store::EmptyDealButtonBehaviour>()};
    const std::string itemDeal{TypeName<Ui::Store::ItemDealButtonBehaviour>()};
    const std::string motorcycleDeal{TypeName<Ui::Store::MotorcycleDealButtonBehaviour>()};
    const std::string pack3Deal{TypeName<Ui::Store::Pack3DealButtonBehaviour>()};
    const std::string pack6Deal{TypeName<Ui::Store::Pack6DealButtonBehaviour>()};
    // The one deal view whose class name lacks the word Deal, so a search for DealButtonBehaviour
    // finds fourteen of the fifteen.
    const std::string purchaseGiftDeal{TypeName<Ui::Store::PurchaseGiftButtonBehaviour>()};
    const std::string subscriptionDeal{TypeName<Ui::Store::SubscriptionDealButtonBehaviour>()};
    const std::string backpackDeal{TypeName<Ui::Store::BackpackDealButtonBehaviour>()};
    const std::string dailyDeal{TypeName<Ui::Store::DailyDealButtonBehaviour>()};
    const std::string dailyDropDeal{TypeName<Ui::Store::DailyDropDealButtonBehaviour>()};
    const std::string petSpecialDeal{TypeName<Ui::Store::PetSpecialDealButtonBehaviour>()};
    const std::string specialDeal{TypeName<Ui::Store::SpecialDealButtonBehaviour>()};
    const std::string blueprintButton{TypeName<Stations::Ui::BlueprintButtonBehaviour>()};
    // The blueprints window's grid, its cells and the filter buttons' panel.
    const std::string blueprintCraftPanel{TypeName<Stations::Ui::BlueprintCraftPanel>()};
    // In the gameplay UI list the sequence is factory, blueprintCraftPanel, factory,
    // blueprintsPanel, blueprintButton, blueprintCraftButton: six entries for four classes.
    // BlueprintOpenedPanel follows with its own factory, written directly in the list.
    const std::string blueprintsPanel{TypeName<Stations::Ui::BlueprintsPanel>()};
    const std::string blueprintCraftButton{TypeName<Stations::Ui::BlueprintCraftButtonView>()};
    // Unlike the blueprint panels and buttons, this panel is in the map UI list as well.
    const std::string filterPanel{TypeName<Stations::Ui::FilterPanel>()};
    // The world canvas, the tutorial's message line and the download button.
    const std::string worldCanvas{TypeName<Ecs::WorldCanvas::WorldCanvasPanel>()};
    const std::string tutorialMessage{TypeName<Ui::Hints::TutorialMessagePanel>()};
    // The tutorial overlays of the gameplay windows and the map, and the tutor label.
    const std::string tutorialPanel{TypeName<Ui::Hints::TutorialPanel>()};
    // The overlays are split by scene: tutorialPanel is in the gameplay UI list and this one in
    // the map UI list. tutorialMessage and tutorLabel are in both.
    const std::string mapTutorialPanel{TypeName<Ui::Hints::MapTutorialPanel>()};
    const std::string tutorLabel{TypeName<Ui::TutorLabel::TutorLabelPanel>()};
    // The version label on the message canvas, the update notes with their item, the compensation
    // popup and the rate-us prompt.
    const std::string versionPanel{TypeName<Ui::VersionPanel::VersionPanel>()};
    const std::string updateInfoPanel{TypeName<Ui::UpdateGameVersionInfo::UpdateGameVersionInfoPanel>()};
    // Follows updateInfoPanel without a factory. Of the classes in this group, versionPanel is in
    // both UI lists; the update notes, the compensation popup and the rate-us prompt are in the
    // gameplay one but not the map one.
    const std::string updateItem{TypeName<Ui::UpdateGameVersionInfo::UpdateGameVersionItemWidget>()};
    const std::string compensationPanel{TypeName<Ui::Compensation::CompensationPanel>()};
    const std::string rateUsPanel{TypeName<Ui::RateUs::RateUsPanel>()};
    // The cheats popup's panel and the test-helper panel of the debug tooling.
    const std::string cheatsPopup{TypeName<Ui::CheatsPopupPanel>()};
    const std::string testHelper{TypeName<Ui::TestHelpers::TestHelperPanel>()};
    // The debug views' log and touch panels and the testers' text popup.
    const std::string debugLog{TypeName<Ui::DebugView::DebugLogPanel>()};
    // DebugUiPrefabs is an empty list: debugLog and touchLog are entered in the gameplay and map
    // UI lists instead. cheatsPopup, testHelper and popupTextInput are in the gameplay one but not
    // the map one.
    const std::string touchLog{TypeName<Ui::DebugView::TouchLogPanel>()};
    const std::string popupTextInput{TypeName<Ui::TestHelpers::PopupTextInputPanel>()};
    // A separate panel from download, with its own factory; both UI lists hold the two pairs, in
    // different places.
    const std::string downloadButton{TypeName<Ui::Download::DownloadButtonPanel>()};
    // The hint panels: the plain one and the two label panels of the HUD windows.
    const std::string hintPanel{TypeName<Ui::Hints::HintPanel>()};
    // hintPanel, horizontalHint and trackingHorizontalHint are each a factory pair in both UI
    // lists, though they do not stand side by side.
    const std::string horizontalHint{TypeName<Ui::Hints::HorizontalHintPanel>()};
    const std::string trackingHorizontalHint{TypeName<Ui::Hints::TrackingHorizontalHintPanel>()};
    // The map's location marker template, the icon layer the markers stand on and the touch panel.
    const std::string locationMarker{TypeName<Ecs::Maps::BuildingMapElementBehaviour>()};
    // Near the end of the map UI list come locationMarker alone, then locationPanel, mapIcons and
    // mapTouch as pairs, seven entries in all. The gameplay UI list has none of them.
    const std::string mapIcons{TypeName<Map::Ui::MapIconsPanel>()};
    const std::string locationPanel{TypeName<Map::Ui::LocationPanel>()};
    const std::string mapTouch{TypeName<Map::Ui::MapTouchPanel>()};
    // Held in a local because one call supplies two assets: Base fills BaseUiPrefabs and Raid
    // fills RaidUiPrefabs. CityScreens fills a single list and is called in place. The table
    // receives copies, so it stays valid after this local is gone. Eight classes have no local
    // above and are converted directly inside the lists, six for the gameplay UI and two for the
    // map UI, so a search of the declarations alone will not find them.
    const BuildingScreenLists screens = BuildingScreens();
    // The item icons bind what their asset binds; then the popup asset's rows (which the scenes' assets
    // take in as a sub-installer), the scene's asset references and where loot lands. A panel binds its
    // factory and itself.
    return {
        {"GameplayPrefabs", withPopupAsset({icons,          sleepConfig,       dialogues,      selectionFrame,
                                            locations,      actions,           updateInfo,     mutationSettings,
                                            scaleAnimation, mapConfig,         popupPresenter, assetReferences,
                                            prewarm,        subscriptions,     timeOfDay,      lootSpawn,
                                            npcTargetPoint, playerTargetPoint, rain,           tutorialData,
                                            buildingGrid,   buildingParticles, wallNodes,      buildingPrefabs,
                                            buildings,      wallMeshes,        backlight,      radar,
                                            animations,     abilities})},
        {"GameplayUiPrefabs",
         {panelFactory,
          stashSlots,
          helpMessage,
          panelFactory,
          cheatsPopup,
          panelFactory,
          whereToFindPanel,
          panelFactory,
          versionPanel,
          panelFactory,
          upgradeItem,
          panelFactory,
          updateInfoPanel,
          updateItem,
          panelFactory,
          tutorLabel,
          panelFactory,
          incidentHud,
          panelFactory,
          toolOffer,
          uiButton,
          uiButtonLocalized,
          panelFactory,
          fullscreenSlotMachine,
          panelFactory,
          holderSlotMachine,
          panelFactory,
          spinnerPanel,
          panelFactory,
          spinnerRewardPanel,
          slotMachineItem,
          panelFactory,
          selectDropboxCount,
          selectDropboxCountWidget,
          panelFactory,
          dialoguePanel,
          panelFactory,
          saveSelection,
          panelFactory,
          resourcePurchasing,
          panelFactory,
          repair,
          panelFactory,
          questTypeSelector,
          panelFactory,
          questsOrganizer,
          taskIconView,
          questTypeButton,
          panelFactory,
          std::string(TypeName<Ui::Radio::QuestRewardNotificationPanel>()),
          std::string(TypeName<Ui::Radio::QuestRewardWidget>()),
          panelFactory,
          purchaseGiftPanel,
          panelFactory,
          productPanel,
          panelFactory,
          productPreviewPanel,
          panelFactory,
          timeOfDayPanel,
          panelFactory,
          std::string(TypeName<Ui::PlayerCreation::CreateCharacterPanel>()),
          panelFactory,
          petInventory,
          mutationButton,
          panelFactory,
          mutationUpgrade,
          panelFactory,
          playerMutation,
          panelFactory,
          mutantAttackPanel,
          panelFactory,
          motorcycleOffer,
          panelFactory,
          locationResult,
          panelFactory,
          inputFullscreen,
          panelFactory,
          rateUsPanel,
          panelFactory,
          playTimeReward,
          panelFactory,
          rootButtonSimple,
          panelFactory,
          motorcycleStation,
          panelFactory,
          itemHintPanel,
          panelFactory,
          enterName,
          panelFactory,
          dropboxPanel,
          dropboxRewardWidget,
          panelFactory,
          std::string(TypeName<Ui::Drawings::DrawingPanel>()),
          panelFactory,
          download,
          panelFactory,
          debugLog,
          panelFactory,
          touchLog,
          panelFactory,
          deathPanel,
          panelFactory,
          itemHintDrawer,
          panelFactory,
          dailyRewardPanel,
          panelFactory,
          convoyDeadPanel,
          panelFactory,
          convoyPanel,
          convoyTaskWidget,
          panelFactory,
          compensationPanel,
          panelFactory,
          subscriptionPanel,
          panelFactory,
          combatPowerPanel,
          combatPowerWidget,
          panelFactory,
          chestOffer,
          panelFactory,
          organizerBackground,
          panelFactory,
          helpMessagePanel,
          purchaseCover,
          panelFactory,
          shopMailbox,
          panelFactory,
          shopPanel,
          panelFactory,
          testHelper,
          panelFactory,
          characterPanel,
          panelFactory,
          organizerContextMenu,
          clothCellDrawerView,
          cellDrawerView,
          cellDrawerWidget,
          cellSlotDrawerView,
          smallLabelView,
          unlockCellBig,
          panelFactory,
          temporaryMessage,
          unlockCellSmall,
          panelFactory,
          backButton,
          panelFactory,
          backButtonSimple,
          panelFactory,
          crate,
          panelFactory,
          draggable,
          panelFactory,
          inventory,
          panelFactory,
          organizerHeader,
          panelFactory,
          organizerPanel,
          panelFactory,
          rootButton,
          panelFactory,
          popupTextInput,
          unlockCell,
          dailyRewardWidget,
          panelFactory,
          filterPanel,
          panelFactory,
          characteristics,
          panelFactory,
          cellHintDrawer,
          panelFactory,
          dropboxHintDrawer,
          panelFactory,
          dropboxItemInfoHintDrawer,
          panelFactory,
          equipmentHintDrawer,
          panelFactory,
          labelHintDrawer,
          panelFactory,
          taskHintDrawer,
          panelFactory,
          trackingHintDrawer,
          panelFactory,
          hintPanel,
          panelFactory,
          joystick,
          panelFactory,
          horizontalHint,
          panelFactory,
          tutorialMessage,
          panelFactory,
          tutorialPanel,
          panelFactory,
          blueprintCraftPanel,
          panelFactory,
          blueprintsPanel,
          blueprintButton,
          blueprintCraftButton,
          panelFactory,
          std::string(TypeName<Stations::Ui::BlueprintOpenedPanel>()),
          panelFactory,
          backpackOffer,
          panelFactory,
          twoBackpacksOffer,
          panelFactory,
          auraHintDrawer,
          panelFactory,
          arenaHud,
          panelFactory,
          arenaPanel,
          panelFactory,
          arenaTimer,
          panelFactory,
          fullscreenGeneric,
          panelFactory,
          levelUp,
          panelFactory,
          options,
          panelFactory,
          popUp,
          panelFactory,
          popupGeneric,
          panelFactory,
          downloadButton,
          panelFactory,
          blackFade,
          panelFactory,
          currency,
          panelFactory,
          actionsPanel,
          panelFactory,
          trackingHorizontalHint,
          panelFactory,
          animatedBackground,
          panelFactory,
          background,
          panelFactory,
          backgroundRoot,
          panelFactory,
          blood,
          panelFactory,
          changeWeapon,
          panelFactory,
          equipmentsStatus,
          panelFactory,
          experience,
          panelFactory,
          graphicStatus,
          panelFactory,
          healthBar,
          arenaReward,
          panelFactory,
          backgroundBack,
          rewardItem,
          questListButton,
          panelFactory,
          optionButton,
          panelFactory,
          pause,
          panelFactory,
          goToExit,
          panelFactory,
          gotoMap,
          panelFactory,
          playerName,
          panelFactory,
          powerBar,
          panelFactory,
          quickUse,
          panelFactory,
          storageButton,
          panelFactory,
          tapToGo,
          panelFactory,
          topBorder,
          panelFactory,
          openPet,
          panelFactory,
          topLabelUnlocalized,
          panelFactory,
          paidButtons,
          panelFactory,
          topLabel,
          panelFactory,
          worldIcons,
          panelFactory,
          questColumn,
          panelFactory,
          radarPanel,
          radarIcon,
          emptyDeal,
          filterButton,
          backpackDeal,
          panelFactory,
          organizer,
          chestVipDeal,
          coinsDeal,
          dailyDeal,
          dropboxDeal,
          itemDeal,
          motorcycleDeal,
          pack3Deal,
          pack6Deal,
          petSpecialDeal,
          purchaseGiftDeal,
          specialDeal,
          subscriptionDeal,
          panelFactory,
          movieMode,
          storageEntry,
          panelFactory,
          aura,
          std::string(TypeName<Ui::Radio::RadioChestWidget>()),
          canvases,
          panelFactory,
          worldCanvas,
          ingredientCost,
          colorizableText,
          itemParameter,
          repairButton,
          dailyDropDeal,
          auraIcon,
          duderoIngredient}},
        {"PopupUiPrefabs", popupAsset},
        {"MapPrefabs", withPopupAsset({icons, dialogues, locations, scaleAnimation, cloud, markerStyles, mapConfig,
                                       popupPresenter, assetReferences, subscriptions, tutorialData, buildings})},
        {"MapUiPrefabs",
         {helpMessage,
          panelFactory,
          versionPanel,
          panelFactory,
          tutorLabel,
          uiButton,
          uiButtonLocalized,
          panelFactory,
          fullscreenSlotMachine,
          panelFactory,
          holderSlotMachine,
          panelFactory,
          spinnerPanel,
          panelFactory,
          spinnerRewardPanel,
          slotMachineItem,
          panelFactory,
          selectDropboxCount,
          panelFactory,
          saveSelection,
          panelFactory,
          helpMessagePanel,
          panelFactory,
          questTypeSelector,
          taskIconView,
          questTypeButton,
          panelFactory,
          purchaseGiftPanel,
          panelFactory,
          productPanel,
          panelFactory,
          productPreviewPanel,
          panelFactory,
          motorcycleOffer,
          panelFactory,
          temporaryMessage,
          panelFactory,
          itemHintDrawer,
          selectDropboxCountWidget,
          panelFactory,
          worldCanvas,
          panelFactory,
          download,
          panelFactory,
          debugLog,
          panelFactory,
          touchLog,
          panelFactory,
          subscriptionPanel,
          panelFactory,
          chestOffer,
          panelFactory,
          organizerBackground,
          purchaseCover,
          panelFactory,
          shopMailbox,
          panelFactory,
          shopPanel,
          clothCellDrawerView,
          cellDrawerView,
          cellDrawerWidget,
          panelFactory,
          itemHintPanel,
          smallLabelView,
          panelFactory,
          backButton,
          panelFactory,
          backButtonSimple,
          panelFactory,
          organizerHeader,
          panelFactory,
          rootButton,
          panelFactory,
          rootButtonSimple,
          panelFactory,
          filterPanel,
          questListButton,
          panelFactory,
          auraHintDrawer,
          panelFactory,
          dropboxItemInfoHintDrawer,
          panelFactory,
          equipmentHintDrawer,
          panelFactory,
          std::string(TypeName<Ui::Discord::DiscordWindowPanel>()),
          panelFactory,
          labelHintDrawer,
          panelFactory,
          taskHintDrawer,
          panelFactory,
          hintPanel,
          panelFactory,
          topBorder,
          panelFactory,
          mapTutorialPanel,
          panelFactory,
          trackingHorizontalHint,
          panelFactory,
          tutorialMessage,
          panelFactory,
          backpackOffer,
          panelFactory,
          twoBackpacksOffer,
          panelFactory,
          fullscreenGeneric,
          panelFactory,
          options,
          panelFactory,
          popUp,
          panelFactory,
          popupGeneric,
          panelFactory,
          topLabelUnlocalized,
          panelFactory,
          downloadButton,
          panelFactory,
          currency,
          panelFactory,
          animatedBackground,
          panelFactory,
          backgroundBack,
          panelFactory,
          background,
          panelFactory,
          backgroundRoot,
          panelFactory,
          movieMode,
          panelFactory,
          optionButton,
          panelFactory,
          organizer,
          panelFactory,
          storageButton,
          panelFactory,
          tapToGo,
          panelFactory,
          blackFade,
          cellSlotDrawerView,
          panelFactory,
          topLabel,
          canvases,
          pack3Deal,
          emptyDeal,
          filterButton,
          backpackDeal,
          chestVipDeal,
          coinsDeal,
          dailyDeal,
          dailyDropDeal,
          dropboxDeal,
          itemDeal,
          panelFactory,
          questColumn,
          motorcycleDeal,
          panelFactory,
          horizontalHint,
          petSpecialDeal,
          purchaseGiftDeal,
          specialDeal,
          subscriptionDeal,
          storageEntry,
          locationMarker,
          panelFactory,
          locationPanel,
          panelFactory,
          mapIcons,
          panelFactory,
          mapTouch,
          pack6Deal,
          std::string(TypeName<Ecs::Building::Ui::BuildingFilterButtonBehaviour>())}},
        {"BaseUiPrefabs", screens.Base},
        {"RaidUiPrefabs", screens.Raid},
        {"CityUiPrefabs", CityScreens()},
        {"RegularUiPrefabs", {}},
        {"DebugUiPrefabs", {}},
        {"ComicsUiPrefab", {}},
    };
}

} // namespace CompositionTests
