/*
 * Answers a request for an item's blueprint with a logged warning and opens no window.
 */
#include "ui/framework/popups/filler/StoreStandIns.h"

#include "services/logging/D.h"

namespace Ui::Windows {

void RefusingBlueprintWindowOpener::OpenBlueprintOf(const std::string& itemId) {
    D::Warning("[Blueprints]", "No blueprints window to open for", itemId, "yet");
}

} // namespace Ui::Windows
