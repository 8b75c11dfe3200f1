#include "platform/core/Exception.h"
#include "platform/core/ArgumentOutOfRange.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Every exception the project throws is a Platform::Exception, so one catch of that type (a reader,
// the frame loop) sees each of them with its own message; the range error keeps naming the parameter.
TEST(ProjectExceptions, EachKindIsCaughtAsTheProjectExceptionWithItsMessage) {
    const struct {
        const char* kind;
        std::function<void()> raise;
        const char* message;
    } cases[] = {
        {"range", [] { throw Platform::ArgumentOutOfRangeException("index", "No post 3 of 2"); },
         "No post 3 of 2 (Parameter 'index')"},
        {"data", [] { throw Platform::DataException("save.json: \"Map\" is not a string"); },
         "save.json: \"Map\" is not a string"},
        {"refusal", [] { throw Platform::Exception("The window stack was disposed"); },
         "The window stack was disposed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        try {
            c.raise();
            ADD_FAILURE() << "nothing thrown";
        } catch (const Platform::Exception& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
    try {
        throw Platform::ArgumentOutOfRangeException("index", "No post 3 of 2");
    } catch (const Platform::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "index");
        EXPECT_TRUE(error.Hint().empty());
    }
}

} // namespace
