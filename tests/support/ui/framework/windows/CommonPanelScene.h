#pragma once

// Hand-wired: the common panels alone, over stand-ins for the store and the refill table.

// A scene for the common panels: the window stack with its opener, the store's and the refill
// table's stand-ins, a localization of a few texts, an icon table, and the panels' views built as
// their assets build them.
//
// The scene is wired once in the windows' fixture library; this header names the stand-ins, the
// test windows and what tests reach, so a test includes the scene and the panels it checks.

#include "economy/store/keys/IInventory.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/engine/Time.h"
#include "services/localization/ILocalization.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/common/IShopOpener.h"
#include "ui/framework/windows/keys/WindowTypeKey.h"
#include "ui/icons/IIconDatabase.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Ui {
class Button;
}
namespace RefillingItems {
class RefillingItemDatabase;
}
namespace Tarvesk::Windows {
class IWindowOpener;
class WindowsController;
} // namespace Tarvesk::Windows
namespace TradeImplementation {
class ProductAliasTable;
}
namespace Ui::Hud {
class BackgroundBackPanelView;
class BackgroundRootPanelView;
class CurrencyPanel;
class CurrencyPanelPresenter;
class CurrencyPanelView;
class StorageButtonPanelView;
class StorageButtonPresenter;
class TopLabelPanel;
class TopLabelPanelPresenter;
class TopLabelPanelView;
} // namespace Ui::Hud
namespace Ui::Organizers {
class BackButtonPanel;
class BackButtonSimplePanel;
class BackButtonSimplePanelView;
class RootButtonPanel;
class RootButtonPanelView;
class RootButtonSimplePanel;
class RootButtonSimplePanelView;
} // namespace Ui::Organizers
namespace Ui::Store {
class ShopPanelPresenter;
}

namespace CommonPanels {

class FakeInventory final : public Trade::IInventory {
public:
    void Add(const Trade::TradeItemId& id, std::int32_t quantity) override;
    void Remove(const Trade::TradeItemId& id, std::int32_t quantity) override;
    void Set(const Trade::TradeItemId& id, std::int32_t quantity) override;
    std::int32_t Count(const Trade::TradeItemId& id) const override;
    bool Has(const Trade::TradeItemId& id) const override;
    std::vector<std::pair<Trade::TradeItemId, std::int32_t>> Items() const override;
    std::map<std::string, std::int32_t> counts;
};

// Texts by key; a key without one shows the key itself.
class FakeLocalization final : public Zelk::Localization::ILocalization {
public:
    Zelk::Localization::LocalizedText Find(std::string_view domainKey) const override;
    Zelk::Localization::LocalizedText Find(std::string_view domain, std::string_view key) const override;
    std::map<std::string, std::optional<std::string>> texts;
};

class FakeIcons final : public Ui::IIconDatabase {
public:
    Ui::IconSprite Find(const ::Zelk::Storekeeper::ItemId&) const override;
    Ui::IconSprite Find(const ::Trade::TradeItemId&) const override;
    Ui::IconSprite Find(const std::string& name) const override;
    bool Has(const ::Zelk::Storekeeper::ItemId&) const override;
    bool Has(const ::Trade::TradeItemId&) const override;
    bool Has(const std::string& name) const override;
    std::map<std::string, Ui::IconSprite> sprites;
};

// Writes every request it gets.
class RecordingShopOpener final : public Ui::IShopOpener {
public:
    void Open(Callback callback, Trade::EProductCategory category) override;
    void OpenQueued(Callback, Trade::EProductCategory category) override;
    void Open(Callback, const Trade::ProductId& product, Tarvesk::Windows::EOpenWindowType) override;
    void OpenQueued(Callback, const Trade::ProductId& product, Tarvesk::Windows::EOpenWindowType) override;
    void Back() override;
    std::vector<std::string> calls;
};

// Scaled frame time as a test sets it; 0 while paused.
class FakeTime final : public Platform::Engine::ITime {
public:
    float DeltaTime() const override;
    float UnscaledDeltaTime() const override;
    float FixedDeltaTime() const override;
    float TimeScale() const override;
    void TimeScale(float) override;
    std::int64_t FrameCount() const override;
    double ScaledTimeSinceStart() const override;
    double UnscaledTimeSinceStart() const override;
    double RealtimeSinceStartup() const override;
    std::int64_t UtcNowSeconds() const override;
    std::int64_t UtcNowMilliseconds() const override;
    float delta = 0.0f;
};

// A test window of the background, title, currency and storage button panels, as the organizer
// windows list them.
class TestWindow final : public Tarvesk::Windows::AWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;
    const std::string& Name() const override { return _name; }
    Ui::Hud::TopLabelPanel* title = nullptr;

protected:
    void AddControllers() override;
    // The title each open gives; none keeps the title as it was set.
    void Open() override;

public:
    std::string openKey = "Ui.Test.Title";

private:
    std::string _name = "Test";
};

class HudWindow final : public Tarvesk::Windows::AWindow, public Tarvesk::Windows::IMainWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IMainWindow>;
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override {}

private:
    std::string _name = "Hud";
};

// A popup-like window whose background goes to the root window.
class RootTestWindow final : public Tarvesk::Windows::AWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override;

private:
    std::string _name = "RootTest";
};

// Writes down each save asked for: "save" or "forced save".
class RecordingSaveBridge final : public Saves::ISaveBridge {
public:
    void Save(bool force) override;
    std::vector<std::string> calls;
};

// Organiser windows closed by their root button panel; two of them share the one panel. Made for
// the two root button panels in the fixture library.
template <typename TPanel>
class OrganizerTestWindow : public Tarvesk::Windows::AWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;
    explicit OrganizerTestWindow(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override;

private:
    std::string _name;
};
extern template class OrganizerTestWindow<Ui::Organizers::RootButtonPanel>;
extern template class OrganizerTestWindow<Ui::Organizers::RootButtonSimplePanel>;
extern template class OrganizerTestWindow<Ui::Organizers::BackButtonPanel>;
extern template class OrganizerTestWindow<Ui::Organizers::BackButtonSimplePanel>;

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
// Closed by the back button panels; the first two share the one panel.
class BackOrganizerWindow final : public OrganizerTestWindow<Ui::Organizers::BackButtonPanel> {
public:
    BackOrganizerWindow() : OrganizerTestWindow("BackOrganizer") {}
};
class OtherBackOrganizerWindow final : public OrganizerTestWindow<Ui::Organizers::BackButtonPanel> {
public:
    OtherBackOrganizerWindow() : OrganizerTestWindow("OtherBackOrganizer") {}
};
class SimpleBackOrganizerWindow final : public OrganizerTestWindow<Ui::Organizers::BackButtonSimplePanel> {
public:
    SimpleBackOrganizerWindow() : OrganizerTestWindow("SimpleBackOrganizer") {}
};

template <typename T>
Platform::Engine::Ref<T> RefTo(T& behaviour) {
    return behaviour.Owner().GetBehaviourRefTo(behaviour);
}

class CommonPanelScene {
public:
    CommonPanelScene();
    ~CommonPanelScene();
    CommonPanelScene(const CommonPanelScene&) = delete;
    CommonPanelScene& operator=(const CommonPanelScene&) = delete;

    // Runs the transition to its end.
    void Finish(Platform::Tasks::Task<> transition);
    template <typename TWindow>
    void Open() {
        OpenWindow(Ui::WindowTypeKey::Of<TWindow>());
    }
    Ui::Hud::CurrencyPanel& Currency();
    Tarvesk::Windows::IWindowOpener& Opener();
    std::string Top() const;

    // The stand-ins, declared before the scene they are bound in.
    FakeInventory inventory;
    FakeLocalization localization;
    FakeIcons icons;
    RecordingShopOpener shop;
    FakeTime time;
    RecordingSaveBridge saves;

private:
    struct Impl;
    void OpenWindow(const Ui::WindowTypeKey& type);
    // Declared before the parts below, which refer into it.
    std::unique_ptr<Impl> _impl;

public:
    TradeImplementation::ProductAliasTable& aliases;
    RefillingItems::RefillingItemDatabase& refills;
    Ui::Hud::CurrencyPanelPresenter& currencyPresenter;
    Ui::Hud::TopLabelPanelPresenter& titlePresenter;
    Ui::Store::ShopPanelPresenter& shopPresenter;
    Ui::Hud::StorageButtonPresenter& storagePresenter;
    Support::Windows::PanelScene& scene;
    Tarvesk::Windows::WindowsController& controller;

    // The views the panels' templates made; set as the panels load.
    Ui::Hud::CurrencyPanelView* currencyView = nullptr;
    Ui::Hud::TopLabelPanelView* titleView = nullptr;
    Ui::Hud::BackgroundBackPanelView* backView = nullptr;
    Ui::Hud::BackgroundRootPanelView* rootView = nullptr;
    Ui::Hud::StorageButtonPanelView* storageView = nullptr;
    Ui::Organizers::RootButtonPanelView* rootButtonView = nullptr;
    Ui::Organizers::RootButtonSimplePanelView* rootButtonSimpleView = nullptr;
    // The back button panel's close button, and the simple panel's view.
    Platform::Ui::Button* backButton = nullptr;
    Ui::Organizers::BackButtonSimplePanelView* backButtonSimpleView = nullptr;
};

} // namespace CommonPanels
