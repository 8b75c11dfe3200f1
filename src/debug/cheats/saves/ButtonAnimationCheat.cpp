#include "debug/cheats/saves/ButtonAnimationCheat.h"

#include "debug/cheats/CheatDrawers.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "services/logging/D.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/keys/EButtonAnimationType.h"

#include <cstddef>
#include <string>

namespace Ui::Cheats {

void ButtonAnimationCheat::Create(CheatPanelDrawer& drawer) {
    drawer.BeginFolder("ButtonAnimation", "Cheats.Folder", false);
    const std::size_t count = _style.ButtonAnims.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i % PerRow == 0) drawer.BeginHorizontalGroup("");
        const Ui::Styles::EButtonAnimationType type = _style.ButtonAnims[i].Type;
        drawer.BuildButton([this, type] { Play(type); }).SetLabel(Ui::Styles::ToString(type)).SetFontSize(28).Apply();
        if (i % PerRow == PerRow - 1 || i + 1 == count) drawer.EndGroup();
    }
    drawer.EndFolder();
}

void ButtonAnimationCheat::Play(Ui::Styles::EButtonAnimationType type) {
    DuderoEntity* element = GetEntityWithName(_dudero, std::string(Target));
    if (element == nullptr) {
        D::Warning("[ButtonAnimationCheat] No element", std::string(Target), "to animate");
        return;
    }
    element->ReplaceButtonAnimationId(type, 0.0f, 1.0f);
}

} // namespace Ui::Cheats
