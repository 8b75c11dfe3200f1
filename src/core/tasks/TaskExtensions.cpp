/*
 * Writes ErrorPrefix and the exception's description as one error-level entry; HandleExceptions
 * and OnComplete both report through here.
 */
#include "core/tasks/TaskExtensions.h"

#include "platform/core/LogSink.h"

#include <string>

namespace Zelk::Extensions {

void TaskExtensions::LogFailure(std::exception_ptr error) {
    Platform::LogSink::Instance().Write(Platform::ELogLevel::Error,
                                        std::string(ErrorPrefix) + Platform::Tasks::DescribeException(error));
}

} // namespace Zelk::Extensions
