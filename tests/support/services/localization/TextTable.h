#pragma once

#include "services/localization/ILocalization.h"

#include <map>
#include <string>
#include <string_view>

namespace Testing {

// The texts of a language table; a key no row has reads as itself.
class TextTable final : public Zelk::Localization::ILocalization {
public:
    Zelk::Localization::LocalizedText Find(std::string_view domainKey) const override {
        const auto found = texts.find(std::string(domainKey));
        if (found == texts.end()) return Zelk::Localization::LocalizedText::Missing(std::string(domainKey));
        return Zelk::Localization::LocalizedText::Missing(found->second);
    }
    Zelk::Localization::LocalizedText Find(std::string_view domain, std::string_view key) const override {
        return Find(std::string(domain) + "." + std::string(key));
    }

    std::map<std::string, std::string> texts;
};

} // namespace Testing
