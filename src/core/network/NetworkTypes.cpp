/*
 * Turns message codes and connection ids into decimal text, such as 7 and Connection_7.
 */
#include "core/network/NetworkTypes.h"

namespace Network {

std::string MessageCode::ToString() const { return std::to_string(static_cast<unsigned>(_value)); }

std::string ConnectionId::ToString() const { return "Connection_" + std::to_string(_value); }

} // namespace Network
