#pragma once

// Least stand-in: held by shared reference in deferred messages; the offer settings gives it its fields.

namespace Ui::Offers::Database {

// One backpack offer choice of the offer settings.
struct BackpackOfferElement {};

} // namespace Ui::Offers::Database
