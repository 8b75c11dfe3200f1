/*
 * Holds the current language and moves it by value, by index or by one step. Steps go through
 * SetLanguage, which checks the index and hands the language to the setter, where the signal is
 * fired.
 */
#include "services/localization/LanguageDetector.h"

#include "platform/core/Exception.h"

#include <algorithm>
#include <string>

namespace Zelk::Localization {

LanguageDetector::LanguageDetector(const LanguageDetectorNeeds& needs)
    : Keeps(needs), _currentLanguage(needs._groups.FindSubstitution(LanguageGroups::Convert(needs._device.Value),
                                                                    needs._data.Languages())),
      _available(needs._data.Languages()) {}

void LanguageDetector::CurrentLanguage(Language language) {
    // Stored before the signal, so a handler that asks for the current language gets the new one.
    _currentLanguage = language;
    _bus.Fire(OnLanguageChangedSignalInternal{language});
}

std::int32_t LanguageDetector::CurrentLanguageIndex() const {
    auto found = std::find(_available.begin(), _available.end(), _currentLanguage);
    return found == _available.end() ? -1 : static_cast<std::int32_t>(found - _available.begin());
}

void LanguageDetector::SetLanguage(std::int32_t index) {
    const auto count = static_cast<std::int64_t>(_available.size());
    // With an empty list count - 1 is -1, so every index is refused.
    if (index < 0 || index > count - 1) {
        throw Platform::Exception("Language index [" + std::to_string(index) + "] exceeds available languages [0," +
                                  std::to_string(count - 1) + "]!");
    }
    CurrentLanguage(_available[static_cast<std::size_t>(index)]);
}

void LanguageDetector::Step(std::int32_t by) {
    const auto count = static_cast<std::int32_t>(_available.size());
    const std::int32_t target = CurrentLanguageIndex() + by;
    // Keeps the modulo below from dividing by zero; SetLanguage throws here for any target.
    if (count == 0) {
        SetLanguage(target);
        return;
    }
    // C++ remainders keep the sign, hence the added count: with 3 languages, stepping back from 0
    // gives -1, then 2.
    SetLanguage(((target % count) + count) % count);
}

} // namespace Zelk::Localization
