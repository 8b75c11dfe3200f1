#pragma once

// The two smaller shop windows of coins and boosters (both "ShopCoins") with their tab header, the
// grid view that shows icons or buttons, the mailbox view and the trade-item consume record. No
// scene binds them: the shop is reached only through its full window; they are kept as declared.

#include "economy/store/keys/TradeItemId.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector2.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/hud/shared/SharedWidgets.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform::Ui {
class Button;
class GridLayoutGroup;
class Label;
} // namespace Platform::Ui
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui::Styles {
class UiSpriteGradient;
}

namespace Ui::Store {

class ShopHeaderPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    std::vector<Platform::Engine::Ref<::Ui::Hud::OrganizerHeaderButtonBehaviour>> Buttons;
};

// What ShopHeaderPanel keeps.
struct ShopHeaderPanelNeeds {
    Tarvesk::Windows::IWindowOpener& _opener;
};

// The tabs of the two small shop windows: the tab of the window shown is the active one; the Coins
// tab opens the coin window, the Boosters tab the booster window.
class ShopHeaderPanel final : public Tarvesk::Windows::APanelBuilder,
                              private Platform::Di::Keeps<ShopHeaderPanelNeeds> {
public:
    using Type = ::Ui::Hud::EOrganizerHeaderButtonsType;
    using Keeps::Keeps;

    // Each tab is active exactly when it is of that type.
    void Select(Type type);

protected:
    void BindViews(DuderoContext& context) override;

private:
    void OnTab(Type type);
};

// A coin or booster window: the header with its own tab active, the currency and the root button.
class AShopCoinsWindow : public Tarvesk::Windows::AWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;

    const std::string& Name() const override { return _name; }

protected:
    explicit AShopCoinsWindow(::Ui::Hud::EOrganizerHeaderButtonsType type) : _type(type) {}

    void AddControllers() override;
    void Open() override;

private:
    ::Ui::Hud::EOrganizerHeaderButtonsType _type;
    ShopHeaderPanel* _header = nullptr;
    std::string _name = "ShopCoins";
};

class ShopCoinsWindow final : public AShopCoinsWindow {
public:
    ShopCoinsWindow() : AShopCoinsWindow(::Ui::Hud::EOrganizerHeaderButtonsType::Coins) {}
};

class ShopBoostersWindow final : public AShopCoinsWindow {
public:
    ShopBoostersWindow() : AShopCoinsWindow(::Ui::Hud::EOrganizerHeaderButtonsType::Boosters) {}
};

// A close button over a grid of a template's copies; the grid's cells fit icons or buttons.
class ButtonsPanelView final : public Tarvesk::Windows::PanelView {
public:
    static constexpr Platform::Vector2 IconCellSize{128.0f, 124.0f};
    static constexpr Platform::Vector2 ButtonCellSize{312.0f, 85.0f};

    using PanelView::PanelView;

    void ShowIcons();
    void ShowButtons();

    Platform::Engine::Ref<Platform::Ui::Button> CloseButton;
    Platform::Engine::Ref<Platform::Ui::GridLayoutGroup> Grid;
    Platform::Engine::Ref<Platform::Engine::SceneObject> Template;
    Platform::Engine::Ref<::Ui::Styles::UiSpriteGradient> Gradient;
};

class MailboxPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    Platform::Engine::Ref<Platform::Engine::SceneObject> Parent;
    Platform::Engine::Ref<Platform::Ui::Label> Description;
    Platform::Engine::Ref<Platform::Engine::SceneObject> EmptyContainer;
    Platform::Engine::Ref<Platform::Ui::Button> CloseButton;
};

// A trade item used up: which and how many.
struct OnTradeItemConsume {
    Trade::TradeItemId Id;
    std::int32_t Count = 0;
};

} // namespace Ui::Store
