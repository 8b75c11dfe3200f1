#include "ui/elements/WindowActivation.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "ui/elements/keys/IUiElement.h"
#include "ui/framework/windows/keys/IWindow.h"

#include <vector>

namespace Ecs::Duderos {

void ActivateWindowElement(DuderoContext& context, Tarvesk::Windows::IWindow* window) {
    auto* element = dynamic_cast<Dudero::IUiElement*>(window);
    if (element == nullptr) return;
    const auto& windows = GetEntitiesWithUiType(context, EUiType::Window);
    // Active is not a key of the type index, but a copy keeps the walk safe from what the flag's
    // listeners might create.
    std::vector<DuderoEntity*> active;
    for (DuderoEntity* entity : windows) {
        if (entity->isActive()) active.push_back(entity);
    }
    for (DuderoEntity* entity : active) entity->isActive(false);
    if (DuderoEntity* own = element->BuildHierarchy(context, context.uiRootEntity())) own->isActive(true);
}

} // namespace Ecs::Duderos
