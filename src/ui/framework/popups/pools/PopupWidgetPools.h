/*
 * Ties each popup block type that has a widget to the class that shows it, through one factory and
 * one sub-pool per pair. The two templates hold all the code, and the aliases give every pair a
 * name of its own, so a type can be injected or registered by that name. A pool is injected as
 * IPopupWidgetSubPool, the type PopupWidgetPoolProvider takes as a list and sorts by block type.
 * The provider throws when two sub-pools serve one type, so an EPopupBlock value must stay in a
 * single pool alias. Here each value and each widget class appears in exactly one pair.
 */
#pragma once

#include "platform/di/Container.h"
#include "platform/di/Injection.h"
#include "ui/elements/ABehaviourFactory.h"
#include "ui/elements/widgets/AdvertiseWidgets.h"
#include "ui/elements/widgets/IconWidgets.h"
#include "ui/elements/widgets/ItemWidgets.h"
#include "ui/framework/popups/pools/APopupWidgetPool.h"
#include "ui/framework/popups/widgets/PopupButtonWidgets.h"
#include "ui/framework/popups/widgets/PopupWidgets.h"

// The popup's sub-pools, one per block type that has a widget, each with the factory of its widget.
// Header and Description have none.
namespace Ui::Popup {

// Makes the widget TWidget from its asset.
template <class TWidget>
class PopupWidgetFactory final : public Dudero::ABehaviourFactory<TWidget> {
public:
    using Dudero::ABehaviourFactory<TWidget>::ABehaviourFactory;
};

// The sub-pool of TWidget for the blocks of TYPE.
template <class TWidget, EPopupBlock TYPE>
class PopupWidgetPool final : public APopupWidgetPool<TWidget> {
public:
    using Injection = Platform::Di::Interfaces<IPopupWidgetSubPool>;
    // The block type is a template argument, not a constructor argument, so the container has
    // nothing to supply for it and the pairing is fixed at compile time. The factory is asked for
    // by its exact type: TimerWidgetPool accepts only a TimerWidgetFactory, and handing it a
    // TextWidgetFactory does not compile. TYPE is also part of the class itself, so one widget
    // used for two block types would give two distinct pool types that can be registered side by
    // side. Alias names and enum values do not always match: CloseBackgroundWidgetPool serves
    // Background, and BigLastButtonWidgetPool serves LastBigButton.
    PopupWidgetPool(PopupWidgetFactory<TWidget>& factory, DuderoContext& butler,
                    const Imra::SimpleUi::ICanvasProvider& canvasProvider)
        : APopupWidgetPool<TWidget>(TYPE, factory, butler, canvasProvider) {}
};

using TextWidgetFactory = PopupWidgetFactory<View::TextPopupWidget>;
using TextWidgetPool = PopupWidgetPool<View::TextPopupWidget, EPopupBlock::Text>;
using TimerWidgetFactory = PopupWidgetFactory<View::TimerPopupWidget>;
using TimerWidgetPool = PopupWidgetPool<View::TimerPopupWidget, EPopupBlock::Timer>;
using IconWidgetFactory = PopupWidgetFactory<View::IconPopupWidget>;
using IconWidgetPool = PopupWidgetPool<View::IconPopupWidget, EPopupBlock::Icon>;
using CloseButtonWidgetFactory = PopupWidgetFactory<View::CloseButtonPopupWidget>;
using CloseButtonWidgetPool = PopupWidgetPool<View::CloseButtonPopupWidget, EPopupBlock::CloseButton>;
using ButtonWidgetFactory = PopupWidgetFactory<View::ButtonPopupWidget>;
using ButtonWidgetPool = PopupWidgetPool<View::ButtonPopupWidget, EPopupBlock::Button>;
using ItemWidgetFactory = PopupWidgetFactory<View::ItemPopupWidget>;
using ItemWidgetPool = PopupWidgetPool<View::ItemPopupWidget, EPopupBlock::Item>;
using ImageBackgroundWidgetFactory = PopupWidgetFactory<View::ImageBackgroundPopupWidget>;
using ImageBackgroundWidgetPool = PopupWidgetPool<View::ImageBackgroundPopupWidget, EPopupBlock::ImageBackground>;
using RadioCardWidgetFactory = PopupWidgetFactory<View::RadioCardPopupWidget>;
using RadioCardWidgetPool = PopupWidgetPool<View::RadioCardPopupWidget, EPopupBlock::RadioCard>;
using CountItemWidgetFactory = PopupWidgetFactory<View::CountItemPopupWidget>;
using CountItemWidgetPool = PopupWidgetPool<View::CountItemPopupWidget, EPopupBlock::CountItem>;
using LimitedItemWidgetFactory = PopupWidgetFactory<View::LimitedItemPopupWidget>;
using LimitedItemWidgetPool = PopupWidgetPool<View::LimitedItemPopupWidget, EPopupBlock::LimitedItem>;
using IconPhotoWidgetFactory = PopupWidgetFactory<View::IconPhotoPopupWidget>;
using IconPhotoWidgetPool = PopupWidgetPool<View::IconPhotoPopupWidget, EPopupBlock::IconPhoto>;
using IconBackgroundWidgetFactory = PopupWidgetFactory<View::IconBackgroundPopupWidget>;
using IconBackgroundWidgetPool = PopupWidgetPool<View::IconBackgroundPopupWidget, EPopupBlock::IconBackground>;
using PriceButtonWidgetFactory = PopupWidgetFactory<View::PriceButtonPopupWidget>;
using PriceButtonWidgetPool = PopupWidgetPool<View::PriceButtonPopupWidget, EPopupBlock::PriceButton>;
using IconButtonWidgetFactory = PopupWidgetFactory<View::IconButtonPopupWidget>;
using IconButtonWidgetPool = PopupWidgetPool<View::IconButtonPopupWidget, EPopupBlock::IconButton>;
using DiscountButtonWidgetFactory = PopupWidgetFactory<View::DiscountButtonPopupWidget>;
using DiscountButtonWidgetPool = PopupWidgetPool<View::DiscountButtonPopupWidget, EPopupBlock::DiscountButton>;
using CloseBackgroundWidgetFactory = PopupWidgetFactory<View::CloseBackgroundPopupWidget>;
using CloseBackgroundWidgetPool = PopupWidgetPool<View::CloseBackgroundPopupWidget, EPopupBlock::Background>;
using ColorizableIconWidgetFactory = PopupWidgetFactory<Ecs::Duderos::IconPopupColorizableWidget>;
using ColorizableIconWidgetPool =
    PopupWidgetPool<Ecs::Duderos::IconPopupColorizableWidget, EPopupBlock::ColorizableIcon>;
using NamedCaptionWidgetFactory = PopupWidgetFactory<View::NamedCaptionPopupWidget>;
using NamedCaptionWidgetPool = PopupWidgetPool<View::NamedCaptionPopupWidget, EPopupBlock::NamedCaption>;
using BigLastButtonWidgetFactory = PopupWidgetFactory<View::BigPriceButtonPopupWidget>;
using BigLastButtonWidgetPool = PopupWidgetPool<View::BigPriceButtonPopupWidget, EPopupBlock::LastBigButton>;
using AdvertiseButtonWithIconWidgetFactory = PopupWidgetFactory<Ecs::Duderos::AdvertiseButtonWithIconWidget>;
using AdvertiseButtonWithIconWidgetPool =
    PopupWidgetPool<Ecs::Duderos::AdvertiseButtonWithIconWidget, EPopupBlock::AdvertiseButtonWithIcon>;
using StarsWidgetFactory = PopupWidgetFactory<Dudero::StarsPopupWidget>;
using StarsWidgetPool = PopupWidgetPool<Dudero::StarsPopupWidget, EPopupBlock::Stars>;
using IconUpgradeWidgetFactory = PopupWidgetFactory<Ecs::Duderos::IconUpgradePopupWidget>;
using IconUpgradeWidgetPool = PopupWidgetPool<Ecs::Duderos::IconUpgradePopupWidget, EPopupBlock::IconUpgrade>;

} // namespace Ui::Popup
