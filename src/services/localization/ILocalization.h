#pragma once

#include "platform/tasks/Task.h"
#include "services/localization/Language.h"
#include "services/localization/LocalizedText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zelk::Localization {

// The game-wide text lookup: the text in the current language, or the key itself.
class ILocalization {
public:
    virtual ~ILocalization() = default;
    virtual LocalizedText Find(std::string_view domainKey) const = 0;
    // The joined key domain + "." + key.
    virtual LocalizedText Find(std::string_view domain, std::string_view key) const = 0;
};

// Lookup by row id, for texts that follow language changes: turn the key into its id once, then
// read the id's text on each change.
class ILocalizationProvider {
public:
    virtual ~ILocalizationProvider() = default;
    virtual bool Has(std::string_view domainKey) const = 0;
    // The row id, or "CantFind[" + key + "]".
    virtual std::string GetId(std::string_view domainKey) const = 0;
    virtual std::string GetId(std::string_view domain, std::string_view key) const = 0;
    // Throws when no row has the id.
    virtual LocalizedText Get(std::string_view id) const = 0;
};

// The provider's own interface, below the alias step.
class IInnerLocalization {
public:
    virtual ~IInnerLocalization() = default;
    virtual LocalizedText Find(std::string_view domainKey) const = 0;
    virtual LocalizedText Find(std::string_view domain, std::string_view key) const = 0;
    virtual bool Has(std::string_view domainKey) const = 0;
    virtual std::string GetId(std::string_view domainKey) const = 0;
    virtual std::string GetId(std::string_view domain, std::string_view key) const = 0;
    virtual LocalizedText Get(std::string_view id) const = 0;
};

// The text tables. A text is absent (nullopt) while no text table has filled its row.
class ILocalizationData {
public:
    virtual ~ILocalizationData() = default;
    virtual bool Has(std::string_view domainKey) const = 0;
    // Throws when no row has the id.
    virtual const std::optional<std::string>& Get(std::string_view uid) const = 0;
    // On a miss: the empty string and false.
    virtual bool TryGet(std::string_view domainKey, const std::optional<std::string>*& text) const = 0;
    // On a miss: the empty string and false.
    virtual bool TryGetId(std::string_view domainKey, const std::string*& uid) const = 0;
};

class ILocalizationLanguage {
public:
    virtual ~ILocalizationLanguage() = default;
    virtual const std::vector<Language>& AvailableLanguages() const = 0;
    virtual Language CurrentLanguage() const = 0;
    // Fires the internal change signal, also for the language already current.
    virtual void CurrentLanguage(Language language) = 0;
    // -1 when the current language is not offered.
    virtual std::int32_t CurrentLanguageIndex() const = 0;
    virtual void SetLanguage(std::int32_t index) = 0;
    virtual void NextLanguage() = 0;
    virtual void PreviousLanguage() = 0;
};

// What reloads on a language change before anything redraws: the tables, then the font.
class IInternalLocalizationChangedListener {
public:
    virtual ~IInternalLocalizationChangedListener() = default;
    virtual Platform::Tasks::Task<> OnLocalizationChanged(Language language) = 0;
};

// What redraws once the new language's texts and font are in.
class IOnLocalizationChangedListener {
public:
    virtual ~IOnLocalizationChangedListener() = default;
    virtual void OnLocalizationChanged() = 0;
};

struct OnLanguageChangedSignalInternal {
    Localization::Language Language = Localization::Language::English;
};

struct OnLanguageChangedSignal {};

} // namespace Zelk::Localization
