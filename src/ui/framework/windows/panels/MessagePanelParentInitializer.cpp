/*
 * Adds the message panels' parent element under the interface root when the systems initialize.
 * The root must exist by then, so whatever creates it has to run earlier.
 */
#include "ui/framework/windows/panels/MessagePanelParentInitializer.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/core/Exception.h"
#include "ui/elements/DuderoContextExtensions.h"

namespace Tarvesk::Windows {

void MessagePanelParentInitializer::Initialize() {
    DuderoEntity* root = _dudero.uiRootEntity();
    if (root == nullptr) throw Platform::Exception("[MessagePanelParentInitializer] The interface has no root element");
    DuderoEntity* parent = Ecs::Duderos::DuderoContextExtensions::Create(_dudero, *root, "MessagePanelParent",
                                                                         Ecs::Duderos::EUiType::MessagePanelRoot);
    parent->AddCompositeDisposable(std::make_shared<Platform::CompositeDisposable>(), true);
    // By the time this flag marks the element as the message root, its subscriptions component is
    // already in place.
    parent->isUiMessagePanelRoot(true);
}

} // namespace Tarvesk::Windows
