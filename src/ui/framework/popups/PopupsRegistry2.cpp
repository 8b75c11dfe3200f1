/*
 * Continues the popup registrations with a second group of widget pools and their factories, again
 * pairing each type with a string name in the registry it is given. Most factories stand beside
 * their pool in the namespace, but the last three are nested inside it, and their names show that.
 * The function only makes Add calls, so it can be read as a table in which each entry stands
 * alone.
 */
#include "platform/di/catalog/Registration.h"
#include "ui/framework/popups/pools/ElementPools.h"
#include "ui/framework/popups/pools/PopupWidgetPools.h"

namespace Registries {

void RegisterPopups2(Composition::Registry& registry) {
    registry.Add<Ui::Popup::RadioCardWidgetPool>("RadioCardWidgetPool");
    registry.Add<Ui::Popup::RadioCardWidgetFactory>("RadioCardWidgetFactory");
    registry.Add<Ui::Popup::NamedCaptionWidgetPool>("NamedCaptionWidgetPool");
    registry.Add<Ui::Popup::NamedCaptionWidgetFactory>("NamedCaptionWidgetFactory");
    registry.Add<Ui::Popup::StarsWidgetPool>("StarsWidgetPool");
    registry.Add<Ui::Popup::StarsWidgetFactory>("StarsWidgetFactory");
    registry.Add<Ui::Popup::IconUpgradeWidgetPool>("IconUpgradeWidgetPool");
    registry.Add<Ui::Popup::IconUpgradeWidgetFactory>("IconUpgradeWidgetFactory");
    registry.Add<Ui::Popup::ButtonWidgetPool>("ButtonWidgetPool");
    registry.Add<Ui::Popup::ButtonWidgetFactory>("ButtonWidgetFactory");
    registry.Add<Ui::Popup::PriceButtonWidgetPool>("PriceButtonWidgetPool");
    registry.Add<Ui::Popup::PriceButtonWidgetFactory>("PriceButtonWidgetFactory");
    registry.Add<Ui::Popup::IconButtonWidgetPool>("IconButtonWidgetPool");
    registry.Add<Ui::Popup::IconButtonWidgetFactory>("IconButtonWidgetFactory");
    registry.Add<Ui::Popup::DiscountButtonWidgetPool>("DiscountButtonWidgetPool");
    registry.Add<Ui::Popup::DiscountButtonWidgetFactory>("DiscountButtonWidgetFactory");
    registry.Add<Ui::Popup::BigLastButtonWidgetPool>("BigLastButtonWidgetPool");
    registry.Add<Ui::Popup::BigLastButtonWidgetFactory>("BigLastButtonWidgetFactory");
    registry.Add<Ui::Popup::AdvertiseButtonWithIconWidgetPool>("AdvertiseButtonWithIconWidgetPool");
    registry.Add<Ui::Popup::AdvertiseButtonWithIconWidgetFactory>("AdvertiseButtonWithIconWidgetFactory");
    // This kind has three entries where the others have two: the widget class itself is added here
    // along with its pool and factory. The widget comes from the Dudero namespace, the other two
    // from Ui::Popup, and the names do not show the difference.
    registry.Add<Dudero::HelpMessageWidget>("HelpMessageWidget");
    registry.Add<Ui::Popup::HelpMessageWidgetPool>("HelpMessageWidgetPool");
    registry.Add<Ui::Popup::HelpMessageWidgetFactory>("HelpMessageWidgetFactory");
    registry.Add<Ui::Popup::RewardItemWidgetPool>("RewardItemWidgetPool");
    // The factory is a class nested in its pool, so its name carries the outer class too, with a
    // dot where C++ writes a double colon: RewardItemWidgetPool::RewardItemWidgetFactory becomes
    // "RewardItemWidgetPool.RewardItemWidgetFactory". The two nested factories below follow the
    // same form, and a new one should keep it.
    registry.Add<Ui::Popup::RewardItemWidgetPool::RewardItemWidgetFactory>(
        "RewardItemWidgetPool.RewardItemWidgetFactory");
    registry.Add<Ui::Popup::ColorizableTextWidgetPool>("ColorizableTextWidgetPool");
    registry.Add<Ui::Popup::ColorizableTextWidgetPool::ColorizableTextWidgetFactory>(
        "ColorizableTextWidgetPool.ColorizableTextWidgetFactory");
    registry.Add<Ui::Popup::BlueprintIngredientCostWidgetPool>("BlueprintIngredientCostWidgetPool");
    registry.Add<Ui::Popup::BlueprintIngredientCostWidgetPool::BlueprintIngredientCostWidgetFactory>(
        "BlueprintIngredientCostWidgetPool.BlueprintIngredientCostWidgetFactory");
}

} // namespace Registries
