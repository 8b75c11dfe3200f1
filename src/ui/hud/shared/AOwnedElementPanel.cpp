#include "ui/hud/shared/AOwnedElementPanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/CompositeDisposable.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/common/PanelParts.h"

#include <utility>

namespace Ui::Hud {

AOwnedElementPanel::~AOwnedElementPanel() { Dispose(); }

DuderoEntity* AOwnedElementPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element =
        _panelName.empty() ? nullptr : Ecs::Duderos::DuderoContextExtensions::Find(context, _panelName);
    if (element == nullptr) element = Build(context, parent);
    Activate();
    return element;
}

DuderoEntity* AOwnedElementPanel::Build(DuderoContext& context, DuderoEntity* parent) {
    Tarvesk::Windows::IElementsPanelView& view = OwnView();
    // A rebuild after the element went lets the old element's subscriptions go first.
    if (_disposable != nullptr) std::exchange(_disposable, nullptr)->Dispose();
    _context = &context;
    // Bound to the view's transform by the view's own build.
    DuderoEntity* element = CreateOwnElement(context, parent);
    _disposable = std::make_shared<Platform::CompositeDisposable>();
    Detail::BuildOwnedHierarchy(context, *parent, *element, view, _disposable);
    _panelName = element->name().Value;
    Bind(context);
    return element;
}

DuderoEntity* AOwnedElementPanel::Child(std::string_view suffix) const {
    if (_context == nullptr || _panelName.empty()) return nullptr;
    return Ecs::Duderos::DuderoContextExtensions::Find(*_context, _panelName + std::string(suffix));
}

void AOwnedElementPanel::Dispose() {
    *_alive = false;
    if (_disposable == nullptr) return;
    // Reset first: the disposers may end the element, which disposes the collection again.
    std::shared_ptr<Platform::CompositeDisposable> disposable = std::move(_disposable);
    disposable->Dispose();
}

} // namespace Ui::Hud
