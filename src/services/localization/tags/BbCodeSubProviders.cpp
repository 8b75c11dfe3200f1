/*
 * Writes the game's text tags as rich-text markup or looked-up text, with one small class per
 * family of tags. Accepts decides on the tag's kind and name alone, so a tag with an unsuitable
 * argument is still claimed; Open, Close and Void then append to the builder they are given. The
 * void-tag classes read shared state, localization or link addresses at the moment of writing,
 * while the style class works from copies made in its constructor. Names are compared through
 * EqualsIgnoreCase or against a few listed spellings.
 */
#include "services/localization/tags/BbCodeSubProviders.h"

#include "ecs/Shared/SharedContextExtensions.h"
#include "platform/core/Exception.h"
#include "ui/framework/styles/StyleConfig.h"

#include <algorithm>
#include <cstddef>

namespace Zelk::BbCode {

namespace {
[[noreturn]] void NotImplemented() { throw Platform::Exception("The method or operation is not implemented."); }

// Only A to Z change, whatever the locale; bytes of non-ASCII UTF-8 characters pass unchanged and
// so must match exactly.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
} // namespace

// The sizes are compared first because std::equal takes its length from a alone and would read
// past the end of a shorter b.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

// The wrong kind of call throws instead of writing nothing, so an Accepts that forgets to test
// IsVoid shows up at once.
void AVoidBbFormatSubProvider::Open(const BbCodeText&, std::string&, const BbTag&) { NotImplemented(); }
void AVoidBbFormatSubProvider::Close(const BbCodeText&, std::string&, const BbTag&) { NotImplemented(); }
void AContainerBbFormatSubProvider::Void(const BbCodeText&, std::string&, const BbTag&) { NotImplemented(); }

// Both parts go in unescaped, so a double quote inside the address would end the attribute early.
void AppendLink(std::string& builder, std::string_view address, std::string_view title) {
    builder.append("<link=\"").append(address).append("\">").append(title).append("</link>");
}

bool GameInfoBbFormatter::Accepts(const BbTag& tag) const {
    return tag.IsVoid && (tag.Tag == "Player" || tag.Tag == "player" || tag.Tag == "Name" || tag.Tag == "name");
}

void GameInfoBbFormatter::Void(const BbCodeText&, std::string& builder, const BbTag& tag) {
    std::optional<std::string> name;
    // [Player:Name/] matches here; [Player:Other/] matches neither branch, leaves the name unset
    // and writes nothing.
    if (EqualsIgnoreCase(tag.Tag, "Player") && EqualsIgnoreCase(tag.Argument, "Name")) {
        name = Ecs::Shared::SharedContextExtensions::GetPlayerName(_shared);
    } else if (tag.Tag == "Name") {
        name = Ecs::Shared::SharedContextExtensions::GetCharacterName(_shared, tag.Argument);
    }
    if (name) builder.append(*name);
}

bool LocalizeBbFormatter::Accepts(const BbTag& tag) const {
    return tag.IsVoid && (tag.Tag == "Localize" || tag.Tag == "localize");
}

void LocalizeBbFormatter::Void(const BbCodeText&, std::string& builder, const BbTag& tag) {
    builder.append(_localization.Find(tag.Argument).View());
}

bool NpcBbFormatter::Accepts(const BbTag& tag) const { return tag.IsVoid && (tag.Tag == "npc" || tag.Tag == "Npc"); }

void NpcBbFormatter::Void(const BbCodeText&, std::string& builder, const BbTag& tag) {
    // The short colour form <#...> is ended by the ordinary </color>.
    builder.append("<#62A3DF>").append(_localization.Find(tag.Argument).View()).append("</color>");
}

// Keeps is initialised before the body runs, so _config is already usable here. The styles are
// copied, so later changes to the configuration do not reach this object.
BbCodeStyleFormatter::BbCodeStyleFormatter(const BbCodeStyleFormatterNeeds& needs) : Keeps(needs) {
    // Room for at least ten: 3 configured styles reserve 10, 25 reserve 25.
    _styles.reserve(std::max<std::size_t>(10, _config.BbCodes.size()));
    _keys.reserve(_styles.capacity());
    for (const BbStyle& style : _config.BbCodes) {
        _styles.push_back(style);
        _keys.push_back(style.Tag);
    }
}

// Searches _keys while Find searches _styles; both are filled from the same list, so an accepted
// tag has a style and Open and Close do not throw for it.
bool BbCodeStyleFormatter::Accepts(const BbTag& tag) const {
    return !tag.IsVoid && std::any_of(_keys.begin(), _keys.end(),
                                      [&](const std::string& key) { return EqualsIgnoreCase(key, tag.Tag); });
}

const BbStyle& BbCodeStyleFormatter::Find(std::string_view name) const {
    for (const BbStyle& style : _styles) {
        // With duplicate names the first configured style wins, since the search stops there.
        if (EqualsIgnoreCase(style.Tag, name)) return style;
    }
    throw Platform::Exception("Can't find style '" + std::string(name) + "'!");
}

void BbCodeStyleFormatter::Open(const BbCodeText&, std::string& builder, const BbTag& tag) {
    const BbStyle& style = Find(tag.Tag);
    // The colour is stored without its hash sign: FF0000 with bold and no size opens as
    // <#FF0000><b>.
    if (!style.TextColor.empty()) builder.append("<#").append(style.TextColor).append(">");
    if (style.IsBold) builder.append("<b>");
    // A size of zero or less means the style sets none.
    if (style.Size > 0) builder.append("<size=").append(std::to_string(style.Size)).append(">");
}

void BbCodeStyleFormatter::Close(const BbCodeText&, std::string& builder, const BbTag& tag) {
    // Closed in opening order, as the styles have always been written.
    const BbStyle& style = Find(tag.Tag);
    // These three conditions must stay the same as in Open, or a tag would be left open or closed
    // without a start.
    if (!style.TextColor.empty()) builder.append("</color>");
    if (style.IsBold) builder.append("</b>");
    if (style.Size > 0) builder.append("</size>");
}

// Matches by position, so the order of _styles is tied to the names returned here: [Upper] equals
// entry 0 and gives "uppercase". The views point at literals and stay valid.
std::string_view BbCodeStandardFormatter::TagOf(std::string_view name) const {
    if (EqualsIgnoreCase(name, _styles[0])) return "uppercase";
    if (EqualsIgnoreCase(name, _styles[1])) return "lowercase";
    if (EqualsIgnoreCase(name, _styles[2])) return "smallcaps";
    // The empty result is what makes Accepts refuse a name.
    return {};
}

bool BbCodeStandardFormatter::Accepts(const BbTag& tag) const { return !tag.IsVoid && !TagOf(tag.Tag).empty(); }

void BbCodeStandardFormatter::Open(const BbCodeText&, std::string& builder, const BbTag& tag) {
    const std::string_view name = TagOf(tag.Tag);
    if (!name.empty()) builder.append("<").append(name).append(">");
}

void BbCodeStandardFormatter::Close(const BbCodeText&, std::string& builder, const BbTag& tag) {
    const std::string_view name = TagOf(tag.Tag);
    if (!name.empty()) builder.append("</").append(name).append(">");
}

// The argument is not looked at, so [Policy:x/] writes the same as [Policy/].
bool PolicyBbFormatter::Accepts(const BbTag& tag) const { return tag.IsVoid && EqualsIgnoreCase(tag.Tag, "Policy"); }

void PolicyBbFormatter::Void(const BbCodeText&, std::string& builder, const BbTag&) {
    AppendLink(builder, _links.Policy, _localization.Find("Ui.Options.Policy").View());
}

bool LicenseAgreementBbFormatter::Accepts(const BbTag& tag) const {
    return tag.IsVoid && EqualsIgnoreCase(tag.Tag, "LicenseAgreement");
}

void LicenseAgreementBbFormatter::Void(const BbCodeText&, std::string& builder, const BbTag&) {
    AppendLink(builder, _links.Terms, _localization.Find("Ui.Options.LicenseAgreement").View());
}

} // namespace Zelk::BbCode
