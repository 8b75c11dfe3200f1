#pragma once

// A pooled ingredient cell over a build-station cell view: the ingredient's icon and the held amount
// against the amount asked for. Its factory and pool are bound in every gameplay scene; the upgrade
// panel lists its ingredients through the ingredient list instead, so no screen takes one yet.

#include "core/pools/APrefabPool.h"
#include "platform/di/Factory.h"
#include "platform/engine/SceneObject.h"
#include "world/stations/keys/Ingredient.h"

#include <cstdint>

namespace Dialogs {
class BuildStationCellDrawerView;
}
namespace Ui {
class IIconDatabase;
}

namespace Stations::Ui {

class UpgradeStationCellDrawer final : public Platform::Engine::ABehaviour, public Zelk::IPoolablePrefab {
public:
    class Factory;
    class Pool;

    // Puts the view under the parent, keeping its local placement.
    UpgradeStationCellDrawer(Dialogs::BuildStationCellDrawerView& view, const ::Ui::IIconDatabase& icons,
                             Platform::Engine::SceneObject* parent);

    // Takes the ingredient and shows the cell with its icon.
    void Build(const ::Blueprints::Ingredient& ingredient);
    // The ingredient's icon.
    void Refresh();
    // The held amount against the ingredient's quantity.
    void UpdateIngredient(std::int32_t held);
    void SetParent(Platform::Engine::SceneObject* parent) override;
    // Empties and hides the view, before the cell waits in its pool.
    void Clear() override;

    // None once the view's object is gone.
    Dialogs::BuildStationCellDrawerView* View() const { return _view.Get(); }
    const ::Blueprints::Ingredient& Ingredient() const { return _ingredient; }

private:
    Platform::Engine::Ref<Dialogs::BuildStationCellDrawerView> _view;
    const ::Ui::IIconDatabase& _icons;
    ::Blueprints::Ingredient _ingredient{};
};

// Makes a cell from a parent: a new copy of the cell view template its container binds.
class UpgradeStationCellDrawer::Factory final
    : public Platform::Di::Factory<UpgradeStationCellDrawer, Platform::Engine::SceneObject*>,
      public Zelk::IPrefabFactory<UpgradeStationCellDrawer> {
public:
    using FactoryBase::FactoryBase;

    UpgradeStationCellDrawer& Create(Platform::Engine::SceneObject* parent) override;
};

class UpgradeStationCellDrawer::Pool final : public Zelk::APrefabPool<UpgradeStationCellDrawer> {
public:
    explicit Pool(UpgradeStationCellDrawer::Factory& factory) : APrefabPool(factory) {}
};

} // namespace Stations::Ui
