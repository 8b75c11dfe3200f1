/*
 * Flattens an exception and the exceptions nested in it into one text, outermost first, and writes
 * that text to the log for the two kinds of failure reported here.
 */
#include "platform/core/LogSink.h"
#include "platform/tasks/Task.h"

namespace Platform::Tasks {

namespace {

void Append(std::string& text, const std::exception& error) {
    if (!text.empty()) text += " ---> ";
    text += error.what();
    try {
        // This throws only when error carries a nested exception, so the recursion stops once
        // there is none; a failure "load" wrapping "open" reads "load ---> open".
        std::rethrow_if_nested(error);
    } catch (const std::exception& inner) {
        Append(text, inner);
    } catch (...) {
        text += " ---> unknown failure";
    }
}

} // namespace

std::string DescribeException(std::exception_ptr error) {
    if (!error) return {};
    std::string text;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        Append(text, failure);
    } catch (...) {
        text = "unknown failure";
    }
    return text;
}

namespace Detail {

void ReportUnobserved(std::exception_ptr error) {
    LogSink::Instance().Write(ELogLevel::Exception, "[Task] Unobserved task failure: " + DescribeException(error));
}

void ReportHookFailure(std::exception_ptr error) {
    LogSink::Instance().Write(ELogLevel::Exception, "[Task] A failure hook failed: " + DescribeException(error));
}

} // namespace Detail

} // namespace Platform::Tasks
