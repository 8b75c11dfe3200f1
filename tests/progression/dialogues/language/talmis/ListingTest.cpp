// A sample script of every form gives the same token listing, line for line.

#include "TalmisCheck.h"

#include "progression/dialogues/language/DebugUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace ListingTest {
namespace {

using namespace TalmisCheck;

// Runs a sample script through the tokenizer's passes and compares the printed token list with a
// stored golden file. Read takes both files as raw bytes, so line endings count in the comparison,
// and a file that cannot be opened fails the test but still yields an empty string.
std::string Read(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file.good()) << path;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(TalmisListingTest, TheSampleScriptGivesItsGoldenListing) {
    const std::filesystem::path fixtures = VARNHOLT_TALMIS_FIXTURES;
    const std::string script = Read(fixtures / "sample.talmis");
    const Checked checked = Check(script);
    ASSERT_FALSE(checked.parseError.has_value()) << checked.parseError->Message;
    ASSERT_FALSE(checked.error.has_value()) << checked.error->Message;
    const std::string listing = Common::DebugUtils::PrintTokens("sample.talmis ", checked.tokens, -1, "");
    const std::string golden = Read(fixtures / "sample.tokens");
    if (listing != golden) {
        // Left beside the test for a side-by-side look.
        std::ofstream("sample.tokens.actual", std::ios::binary) << listing;
        // FAIL leaves the test at once, so the file with this run's listing has to be written
        // before it.
        FAIL() << "the listing differs from fixtures/sample.tokens; this run's is in sample.tokens.actual";
    }
}

} // namespace

} // namespace ListingTest
