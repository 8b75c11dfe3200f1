#pragma once

// The shared row of filter tabs as its host windows see it: the host sets the callback and the tab
// list, writes the tab to highlight, and fires OnClear to drop the tabs.

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Ui {
class RectTransform;
}

namespace Stations::Ui {

class FilterPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    // The tab's key and whether it is a localization key (true) or an icon id (false).
    using Filter = std::pair<std::string, bool>;
    using Callback = std::function<void(std::int32_t)>;

    // Called with the tapped tab's index; replaced by each host that shows the tabs.
    Dudero::MutableProperty<Callback> OnChange;
    Dudero::MutableProperty<std::vector<Filter>> Filters;
    Dudero::EventProperty<> OnClear;
    // The tab the host wants highlighted; -1 for none.
    Dudero::MutableProperty<std::int32_t> Selected{0};
    // The tab highlighted now.
    Dudero::MutableProperty<std::int32_t> Previous{-1};
    // Where the tabs are laid out.
    Dudero::MutableProperty<Platform::Engine::Ref<Platform::Ui::RectTransform>> Container;
    // The panel's full element name in the window that built it last.
    Dudero::MutableProperty<std::string> PanelName;

    void Dispose() override {
        OnChange.Dispose();
        Filters.Dispose();
        OnClear.Dispose();
        Selected.Dispose();
        Previous.Dispose();
        Container.Dispose();
        PanelName.Dispose();
    }
};

} // namespace Stations::Ui
