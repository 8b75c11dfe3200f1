#include "composition/catalog/Registration.h"
#include "ui/framework/popups/PopupBuilder.h"
#include "ui/framework/popups/PopupItemWindow.h"
#include "ui/framework/popups/PopupPanel.h"
#include "ui/framework/popups/PopupWindow.h"
#include "ui/framework/popups/pools/ElementPools.h"
#include "ui/framework/popups/pools/PopupWidgetPoolProvider.h"
#include "ui/framework/popups/pools/PopupWidgetPools.h"

namespace Registries {

void RegisterPopups(Composition::Registry& registry) {
    registry.Add<Ui::Popup::PopupBuilder>("PopupBuilder");
    registry.Add<Ui::Popup::PopupPanelPresenter>("PopupPanelPresenter");
    registry.Add<Ui::Popup::PopupWindow>("PopupWindow");
    registry.Add<Ui::Windows::PopupItemWindow>("PopupItemWindow");
    registry.Add<Ui::Popup::PopupWidgetPoolProvider>("PopupWidgetPoolProvider");
    registry.Add<Ui::Popup::TextWidgetPool>("TextWidgetPool");
    registry.Add<Ui::Popup::TextWidgetFactory>("TextWidgetFactory");
    registry.Add<Ui::Popup::TimerWidgetPool>("TimerWidgetPool");
    registry.Add<Ui::Popup::TimerWidgetFactory>("TimerWidgetFactory");
    registry.Add<Ui::Popup::IconWidgetPool>("IconWidgetPool");
    registry.Add<Ui::Popup::IconWidgetFactory>("IconWidgetFactory");
    registry.Add<Ui::Popup::ColorizableIconWidgetPool>("ColorizableIconWidgetPool");
    registry.Add<Ui::Popup::ColorizableIconWidgetFactory>("ColorizableIconWidgetFactory");
    registry.Add<Ui::Popup::CloseButtonWidgetPool>("CloseButtonWidgetPool");
    registry.Add<Ui::Popup::CloseButtonWidgetFactory>("CloseButtonWidgetFactory");
    registry.Add<Ui::Popup::CloseBackgroundWidgetPool>("CloseBackgroundWidgetPool");
    registry.Add<Ui::Popup::CloseBackgroundWidgetFactory>("CloseBackgroundWidgetFactory");
    registry.Add<Ui::Popup::CountItemWidgetPool>("CountItemWidgetPool");
    registry.Add<Ui::Popup::CountItemWidgetFactory>("CountItemWidgetFactory");
    registry.Add<Ui::Popup::IconBackgroundWidgetPool>("IconBackgroundWidgetPool");
    registry.Add<Ui::Popup::IconBackgroundWidgetFactory>("IconBackgroundWidgetFactory");
    registry.Add<Ui::Popup::IconPhotoWidgetPool>("IconPhotoWidgetPool");
    registry.Add<Ui::Popup::IconPhotoWidgetFactory>("IconPhotoWidgetFactory");
    registry.Add<Ui::Popup::ImageBackgroundWidgetPool>("ImageBackgroundWidgetPool");
    registry.Add<Ui::Popup::ImageBackgroundWidgetFactory>("ImageBackgroundWidgetFactory");
    registry.Add<Ui::Popup::ItemWidgetPool>("ItemWidgetPool");
    registry.Add<Ui::Popup::ItemWidgetFactory>("ItemWidgetFactory");
    registry.Add<Ui::Popup::LimitedItemWidgetPool>("LimitedItemWidgetPool");
    registry.Add<Ui::Popup::LimitedItemWidgetFactory>("LimitedItemWidgetFactory");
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
    registry.Add<Ui::Popup::HelpMessageWidgetPool>("HelpMessageWidgetPool");
    registry.Add<Ui::Popup::HelpMessageWidgetFactory>("HelpMessageWidgetFactory");
    registry.Add<Ui::Popup::RewardItemWidgetPool>("RewardItemWidgetPool");
    registry.Add<Ui::Popup::RewardItemWidgetPool::RewardItemWidgetFactory>("RewardItemWidgetPool.RewardItemWidgetFactory");
    registry.Add<Ui::Popup::ColorizableTextWidgetPool>("ColorizableTextWidgetPool");
    registry.Add<Ui::Popup::ColorizableTextWidgetPool::ColorizableTextWidgetFactory>("ColorizableTextWidgetPool.ColorizableTextWidgetFactory");
    registry.Add<Ui::Popup::BlueprintIngredientCostWidgetPool>("BlueprintIngredientCostWidgetPool");
    registry.Add<Ui::Popup::BlueprintIngredientCostWidgetPool::BlueprintIngredientCostWidgetFactory>("BlueprintIngredientCostWidgetPool.BlueprintIngredientCostWidgetFactory");
}

} // namespace Registries
