#pragma once

#include "platform/di/Injection.h"
#include "services/localization/IBbCodeFormatter.h"
#include "services/localization/ILocalization.h"
#include "services/localization/bbcode/BbCodeText.h"
#include "services/localization/tags/BbFormatSubProvider.h"

#include <string>
#include <string_view>
#include <vector>

namespace Zelk::BbCode {

// What BbCodeFormatProvider keeps.
struct BbCodeFormatProviderNeeds {
    const Localization::ILocalization& _localization;
    std::vector<IBbFormatSubProvider*> _formats;
};

// Writes the tags of the game: a few itself, the rest through the first sub-provider that accepts.
class BbCodeFormatProvider final : public Orvantis::Languages::BbCode::IBbFormatProvider,
                                   private Platform::Di::Keeps<BbCodeFormatProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Orvantis::Languages::BbCode::IBbFormatProvider>;
    explicit BbCodeFormatProvider(const BbCodeFormatProviderNeeds& needs) : Keeps(needs) {}

    void Open(const BbCodeText& code, std::string& builder, const BbTag& tag) override;
    void Close(const BbCodeText& code, std::string& builder, const BbTag& tag) override;
    void Void(const BbCodeText& code, std::string& builder, const BbTag& tag) override;

private:
    IBbFormatSubProvider* Find(const BbTag& tag) const;
};

// What BbCodeFormatter keeps.
struct BbCodeFormatterNeeds {
    Orvantis::Languages::BbCode::IBbFormatProvider& _format;
    const Localization::ILocalization& _localization;
};

// What the interface formats its texts through. A markup error or a text too long to format is
// logged once and the text is shown as it stands, brackets and all; provider failures pass on.
class BbCodeFormatter final : public IBbCodeFormatter, private Platform::Di::Keeps<BbCodeFormatterNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IBbCodeFormatter>;
    // How much of an over-long text its log line shows, in UTF-16 units.
    static constexpr int LoggedLength = 40;

    using Keeps::Keeps;

    std::string Parse(std::string_view value) override;
    void ParseInto(std::string_view value, std::string& into) override;
    std::string Localize(std::string_view domainKey) override;
    std::string Localize(std::string_view domain, std::string_view key) override;

private:
    // The parsed text of the last in-place parse, kept for its storage.
    Orvantis::Languages::BbCode::BbCodeText _code;
};

} // namespace Zelk::BbCode
