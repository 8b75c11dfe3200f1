/*
 * Drives one ingredient cell through a reference to its view, which is looked up again at each
 * use, so calls made after the view is gone do nothing. Build stores the ingredient and draws its
 * icon; UpdateIngredient then needs that stored quantity to show the held amount against it. The
 * factory attaches the drawer to the view's own scene object.
 */
#include "ui/stations/UpgradeStationCellDrawer.h"

#include "platform/di/Container.h"
#include "progression/dialogues/runtime/window/DialogueItemViews.h"
#include "ui/icons/IIconDatabase.h"

namespace Stations::Ui {

UpgradeStationCellDrawer::UpgradeStationCellDrawer(Dialogs::BuildStationCellDrawerView& view,
                                                   const ::Ui::IIconDatabase& icons,
                                                   Platform::Engine::SceneObject* parent)
    : _view(view.Owner().GetBehaviourRefTo(view)), _icons(icons) {
    view.Owner().SetParent(parent);
}

void UpgradeStationCellDrawer::Build(const ::Blueprints::Ingredient& ingredient) {
    // Kept as a copy, so later refreshes don't depend on the caller's ingredient.
    _ingredient = ingredient;
    Refresh();
}

void UpgradeStationCellDrawer::Refresh() {
    if (Dialogs::BuildStationCellDrawerView* view = _view.Get()) view->SetIcon(_icons.Find(_ingredient.Item));
}

void UpgradeStationCellDrawer::UpdateIngredient(std::int32_t held) {
    if (Dialogs::BuildStationCellDrawerView* view = _view.Get()) view->SetAmount(_ingredient.Quantity, held);
}

void UpgradeStationCellDrawer::SetParent(Platform::Engine::SceneObject* parent) {
    Dialogs::BuildStationCellDrawerView* view = _view.Get();
    if (view == nullptr) return;
    view->Owner().SetParent(parent);
    // A cell moved under a parent goes to the end, so cells appear in the order they were placed.
    view->Owner().SetAsLastSibling();
}

void UpgradeStationCellDrawer::Clear() {
    if (Dialogs::BuildStationCellDrawerView* view = _view.Get()) view->Clear();
}

UpgradeStationCellDrawer& UpgradeStationCellDrawer::Factory::Create(Platform::Engine::SceneObject* parent) {
    // The view is resolved first because its owner is the object the drawer is added to.
    Dialogs::BuildStationCellDrawerView& view = ProductContainer().Resolve<Dialogs::BuildStationCellDrawerView>();
    const ::Ui::IIconDatabase& icons = ProductContainer().Resolve<::Ui::IIconDatabase>();
    return view.Owner().AddBehaviour<UpgradeStationCellDrawer>(view, icons, parent);
}

} // namespace Stations::Ui
