#pragma once

#include <string>

namespace Ui::Controls {

// Whether weapon changes play their equip and unequip clips every time, or only the first time
// (later changes then only run the clips' events).
class SwitchWeaponSettings {
public:
    bool UseAnimation = true;
};

} // namespace Ui::Controls

namespace Ecs::Games::Weapons {

// The fists' hit effect: the template shown where a punch lands, at this scale.
struct FistsWeaponEffects {
    std::string Punch;
    float Scale = 0.3f;
};

} // namespace Ecs::Games::Weapons
