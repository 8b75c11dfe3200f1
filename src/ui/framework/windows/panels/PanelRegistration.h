#pragma once

// How an area registers an interface panel builder: as any bindable class, and with the way a
// manifest's panel row binds it, its view's factory made from the row's asset reference.
//
//     Tarvesk::Windows::AddPanel<Ui::Store::OrganizerBackgroundPanel>(registry, "OrganizerBackgroundPanel");

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/UiInjectionExtensions.h"

#include <string_view>

namespace Tarvesk::Windows {

template <typename TBuilder>
Composition::ClassBinder& AddPanel(Composition::Registry& registry, std::string_view name) {
    Composition::ClassBinder& binder = registry.Add<TBuilder>(name);
    binder.bindPanel = [](Platform::Di::Container& container, const Platform::Engine::AssetReference& reference,
                          bool isMessage) {
        UiInjectionExtensions::BindUiViewReference<TBuilder>(container, reference, isMessage);
    };
    return binder;
}

} // namespace Tarvesk::Windows
