#pragma once

// What the player's status feed calls; each system calls every implementer, in binding order.

#include <cstdint>
#include <string>

class UmpireEntity;

namespace Ui::Hud {

class IExperienceListener {
public:
    virtual ~IExperienceListener() = default;
    virtual void OnLevel(std::int32_t level) = 0;
    virtual void OnExperience(float experience) = 0;
};

class IHealthListener {
public:
    virtual ~IHealthListener() = default;
    virtual void OnHealth(float value, float maximum) = 0;
};

class IStatusListener {
public:
    virtual ~IStatusListener() = default;
    virtual void OnStatus(UmpireEntity& player) = 0;
};

// Called by the level-up system once the player reached a new level.
class ILevelUpListener {
public:
    virtual ~ILevelUpListener() = default;
    virtual void OnLevelUp(std::int32_t level) = 0;
};

class IPlayerNameUpdater {
public:
    virtual ~IPlayerNameUpdater() = default;
    virtual void RefreshName(const std::string& name) = 0;
};

} // namespace Ui::Hud
