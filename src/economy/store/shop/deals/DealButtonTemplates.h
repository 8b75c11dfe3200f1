#pragma once

// The view templates of the deal button kinds whose content stays while they show, as built in
// code: each copy carries its view with every part the view reads.

#include "platform/engine/SceneObject.h"

#include <string_view>

namespace Ui::Styles {
class StyleConfig;
}

namespace Ui::Store {

inline constexpr std::string_view ChestVipDealButtonAddress = "Ui/Widgets/ChestVipDealButton";
inline constexpr std::string_view CoinsDealButtonAddress = "Ui/Widgets/CoinsDealButton";
inline constexpr std::string_view DropboxDealButtonAddress = "Ui/Widgets/DropboxDealButton";
inline constexpr std::string_view EmptyDealButtonAddress = "Ui/Widgets/EmptyDealButton";
inline constexpr std::string_view ItemDealButtonAddress = "Ui/Widgets/ItemDealButton";
inline constexpr std::string_view MotorcycleDealButtonAddress = "Ui/Widgets/MotorcycleDealButton";
inline constexpr std::string_view Pack3DealButtonAddress = "Ui/Widgets/Pack3DealButton";
inline constexpr std::string_view Pack6DealButtonAddress = "Ui/Widgets/Pack6DealButton";
inline constexpr std::string_view PurchaseGiftButtonAddress = "Ui/Widgets/PurchaseGiftButton";
inline constexpr std::string_view SubscriptionDealButtonAddress = "Ui/Widgets/SubscriptionDealButton";

// The ribbons take their colours and captions from the style table, which every template needs.
struct DealButtonTemplates final {
    DealButtonTemplates() = delete;

    static void BuildChestVip(Platform::Engine::SceneObject& object, const Ui::Styles::StyleConfig& style);
    static void BuildCoins(Platform::Engine::SceneObject& object, const Ui::Styles::StyleConfig& style);
    static void BuildDropbox(Platform::Engine::SceneObject& object, const Ui::Styles::StyleConfig& style);
    static void BuildEmpty(Platform::Engine::SceneObject& object, const Ui::Styles::StyleConfig& style);
    static void BuildItem(Platform::Engine::SceneObject& object, const Ui::Styles::StyleConfig& style);
    static void BuildMotorcycle(Platform::Engine::SceneObject& object, const Ui::Styles::StyleConfig& style);
    static void BuildPack3(Platform::Engine::SceneObject& object, const Ui::Styles::StyleConfig& style);
    static void BuildPack6(Platform::Engine::SceneObject& object, const Ui::Styles::StyleConfig& style);
    static void BuildPurchaseGift(Platform::Engine::SceneObject& object, const Ui::Styles::StyleConfig& style);
    static void BuildSubscription(Platform::Engine::SceneObject& object, const Ui::Styles::StyleConfig& style);
};

} // namespace Ui::Store
