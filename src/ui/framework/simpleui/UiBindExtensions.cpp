/*
 * Declares a layer's window signals on the container's bus and supplies the two pieces the view
 * bindings need: the parent object and a template wrapper that hides each new copy.
 */
#include "ui/framework/simpleui/UiBindExtensions.h"

#include "platform/core/Exception.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "ui/framework/simpleui/ICanvasProvider.h"
#include "ui/framework/simpleui/WindowSignals.h"

namespace Imra::SimpleUi {

void UiBindExtensions::BindUiSignals(Platform::Di::Container& container, EWindowLayer layer) {
    // The layer is the id, so one signal type can be declared for both Local and Project on the
    // same bus.
    Platform::Di::SignalBus& bus = container.Bus();
    bus.DeclareSignal<SignalOpenWindow>(layer);
    bus.DeclareSignal<SignalOpenRootWindow>(layer);
    bus.DeclareSignal<SignalBackWindow>(layer);
    bus.DeclareSignal<SignalActiveWindow>(layer).OptionalSubscriber();
    bus.DeclareSignal<SignalFocusWindow>(layer).OptionalSubscriber();
    bus.DeclareSignal<SignalCloseWindow>(layer).OptionalSubscriber();
}

Platform::Engine::SceneObject* UiBindExtensions::ParentGetter(Platform::Di::Container& container) {
    Platform::Ui::Canvas* canvas = container.Resolve<ICanvasProvider>().Canvas();
    if (canvas == nullptr)
        throw Platform::Exception("[UiBindExtensions] The scene's canvas provider has no main canvas");
    return &canvas->Owner();
}

Platform::Di::ObjectTemplate UiBindExtensions::Inactive(Platform::Di::ObjectTemplate viewTemplate) {
    // Checked while the binding is being made, so an empty template fails there and not when a
    // view is first created.
    if (!viewTemplate) throw Platform::Exception("[UiBindExtensions] No view template given");
    return [viewTemplate = std::move(viewTemplate)](Platform::Engine::SceneObject& copy) {
        // The template runs first, so the copy ends up inactive whatever active state the template
        // set.
        viewTemplate(copy);
        copy.SetActive(false);
    };
}

} // namespace Imra::SimpleUi
