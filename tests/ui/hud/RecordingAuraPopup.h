#pragma once

// Writes down the auras whose information a tap asks for.

#include "platform/di/Injection.h"
#include "ui/hud/auras/AuraPanel.h"

#include <vector>

namespace HudTests {

class RecordingAuraPopup final : public Ui::Hud::IAuraInfoPopup {
public:
    using Injection = Platform::Di::Interfaces<Ui::Hud::IAuraInfoPopup>;

    void Show(const Ecs::Umpire::AuraId& id) override { _shown.push_back(id); }
    const std::vector<Ecs::Umpire::AuraId>& Shown() const { return _shown; }

private:
    std::vector<Ecs::Umpire::AuraId> _shown;
};

} // namespace HudTests
