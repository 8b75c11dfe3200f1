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

// [Player:Name/] the player's name, [Name:KEY/] a character's name.
class GameInfoBbFormatter final : public AVoidBbFormatSubProvider {
public:
    using Injection = Platform::Di::Interfaces<IBbFormatSubProvider>;
    explicit GameInfoBbFormatter(::SharedContext& shared) : _shared(shared) {}
    bool Accepts(const BbTag& tag) const override;
    void Void(const BbCodeText& code, std::string& builder, const BbTag& tag) override;

private:
    ::SharedContext& _shared;
};

// [Localize:KEY/] the text of a key.
class LocalizeBbFormatter final : public AVoidBbFormatSubProvider {
public:
    using Injection = Platform::Di::Interfaces<IBbFormatSubProvider>;
    explicit LocalizeBbFormatter(const Localization::ILocalization& localization) : _localization(localization) {}
    bool Accepts(const BbTag& tag) const override;
    void Void(const BbCodeText& code, std::string& builder, const BbTag& tag) override;

private:
    const Localization::ILocalization& _localization;
};

// [npc:KEY/] an NPC's name in the NPC colour.
class NpcBbFormatter final : public AVoidBbFormatSubProvider {
public:
    using Injection = Platform::Di::Interfaces<IBbFormatSubProvider>;
    explicit NpcBbFormatter(const Localization::ILocalization& localization) : _localization(localization) {}
    bool Accepts(const BbTag& tag) const override;
    void Void(const BbCodeText& code, std::string& builder, const BbTag& tag) override;

private:
    const Localization::ILocalization& _localization;
};

// Containers named after a style of the style configuration, read once at construction.
class BbCodeStyleFormatter final : public AContainerBbFormatSubProvider {
public:
    using Injection = Platform::Di::Interfaces<IBbFormatSubProvider>;
    explicit BbCodeStyleFormatter(const Ui::Styles::StyleConfig& config);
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

// [Policy/] a link to the privacy-policy page.
class PolicyBbFormatter final : public AVoidBbFormatSubProvider {
public:
    using Injection = Platform::Di::Interfaces<IBbFormatSubProvider>;
    PolicyBbFormatter(const ::Ui::Windows::OptionsLinks& links, const Localization::ILocalization& localization)
        : _links(links), _localization(localization) {}
    bool Accepts(const BbTag& tag) const override;
    void Void(const BbCodeText& code, std::string& builder, const BbTag& tag) override;

private:
    const ::Ui::Windows::OptionsLinks& _links;
    const Localization::ILocalization& _localization;
};

// [LicenseAgreement/] a link to the terms-of-use page.
class LicenseAgreementBbFormatter final : public AVoidBbFormatSubProvider {
public:
    using Injection = Platform::Di::Interfaces<IBbFormatSubProvider>;
    LicenseAgreementBbFormatter(const ::Ui::Windows::OptionsLinks& links,
                                const Localization::ILocalization& localization)
        : _links(links), _localization(localization) {}
    bool Accepts(const BbTag& tag) const override;
    void Void(const BbCodeText& code, std::string& builder, const BbTag& tag) override;

private:
    const ::Ui::Windows::OptionsLinks& _links;
    const Localization::ILocalization& _localization;
};

// "<link=", the address in double quotes, ">", the title, "</link>".
void AppendLink(std::string& builder, std::string_view address, std::string_view title);

} // namespace Zelk::BbCode
