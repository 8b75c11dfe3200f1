#pragma once

// The list of item recipes a station can craft, opened from the information panel's recipes
// button: one pooled card per Item blueprint, each with the result's icon, name, description and
// up to four ingredients.

#include "ecs/Umpire/UmpireFwd.h"
#include "platform/di/Factory.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/EntityRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Rect.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "world/building/keys/BuildingId.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Blueprints {
class BlueprintEntry;
}
namespace Platform::Ui {
class Image;
class Label;
class RectTransform;
class Sprite;
} // namespace Platform::Ui
namespace Stations {
class IStationsDatabase;
}
namespace Ui {
class IIconDatabase;
}
namespace Zelk::Localization {
class LocalizationBehaviour;
}

namespace Ecs::Building::Ui {

inline constexpr std::string_view BuildingRecipesPanelAddress = "Ui/BuildingRecipesPanel";
inline constexpr std::string_view BuildingStructurePreviewItemAddress = "Ui/Widgets/BuildingStructurePreviewItem";

// An icon with a count, one ingredient of a card.
class BuildingPreviewCountView final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Image> Icon;
    Platform::Engine::Ref<Platform::Ui::Label> Count;
};

// One recipe card's look.
class BuildingStructurePreviewItemView final : public Platform::Engine::ABehaviour {
public:
    static constexpr std::size_t MinimumCounts = 4;

    void SetIcon(std::shared_ptr<const Platform::Ui::Sprite> icon);
    void SetLabels(const std::string& nameDomain, const std::string& nameKey, const std::string& descriptionDomain,
                   const std::string& descriptionKey);
    // Shows count view index with the icon and count; an index past the views is refused.
    void SetItem(std::size_t index, std::shared_ptr<const Platform::Ui::Sprite> icon, std::int32_t count);
    // Hides every count view.
    void Clear();
    void Attach(Platform::Engine::SceneObject* parent);
    Platform::Rect ContentRect();

    std::size_t Counts() const { return _items.size(); }
    bool IsCountShown(std::size_t index) const;

    // Set in the asset.
    Platform::Engine::Ref<Platform::Ui::Image> _itemIcon;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> _itemName;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> _itemDescription;
    std::vector<Platform::Engine::Ref<BuildingPreviewCountView>> _items;
};

class BuildingRecipeItemFactory;
class BuildingRecipeItemPool;

// What BuildingRecipeItem keeps.
struct BuildingRecipeItemNeeds {
    BuildingStructurePreviewItemView& _view;
    const ::Ui::IIconDatabase& _iconDatabase;
    UmpireContext& _umpire;
};

// A pooled card over its own copy of the card template; its factory puts it under its parent.
class BuildingRecipeItem final : private Platform::Di::Keeps<BuildingRecipeItemNeeds> {
public:
    using Factory = BuildingRecipeItemFactory;
    using Pool = BuildingRecipeItemPool;

    // At most this many ingredients a card.
    static constexpr std::size_t MaxIngredients = 4;

    explicit BuildingRecipeItem(const BuildingRecipeItemNeeds& needs) : Keeps(needs) {}

    void Build(const ::Blueprints::BlueprintEntry& entry);
    void SetActive(bool active);
    // The element's Visible follows the view's active state.
    void Refresh();
    void SetParent(Platform::Engine::SceneObject* parent);
    Platform::Rect ContentRect();

    // Gives the card an element whose Visible follows it.
    void Element(DuderoEntity& element) { _uiElement.Reset(&element); }
    BuildingStructurePreviewItemView& View() const { return _view; }

    std::string Id;

private:
    Platform::Ecs::EntityRef<DuderoEntity> _uiElement{"BuildingRecipeItem", Platform::Ecs::EOnDestroyed::LetGo};
};

// A new card, with a new copy of the card template, under the parent.
class BuildingRecipeItemFactory final
    : public Platform::Di::Factory<BuildingRecipeItem, Platform::Engine::SceneObject*> {
public:
    using FactoryBase::FactoryBase;

    std::unique_ptr<BuildingRecipeItem> Create(Platform::Engine::SceneObject* parent);
};

// Free cards wait here; the pool owns every card it made.
class BuildingRecipeItemPool final {
public:
    explicit BuildingRecipeItemPool(BuildingRecipeItemFactory& factory) : _factory(factory) {}

    // The last card returned, moved under the parent, or a new one.
    BuildingRecipeItem& Get(Platform::Engine::SceneObject* parent);
    // Hides the card and keeps it for the next Get.
    void Return(BuildingRecipeItem& item);

    std::size_t FreeCount() const { return _free.size(); }
    std::size_t MadeCount() const { return _made.size(); }

private:
    BuildingRecipeItemFactory& _factory;
    std::vector<std::unique_ptr<BuildingRecipeItem>> _made;
    std::vector<BuildingRecipeItem*> _free;
};

class BuildingRecipesPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
    // Where the cards stand.
    Platform::Engine::Ref<Platform::Ui::RectTransform> Parent;
};

// What BuildingRecipesPanel keeps.
struct BuildingRecipesPanelNeeds {
    BuildingRecipeItemPool& _pool;
    const ::Stations::IStationsDatabase& _stations;
};

class BuildingRecipesPanel final : public Tarvesk::Windows::APanelBuilder,
                                   private Platform::Di::Keeps<BuildingRecipesPanelNeeds> {
public:
    using Keeps::Keeps;

    // False for an id the stations table lacks; else whether the station has an Item blueprint.
    bool HasRecipes(const BuildingId& id) const;
    // A card for each Item blueprint of the station, in order; then the view shows.
    void Open(const BuildingId& id);
    // Hides the view.
    void Clear();
    // Every shown card back to the pool.
    void ClearList();

    const std::vector<BuildingRecipeItem*>& Items() const { return _items; }
    bool IsSet() const { return _isSet; }

protected:
    void OnShowBegin() override { Clear(); }
    void OnHideBegin() override { ClearList(); }

private:
    bool _isSet = false;
    std::vector<BuildingRecipeItem*> _items;
};

void BuildBuildingRecipesPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                               Platform::Tasks::MainThreadScheduler& scheduler);
BuildingStructurePreviewItemView& BuildBuildingStructurePreviewItem(Platform::Engine::SceneObject& object);

} // namespace Ecs::Building::Ui
