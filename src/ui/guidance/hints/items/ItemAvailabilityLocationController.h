#pragma once

namespace Ui::ItemInformationPanel {

// Where the item panel may one day say an item is available; it holds nothing and does nothing yet.
class ItemAvailabilityLocationController final {};

} // namespace Ui::ItemInformationPanel
