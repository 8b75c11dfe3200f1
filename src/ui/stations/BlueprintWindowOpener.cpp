/*
 * Looks up the blueprint that makes an item and opens the blueprints window at that blueprint's
 * id; the result is tested before use, because an item that has no blueprint yields null and must
 * leave the windows as they are.
 */
#include "ui/stations/BlueprintWindowOpener.h"

#include "items/use/BlueprintsWindow.h"
#include "services/logging/D.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "world/stations/databases/BlueprintDatabase.h"

namespace Stations::Ui {

void BlueprintWindowOpener::OpenBlueprintOf(const std::string& itemId) {
    const ::Blueprints::BlueprintRef blueprint = _blueprints.Find(::Zelk::Storekeeper::ItemId(itemId));
    if (blueprint == nullptr) {
        D::Warning("[BlueprintWindowOpener]", "No blueprint makes \"" + itemId + "\": the blueprints stay closed");
        return;
    }
    _windows.OpenWindow<::Ui::Blueprints::BlueprintsWindow, ::Blueprints::BlueprintId>(
        blueprint->Id, Tarvesk::Windows::EOpenWindowType::Default);
}

} // namespace Stations::Ui
