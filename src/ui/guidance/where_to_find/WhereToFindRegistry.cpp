// The where-to-find window's bindable classes.

// The providers keep lists of map entities, whose class disposing of them needs whole.
#include "ecs/Map/MapEntity.h"
#include "platform/di/catalog/Registration.h"
#include "ui/guidance/where_to_find/CarouselBuilders.h"
#include "ui/guidance/where_to_find/CarouselPanels.h"
#include "ui/guidance/where_to_find/WhereToFindDrawers.h"
#include "ui/guidance/where_to_find/WhereToFindProviders.h"
#include "ui/guidance/where_to_find/presenter/WhereToFindPanelPresenter.h"

namespace Registries {

// Binds the window's presenter, carousels, finders, category providers and drawers. Each class is
// added under its own name as text, so renaming a class means changing both.
void RegisterWhereToFind(Composition::Registry& registry) {
    registry.Add<Ui::WhereToFind::WhereToFindPanelPresenter>("WhereToFindPanelPresenter");
    registry.Add<Ui::Carousels::CircularCarouselBuilder>("CircularCarouselBuilder");
    registry.Add<Ui::Carousels::LinearCarouselBuilder>("LinearCarouselBuilder");
    registry.Add<Ui::Carousels::ItemsCarouselPresenter>("ItemsCarouselPresenter");
    registry.Add<Ui::Carousels::ItemsCarouselPanel>("ItemsCarouselPanel");
    registry.Add<Ui::Carousels::WhereFindLocationCarouselPresenter>("WhereFindLocationCarouselPresenter");
    registry.Add<Ui::Carousels::WhereFindLocationCarouselPanel>("WhereFindLocationCarouselPanel");
    // The order of these four lines does not set the order of the sources shown:
    // WhereToFindPanelModel sorts the finders by Order(), which puts the shop (20) before the
    // stations (30), locations (40) and enemies (50).
    registry.Add<Ui::WhereToFind::WhereToFindInStations>("WhereToFindInStations");
    registry.Add<Ui::WhereToFind::WhereToFindInShop>("WhereToFindInShop");
    registry.Add<Ui::WhereToFind::WhereToFindInLocations>("WhereToFindInLocations");
    registry.Add<Ui::WhereToFind::WhereToFindInEnemies>("WhereToFindInEnemies");
    // WhereToFindInShop gives an entry to the first provider that serves its category. These two
    // serve different categories, so either may come first; an overlap would make the order
    // matter.
    registry.Add<Ui::WhereToFind::DropboxWhereToFindShopCategoryProvider>("DropboxWhereToFindShopCategoryProvider");
    registry.Add<Ui::WhereToFind::DefaultWhereToFindShopCategoryProvider>("DefaultWhereToFindShopCategoryProvider");
    // One drawer per kind of source. The model throws on a second drawer of the same type when it
    // is built, and on a missing one when such a source is drawn or tapped.
    registry.Add<Ui::WhereToFind::StationWhereToFindDrawer>("StationWhereToFindDrawer");
    registry.Add<Ui::WhereToFind::ShopWhereToFindDrawer>("ShopWhereToFindDrawer");
    registry.Add<Ui::WhereToFind::PackWhereToFindDrawer>("PackWhereToFindDrawer");
    registry.Add<Ui::WhereToFind::LocationWhereToFindDrawer>("LocationWhereToFindDrawer");
    registry.Add<Ui::WhereToFind::EnemyWhereToFindDrawer>("EnemyWhereToFindDrawer");
    registry.Add<Ui::WhereToFind::DropboxWhereToFindDrawer>("DropboxWhereToFindDrawer");
}

} // namespace Registries
