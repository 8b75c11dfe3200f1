#pragma once

// The product window's preview: the close button, the character picture, the offer's icon, name,
// description and reward label, and the grid of what the product grants (nine cells; above nine
// rows the last cell counts the rows not shown).

#include "economy/store/ProductPreviewData.h"
#include "ecs/Dudero/DuderoContext.h"
#include "items/configuration/ItemsDatabase.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ui/Image.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "world/stations/keys/Ingredient.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {
class AssetSystem;
class SceneObject;
} // namespace Platform::Engine
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Tarvesk::Windows {
class PanelView;
}
namespace Ui::Offers::Database {
class OfferSettingsDatabase;
}
namespace Zelk::Storekeeper {
class IItemsDatabase;
}

namespace TradeImplementation::Ui {

class ProductPreviewModel;
class ProductPreviewPresenter;

// What ProductPreviewPanel keeps.
struct ProductPreviewPanelNeeds {
    ProductPreviewPresenter& _presenter;
    ProductPreviewModel& _model;
    DuderoContext& _dudero;
    const Zelk::Storekeeper::IItemsDatabase& _items;
    const ::Storekeeper::IConsumableItemsDatabase& _consumables;
    const ::Ui::Offers::Database::OfferSettingsDatabase& _settings;
};

class ProductPreviewPanel final : public Tarvesk::Windows::APanelBuilder,
                                  public Platform::Di::IDisposable,
                                  private Platform::Di::Keeps<ProductPreviewPanelNeeds> {
public:
    static constexpr std::size_t CellCount = 9;
    static constexpr const char* Coins = "Currency.Coins";

    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~ProductPreviewPanel() override;

    void Dispose() override { _disposed = true; }

    // Sets the presenter's data.
    void Open(const ProductPreviewData& data);

    // The view handlers, also reached by the presenter's values.
    void DrawItems(const std::vector<Blueprints::Ingredient>& items);
    void DrawCharacter(const Platform::Ui::SpriteRef& sprite);

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    DuderoEntity* Child(std::string_view name) const;
    DuderoEntity& Required(std::string_view name) const;
    void Fill(DuderoEntity& cell, const Blueprints::Ingredient& row) const;

    std::string _name;
    bool _disposed = false;
    // Opened before its first build (a window opened while its panels still load).
    bool _openedUnbound = false;
};

inline constexpr std::string_view ProductPreviewPanelAddress = "Ui/ProductPreviewPanel";

// The preview's layout: every element it names, the cells inside the grid.
Tarvesk::Windows::PanelView& BuildProductPreviewPanelView(Platform::Engine::SceneObject& object,
                                                          Platform::Tween::TweenManager& tweens,
                                                          Platform::Tasks::MainThreadScheduler& scheduler);
void RegisterProductPreviewPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                 Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace TradeImplementation::Ui
