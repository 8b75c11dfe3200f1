#pragma once

#include "platform/di/Injection.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zelk::Notifications {

enum class ENotificationType : std::int32_t {
    None = 0,
    Walking = 1,
    DailyReward = 2,
    CraftSuccess = 3,
    EnergyFill = 4,
    StationUpgradeComplete = 5,
    ScoutSearchComplete = 6,
    MutantsAtBase = 7,
    PetFoodRefill = 8,
};

// Local notifications of the phone, scheduled by localization keys; offsets are whole seconds
// from now.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    virtual void Send(const std::string& titleKey, const std::string& bodyKey, std::int32_t deliveryTimeOffset,
                      ENotificationType type, const std::string& intentData) = 0;
    virtual void SendFormattedBody(const std::string& titleKey, const std::string& bodyKey,
                                   const std::vector<std::string>& bodyArguments, std::int32_t deliveryTimeOffset,
                                   ENotificationType type, const std::string& intentData) = 0;
    // Cancels every pending notification of the type.
    virtual void RemoveAll(ENotificationType type) = 0;
};

// Headless there is no phone to schedule on: what would be scheduled is kept, and a removal takes
// the pending ones of its type away, so the main job and tests can read what the player would get.
class RecordingLocalNotifications final : public ILocalNotifications {
public:
    using Injection = Platform::Di::Interfaces<ILocalNotifications>;

    struct Pending {
        std::string TitleKey;
        std::string BodyKey;
        std::vector<std::string> BodyArguments;
        std::int32_t DeliveryTimeOffset = 0;
        ENotificationType Type = ENotificationType::None;
        std::string IntentData;
    };

    void Send(const std::string& titleKey, const std::string& bodyKey, std::int32_t deliveryTimeOffset,
              ENotificationType type, const std::string& intentData) override {
        _pending.push_back({titleKey, bodyKey, {}, deliveryTimeOffset, type, intentData});
    }
    void SendFormattedBody(const std::string& titleKey, const std::string& bodyKey,
                           const std::vector<std::string>& bodyArguments, std::int32_t deliveryTimeOffset,
                           ENotificationType type, const std::string& intentData) override {
        _pending.push_back({titleKey, bodyKey, bodyArguments, deliveryTimeOffset, type, intentData});
    }
    void RemoveAll(ENotificationType type) override {
        std::erase_if(_pending, [type](const Pending& each) { return each.Type == type; });
        _removals.push_back(type);
    }

    const std::vector<Pending>& PendingNotifications() const { return _pending; }
    // Every RemoveAll, in call order.
    const std::vector<ENotificationType>& Removals() const { return _removals; }

private:
    std::vector<Pending> _pending;
    std::vector<ENotificationType> _removals;
};

} // namespace Zelk::Notifications
