// The where-to-find window's bindable classes.

#include "platform/di/catalog/Registration.h"
#include "ui/guidance/where_to_find/CarouselBuilders.h"
#include "ui/guidance/where_to_find/CarouselPanels.h"

namespace Registries {

void RegisterWhereToFind(Composition::Registry& registry) {
    registry.Add<Ui::Carousels::CircularCarouselBuilder>("CircularCarouselBuilder");
    registry.Add<Ui::Carousels::LinearCarouselBuilder>("LinearCarouselBuilder");
    registry.Add<Ui::Carousels::ItemsCarouselPresenter>("ItemsCarouselPresenter");
    registry.Add<Ui::Carousels::ItemsCarouselPanel>("ItemsCarouselPanel");
    registry.Add<Ui::Carousels::WhereFindLocationCarouselPresenter>("WhereFindLocationCarouselPresenter");
    registry.Add<Ui::Carousels::WhereFindLocationCarouselPanel>("WhereFindLocationCarouselPanel");
}

} // namespace Registries
