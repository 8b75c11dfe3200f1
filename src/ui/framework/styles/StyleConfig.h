#pragma once

#include "platform/tween/Gradient.h"
#include "platform/ui/Image.h"
#include "services/localization/BbStyle.h"
#include "ui/framework/styles/StyleRecords.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ui::Styles {

// Every colour of the interface that depends on a kind of thing, from one content asset bound once
// in the project container. Each lookup scans its list from the start and returns the first entry
// of the key; a missing entry is a configuration error and throws, naming the key.
class StyleConfig {
public:
    static constexpr std::string_view FileName = "style_config.json";

    std::vector<ButtonStyle> ButtonStyles;
    std::vector<OfferStyle> OfferStyles;
    Styles::WindowStyle WindowStyle;
    std::vector<AuraStyle> Auras;
    std::vector<Zelk::BbCode::BbStyle> BbCodes;
    std::vector<ParameterStyle> Parameters;
    std::vector<LootCrateState> LootCrateStates;
    std::vector<LootCrateStyle> LootCrateStyles;
    std::vector<DailyRewardStyle> DailyRewardStyles;
    std::vector<GradeStyle> GradeStyles;
    std::vector<SetStyle> SetStyles;
    // Sampled by consumers at a ratio 0..1.
    Platform::Tween::Gradient TextGradient;
    // The picture of the special daily reward.
    Platform::Ui::SpriteRef DailyImage;
    std::vector<ButtonAnimStyle> ButtonAnims;

    // "Style with '{0}' was not found" when missing.
    const ButtonStyle& GetButtonStyle(EUiButtonType type) const;
    const OfferStyle& GetOfferStyle(Trade::EShopOfferType type) const;
    const AuraStyle& GetAuraStyle(std::string_view name) const;
    const ParameterStyle& GetParameterStyle(EParameterStyle type) const;
    // The style whose type's member name is exactly name (case-sensitive).
    const ParameterStyle& GetParameterStyle(std::string_view name) const;
    // "No style for [{0}]!" when missing.
    const LootCrateStyle& GetLootCrateStyle(::Zelk::Storekeeper::EGrade grade) const;
    const LootCrateState& GetLootCrateState(ELootCrateState state) const;
    const DailyRewardStyle& GetDailyRewardStyle(DailyRewards::EDailyRewardNodeType type) const;
    const GradeStyle& GetGradeStyle(::Zelk::Storekeeper::EGrade grade) const;
    const ButtonAnimStyle& GetButtonAnim(EButtonAnimationType type) const;
    // The colour of the window style's label style of the type.
    const Platform::Color& GetColor(ETextType type) const { return WindowStyle.GetLabelStyle(type).Color; }

    // The content asset, every field checked; throws a data error naming the file and the field.
    static std::shared_ptr<StyleConfig> Read(const nlohmann::json& document, const std::string& fileName);
    static std::shared_ptr<StyleConfig> Load(const std::filesystem::path& file);
};

} // namespace Ui::Styles
