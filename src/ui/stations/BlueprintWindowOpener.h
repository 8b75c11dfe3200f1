#pragma once

// The popups' way to a blueprint in a location: the blueprints window, opened at the blueprint that
// makes the item.

#include "platform/di/Injection.h"
#include "ui/framework/popups/filler/StoreStandIns.h"

#include <string>

namespace Blueprints {
class IBlueprintDatabase;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}

namespace Stations::Ui {

// What BlueprintWindowOpener keeps.
struct BlueprintWindowOpenerNeeds {
    Tarvesk::Windows::IWindowOpener& _windows;
    const ::Blueprints::IBlueprintDatabase& _blueprints;
};

class BlueprintWindowOpener final : public ::Ui::Windows::IBlueprintWindowOpener,
                                    private Platform::Di::Keeps<BlueprintWindowOpenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<::Ui::Windows::IBlueprintWindowOpener>;
    using Keeps::Keeps;

    // An item no blueprint makes opens nothing, with a warning.
    void OpenBlueprintOf(const std::string& itemId) override;
};

} // namespace Stations::Ui
