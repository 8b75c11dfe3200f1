#pragma once

#include "platform/di/Container.h"
#include "platform/di/SceneObjectBindings.h"
#include "ui/framework/simpleui/EWindowLayer.h"

#include <functional>
#include <utility>

namespace Platform::Engine {
class SceneObject;
}

namespace Imra::SimpleUi {

// Container helpers of the interface library: the window signals of a layer, and views made from a
// template under the scene's canvas.
class UiBindExtensions {
public:
    using ParentGetterFunction = std::function<Platform::Engine::SceneObject*(Platform::Di::Container&)>;

    // Declares the six window signals with the layer as their id; nobody need hear the active,
    // focus and close signals.
    static void BindUiSignals(Platform::Di::Container& container, EWindowLayer layer);

    // The view as one instance under its class and interfaces, made from a new copy of the template
    // under the scene's main canvas.
    template <typename TView>
    static void BindUi(Platform::Di::Container& container, Platform::Di::ObjectTemplate viewTemplate) {
        auto binding = container.Bind<TView>();
        Platform::Di::FromComponentInNewTemplate(binding, Inactive(std::move(viewTemplate)), &ParentGetter);
    }

    template <typename TController, typename TView>
    static void BindUiView(Platform::Di::Container& container, Platform::Di::ObjectTemplate viewTemplate) {
        BindUiView<TController, TView>(container, std::move(viewTemplate), &ParentGetter);
    }

    // The controller as one instance under its class and interfaces; its view as one instance made
    // from a new copy of the template under what the getter gives.
    template <typename TController, typename TView>
    static void BindUiView(Platform::Di::Container& container, Platform::Di::ObjectTemplate viewTemplate,
                           ParentGetterFunction parentGetter) {
        container.Bind<TController>();
        auto view = container.Bind<TView>();
        Platform::Di::FromComponentInNewTemplate(view, Inactive(std::move(viewTemplate)), std::move(parentGetter));
    }

    // The object of the main canvas of the scene's canvas provider.
    static Platform::Engine::SceneObject* ParentGetter(Platform::Di::Container& container);

private:
    // Views start hidden, as their template does: a controller shows its view when it is needed.
    static Platform::Di::ObjectTemplate Inactive(Platform::Di::ObjectTemplate viewTemplate);
};

} // namespace Imra::SimpleUi
