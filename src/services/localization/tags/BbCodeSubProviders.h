#pragma once

#include "platform/di/Injection.h"
#include "services/localization/BbStyle.h"
#include "services/localization/ILocalization.h"
#include "services/localization/tags/BbFormatSubProvider.h"
#include "ui/framework/windows/keys/OptionsLinks.h"

#include <string>
#include <string_view>
#include <vector>

class SharedContext;

namespace Ui::Styles {
class StyleConfig;
}

namespace Zelk::BbCode {

// What GameInfoBbFormatter keeps.
struct GameInfoBbFormatterNeeds {
    ::SharedContext& _shared;
};

// [Player:Name/] the player's name, [Name:KEY/] a character's name.
class GameInfoBbFormatter final : public AVoidBbFormatSubProvider,
                                  private Platform::Di::Keeps<GameInfoBbFormatterNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IBbFormatSubProvider>;
    using Keeps::Keeps;
    bool Accepts(const BbTag& tag) const override;
    void Void(const BbCodeText& code, std::string& builder, const BbTag& tag) override;
};

// What LocalizeBbFormatter keeps.
struct LocalizeBbFormatterNeeds {
    const Localization::ILocalization& _localization;
};

// [Localize:KEY/] the text of a key.
class LocalizeBbFormatter final : public AVoidBbFormatSubProvider,
                                  private Platform::Di::Keeps<LocalizeBbFormatterNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IBbFormatSubProvider>;
    using Keeps::Keeps;
    bool Accepts(const BbTag& tag) const override;
    void Void(const BbCodeText& code, std::string& builder, const BbTag& tag) override;
};

// What NpcBbFormatter keeps.
struct NpcBbFormatterNeeds {
    const Localization::ILocalization& _localization;
};

// [npc:KEY/] an NPC's name in the NPC colour.
class NpcBbFormatter final : public AVoidBbFormatSubProvider, private Platform::Di::Keeps<NpcBbFormatterNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IBbFormatSubProvider>;
    using Keeps::Keeps;
    bool Accepts(const BbTag& tag) const override;
    void Void(const BbCodeText& code, std::string& builder, const BbTag& tag) override;
};

// What BbCodeStyleFormatter keeps.
struct BbCodeStyleFormatterNeeds {
    const Ui::Styles::StyleConfig& _config;
};

// Containers named after a style of the style configuration, read once at construction.
class BbCodeStyleFormatter final : public AContainerBbFormatSubProvider,
                                   private Platform::Di::Keeps<BbCodeStyleFormatterNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IBbFormatSubProvider>;
    explicit BbCodeStyleFormatter(const BbCodeStyleFormatterNeeds& needs);
    bool Accepts(const BbTag& tag) const override;
    void Open(const BbCodeText& code, std::string& builder, const BbTag& tag) override;
    void Close(const BbCodeText& code, std::string& builder, const BbTag& tag) override;

    // Fails with "Can't find style '" + name + "'!".
    const BbStyle& Find(std::string_view name) const;

private:
    std::vector<BbStyle> _styles;
    std::vector<std::string> _keys;
};

// [upper], [lower] and [smallcaps] in any case.
class BbCodeStandardFormatter final : public AContainerBbFormatSubProvider {
public:
    using Injection = Platform::Di::Interfaces<IBbFormatSubProvider>;
    bool Accepts(const BbTag& tag) const override;
    void Open(const BbCodeText& code, std::string& builder, const BbTag& tag) override;
    void Close(const BbCodeText& code, std::string& builder, const BbTag& tag) override;

private:
    // The rich-text tag of a style name, or empty.
    std::string_view TagOf(std::string_view name) const;
    std::vector<std::string> _styles{"upper", "lower", "smallcaps"};
};

// What PolicyBbFormatter keeps.
struct PolicyBbFormatterNeeds {
    const ::Ui::Windows::OptionsLinks& _links;
    const Localization::ILocalization& _localization;
};

// [Policy/] a link to the privacy-policy page.
class PolicyBbFormatter final : public AVoidBbFormatSubProvider, private Platform::Di::Keeps<PolicyBbFormatterNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IBbFormatSubProvider>;
    using Keeps::Keeps;
    bool Accepts(const BbTag& tag) const override;
    void Void(const BbCodeText& code, std::string& builder, const BbTag& tag) override;
};

// What LicenseAgreementBbFormatter keeps.
struct LicenseAgreementBbFormatterNeeds {
    const ::Ui::Windows::OptionsLinks& _links;
    const Localization::ILocalization& _localization;
};

// [LicenseAgreement/] a link to the terms-of-use page.
class LicenseAgreementBbFormatter final : public AVoidBbFormatSubProvider,
                                          private Platform::Di::Keeps<LicenseAgreementBbFormatterNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IBbFormatSubProvider>;
    using Keeps::Keeps;
    bool Accepts(const BbTag& tag) const override;
    void Void(const BbCodeText& code, std::string& builder, const BbTag& tag) override;
};

// "<link=", the address in double quotes, ">", the title, "</link>".
void AppendLink(std::string& builder, std::string_view address, std::string_view title);

} // namespace Zelk::BbCode
