#pragma once

#include "services/localization/ILocalization.h"

#include <cstdint>
#include <vector>

namespace Support::Localization {

// The offered languages and the current one, with every SetLanguage call kept in order.
class FakeLocalizationLanguage final : public Zelk::Localization::ILocalizationLanguage {
public:
    std::vector<Zelk::Localization::Language> languages{Zelk::Localization::Language::English,
                                                        Zelk::Localization::Language::Danish,
                                                        Zelk::Localization::Language::Dutch};
    std::int32_t current = 0;
    std::vector<std::int32_t> setCalls;

    const std::vector<Zelk::Localization::Language>& AvailableLanguages() const override { return languages; }
    Zelk::Localization::Language CurrentLanguage() const override { return languages.at(current); }
    void CurrentLanguage(Zelk::Localization::Language) override {}
    std::int32_t CurrentLanguageIndex() const override { return current; }
    // Throws on an index that is not offered, as the real service does.
    void SetLanguage(std::int32_t index) override {
        (void)languages.at(static_cast<std::size_t>(index));
        setCalls.push_back(index);
        current = index;
    }
    void NextLanguage() override {}
    void PreviousLanguage() override {}
};

} // namespace Support::Localization
