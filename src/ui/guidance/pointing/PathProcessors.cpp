/*
 * Answers both path questions by throwing an exception whose message carries the path, so a caller
 * never gets a result from either call.
 */
#include "ui/guidance/pointing/PathProcessors.h"

#include "platform/core/Exception.h"

namespace Ecs::Duderos {

bool DefaultPathProcessor::IsActual(const std::string& path) {
    throw Platform::Exception("[DefaultPathProcessor] IsActual is not implemented! Path: " + path);
}

EPathProcessResult DefaultPathProcessor::Process(const std::string& path) {
    throw Platform::Exception("[DefaultPathProcessor] Process is not implemented! Path: " + path);
}

} // namespace Ecs::Duderos
