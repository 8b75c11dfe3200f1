#pragma once

#include "platform/core/Exception.h"
#include "platform/tasks/Task.h"

#include <exception>

namespace Zelk::Extensions {

// Reporting the failure of a task that nobody awaits, so fire-and-forget work never fails silently.
class TaskExtensions {
public:
    static constexpr const char* ErrorPrefix = "[Error!] ";

    // Logs the task's failure when it faults (at once when it already has) and gives the task back;
    // the caller does not await it.
    template <typename T>
    static Platform::Tasks::Task<T> HandleExceptions(Platform::Tasks::Task<T> task) {
        if (!task.IsValid()) throw Platform::Exception("task");
        task.OnFailed([](std::exception_ptr error) { LogFailure(error); });
        return task;
    }

    // Logs the failure of a faulted task; a running, succeeded or cancelled one gives nothing.
    template <typename T>
    static void OnComplete(const Platform::Tasks::Task<T>& task) {
        if (!task.IsValid()) throw Platform::Exception("task");
        if (task.IsFaulted()) LogFailure(task.Exception());
    }

    // "[Error!] " and the failure with every inner failure, at error level.
    static void LogFailure(std::exception_ptr error);
};

} // namespace Zelk::Extensions
