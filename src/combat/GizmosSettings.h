#pragma once

#include "platform/di/Injection.h"

namespace Ecs::Combat {

// Which debug drawings are on: the area-damage shapes, the player's and the NPCs' vision.
class IGizmosSettings {
public:
    virtual ~IGizmosSettings() = default;

    virtual bool IsAreaDamageEnabled() const = 0;
    virtual bool IsPlayerVisionEnabled() const = 0;
    virtual bool IsNpcVisionEnabled() const = 0;
};

// The shipped switches: area damage and NPC vision drawn, the player's vision not.
class GizmosSettings final : public IGizmosSettings {
public:
    using Injection = Platform::Di::Interfaces<IGizmosSettings>;

    bool IsAreaDamageEnabled() const override { return true; }
    bool IsPlayerVisionEnabled() const override { return false; }
    bool IsNpcVisionEnabled() const override { return true; }
};

} // namespace Ecs::Combat
