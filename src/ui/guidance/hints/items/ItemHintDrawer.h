#pragma once

// The resource hint: an item's name and description, how many the player has carried, in the
// base's chests and in the mailbox, where on the world map it can be found and which stations make
// it at which level.

#include "ecs/Game/GameFwd.h"
#include "ecs/Map/MapFwd.h"
#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/engine/SceneObject.h"
#include "ui/elements/keys/IHintDrawer.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Ui {
class Label;
class RectTransform;
} // namespace Platform::Ui
namespace Zelk::Localization {
class ILocalization;
}
namespace Stations {
class IStationsDatabase;
class Station;
} // namespace Stations

namespace Ui::ItemInformationPanel {

class ItemCounterController;

} // namespace Ui::ItemInformationPanel

namespace Ui::ItemInformationPanel::Drawers {

class ItemHintDrawerView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    Platform::Engine::Ref<Platform::Ui::Label> ItemName;
    Platform::Engine::Ref<Platform::Ui::Label> ItemDescription;
    Platform::Engine::Ref<Platform::Ui::Label> InventoryCounter;
    Platform::Engine::Ref<Platform::Ui::Label> CaseCounter;
    Platform::Engine::Ref<Platform::Ui::Label> MailBoxCounter;
    Platform::Engine::Ref<Platform::Ui::Label> ItemLocationPosition;
    Platform::Engine::Ref<Platform::Ui::Label> StationName;
    Platform::Engine::Ref<Platform::Engine::SceneObject> ItemLocationNameContainer;
    Platform::Engine::Ref<Platform::Engine::SceneObject> StationNameContainer;
    // The view's own rectangle.
    Platform::Engine::Ref<Platform::Ui::RectTransform> Transform;
    // Rebuilt at once after every drawing.
    std::vector<Platform::Engine::Ref<Platform::Ui::RectTransform>> Layouts;
};

// What ItemHintDrawer keeps.
struct ItemHintDrawerNeeds {
    const Zelk::Localization::ILocalization& _localization;
    ItemCounterController& _counter;
    const Stations::IStationsDatabase& _stations;
    GameContext& _game;
};

// Answers elements of type Hint with the ResourceInfo hint type, drawing the item their ItemId
// names.
class ItemHintDrawer final : public Tarvesk::Windows::APanelBuilder,
                             public Ui::Hints::IHintDrawer,
                             private Platform::Di::Keeps<ItemHintDrawerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Ui::Hints::IHintDrawer>;

    // The map locations named at most.
    static constexpr std::size_t MaxLocations = 3;

    ItemHintDrawer(const ItemHintDrawerNeeds& needs, MapContext& map);

    bool Accepts(const DuderoEntity& element) const override;
    // None without an ItemId; fails while the view is not loaded.
    Platform::Ui::RectTransform* GetDrawer(const DuderoEntity& element) override;

private:
    // Every Manufacture or Unique station, in table order, that makes the item, with the station
    // level of the recipe that does; as "{name} {level}{Lvl}" texts.
    void FindStation(const Zelk::Storekeeper::ItemId& item);
    // The first three map locations whose expected loot lists the item, joined by ", " into the
    // builder; how many there are.
    std::size_t FindLocations(const Zelk::Storekeeper::ItemId& item);
    std::string Text(std::string_view domain, std::string_view key) const;

    Platform::Ecs::Group<MapEntity>& _locations;
    std::vector<MapEntity*> _mapEntities;
    std::vector<std::pair<const Stations::Station*, std::int32_t>> _stationLevels;
    std::string _builder;
    std::vector<std::string> _stationTexts;
};

} // namespace Ui::ItemInformationPanel::Drawers
