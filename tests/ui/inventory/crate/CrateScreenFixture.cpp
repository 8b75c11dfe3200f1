// The crate and body screens, wired once beside the fixture's header: the panels here, the stations
// and the windows in CrateScreenStations.cpp.

#include "CrateScreenImpl.h"

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/DeferredMessage/DeferredMessageMatcher.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/containers/ContainerRefreshSignalHandler.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/storekeeper/CellFilters.h"
#include "platform/core/Exception.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/engine/SeededRandom.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "services/analytics/AnalyticsController.h"
#include "services/localization/LocalizedBehaviours.h"
#include "support/items/ContainerWorld.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/ui/inventory/InventoryPanelWorld.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/inventory/cells/CellTemplates.h"
#include "ui/inventory/cells/DraggablePanel.h"
#include "ui/inventory/character/CharacterPanelTemplates.h"
#include "ui/inventory/crate/ContainerDrawerPanels.h"
#include "ui/inventory/crate/CorpseLootPanel.h"
#include "ui/inventory/crate/CrateAnalytics.h"
#include "ui/inventory/crate/CratePanel.h"
#include "ui/inventory/crate/CratePanelTemplates.h"
#include "ui/inventory/window/InventoryLayout.h"
#include "ui/inventory/window/InventoryWindow.h"
#include "ui/inventory/window/InventoryWindowTemplates.h"
#include "ui/inventory/window/OrganizerContextMenuPanel.h"
#include "ui/stations/MotorcycleStationWindow.h"
#include "ui/stations/ScoutStationPanel.h"
#include "ui/stations/ScoutStationWindow.h"

#include <string>
#include <utility>
#include <vector>

namespace CrateScreens {

// The call is recorded before anything is decided, so a refused take still shows in calls. Only
// Self with room left does any work, and that work is emptying cells: nothing is added to the
// player's containers, so tests look at the source being empty and not at the pockets filling.
// Other, which put all sends, is recorded and changes no cell.
void FakeTakeAll::TakeFrom(ETossSide side) {
    calls.push_back(side);
    if (side != ETossSide::Self || full) return;
    // The group is read at the moment of the call, so the fake reaches just the containers the
    // panels have flagged as toss-other by then. A container left unflagged keeps its items, which
    // is how tests see whether a panel let a bonus in.
    for (StorekeeperEntity* other : _storekeeper.GetGroup(StorekeeperMatcher::TossOther()))
        for (const auto& cell : *other->cells().Array) cell->Reset();
}

// The method is the one part of the price a test can change, through
// purchaser.product.price.method; amount and text stay zero and empty.
Trade::EPurchaseMethod FakePrice::PurchaseMethod() const { return method; }
double FakePrice::Amount() const { return 0.0; }
std::string FakePrice::Text() const { return {}; }

const Trade::ProductId& FakeProduct::Id() const { return id; }
const Trade::IPrice& FakeProduct::Price() const { return price; }
const Trade::Outcome& FakeProduct::Outcome() const { return outcome; }
const Trade::Discount& FakeProduct::Discount() const { return discount; }

// A request without a quantity goes on as a quantity of 1, so both overloads are recorded in one
// place.
void FakePurchaser::Buy(const Trade::ProductId& id, TradeImplementation::PurchaseResultEvent callback,
                        TradeImplementation::RemoveItemEvent onRemove) {
    Buy(id, 1, std::move(callback), std::move(onRemove));
}

// The callback is kept and not called, so the purchase stays open until Answer, and a test can
// look at the screen in between. A second Buy before the answer replaces the first callback, which
// then never runs, while bought keeps both ids. The quantity is not recorded.
void FakePurchaser::Buy(const Trade::ProductId& id, std::int32_t, TradeImplementation::PurchaseResultEvent callback,
                        TradeImplementation::RemoveItemEvent onRemove) {
    bought.push_back(id.Value());
    pending = std::move(callback);
    // Only the presence of the removal callback is noted; the callback itself is dropped when this
    // returns.
    removeGiven = static_cast<bool>(onRemove);
}

void FakePurchaser::Answer(Trade::EPurchaseResult result) {
    // The callback leaves pending before it runs. Should it buy again, the new request lands in an
    // empty slot and is not wiped afterwards, and a second Answer without a new Buy does nothing.
    // The explicit nullptr is needed because a moved-from callable need not be empty.
    auto callback = std::move(pending);
    pending = nullptr;
    // The fake's own product is passed whatever id was bought, so the receiver sees the price
    // method as the test has set it by now.
    if (callback) callback(product, result);
}

// A parameter not seen before starts at 0.0, so its first increment by 1 reads as 1.
void RecordingStatistics::IncrementValue(const std::string& parameter, double value) { counts[parameter] += value; }

namespace {

// Every colour role a colour, as the game's style table has.
std::shared_ptr<const Ui::Styles::StyleConfig> ScoutStyle() {
    auto style = std::make_shared<Ui::Styles::StyleConfig>();
    // Types 0 to 15 inclusive give sixteen entries, all opaque white. The bound is written by
    // hand, so a text type numbered 16 or more would have no entry until it is raised.
    for (std::int32_t i = 0; i <= 15; ++i)
        style->WindowStyle.LabelStyles.push_back({static_cast<Ui::Styles::ETextType>(i), Platform::Color{1, 1, 1, 1}});
    return style;
}

} // namespace

// The public references bind to members of _impl, so _impl must stay declared above them in the
// class: members are initialised in declaration order, whatever order this list has. The body then
// registers the templates, makes the player and the containers, fills the scene's container and
// last runs the three wiring steps.
CrateScreen::CrateScreen()
    : _impl(std::make_unique<Impl>()), world(_impl->world), structures(_impl->structures), takeAll(_impl->takeAll),
      blocked(_impl->blocked), purchaser(_impl->purchaser), analyticsProvider(_impl->analyticsProvider),
      statistics(_impl->statistics), presenter(_impl->presenter), questBook(_impl->questBook), game(_impl->game) {
    auto& assets = scene.engine.assets;
    // Both panels need only a rectangle and a plain view, so one builder serves the two keys. It
    // captures this to reach the scene's tweens and scheduler, so it must not be run after the
    // screen is gone.
    for (const char* key : {"Ui/OrganizerBackgroundPanel", "Ui/TopBorderPanel"})
        assets.RegisterTemplate(key, [this](Platform::Engine::SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            object.AddBehaviour<Tarvesk::Windows::PanelView>(scene.tweens, scene.scheduler);
        });
    Ui::Organizers::RegisterCratePanels(assets, scene.tweens, scene.scheduler);
    Ui::Organizers::RegisterInventoryWindowPanels(assets, scene.tweens, scene.scheduler);
    Ui::InventoryUi::RegisterCellPanels(assets, scene.tweens, scene.scheduler, scene.engine.loop);
    Ui::Inventory::RegisterMotorcyclePanel(assets, scene.tweens, scene.scheduler);
    Stations::Ui::RegisterScoutStationPanel(assets, scene.tweens, scene.scheduler, ScoutStyle());
    Ui::Organizers::RegisterCharacterPanelTemplate(assets, scene.tweens, scene.scheduler, scene.engine.loop);

    // The flag comes first because the next line dereferences playerEntity(), which stands for the
    // entity that carries it.
    _impl->game.isPlayer(true);
    _impl->game.playerEntity()->AddId(PlayerId);
    // Four cells each for pockets and backpack and one for the spine, all linked to PlayerId, so
    // the three belong to the same owner.
    pockets = &Container(PlayerId, 4, EContainerType::Pockets);
    backpack = &Container(PlayerId, 4, EContainerType::Backpack);
    spine = &Container(PlayerId, 1, EContainerType::Spine);
    // The umpire context has a player entity of its own. It gets the same id as the game's player,
    // so that lookups by owner from either context lead to the same containers.
    _impl->umpire.isPlayer(true);
    _impl->umpire.playerEntity()->AddId(PlayerId);
    _impl->analyticsController.StoreValue("SceneName", "Base");

    auto& container = scene.container;
    container.BindInstance(world.storekeeper);
    // The base type is spelled out because the member is an IndexedStructures; left to deduction,
    // the binding would carry that derived type and not the StructureContext the screens use. The
    // deferred context below is the same case.
    container.BindInstance<StructureContext>(_impl->structures);
    container.BindInstance<DeferredMessageContext>(_impl->deferred);
    container.BindInstance(_impl->game);
    // The drawer panels draw with the real cell drawers and pools.
    container.BindInstance<Platform::IRandom>(_impl->random);
    container.BindInstance(_impl->lootBoxes);
    container.BindInstance(_impl->refreshes);
    container.Bind<Zelk::Extensions::SceneObjectExtensions>();
    // Transient, since each drawn cell needs a view of its own. The slot and cloth drawers are
    // bound alike, and their factories and pools are bound beside them.
    Platform::Di::FromComponentInNewTemplate(container.Bind<Ui::InventoryUi::CellDrawerView>().AsTransient(),
                                             &Ui::InventoryUi::BuildCellDrawerView);
    Platform::Di::FromComponentInNewTemplate(container.Bind<Ui::InventoryUi::CellSlotDrawerView>().AsTransient(),
                                             &Ui::InventoryUi::BuildCellSlotDrawerView);
    container.Bind<Ui::InventoryUi::CellDrawerFactory>();
    container.Bind<Ui::InventoryUi::CellDrawerPool>();
    Platform::Di::FromComponentInNewTemplate(container.Bind<Ui::InventoryUi::ClothCellDrawerView>().AsTransient(),
                                             &Ui::InventoryUi::BuildClothCellDrawerView);
    container.Bind<Ui::InventoryUi::ClothCellDrawerFactory>();
    container.Bind<Ui::InventoryUi::ClothCellDrawerPool>();
    container.Bind<Ui::InventoryUi::CellSlotDrawerFactory>();
    container.Bind<Ui::InventoryUi::CellSlotDrawerPool>();
    container.Bind<Ui::InventoryUi::ContainerDrawerPanelProvider>();
    // Bound under the interface, so code that asks for a take-all container gets the fake without
    // naming it. The purchaser below is bound the same way.
    container.BindInstance<Zelk::Storekeeper::ITakeAllContainer>(takeAll);
    container.BindInstance(blocked);
    container.BindInstance<TradeImplementation::IProductPurchaserWithRemoveItems>(purchaser);
    container.BindInstance(_impl->crateAnalytics);
    container.BindInstance(presenter);
    container.BindInstance(world.items);
    // Where the locked cells' widget copies are made.
    container.BindInstance(scene.engine.host);
    container.BindInstance(_impl->umpire);
    container.BindInstance(_impl->character);
    container.BindInstance<Ui::Guidance::IQuestBookOpener>(_impl->questBook);
    // The order of these three matters. The context menu step makes _impl->inventory, which the
    // stations step dereferences, and the stations step resolves the windows, so the organizer
    // panels have to be bound before it.
    BindContextMenu();
    BindOrganizerPanels();
    BindStationScreens();
}

// The scene is ended in the destructor's body, while _impl is still whole. Members are destroyed
// only after the body, so whatever the closing scene touches in the contexts and presenters is
// still there.
CrateScreen::~CrateScreen() { scene.EndScene(); }

ContextMenuParts& CrateScreen::Menu() { return *_impl->menu; }

Ui::Organizers::OrganizerContextMenuPanel& CrateScreen::ContextMenu() {
    return scene.container.Resolve<Ui::Organizers::OrganizerContextMenuPanel>();
}

// Each call makes a new container, so one owner may hold several: Structure links both the shelf
// and the bonus to the same id.
StorekeeperEntity& CrateScreen::Container(InstanceId owner, std::int32_t size, EContainerType type) {
    StorekeeperEntity* made = world.factory.Create(size, type);
    Ecs::Storekeeper::StorekeeperContextExtension::LinkTo(*made, owner);
    return *made;
}

// The container names come from the structure's name: "Shelf.Base" gives "Shelf.Base.Container"
// and, with a bonus, "Shelf.Base.Bonus". Statistics keys are built on them, so a changed suffix
// shows up in the tests' expected counts. The structure stores container ids and not pointers,
// which is why OwnOf and BonusOf look the entity up.
StructureEntity& CrateScreen::Structure(std::int32_t id, const std::string& name, bool withBonus) {
    StructureEntity* structure = structures.CreateEntity();
    structure->AddId(InstanceId(id));
    structure->AddName(name);
    StorekeeperEntity& own = Container(InstanceId(id), 2, EContainerType::Shelf);
    own.ReplaceName(name + ".Container");
    structure->AddContainer(own.container().Id);
    // Without a bonus the advertise component is not added at all, which differs from having an
    // empty bonus container.
    if (withBonus) {
        StorekeeperEntity& bonus = Container(InstanceId(id), 2, EContainerType::Advertise);
        bonus.ReplaceName(name + ".Bonus");
        structure->AddAdvertiseContainer(bonus.container().Id);
    }
    return *structure;
}

// The structure must carry the id of a container that still exists in world.storekeeper.
StorekeeperEntity& CrateScreen::OwnOf(StructureEntity& structure) {
    return *GetEntityWithContainer(world.storekeeper, structure.container().Id);
}

// Only for a structure made with withBonus, since others have no advertise container to read.
StorekeeperEntity& CrateScreen::BonusOf(StructureEntity& structure) {
    return *GetEntityWithContainer(world.storekeeper, structure.advertiseContainer().Id);
}

// Takes the window as a key, so the template in the header stays one line and needs no window
// machinery there.
void CrateScreen::OpenOnWindow(const Ui::WindowTypeKey& type, StructureEntity& structure) {
    Opener().OpenWindow(type, Tarvesk::Windows::WindowArgument::Of<StructureEntity*>(&structure),
                        Tarvesk::Windows::EOpenWindowType::Default);
    // Opening goes on over later frames, so twenty are run before a test looks at the panels.
    scene.Frames(20);
}

void CrateScreen::OpenInventory() {
    Opener().OpenWindow<Ui::Organizers::InventoryWindow>(Tarvesk::Windows::EOpenWindowType::Default);
    scene.Frames(20);
}

Support::Inventory::InventoryPanelWorld& CrateScreen::Inventory() { return *_impl->inventory; }

// Takes one window off the stack. With the slot machine above the crate, the first call uncovers
// the crate and the second leaves it.
void CrateScreen::Close() {
    Opener().BackWindow();
    scene.Frames(20);
}

// Expects the full dotted path from the root, such as "Root.Crate.CratePanel", and returns a
// pointer so that a test can check for null.
DuderoEntity* CrateScreen::Element(const std::string& name) {
    return Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, name);
}

Ui::Organizers::CratePanel& CrateScreen::Crate() { return scene.container.Resolve<Ui::Organizers::CratePanel>(); }

Ui::Organizers::CratePanelView& CrateScreen::CrateView() {
    auto* view = Crate().GetView<Ui::Organizers::CratePanelView>();
    // A missing view ends the test with a message here, where returning the reference would
    // dereference null.
    if (view == nullptr) throw Platform::Exception("the panel has no view");
    return *view;
}

Ui::Organizers::CorpseLootPanel& CrateScreen::Corpse() {
    return scene.container.Resolve<Ui::Organizers::CorpseLootPanel>();
}

Ui::Organizers::CorpseLootPanelView& CrateScreen::CorpseView() {
    auto* view = Corpse().GetView<Ui::Organizers::CorpseLootPanelView>();
    if (view == nullptr) throw Platform::Exception("the panel has no view");
    return *view;
}

// The text read back is the localization key, for example "Ui.TopPanel.Found", so tests do not
// depend on a translation.
std::string CrateScreen::TitleKey() const {
    return titleView->Label->Owner().GetBehaviourRef<Platform::Ui::Label>()->Text();
}

// Counts the messages now waiting and not the presses that led to them, and passes over messages
// of other types.
int CrateScreen::NoFreeSpaceMessages() {
    int count = 0;
    for (DeferredMessageEntity* message : _impl->deferred.GetGroup(DeferredMessageMatcher::Type()))
        if (message->type().Value == Ecs::DeferredMessage::EDeferredMessageType::InventoryNoFreeSpace) ++count;
    return count;
}

} // namespace CrateScreens
