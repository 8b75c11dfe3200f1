#pragma once

#include "platform/di/Container.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/engine/AssetReference.h"
#include "platform/tasks/Scheduler.h"
#include "ui/framework/simpleui/UiBindExtensions.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/AsyncPanelFactory.h"

#include <type_traits>
#include <utility>

namespace Tarvesk::Windows {

// Container helpers that bind a panel builder together with the factory of its view.
class UiInjectionExtensions {
public:
    UiInjectionExtensions() = delete;

    // The builder as one instance under its class and interfaces, with a factory of its own for
    // that asset; the factory is bound for the builder's class only, so no other class sees it.
    template <typename TBuilder>
    static void BindUiViewReference(Platform::Di::Container& container, Platform::Engine::AssetReference reference,
                                    bool isMessage) {
        static_assert(std::is_base_of_v<APanelBuilder, TBuilder>, "a panel with a view reference is a panel builder");
        container.Bind<AsyncPanelFactory>()
            .AsTransient()
            .WithArguments(std::move(reference), isMessage)
            .template WhenInjectedInto<TBuilder>();
        container.Bind<TBuilder>().OnInstantiated([&container](const Platform::Di::InjectContext&, TBuilder& builder) {
            builder.SetReference(container.ResolveFor<AsyncPanelFactory, TBuilder>(),
                                 container.Resolve<Platform::Tasks::MainThreadScheduler>());
        });
    }

    // The panel, and its view made from a new copy of the template under the main canvas.
    template <typename TPanel, typename TView>
    static void BindUiView(Platform::Di::Container& container, Platform::Di::ObjectTemplate viewTemplate) {
        Imra::SimpleUi::UiBindExtensions::BindUiView<TPanel, TView>(container, std::move(viewTemplate));
    }
    // The same under what the getter gives.
    template <typename TPanel, typename TView>
    static void BindUiView(Platform::Di::Container& container, Platform::Di::ObjectTemplate viewTemplate,
                           Imra::SimpleUi::UiBindExtensions::ParentGetterFunction parentGetter) {
        Imra::SimpleUi::UiBindExtensions::BindUiView<TPanel, TView>(container, std::move(viewTemplate),
                                                                    std::move(parentGetter));
    }

    // The main canvas's object of the scene's canvas provider.
    static Platform::Engine::SceneObject* GetMainCanvas(const Platform::Di::InjectContext& context) {
        return Imra::SimpleUi::UiBindExtensions::ParentGetter(context.container);
    }
};

} // namespace Tarvesk::Windows
