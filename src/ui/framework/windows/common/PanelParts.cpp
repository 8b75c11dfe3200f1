#include "ui/framework/windows/common/PanelParts.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ui/Controls.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/keys/EUiType.h"

namespace Ui::Hud::Detail {

void AddButtonElement(DuderoContext& context, DuderoEntity& panel, std::string_view name,
                      const Platform::Engine::Ref<Platform::Ui::Button>& button) {
    Platform::Ui::Button* live = button.Get();
    Ecs::Duderos::DuderoContextExtensions::Create(context, panel, name, Ecs::Duderos::EUiType::Button, {},
                                                  live != nullptr ? &live->Owner() : nullptr);
}

} // namespace Ui::Hud::Detail
