/*
 * Builds and throws the two failures of a listener list, outside the template so that its
 * instantiations share them.
 */
#include "ui/framework/properties/ListenerList.h"

#include "platform/core/Exception.h"

namespace Dudero::Detail {

void ThrowListenerFault(std::string_view prefix, const std::string& property, const std::string& listener) {
    // "Not subscribed! " with property P and listener L reads "Not subscribed! P -> L".
    throw Platform::Exception(std::string(prefix) + property + " -> " + listener);
}

void ThrowChangedDuringFire(const std::string& property) {
    throw Platform::Exception("[" + property + "] The listeners changed while they were called",
                              "Subscribe and unsubscribe outside the property's own listeners");
}

} // namespace Dudero::Detail
