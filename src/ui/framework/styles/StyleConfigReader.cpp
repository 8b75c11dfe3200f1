/*
 * Turns the style JSON into a filled StyleConfig or throws, so a half-read config never reaches
 * the caller. Load reads the file, Read wraps the document in a Fields object, and ReadStyles
 * fills the sections, mostly through Records, while small helpers check colours, gradients and
 * markup. Done is called on a Fields object only after its fields have been read. A type without
 * an entry still loads and its lookup throws when asked, so a new enum member needs an entry in
 * the content too.
 */
#include "platform/core/Exception.h"
#include "services/databases/ContentFields.h"
#include "services/databases/ContentTable.h"
#include "ui/framework/styles/ContentCurve.h"
#include "ui/framework/styles/StyleConfig.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace Ui::Styles {

namespace {

using Databases::Content::Fields;

// A picture is a named handle; its pixels belong to the asset system.
Platform::Ui::SpriteRef Picture(std::string name) {
    // Both 128.0f values are the same for each picture; nothing in the content sets them.
    return std::make_shared<const Platform::Ui::Sprite>(std::move(name), 128.0f, 128.0f);
}

// [r, g, b, a], each in 0..1.
void ReadColor(Fields& fields, std::string_view name, Platform::Color& out) {
    std::vector<float> channels;
    fields.Required(name, channels);
    // The count must be settled before the channels are indexed below: [1, 0.5, 0] is refused with
    // "found 3 numbers".
    if (channels.size() != 4)
        fields.Refuse(name, "expected [r, g, b, a], found " + std::to_string(channels.size()) + " numbers");
    for (float channel : channels) {
        // Written as a negated range so that NaN, which fails both comparisons, is refused as
        // well; 0 and 1 themselves pass.
        if (!(channel >= 0.0f && channel <= 1.0f))
            fields.Refuse(name, "expected channels in 0..1, found " + Databases::Content::NumberText(channel));
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
}

// Colour keys [time, r, g, b] and alpha keys [time, alpha], times in 0..1.
void ReadGradient(Fields& fields, Platform::Tween::Gradient& out) {
    std::vector<Platform::Tween::GradientColorKey> colors;
    std::vector<Platform::Tween::GradientAlphaKey> alphas;
    fields.Objects("ColorKeys", [&](Fields& key) {
        // The reference into the vector stays valid because nothing else is appended to colors
        // until this entry has been read.
        Platform::Tween::GradientColorKey& read = colors.emplace_back();
        key.Required("Time", read.time);
        // An entry is an object whose Color takes four channels like the other colours here, even
        // though alpha also has a key list of its own.
        ReadColor(key, "Color", read.color);
    });
    fields.Objects("AlphaKeys", [&](Fields& key) {
        Platform::Tween::GradientAlphaKey& read = alphas.emplace_back();
        key.Required("Time", read.time);
        key.Required("Alpha", read.alpha);
    });
    // The ranges are checked once both lists are complete, so a refusal names the list and not the
    // single entry. Only then does the gradient receive the keys, in content order.
    for (const auto& key : colors) {
        if (!(key.time >= 0.0f && key.time <= 1.0f)) fields.Refuse("ColorKeys", "expected times in 0..1");
    }
    for (const auto& key : alphas) {
        if (!(key.time >= 0.0f && key.time <= 1.0f)) fields.Refuse("AlphaKeys", "expected times in 0..1");
        if (!(key.alpha >= 0.0f && key.alpha <= 1.0f)) fields.Refuse("AlphaKeys", "expected alphas in 0..1");
    }
    out.SetKeys(std::move(colors), std::move(alphas));
}

// The colour of a markup tag goes into a rich-text tag as it stands.
bool IsHexColor(const std::string& text) {
    // The length alone does not settle it: "FF8800" passes and "#FF8800" fails with 7 characters,
    // but "#FF880" has 6 and is stopped by the digit test below.
    if (text.size() != 6 && text.size() != 8) return false;
    for (char c : text) {
        // isxdigit is undefined for negative values other than EOF, and a char beyond ASCII may be
        // negative, hence the cast.
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

template <class TRecord, class F>
std::vector<TRecord> Records(Fields& fields, std::string_view name, F&& read) {
    // Refusing an absent list by name keeps a forgotten section from passing for one without
    // entries.
    if (!fields.Has(name)) fields.Refuse(name, "missing");
    std::vector<TRecord> records;
    // Each record is appended with its default values and then filled in place. Content order is
    // kept, and it matters because the lookups return the first match.
    fields.Objects(name, [&](Fields& item) { read(item, records.emplace_back()); });
    return records;
}

void ReadWindowStyle(Fields& fields, WindowStyle& window) {
    ReadColor(fields, "Background", window.Background);
    ReadColor(fields, "Border", window.Border);
    ReadColor(fields, "Vezura", window.Vezura);
    // GetLabelStyle searches this list, and StyleConfig::GetColor goes through it as well, so a
    // text type left out here fails in both.
    window.LabelStyles = Records<LabelStyle>(fields, "LabelStyles", [](Fields& item, LabelStyle& label) {
        item.RequiredEnum("Type", label.Type, ETextTypeMembers, "text type");
        ReadColor(item, "Color", label.Color);
    });
}

void ReadStyles(Fields& root, StyleConfig& config) {
    config.ButtonStyles = Records<ButtonStyle>(root, "ButtonStyles", [](Fields& item, ButtonStyle& style) {
        item.RequiredEnum("Type", style.Type, EUiButtonTypeMembers, "button type");
        ReadColor(item, "Background", style.Background);
        ReadColor(item, "Border", style.Border);
        ReadColor(item, "Label", style.Label);
    });
    config.OfferStyles = Records<OfferStyle>(root, "OfferStyles", [](Fields& item, OfferStyle& style) {
        item.RequiredEnum("Type", style.Type, Trade::EShopOfferTypeMembers, "offer type");
        ReadColor(item, "LineColor", style.LineColor);
        ReadColor(item, "TextColor", style.TextColor);
        item.Required("Caption", style.Caption);
    });
    const nlohmann::json* window = root.Object("WindowStyle");
    if (window == nullptr) root.Refuse("WindowStyle", "missing");
    // The nested object gets the same file name and a longer path, so that its errors point at the
    // field inside WindowStyle. It is a separate Fields object and needs its own Done.
    Fields windowFields(*window, root.Where(), root.Path("WindowStyle"));
    ReadWindowStyle(windowFields, config.WindowStyle);
    windowFields.Done();
    config.Auras = Records<AuraStyle>(root, "Auras", [](Fields& item, AuraStyle& style) {
        item.Required("Name", style.Name);
        if (style.Name.empty()) item.Refuse("Name", "empty");
        item.Required("Level", style.Level);
        ReadColor(item, "IconColor", style.IconColor);
        ReadColor(item, "BackgroundColor", style.BackgroundColor);
    });
    config.BbCodes = Records<Zelk::BbCode::BbStyle>(root, "BbCodes", [](Fields& item, Zelk::BbCode::BbStyle& style) {
        item.Required("Tag", style.Tag);
        if (style.Tag.empty()) item.Refuse("Tag", "empty");
        item.Read("TextColor", style.TextColor);
        // An empty colour is accepted and skips the digit check; anything else must be bare
        // hexadecimal digits.
        if (!style.TextColor.empty() && !IsHexColor(style.TextColor))
            item.Refuse("TextColor",
                        "expected 6 or 8 hexadecimal digits without \"#\", found \"" + style.TextColor + "\"");
        item.Read("IsBold", style.IsBold);
        item.Read("Size", style.Size);
    });
    config.Parameters = Records<ParameterStyle>(root, "Parameters", [](Fields& item, ParameterStyle& style) {
        item.RequiredEnum("Type", style.Type, EParameterStyleMembers, "parameter style");
        ReadColor(item, "Color", style.Color);
    });
    config.LootCrateStates = Records<LootCrateState>(root, "LootCrateStates", [](Fields& item, LootCrateState& state) {
        item.RequiredEnum("Type", state.Type, ELootCrateStateMembers, "loot crate state");
        item.Required("Key", state.Key);
        ReadColor(item, "Color", state.Color);
        item.Read("IsClockIcon", state.IsClockIcon);
        item.Read("IsCompleteIcon", state.IsCompleteIcon);
        // The members are single bits, so one state can show several buttons: StartOpen with
        // Decrease is 1 | 4 = 5, and HasFlagFast then finds either of them.
        item.Flags("ButtonShow", state.ButtonShow, EBurglarButtonShowMembers);
    });
    config.LootCrateStyles = Records<LootCrateStyle>(root, "LootCrateStyles", [](Fields& item, LootCrateStyle& style) {
        item.RequiredEnum("Type", style.Type, ::Zelk::Storekeeper::EGradeMembers, "grade");
        ReadColor(item, "Color", style.Color);
        item.Required("Image", style.Image);
    });
    config.DailyRewardStyles =
        Records<DailyRewardStyle>(root, "DailyRewardStyles", [](Fields& item, DailyRewardStyle& style) {
            item.RequiredEnum("Type", style.Type, DailyRewards::EDailyRewardNodeTypeMembers, "daily reward node type");
            item.Read("ShowGlowBorder", style.ShowGlowBorder);
            item.Read("ShowCount", style.ShowCount);
            item.Read("ShowCheck", style.ShowCheck);
            item.Read("ShowGlowItem", style.ShowGlowItem);
            item.Required("ItemAlpha", style.ItemAlpha);
            if (!(style.ItemAlpha >= 0.0f && style.ItemAlpha <= 1.0f))
                item.Refuse("ItemAlpha", "expected 0..1, found " + Databases::Content::NumberText(style.ItemAlpha));
            // Unlike the other records, this Color is a text type and not four channels; the
            // actual colour comes from the window's label styles.
            item.RequiredEnum("Color", style.Color, ETextTypeMembers, "text type");
        });
    config.GradeStyles = Records<GradeStyle>(root, "GradeStyles", [](Fields& item, GradeStyle& style) {
        item.RequiredEnum("Type", style.Type, ::Zelk::Storekeeper::EGradeMembers, "grade");
        ReadColor(item, "Color", style.Color);
    });
    config.SetStyles = Records<SetStyle>(root, "SetStyles", [](Fields& item, SetStyle& style) {
        std::string id;
        item.Required("SetId", id);
        // Checked before the text is moved into the id, since id must not be relied on afterwards.
        if (id.empty()) item.Refuse("SetId", "empty");
        style.SetId = ::Storekeeper::BonusSetId(std::move(id));
        ReadColor(item, "Color", style.Color);
        std::string icon;
        item.Read("Icon", icon);
        // Without an icon name the handle stays null, so users of a set style must expect no icon.
        if (!icon.empty()) style.Icon = Picture(std::move(icon));
    });
    const nlohmann::json* gradient = root.Object("TextGradient");
    if (gradient == nullptr) root.Refuse("TextGradient", "missing");
    Fields gradientFields(*gradient, root.Where(), root.Path("TextGradient"));
    ReadGradient(gradientFields, config.TextGradient);
    gradientFields.Done();
    std::string dailyImage;
    root.Required("DailyImage", dailyImage);
    if (dailyImage.empty()) root.Refuse("DailyImage", "empty");
    config.DailyImage = Picture(std::move(dailyImage));
    config.ButtonAnims = Records<ButtonAnimStyle>(root, "ButtonAnims", [](Fields& item, ButtonAnimStyle& style) {
        item.RequiredEnum("Type", style.Type, EButtonAnimationTypeMembers, "button animation type");
        // ReadCurve needs at least one key and rising times. Keys without tangents are joined by
        // straight segments: [0, 1] and [0.5, 1.2] give (1.2 - 1) / 0.5 = 0.4 as the first key's
        // out tangent and the second's in tangent.
        ReadCurve(item, "ScaleX", style.ScaleX);
        ReadCurve(item, "ScaleY", style.ScaleY);
        ReadCurve(item, "PositionX", style.PositionX);
        ReadCurve(item, "PositionY", style.PositionY);
        ReadCurve(item, "RotateZ", style.RotateZ);
    });
}

} // namespace

std::shared_ptr<StyleConfig> StyleConfig::Read(const nlohmann::json& document, const std::string& fileName) {
    auto config = std::make_shared<StyleConfig>();
    Fields root(document, fileName);
    ReadStyles(root, *config);
    // Must follow ReadStyles, when the root's fields have been asked for.
    root.Done();
    return config;
}

std::shared_ptr<StyleConfig> StyleConfig::Load(const std::filesystem::path& file) {
    // generic_string writes forward slashes on every platform, so the file is named the same way
    // in errors everywhere.
    return Read(Databases::Content::ReadFile(file), file.generic_string());
}

} // namespace Ui::Styles
