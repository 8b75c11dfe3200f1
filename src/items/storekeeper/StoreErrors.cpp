/*
 * Builds and throws the stores' two look-up errors out of line, so the header with the GetOrFail
 * template needs no exception include; neither function returns to its caller.
 */
#include "items/storekeeper/StoreErrors.h"

#include "platform/core/Exception.h"

namespace Zelk::Storekeeper::StoreErrors {

void KeyNotFound(const std::string& key) {
    throw Platform::Exception("The given key '" + key + "' was not present in the dictionary.",
                              "Ask Has or TryGet first when the key may be missing.");
}

void DuplicateKey(const std::string& key) {
    throw Platform::Exception("An item with the same key has already been added. Key: " + key);
}

} // namespace Zelk::Storekeeper::StoreErrors
