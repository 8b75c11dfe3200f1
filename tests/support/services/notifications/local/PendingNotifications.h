/*
 * Sending and removing work on one public list that a test reads directly. Only the Send that
 * takes a whole-number offset and no further number adds to it; the other ways of sending are
 * accepted and dropped. Time plays no part, so an entry stays until its type is removed.
 */
#pragma once

#include "services/notifications/LocalNotifications.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Support::Notifications {

// Keeps the pending notifications as the phone would: a removal takes every one of its type off.
struct PendingNotifications final : Zelk::LocalNotification::ILocalNotifications {
    struct Pending {
        std::string title, body, intent;
        std::int32_t offset;
        Zelk::LocalNotification::ENotificationType type;
    };
    using Handle = Zelk::LocalNotification::PendingNotificationHandle;
    // The arguments are stored in the order of Pending's fields, with the intent ahead of the
    // offset and type. Sending the same notification twice keeps two entries. The handle is null
    // here as in the other sends, so calling code must not follow it.
    Handle Send(const std::string& title, const std::string& body, std::int32_t offset,
                Zelk::LocalNotification::ENotificationType type, const std::string& intent) override {
        pending.push_back({title, body, intent, offset, type});
        return nullptr;
    }
    Handle Send(const std::string&, const std::string&, std::int32_t, double,
                Zelk::LocalNotification::ENotificationType, const std::string&) override {
        return nullptr;
    }
    Handle Send(const std::string&, const std::string&, Zelk::LocalNotification::LocalDateTime,
                Zelk::LocalNotification::ENotificationType, const std::string&) override {
        return nullptr;
    }
    // Nothing is formatted or kept, so a feature that sends this way leaves the list unchanged.
    Handle SendFormatted(const std::string&, const std::vector<std::string>&, const std::string&, std::int32_t,
                         Zelk::LocalNotification::ENotificationType, const std::string&) override {
        return nullptr;
    }
    Handle SendFormatted(const std::string&, const std::vector<std::string>&, const std::string&,
                         const std::vector<std::string>&, std::int32_t, Zelk::LocalNotification::ENotificationType,
                         const std::string&) override {
        return nullptr;
    }
    Handle SendFormattedBody(const std::string&, const std::string&, const std::vector<std::string>&, std::int32_t,
                             Zelk::LocalNotification::ENotificationType, const std::string&) override {
        return nullptr;
    }
    // The remaining entries keep their order, and a type with no entries changes nothing.
    void RemoveAll(Zelk::LocalNotification::ENotificationType type) override {
        std::erase_if(pending, [type](const Pending& p) { return p.type == type; });
    }
    std::vector<Pending> pending;
};

} // namespace Support::Notifications
