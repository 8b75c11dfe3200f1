#pragma once

// The where-to-find window's screen ("Root.WhereToFind2.WhereToFindPanel"): its model (the item
// strip, the source strip filled by the source finders and drawn by the source drawers, closing)
// and the panel that wires the strips' elements to it.

#include "ecs/Dudero/DuderoFwd.h"
#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/events/EventPanelElements.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/guidance/hints/HintWindows.h"
#include "ui/guidance/keys/WhereToFindEntry.h"
#include "ui/guidance/where_to_find/CarouselPanels.h"
#include "ui/guidance/where_to_find/presenter/WhereToFindPanelPresenter.h"

#include <string>
#include <string_view>
#include <vector>

namespace Blueprints {
class Blueprint;
class BlueprintEntry;
} // namespace Blueprints
namespace Platform::Engine {
class AssetSystem;
class FrameLoop;
} // namespace Platform::Engine
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Stations::Ui {
class WhereToFindParameterDrawerProvider;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui::Styles {
class StyleConfig;
}
namespace Zelk::Storekeeper {
class IItemsDatabase;
}

namespace Ui::WhereToFind {

class IWhereToFindDrawer;
class IWhereToFindProvider;

// What WhereToFindPanelModel keeps.
struct WhereToFindPanelModelNeeds {
    Tarvesk::Windows::IWindowOpener& _windows;
    WhereToFindPanelPresenter& _presenter;
    Carousels::ItemsCarouselPanel& _itemCarousel;
    Carousels::WhereFindLocationCarouselPanel& _locationCarousel;
    std::vector<IWhereToFindProvider*> _providers;
    const Zelk::Storekeeper::IItemsDatabase& _items;
    const ::Ui::Styles::StyleConfig& _style;
    std::vector<IWhereToFindDrawer*> _drawers;
};

class WhereToFindPanelModel final : private Platform::Di::Keeps<WhereToFindPanelModelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;

    // The finders run by ascending Order; two drawers of one type are a configuration error.
    explicit WhereToFindPanelModel(const WhereToFindPanelModelNeeds& needs);

    void SetItemsDuderos(DuderoEntity& carousel, std::vector<DuderoEntity*> widgets);
    void SetLocationDuderos(DuderoEntity& carousel, std::vector<DuderoEntity*> widgets);
    // The item strip: repeating and circular over Items, from the selected item (-1 when absent).
    void SetItemCarousel();
    // The source strip: linear over Locations from the first, not repeating.
    void SetLocationCarousel();
    void ItemChange(DuderoEntity& widget);
    void LocationChange(DuderoEntity& widget);
    // Every finder in order appends the item's sources to Locations, then the source strip is built.
    void OnChangeSelectedItem(const Zelk::Storekeeper::ItemId& item);
    void OnItemClick(DuderoEntity& element);
    // The drawer of the tapped source's type decides what the tap does.
    void OnLocationClick(DuderoEntity& element);
    void SetItemEntry(DuderoEntity& element, const Zelk::Storekeeper::ItemId& item);
    void SetLocationEntry(DuderoEntity& element, const WhereToFindEntry& entry);
    void OnClose();
    // Both strips cleared and Locations emptied; Items and SelectedItem stay.
    void Clear();

private:
    IWhereToFindDrawer& Drawer(EWhereToFindType type) const;

    std::vector<IWhereToFindProvider*> _sorted;
    Platform::InsertionOrderedMap<EWhereToFindType, IWhereToFindDrawer*> _byType;
};

// What WhereToFindPanel keeps.
struct WhereToFindPanelNeeds {
    WhereToFindPanelPresenter& _presenter;
    WhereToFindPanelModel& _model;
    Stations::Ui::WhereToFindParameterDrawerProvider& _parameters;
};

class WhereToFindPanel final : public Tarvesk::Windows::APanelBuilder,
                               public Hints::IWhereToFindWindowContent,
                               public Platform::Di::IDisposable,
                               private Platform::Di::Keeps<WhereToFindPanelNeeds> {
public:
    static constexpr const char* LogTag = "[WhereToFindPanel]";
    static constexpr int ItemWidgets = 5;
    static constexpr int LocationWidgets = 6;

    using Injection = Platform::Di::Interfaces<Hints::IWhereToFindWindowContent, Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~WhereToFindPanel() override;

    void Dispose() override { _elements.Dispose(); }

    // Appended to the item strip's items.
    void Open(const std::vector<Zelk::Storekeeper::ItemId>& items);
    // The recipe level's ingredients appended to the item strip's items.
    void Open(const ::Blueprints::Blueprint& blueprint, const ::Blueprints::BlueprintEntry& entry);
    void Open(const Zelk::Storekeeper::ItemId& item);

    // The background, then this panel.
    void AddControllers(Hints::WhereToFindWindow::Panels& panels) override;
    void OnWindowOpen(const Zelk::Storekeeper::ItemId& item) override { Open(item); }

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void OnShowBegin() override;
    void OnHide() override;

private:
    std::string Child(std::string_view suffix) const;
    void BindItemStrip();
    void BindLocationStrip();

    Ui::Events::PanelElements _elements;
    std::string _name;
};

inline constexpr std::string_view WhereToFindPanelAddress = "Ui/WhereToFindPanel";

// The layout: close button, item name and description, five parameter rows, the item strip of five
// and the source strip of six.
void RegisterWhereToFindScreens(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop);

} // namespace Ui::WhereToFind
