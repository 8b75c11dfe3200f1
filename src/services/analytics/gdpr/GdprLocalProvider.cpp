/*
 * Turns the stored consent integer into a status, and at construction into a single yes or no for
 * analytics. GdprProvider reads through the same static method, so both apply one range check.
 */
#include "services/analytics/gdpr/GdprLocalProvider.h"

#include "services/logging/D.h"

#include <string>

namespace Zelk::Analytics::Gdpr {

GdprLocalProvider::GdprLocalProvider(const Platform::Engine::IPreferences& preferences) {
    const EGdprStatus status = ReadStatus(preferences, "[GdprLocalProvider]");
    _analyticsIsAllowed = status == EGdprStatus::IsAgreed || status == EGdprStatus::DontNeeded;
}

EGdprStatus GdprLocalProvider::ReadStatus(const Platform::Engine::IPreferences& preferences, std::string_view reader) {
    // The fallback 0 is the value of NotInitialized.
    const std::int32_t stored = preferences.GetInt(Key, 0);
    // The check comes before the cast and relies on DontNeeded being the highest enumerator; a
    // status added after it needs this bound moved.
    if (stored < 0 || stored > static_cast<std::int32_t>(EGdprStatus::DontNeeded)) {
        D::Error(std::string(reader), "The stored consent status", stored, "is out of range; read as not initialized");
        return EGdprStatus::NotInitialized;
    }
    return static_cast<EGdprStatus>(stored);
}

} // namespace Zelk::Analytics::Gdpr
