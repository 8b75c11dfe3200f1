#pragma once

// What the location result screen is made of: the kinds of result lines, how a line shows its
// value, the kinds of location that choose the lines, the leave buttons, and the roles behind them.

#include "core/ids/InstanceId.h"

#include <cstdint>
#include <string>

namespace Saves {

enum class ELocationResultParameterType : std::int32_t {
    EnemyKills = 0,
    // No result measures it.
    EnemyTriggered = 1,
    Stealth = 2,
    LootFound = 3,
    LocationExplored = 4,
    ForceValue = 5,
    HostKilled = 6,
    DoorsOpened = 7,
    ChestsOpened = 8,
    RaidEnemyKills = 9,
    IncidentQuestProgress = 10,
    NestDestroyed = 11,
    EnemyKilledCount = 12,
};

// The kind's name, as the screen's text keys use it ("Ui.LocationResult." + name).
const char* ToString(ELocationResultParameterType type);

enum class ELocationResultValue : std::int32_t {
    Bool = 0,
    Count = 1,
    Percent = 2,
    Number = 3,
    String = 4,
    Key = 5,
    Object = 6,
};

// Flag values.
enum class ELocationResultType : std::int32_t {
    None = 0,
    Base = 1,
    Regular = 2,
    Raid = 4,
    Arena = 8,
    Nest = 16,
    Convoy = 32,
    MutantAttack = 64,
};

enum class ELocationResultButtonType : std::int32_t {
    ToMap = 0,
    ToBase = 1,
    Stay = 2,
};

// One line of the result screen. Percent is the share from 0 to 1 the line's rank comes from, as
// the last GetValue or GetKey call left it; 0 before the first call.
class ILocationResult {
public:
    virtual ~ILocationResult() = default;
    virtual ELocationResultParameterType Type() const = 0;
    virtual ELocationResultValue ValueType() const = 0;
    virtual float GetValue() = 0;
    virtual std::string GetKey() = 0;
    virtual float Percent() const = 0;
};

// True when the screen must not offer that leave button.
class ILocationResultButtonBlocker {
public:
    virtual ~ILocationResultButtonBlocker() = default;
    virtual bool IsBlock(ELocationResultButtonType type) = 0;
};

// Told of every creature that has spotted the player during the visit.
class IStealthListener {
public:
    virtual ~IStealthListener() = default;
    virtual void EnemyFoundPlayer(InstanceId id) = 0;
};

} // namespace Saves
