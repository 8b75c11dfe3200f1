#pragma once

// What giving up after a death asks of a location: the punishment of each situation, collected anew
// every time a panel state opens, and the regular give-up carried out. The death panel calls these;
// the location's bindings supply them.

#include "ui/revive/GiveUpPunishment.h"

#include <cstdint>

namespace Ui::Death {

// The situation a punishment is collected for.
enum class EPunishmentType : std::int32_t {
    Regular = 0,
    Arena = 1,
    MutantAttack = 2,
};

// Collects the punishment of one situation.
class IGiveUpPunishmentCollector {
public:
    virtual ~IGiveUpPunishmentCollector() = default;
    virtual EPunishmentType Type() const = 0;
    virtual Dead::GiveUpPunishment Collect() = 0;
};

// The punishment of a situation, collected now by that situation's collector.
class IGiveUpPunishmentProvider {
public:
    virtual ~IGiveUpPunishmentProvider() = default;
    // Throws when the location binds no collector of that type.
    virtual Dead::GiveUpPunishment Get(EPunishmentType type) = 0;
};

// The regular give-up: the punishment's losses taken, then every give-up listener told.
class IGiveUpProcessor {
public:
    virtual ~IGiveUpProcessor() = default;
    virtual void GiveUp(const Dead::GiveUpPunishment& punishment) = 0;
};

} // namespace Ui::Death

namespace Ui::Dead {

// Told, in binding order, once a regular give-up has taken its losses.
class IOnGiveUpListener {
public:
    virtual ~IOnGiveUpListener() = default;
    virtual void OnGiveUp() = 0;
};

} // namespace Ui::Dead
