#pragma once

#include "platform/core/Exception.h"
#include "platform/engine/SceneObject.h"
#include "ui/framework/windows/panels/APanelBuilder.h"

#include <memory>
#include <string>
#include <string_view>

class DuderoContext;
class DuderoEntity;

namespace Platform {
class CompositeDisposable;
}
namespace Platform::Ui {
class Button;
}

namespace Ui::Hud::Detail {

// The panel's loaded view of its class, failing with the panel's name when there is none.
template <typename TView>
TView& LoadedView(const Tarvesk::Windows::APanelBuilder& panel) {
    if (TView* view = panel.GetView<TView>()) return *view;
    throw Platform::Exception("[" + panel.PanelName() + "] has no loaded view of its class",
                              "Load the panel first, from its own view asset");
}

// A part its view asset sets, failing with the panel's and the field's names when it is missing.
template <typename T>
T& Part(const Platform::Engine::Ref<T>& part, const Tarvesk::Windows::APanelBuilder& panel, const char* field) {
    if (T* live = part.Get()) return *live;
    throw Platform::Exception("[" + panel.PanelName() + "] the view has no " + std::string(field),
                              "Set it in the panel's view asset");
}

// A button's element under a panel's short hierarchy, on the button's object, so a finger can be
// aimed at it by name; the click still reaches the panel through the button itself.
void AddButtonElement(DuderoContext& context, DuderoEntity& panel, std::string_view name,
                      const Platform::Engine::Ref<Platform::Ui::Button>& button);

// Completes the hierarchy of a panel that owns its subscriptions from its own element, made just
// before (APanelBuilder::CreateOwnElement): the element holds them as its own, so its widgets join
// them and they end with it; then the view's build and every widget's element, each taking the
// parent's Active.
void BuildOwnedHierarchy(DuderoContext& context, const DuderoEntity& parent, DuderoEntity& element,
                         Tarvesk::Windows::IElementsPanelView& view,
                         std::shared_ptr<Platform::CompositeDisposable> disposable);

} // namespace Ui::Hud::Detail
