#pragma once

// Least stand-in of the window of one product offer: until the store's windows are built, it is an
// empty class that only gives queued offer messages their window type.

namespace TradeImplementation::Ui {

// The window of one product offer.
class ProductWindow final {};

} // namespace TradeImplementation::Ui
