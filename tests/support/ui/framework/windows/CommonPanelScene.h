#pragma once

// A scene for the common panels: the window stack with its opener, the store's and the refill
// table's stand-ins, a localization of a few texts, an icon table, and the panels' views built as
// their assets build them.

#include "economy/offers/refilling/RefillingItemDatabase.h"
#include "economy/store/OnlyShopWindow.h"
#include "economy/store/ProductAliasTable.h"
#include "economy/store/ShopPanelPresenter.h"
#include "economy/store/keys/IInventory.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "services/localization/ILocalization.h"
#include "services/localization/LocalizedBehaviours.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/WindowOpenerFacade.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/IShopOpener.h"
#include "ui/framework/windows/common/RootButtonPanels.h"
#include "ui/framework/windows/common/StorageButtonPanel.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/icons/IIconDatabase.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace CommonPanels {

class FakeInventory final : public Trade::IInventory {
public:
    void Add(const Trade::TradeItemId& id, std::int32_t quantity) override { counts[id.Value()] += quantity; }
    void Remove(const Trade::TradeItemId& id, std::int32_t quantity) override { counts[id.Value()] -= quantity; }
    void Set(const Trade::TradeItemId& id, std::int32_t quantity) override { counts[id.Value()] = quantity; }
    std::int32_t Count(const Trade::TradeItemId& id) const override {
        const auto found = counts.find(id.Value());
        return found == counts.end() ? 0 : found->second;
    }
    bool Has(const Trade::TradeItemId& id) const override { return Count(id) > 0; }
    std::vector<std::pair<Trade::TradeItemId, std::int32_t>> Items() const override {
        std::vector<std::pair<Trade::TradeItemId, std::int32_t>> items;
        for (const auto& [id, count] : counts) items.emplace_back(Trade::TradeItemId(id), count);
        return items;
    }
    std::map<std::string, std::int32_t> counts;
};

// Texts by key; a key without one shows the key itself.
class FakeLocalization final : public Zelk::Localization::ILocalization {
public:
    Zelk::Localization::LocalizedText Find(std::string_view domainKey) const override {
        const auto found = texts.find(std::string(domainKey));
        if (found == texts.end()) return Zelk::Localization::LocalizedText::Missing(std::string(domainKey));
        return Zelk::Localization::LocalizedText::Stored(found->second);
    }
    Zelk::Localization::LocalizedText Find(std::string_view domain, std::string_view key) const override {
        return Find(std::string(domain) + "." + std::string(key));
    }
    std::map<std::string, std::optional<std::string>> texts;
};

class FakeIcons final : public Ui::IIconDatabase {
public:
    Ui::IconSprite Find(const ::Zelk::Storekeeper::ItemId&) const override { return {}; }
    Ui::IconSprite Find(const ::Trade::TradeItemId&) const override { return {}; }
    Ui::IconSprite Find(const std::string& name) const override {
        const auto found = sprites.find(name);
        return found == sprites.end() ? Ui::IconSprite{} : found->second;
    }
    bool Has(const ::Zelk::Storekeeper::ItemId&) const override { return false; }
    bool Has(const ::Trade::TradeItemId&) const override { return false; }
    bool Has(const std::string& name) const override { return sprites.contains(name); }
    std::map<std::string, Ui::IconSprite> sprites;
};

// Writes every request it gets.
class RecordingShopOpener final : public Ui::IShopOpener {
public:
    void Open(Callback callback, Trade::EProductCategory category) override {
        calls.push_back("Open " + Trade::ToString(category) + (callback ? " with callback" : ""));
    }
    void OpenQueued(Callback, Trade::EProductCategory category) override {
        calls.push_back("OpenQueued " + Trade::ToString(category));
    }
    void Open(Callback, const Trade::ProductId& product, Tarvesk::Windows::EOpenWindowType) override {
        calls.push_back("Open " + product.Value());
    }
    void OpenQueued(Callback, const Trade::ProductId& product, Tarvesk::Windows::EOpenWindowType) override {
        calls.push_back("OpenQueued " + product.Value());
    }
    void Back() override { calls.push_back("Back"); }
    std::vector<std::string> calls;
};

// Writes the key it is given into its label, so a test reads which key a label shows.
class KeyWriter final : public Zelk::Localization::ILocalizedBehaviour {
public:
    explicit KeyWriter(Platform::Ui::Label& label) : _label(label.Owner().GetBehaviourRefTo(label)) {}
    void Refresh() override {}
    void Set(std::string, std::string key) override { SetKey(key); }
    void SetKey(std::string_view, std::string_view key) override { SetKey(key); }
    void SetKey(std::string_view domainKey) override {
        if (Platform::Ui::Label* label = _label.Get()) label->Text(std::string(domainKey));
    }

private:
    Platform::Engine::Ref<Platform::Ui::Label> _label;
};

class KeyWriters final : public Zelk::Localization::ILocalizedBehaviourFactory {
public:
    std::shared_ptr<Zelk::Localization::ILocalizedBehaviour>
    Create(Zelk::Localization::LocalizationBehaviour& component, std::string, std::string) override {
        return std::make_shared<KeyWriter>(*component.Owner().GetBehaviour<Platform::Ui::Label>());
    }
};

// Scaled frame time as a test sets it; 0 while paused.
class FakeTime final : public Platform::Engine::ITime {
public:
    float DeltaTime() const override { return delta; }
    float UnscaledDeltaTime() const override { return delta; }
    float FixedDeltaTime() const override { return 0.02f; }
    float TimeScale() const override { return 1.0f; }
    void TimeScale(float) override {}
    std::int64_t FrameCount() const override { return 0; }
    double ScaledTimeSinceStart() const override { return 0.0; }
    double UnscaledTimeSinceStart() const override { return 0.0; }
    double RealtimeSinceStartup() const override { return 0.0; }
    std::int64_t UtcNowSeconds() const override { return 0; }
    std::int64_t UtcNowMilliseconds() const override { return 0; }
    float delta = 0.0f;
};

// A test window of the background, title, currency and storage button panels, as the organizer
// windows list them.
class TestWindow final : public Tarvesk::Windows::AWindow {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<Tarvesk::Windows::IWindow>>;
    const std::string& Name() const override { return _name; }
    Ui::Hud::TopLabelPanel* title = nullptr;

protected:
    void AddControllers() override {
        AddController<Ui::Hud::BackgroundBackPanel>();
        title = &AddController<Ui::Hud::TopLabelPanel>();
        AddController<Ui::Hud::CurrencyPanel>();
        AddController<Ui::Hud::StorageButtonPanel>();
    }
    // The title each open gives; none keeps the title as it was set.
    void Open() override {
        if (!openKey.empty()) title->Set("UiIcons.Test", openKey);
    }

public:
    std::string openKey = "Ui.Test.Title";

private:
    std::string _name = "Test";
};

class HudWindow final : public Tarvesk::Windows::AWindow, public Tarvesk::Windows::IMainWindow {
public:
    using Injection =
        Platform::Di::Injection<Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IMainWindow>>;
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override {}

private:
    std::string _name = "Hud";
};

// A popup-like window whose background goes to the root window.
class RootTestWindow final : public Tarvesk::Windows::AWindow {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<Tarvesk::Windows::IWindow>>;
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override { AddController<Ui::Hud::BackgroundRootPanel>(); }

private:
    std::string _name = "RootTest";
};

// Writes down each save asked for: "save" or "forced save".
class RecordingSaveBridge final : public Saves::ISaveBridge {
public:
    void Save(bool force) override { calls.push_back(force ? "forced save" : "save"); }
    std::vector<std::string> calls;
};

// Organiser windows closed by their root button panel; two of them share the one panel.
template <typename TPanel>
class OrganizerTestWindow : public Tarvesk::Windows::AWindow {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<Tarvesk::Windows::IWindow>>;
    explicit OrganizerTestWindow(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override {
        AddController<Ui::Hud::TopLabelPanel>();
        AddController<TPanel>();
    }

private:
    std::string _name;
};
class OrganizerWindow final : public OrganizerTestWindow<Ui::Organizers::RootButtonPanel> {
public:
    OrganizerWindow() : OrganizerTestWindow("Organizer") {}
};
class OtherOrganizerWindow final : public OrganizerTestWindow<Ui::Organizers::RootButtonPanel> {
public:
    OtherOrganizerWindow() : OrganizerTestWindow("OtherOrganizer") {}
};
class SimpleOrganizerWindow final : public OrganizerTestWindow<Ui::Organizers::RootButtonSimplePanel> {
public:
    SimpleOrganizerWindow() : OrganizerTestWindow("SimpleOrganizer") {}
};

// Views as their assets make them: every field the Part lists, on a child named after it.
inline Platform::Ui::Label& AddLabel(Platform::Engine::SceneObject& parent, const char* name) {
    Platform::Engine::SceneObject& child = parent.CreateChild(name);
    child.AddBehaviour<Platform::Ui::RectTransform>();
    return child.AddBehaviour<Platform::Ui::Label>();
}

template <typename T>
Platform::Engine::Ref<T> RefTo(T& behaviour) {
    return behaviour.Owner().GetBehaviourRefTo(behaviour);
}

class CommonPanelScene {
public:
    CommonPanelScene() {
        inventory.counts = {{"Currency.Coins", 120}, {"Currency.Energy", 4}};
        localization.texts["Ui.Energy.Full"] = std::string("Full");
        aliases.Entries.push_back({});
        aliases.Entries.back().Alias = Trade::ProductAliasId("Map.Movement");
        aliases.Entries.back().Product = Trade::ProductId("Map.Movement.Energy");
        refills.Items.push_back({Trade::TradeItemId("Currency.Energy"), true, 10, 90, 1, {}});

        auto& tweens = scene.tweens;
        auto& scheduler = scene.scheduler;
        scene.engine.assets.RegisterTemplate("Ui/CurrencyPanel", [&, this](Platform::Engine::SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            auto& view = object.AddBehaviour<Ui::Hud::CurrencyPanelView>(tweens, scheduler);
            view.Coins = RefTo(AddLabel(object, "Coins"));
            Platform::Engine::SceneObject& energy = object.CreateChild("EnergyContainer");
            view.EnergyContainer = energy.GetRef();
            view.Energy = RefTo(AddLabel(energy, "Energy"));
            view.EnergyRemain = RefTo(AddLabel(energy, "EnergyRemain"));
            view.EnergyFreeContainer = object.CreateChild("EnergyFreeContainer").GetRef();
            view.AddCoinsButton = RefTo(object.CreateChild("AddCoinsButton").AddBehaviour<Platform::Ui::Button>());
            currencyView = &view;
        });
        scene.engine.assets.RegisterTemplate("Ui/TopLabelPanel", [&, this](Platform::Engine::SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            auto& view = object.AddBehaviour<Ui::Hud::TopLabelPanelView>(tweens, scheduler);
            Platform::Ui::Label& label = AddLabel(object, "Label");
            auto& localized = label.Owner().AddBehaviour<Zelk::Localization::LocalizationBehaviour>();
            localized.Construct(writers);
            view.Label = RefTo(localized);
            view.Icon = RefTo(object.CreateChild("Icon").AddBehaviour<Platform::Ui::Image>());
            titleView = &view;
        });
        scene.engine.assets.RegisterTemplate(
            "Ui/BackgroundBackPanel", [&, this](Platform::Engine::SceneObject& object) {
                object.AddBehaviour<Platform::Ui::RectTransform>();
                auto& view = object.AddBehaviour<Ui::Hud::BackgroundBackPanelView>(tweens, scheduler);
                view.Button = RefTo(object.AddBehaviour<Platform::Ui::Button>());
                backView = &view;
            });
        scene.engine.assets.RegisterTemplate(
            "Ui/BackgroundRootPanel", [&, this](Platform::Engine::SceneObject& object) {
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
            view.NewMark = button.CreateChild("NewMark").GetRef();
            storageView = &view;
        });

        const auto rootButton = [&, this](Platform::Engine::SceneObject& object, auto& view) {
            Platform::Engine::SceneObject& button = object.CreateChild("RootButton");
            button.AddBehaviour<Platform::Ui::RectTransform>();
            view.RootButton = RefTo(button.AddBehaviour<Platform::Ui::Button>());
        };
        scene.engine.assets.RegisterTemplate("Ui/RootButtonPanel", [&, this](Platform::Engine::SceneObject& object) {
            auto& view = object.AddBehaviour<Ui::Organizers::RootButtonPanelView>(tweens, scheduler);
            view.Transform = RefTo(object.AddBehaviour<Platform::Ui::RectTransform>());
            rootButton(object, view);
            rootButtonView = &view;
        });
        scene.engine.assets.RegisterTemplate(
            "Ui/RootButtonSimplePanel", [&, this](Platform::Engine::SceneObject& object) {
                object.AddBehaviour<Platform::Ui::RectTransform>();
                auto& view = object.AddBehaviour<Ui::Organizers::RootButtonSimplePanelView>(tweens, scheduler);
                rootButton(object, view);
                rootButtonSimpleView = &view;
            });

        auto& container = scene.container;
        container.BindInstance<Trade::IInventory>(inventory);
        container.BindInstance<Zelk::Localization::ILocalization>(localization);
        container.BindInstance<Ui::IIconDatabase>(icons);
        container.BindInstance<Ui::IShopOpener>(shop);
        container.BindInstance<TradeImplementation::IProductAliasController>(aliases);
        container.BindInstance(refills);
        container.BindInstance(currencyPresenter);
        container.BindInstance(titlePresenter);
        container.BindInstance(shopPresenter);
        container.BindInstance(storagePresenter);
        container.BindInstance<Platform::Engine::ITime>(time);
        container.BindInstance<Tarvesk::Windows::IWindowsController>(controller);
        container.BindInstance<Saves::ISaveBridge>(saves);
        container.Bind<Dudero::WindowOpenerFacade>();
        scene.BindPanel<Ui::Hud::CurrencyPanel>("Ui/CurrencyPanel");
        scene.BindPanel<Ui::Hud::TopLabelPanel>("Ui/TopLabelPanel");
        scene.BindPanel<Ui::Hud::BackgroundBackPanel>("Ui/BackgroundBackPanel");
        scene.BindPanel<Ui::Hud::BackgroundRootPanel>("Ui/BackgroundRootPanel");
        scene.BindPanel<Ui::Hud::StorageButtonPanel>("Ui/StorageButtonPanel");
        scene.BindPanel<Ui::Organizers::RootButtonPanel>("Ui/RootButtonPanel");
        scene.BindPanel<Ui::Organizers::RootButtonSimplePanel>("Ui/RootButtonSimplePanel");
        container.Bind<HudWindow>();
        container.Bind<TestWindow>();
        container.Bind<RootTestWindow>();
        container.Bind<OrganizerWindow>();
        container.Bind<OtherOrganizerWindow>();
        container.Bind<SimpleOrganizerWindow>();
        container.Bind<Ui::Store::OnlyShopWindow>();
        Tarvesk::Windows::WindowsInitializer(controller, container.ResolveAll<Tarvesk::Windows::IWindow>(), container,
                                             scene.dudero)
            .Initialize();
        controller.SetMainWindow(Ui::WindowTypeKey::Of<HudWindow>());
    }

    // Runs the transition to its end.
    void Finish(Platform::Tasks::Task<> transition) {
        scene.Run(transition);
        if (transition.IsFaulted())
            throw std::runtime_error(Platform::Tasks::DescribeException(transition.Exception()));
    }
    template <typename TWindow>
    void Open() {
        Finish(controller.OnOpenWindow(Ui::WindowTypeKey::Of<TWindow>(), Tarvesk::Windows::EOpenWindowType::Default,
                                       Tarvesk::Windows::WindowArgument()));
    }
    Ui::Hud::CurrencyPanel& Currency() { return scene.container.Resolve<Ui::Hud::CurrencyPanel>(); }
    Tarvesk::Windows::IWindowOpener& Opener() { return scene.container.Resolve<Tarvesk::Windows::IWindowOpener>(); }
    std::string Top() const { return controller.Stack().empty() ? std::string() : controller.Stack().back()->Name(); }

    FakeInventory inventory;
    FakeLocalization localization;
    FakeIcons icons;
    KeyWriters writers;
    RecordingShopOpener shop;
    TradeImplementation::ProductAliasTable aliases;
    RefillingItems::RefillingItemDatabase refills;
    Ui::Hud::CurrencyPanelPresenter currencyPresenter;
    Ui::Hud::TopLabelPanelPresenter titlePresenter;
    Ui::Store::ShopPanelPresenter shopPresenter;
    Ui::Hud::StorageButtonPresenter storagePresenter;
    FakeTime time;
    RecordingSaveBridge saves;
    Support::Windows::PanelScene scene{0.01};
    Tarvesk::Windows::WindowsController controller{scene.scheduler};
    Ui::Hud::CurrencyPanelView* currencyView = nullptr;
    Ui::Hud::TopLabelPanelView* titleView = nullptr;
    Ui::Hud::BackgroundBackPanelView* backView = nullptr;
    Ui::Hud::BackgroundRootPanelView* rootView = nullptr;
    Ui::Hud::StorageButtonPanelView* storageView = nullptr;
    Ui::Organizers::RootButtonPanelView* rootButtonView = nullptr;
    Ui::Organizers::RootButtonSimplePanelView* rootButtonSimpleView = nullptr;
};

} // namespace CommonPanels
