// The common panels' scene, wired once for every test of those panels and of the windows over them.

#include "CommonPanelScene.h"
#include "LabelKeyWriters.h"

#include "economy/offers/refilling/RefillingItemDatabase.h"
#include "economy/store/OnlyShopWindow.h"
#include "economy/store/ProductAliasTable.h"
#include "economy/store/ShopPanelPresenter.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/elements/WindowOpenerFacade.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/common/BackButtonPanels.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/RootButtonPanels.h"
#include "ui/framework/windows/common/StorageButtonPanel.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/testhelpers/TestHelperPanel.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace CommonPanels {

namespace {

// Views as their assets make them: every field the view reads, on a child named after it.
Platform::Ui::Label& AddLabel(Platform::Engine::SceneObject& parent, const char* name) {
    Platform::Engine::SceneObject& child = parent.CreateChild(name);
    child.AddBehaviour<Platform::Ui::RectTransform>();
    return child.AddBehaviour<Platform::Ui::Label>();
}

} // namespace

// An item not yet in the map starts at 0, so adding 3 to the 4 energy the scene starts with gives
// 7, and adding 3 to an unknown item gives 3.
void FakeInventory::Add(const Trade::TradeItemId& id, std::int32_t quantity) { counts[id.Value()] += quantity; }
// There is no floor: removing 5 from 4 leaves -1, which Count() reports as it is and Has() takes
// as not owned.
void FakeInventory::Remove(const Trade::TradeItemId& id, std::int32_t quantity) { counts[id.Value()] -= quantity; }
void FakeInventory::Set(const Trade::TradeItemId& id, std::int32_t quantity) { counts[id.Value()] = quantity; }

std::int32_t FakeInventory::Count(const Trade::TradeItemId& id) const {
    // Looks the item up without operator[], which would add an entry and cannot be used in a const
    // method.
    const auto found = counts.find(id.Value());
    return found == counts.end() ? 0 : found->second;
}

bool FakeInventory::Has(const Trade::TradeItemId& id) const { return Count(id) > 0; }

std::vector<std::pair<Trade::TradeItemId, std::int32_t>> FakeInventory::Items() const {
    std::vector<std::pair<Trade::TradeItemId, std::int32_t>> items;
    // Entries at zero or below are listed too, so an item that was set to 0 still appears here
    // although Has() denies it.
    for (const auto& [id, count] : counts) items.emplace_back(Trade::TradeItemId(id), count);
    return items;
}

Zelk::Localization::LocalizedText FakeLocalization::Find(std::string_view domainKey) const {
    const auto found = texts.find(std::string(domainKey));
    // A key without a text is no error: the result is marked as missing and carries the key, so a
    // test can see which one was asked for.
    if (found == texts.end()) return Zelk::Localization::LocalizedText::Missing(std::string(domainKey));
    return Zelk::Localization::LocalizedText::Stored(found->second);
}

Zelk::Localization::LocalizedText FakeLocalization::Find(std::string_view domain, std::string_view key) const {
    // Both forms end in one lookup: the domain "Ui.Energy" with the key "Full" finds the text
    // stored under "Ui.Energy.Full".
    return Find(std::string(domain) + "." + std::string(key));
}

// Lookups by item id give an empty sprite whatever is stored; only the lookup by name reads the
// sprites a test has put in.
Ui::IconSprite FakeIcons::Find(const ::Zelk::Storekeeper::ItemId&) const { return {}; }
Ui::IconSprite FakeIcons::Find(const ::Trade::TradeItemId&) const { return {}; }

Ui::IconSprite FakeIcons::Find(const std::string& name) const {
    const auto found = sprites.find(name);
    // An unknown name gives the same empty sprite as a stored empty one; Has() tells the two
    // apart.
    return found == sprites.end() ? Ui::IconSprite{} : found->second;
}

bool FakeIcons::Has(const ::Zelk::Storekeeper::ItemId&) const { return false; }
bool FakeIcons::Has(const ::Trade::TradeItemId&) const { return false; }
bool FakeIcons::Has(const std::string& name) const { return sprites.contains(name); }

void RecordingShopOpener::Open(Callback callback, Trade::EProductCategory category) {
    // The callback is noted but not called, so what should follow a closed shop does not happen by
    // itself. The other overloads do not even note that one was passed.
    calls.push_back("Open " + Trade::ToString(category) + (callback ? " with callback" : ""));
}
void RecordingShopOpener::OpenQueued(Callback, Trade::EProductCategory category) {
    calls.push_back("OpenQueued " + Trade::ToString(category));
}
void RecordingShopOpener::Open(Callback, const Trade::ProductId& product, Tarvesk::Windows::EOpenWindowType) {
    // The product's id takes the place of the category in the line, and the window type is left
    // out, so a test cannot check it from here.
    calls.push_back("Open " + product.Value());
}
void RecordingShopOpener::OpenQueued(Callback, const Trade::ProductId& product, Tarvesk::Windows::EOpenWindowType) {
    calls.push_back("OpenQueued " + product.Value());
}
void RecordingShopOpener::Back() { calls.push_back("Back"); }

// Scaled and unscaled steps both come from delta, so one assignment in a test moves both.
float FakeTime::DeltaTime() const { return delta; }
float FakeTime::UnscaledDeltaTime() const { return delta; }
float FakeTime::FixedDeltaTime() const { return 0.02f; }
float FakeTime::TimeScale() const { return 1.0f; }
// The new scale is dropped, so TimeScale() goes on returning 1.
void FakeTime::TimeScale(float) {}
// The frame count and the clocks stand still at 0. Code that compares two readings sees no time
// pass, however large delta is.
std::int64_t FakeTime::FrameCount() const { return 0; }
double FakeTime::ScaledTimeSinceStart() const { return 0.0; }
double FakeTime::UnscaledTimeSinceStart() const { return 0.0; }
double FakeTime::RealtimeSinceStartup() const { return 0.0; }
std::int64_t FakeTime::UtcNowSeconds() const { return 0; }
std::int64_t FakeTime::UtcNowMilliseconds() const { return 0; }

void TestWindow::AddControllers() {
    AddController<Ui::Hud::BackgroundBackPanel>();
    // The panel is kept because Open() sets its text, so AddControllers() has to run before an
    // Open() with a key.
    title = &AddController<Ui::Hud::TopLabelPanel>();
    AddController<Ui::Hud::CurrencyPanel>();
    AddController<Ui::Hud::StorageButtonPanel>();
}

void TestWindow::Open() {
    // With an empty key the title panel is not touched, which lets a test open the window and set
    // the title itself, or not at all.
    if (!openKey.empty()) title->Set("UiIcons.Test", openKey);
}

void RootTestWindow::AddControllers() { AddController<Ui::Hud::BackgroundRootPanel>(); }

// Writes down the request and saves nothing; the two texts let a test tell a forced save from a
// plain one.
void RecordingSaveBridge::Save(bool force) { calls.push_back(force ? "forced save" : "save"); }

template <typename TPanel>
void OrganizerTestWindow<TPanel>::AddControllers() {
    AddController<Ui::Hud::TopLabelPanel>();
    AddController<TPanel>();
}
// The template's body is in this source file, so the panels it is used with are instantiated here.
// A window over another panel needs a line of its own, or it will not link.
template class OrganizerTestWindow<Ui::Organizers::RootButtonPanel>;
template class OrganizerTestWindow<Ui::Organizers::RootButtonSimplePanel>;
template class OrganizerTestWindow<Ui::Organizers::BackButtonPanel>;
template class OrganizerTestWindow<Ui::Organizers::BackButtonSimplePanel>;

// The order matters, because members go in reverse. The controller is made from the scene's
// scheduler and goes before the scene; the scene goes before the writers, tables and presenters
// that its container and views refer to.
struct CommonPanelScene::Impl {
    Support::Localization::LabelKeyWriters writers;
    TradeImplementation::ProductAliasTable aliases;
    RefillingItems::RefillingItemDatabase refills;
    Ui::Hud::CurrencyPanelPresenter currencyPresenter;
    Ui::Hud::TopLabelPanelPresenter titlePresenter;
    Ui::Store::ShopPanelPresenter shopPresenter;
    Ui::Hud::StorageButtonPresenter storagePresenter;
    Support::Windows::PanelScene scene{0.01};
    Tarvesk::Windows::WindowsController controller{{scene.scheduler}};
};

// The references are bound to parts of _impl, so the class has to declare _impl ahead of them:
// members are initialised in the order of declaration, not in the order written here.
CommonPanelScene::CommonPanelScene()
    : _impl(std::make_unique<Impl>()), aliases(_impl->aliases), refills(_impl->refills),
      currencyPresenter(_impl->currencyPresenter), titlePresenter(_impl->titlePresenter),
      shopPresenter(_impl->shopPresenter), storagePresenter(_impl->storagePresenter), scene(_impl->scene),
      controller(_impl->controller) {
    // The starting stock is 120 coins and 4 energy; Count() gives 0 for any other item.
    inventory.counts = {{"Currency.Coins", 120}, {"Currency.Energy", 4}};
    // The only text stored at the start; other keys come back as missing until a test adds them.
    localization.texts["Ui.Energy.Full"] = std::string("Full");
    // The entry is added empty and then filled in place. It makes "Map.Movement" stand for the
    // product "Map.Movement.Energy".
    aliases.Entries.push_back({});
    aliases.Entries.back().Alias = Trade::ProductAliasId("Map.Movement");
    aliases.Entries.back().Product = Trade::ProductId("Map.Movement.Energy");
    // Uses the same id as the energy in the inventory above, so that the refill entry and the
    // count are about one item.
    refills.Items.push_back({Trade::TradeItemId("Currency.Energy"), true, 10, 90, 1, {}});

    // Short names for parts that Impl owns. The templates below take them by reference, and the
    // parts last as long as the scene does.
    auto& tweens = scene.tweens;
    auto& scheduler = scene.scheduler;
    auto& writers = _impl->writers;
    scene.engine.assets.RegisterTemplate("Ui/CurrencyPanel", [&, this](Platform::Engine::SceneObject& object) {
        object.AddBehaviour<Platform::Ui::RectTransform>();
        auto& view = object.AddBehaviour<Ui::Hud::CurrencyPanelView>(tweens, scheduler);
        view.Coins = RefTo(AddLabel(object, "Coins"));
        Platform::Engine::SceneObject& energy = object.CreateChild("EnergyContainer");
        view.EnergyContainer = energy.GetRef();
        // Both energy labels are children of the energy container, so they are shown and hidden
        // with it. The container for free energy is a sibling and is switched on its own.
        view.Energy = RefTo(AddLabel(energy, "Energy"));
        view.EnergyRemain = RefTo(AddLabel(energy, "EnergyRemain"));
        view.EnergyFreeContainer = object.CreateChild("EnergyFreeContainer").GetRef();
        view.AddCoinsButton = RefTo(object.CreateChild("AddCoinsButton").AddBehaviour<Platform::Ui::Button>());
        // Set when the template runs, as are the other view pointers below, so a test reads it
        // after the panel has been built.
        currencyView = &view;
    });
    scene.engine.assets.RegisterTemplate("Ui/TopLabelPanel", [&, this](Platform::Engine::SceneObject& object) {
        object.AddBehaviour<Platform::Ui::RectTransform>();
        auto& view = object.AddBehaviour<Ui::Hud::TopLabelPanelView>(tweens, scheduler);
        Platform::Ui::Label& label = AddLabel(object, "Label");
        // The localizing behaviour goes on the label's own object, not on the panel's root, beside
        // the label it is to write.
        auto& localized = label.Owner().AddBehaviour<Zelk::Localization::LocalizationBehaviour>();
        // The template makes this behaviour by hand, so it also hands over the writers that it
        // needs.
        localized.Construct(writers);
        view.Label = RefTo(localized);
        view.Icon = RefTo(object.CreateChild("Icon").AddBehaviour<Platform::Ui::Image>());
        titleView = &view;
    });
    scene.engine.assets.RegisterTemplate("Ui/BackgroundBackPanel", [&, this](Platform::Engine::SceneObject& object) {
        object.AddBehaviour<Platform::Ui::RectTransform>();
        auto& view = object.AddBehaviour<Ui::Hud::BackgroundBackPanelView>(tweens, scheduler);
        // The button is on the root object itself, so the whole background takes the click. The
        // root variant below is built the same way.
        view.Button = RefTo(object.AddBehaviour<Platform::Ui::Button>());
        backView = &view;
    });
    scene.engine.assets.RegisterTemplate("Ui/BackgroundRootPanel", [&, this](Platform::Engine::SceneObject& object) {
        object.AddBehaviour<Platform::Ui::RectTransform>();
        auto& view = object.AddBehaviour<Ui::Hud::BackgroundRootPanelView>(tweens, scheduler);
        view.Button = RefTo(object.AddBehaviour<Platform::Ui::Button>());
        rootView = &view;
    });

    scene.engine.assets.RegisterTemplate("Ui/StorageButtonPanel", [&, this](Platform::Engine::SceneObject& object) {
        object.AddBehaviour<Platform::Ui::RectTransform>();
        auto& view = object.AddBehaviour<Ui::Hud::StorageButtonPanelView>(tweens, scheduler);
        Platform::Engine::SceneObject& button = object.CreateChild("Button");
        view.Button = RefTo(button.AddBehaviour<Platform::Ui::Button>());
        // The mark is a child of the button, not of the panel, so it goes wherever the button goes
        // and is hidden with it.
        view.NewMark = button.CreateChild("NewMark").GetRef();
        storageView = &view;
    });

    // Shared by the full and the simple root button panel. The view is a generic parameter because
    // the two view types differ and only the RootButton field is needed.
    const auto rootButton = [](Platform::Engine::SceneObject& object, auto& view) {
        Platform::Engine::SceneObject& button = object.CreateChild("RootButton");
        button.AddBehaviour<Platform::Ui::RectTransform>();
        view.RootButton = RefTo(button.AddBehaviour<Platform::Ui::Button>());
    };
    scene.engine.assets.RegisterTemplate("Ui/RootButtonPanel", [&, this](Platform::Engine::SceneObject& object) {
        auto& view = object.AddBehaviour<Ui::Organizers::RootButtonPanelView>(tweens, scheduler);
        // This view also keeps its rectangle, so the rectangle is added after the view and stored
        // in it; the simple view below is given none.
        view.Transform = RefTo(object.AddBehaviour<Platform::Ui::RectTransform>());
        rootButton(object, view);
        rootButtonView = &view;
    });
    scene.engine.assets.RegisterTemplate("Ui/RootButtonSimplePanel", [&, this](Platform::Engine::SceneObject& object) {
        object.AddBehaviour<Platform::Ui::RectTransform>();
        auto& view = object.AddBehaviour<Ui::Organizers::RootButtonSimplePanelView>(tweens, scheduler);
        rootButton(object, view);
        rootButtonSimpleView = &view;
    });
    // As the shipped view: an elements view whose close button is a widget.
    scene.engine.assets.RegisterTemplate("Ui/BackButtonPanel", [&, this](Platform::Engine::SceneObject& object) {
        object.AddBehaviour<Platform::Ui::RectTransform>();
        auto& view = object.AddBehaviour<Tarvesk::Windows::PanelView>(tweens, scheduler);
        Platform::Engine::SceneObject& close = object.CreateChild("CloseButton");
        close.AddBehaviour<Platform::Ui::RectTransform>();
        auto& button = close.AddBehaviour<Platform::Ui::Button>();
        auto& widget = close.AddBehaviour<Dudero::ButtonWidget>();
        // The widget is told which button it stands for before the view lists it as an element.
        widget.SetButton(button);
        // The elements list holds references to the base behaviour, so the widget's reference is
        // asked for under that type.
        view.Elements.push_back(close.GetBehaviourRefTo<Dudero::AUiElementBehaviour>(widget));
        // The panel view has no field for the button, so the scene keeps the button itself here
        // instead of a view.
        backButton = &button;
    });
    scene.engine.assets.RegisterTemplate("Ui/BackButtonSimplePanel", [&, this](Platform::Engine::SceneObject& object) {
        object.AddBehaviour<Platform::Ui::RectTransform>();
        auto& view = object.AddBehaviour<Ui::Organizers::BackButtonSimplePanelView>(tweens, scheduler);
        Platform::Engine::SceneObject& close = object.CreateChild("CloseButton");
        close.AddBehaviour<Platform::Ui::RectTransform>();
        // Here the view has a field for the close button, so no widget is put between them.
        view.CloseButton = RefTo(close.AddBehaviour<Platform::Ui::Button>());
        backButtonSimpleView = &view;
    });

    auto& container = scene.container;
    // The fakes are bound under their interfaces, so the panels get them where they ask for the
    // real services. The refill table and the presenters are bound under their own types.
    container.BindInstance<Trade::IInventory>(inventory);
    container.BindInstance<Zelk::Localization::ILocalization>(localization);
    container.BindInstance<Ui::IIconDatabase>(icons);
    container.BindInstance<Ui::IShopOpener>(shop);
    container.BindInstance<TradeImplementation::IProductAliasController>(aliases);
    container.BindInstance(refills);
    // These presenters are bound as instances, so a test that reads the scene's references sees
    // the same objects as the panels.
    container.BindInstance(currencyPresenter);
    container.BindInstance(titlePresenter);
    container.BindInstance(shopPresenter);
    container.BindInstance(storagePresenter);
    container.BindInstance<Platform::Engine::ITime>(time);
    container.BindInstance<Tarvesk::Windows::IWindowsController>(controller);
    container.BindInstance<Saves::ISaveBridge>(saves);
    container.Bind<Dudero::WindowOpenerFacade>();
    // Each address has to match the one its template was registered under above, since the panel
    // finds its view by that text.
    scene.BindPanel<Ui::Hud::CurrencyPanel>("Ui/CurrencyPanel");
    scene.BindPanel<Ui::Hud::TopLabelPanel>("Ui/TopLabelPanel");
    scene.BindPanel<Ui::Hud::BackgroundBackPanel>("Ui/BackgroundBackPanel");
    scene.BindPanel<Ui::Hud::BackgroundRootPanel>("Ui/BackgroundRootPanel");
    scene.BindPanel<Ui::Hud::StorageButtonPanel>("Ui/StorageButtonPanel");
    scene.BindPanel<Ui::Organizers::RootButtonPanel>("Ui/RootButtonPanel");
    scene.BindPanel<Ui::Organizers::RootButtonSimplePanel>("Ui/RootButtonSimplePanel");
    // The presenter and model of this panel are made by the container, as the scene keeps no
    // reference to them.
    container.Bind<Ui::Organizers::BackButtonPanelPresenter>();
    container.Bind<Ui::Organizers::BackButtonPanelModel>();
    scene.BindPanel<Ui::Organizers::BackButtonPanel>("Ui/BackButtonPanel");
    scene.BindPanel<Ui::Organizers::BackButtonSimplePanel>("Ui/BackButtonSimplePanel");
    // The developer panel the organizer windows carry last, with the shipped template of its view.
    Ui::TestHelpers::RegisterTestHelperPanels(scene.engine.assets, scene.tweens, scene.scheduler);
    scene.BindPanel<Ui::TestHelpers::TestHelperPanel>(std::string(Ui::TestHelpers::TestHelperPanelAddress));
    // Windows are bound after the panels and before the initializer, which is given the windows
    // resolved at that moment. A window bound later would not be among them.
    container.Bind<HudWindow>();
    container.Bind<TestWindow>();
    container.Bind<RootTestWindow>();
    container.Bind<OrganizerWindow>();
    container.Bind<OtherOrganizerWindow>();
    container.Bind<SimpleOrganizerWindow>();
    container.Bind<BackOrganizerWindow>();
    container.Bind<OtherBackOrganizerWindow>();
    container.Bind<SimpleBackOrganizerWindow>();
    container.Bind<Ui::Store::OnlyShopWindow>();
    Tarvesk::Windows::WindowsInitializer(
        {controller, container.ResolveAll<Tarvesk::Windows::IWindow>(), container, scene.dudero})
        .Initialize();
    // Names the main window without a call to open it; a test opens the windows it wants through
    // OpenWindow().
    controller.SetMainWindow(Ui::WindowTypeKey::Of<HudWindow>());
}

CommonPanelScene::~CommonPanelScene() = default;

void CommonPanelScene::Finish(Platform::Tasks::Task<> transition) {
    // The transition is run first, and a fault it ended with is then thrown as an exception with
    // its description, so a test fails at the call that caused it.
    scene.Run(transition);
    if (transition.IsFaulted()) throw std::runtime_error(Platform::Tasks::DescribeException(transition.Exception()));
}

void CommonPanelScene::OpenWindow(const Ui::WindowTypeKey& type) {
    // Opens with the default type and an empty argument and returns when the transition is over. A
    // window that needs an argument is opened through the controller, with Finish() around the
    // task.
    Finish(
        controller.OnOpenWindow(type, Tarvesk::Windows::EOpenWindowType::Default, Tarvesk::Windows::WindowArgument()));
}

Ui::Hud::CurrencyPanel& CommonPanelScene::Currency() { return scene.container.Resolve<Ui::Hud::CurrencyPanel>(); }

Tarvesk::Windows::IWindowOpener& CommonPanelScene::Opener() {
    // Resolves the interface, so a test asks for windows by the route the panels' own code uses,
    // not through the controller.
    return scene.container.Resolve<Tarvesk::Windows::IWindowOpener>();
}

std::string CommonPanelScene::Top() const {
    // Gives an empty name while no window is open, so a test can compare it without checking the
    // stack first.
    return controller.Stack().empty() ? std::string() : controller.Stack().back()->Name();
}

} // namespace CommonPanels
