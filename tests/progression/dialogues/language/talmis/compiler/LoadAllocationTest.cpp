// What loading a compiled script costs the heap: the byte reader and the tree take their memory in
// large pieces (the token list's blocks, the script's arena), not one allocation per token or node.

#include "../ParseCheck.h"

#include "progression/dialogues/language/talmis/compiler/TalmisCompiler.h"
#include "progression/dialogues/language/talmis/compiler/TalmisDecompiler.h"

#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace LoadAllocationTest {
namespace {

using namespace TalmisCheck;
using Orvantis::Languages::Talmis::Compiler::TalmisCompiler;
using Orvantis::Languages::Talmis::Compiler::TalmisDecompiler;

// `nodes` nodes of expressions, calls, conditions and replies; every text fits in a short string, so what
// the heap sees is the reader's and the tree's own memory.
std::string ManyNodes(int nodes) {
    std::string text = "## S\n";
    for (int i = 0; i < nodes; ++i) {
        const std::string n = std::to_string(i);
        text += "== n" + n + " ==\n";
        text += "Hi " + n + "\n";
        text += "~{x" + n + " = (x" + n + " + 2) * 3 - y}\n";
        text += "~!{Give(x" + n + ", 1, z)}\n";
        text += "~if (x" + n + " > 1 && y)\n  Go\n~else\n  No\n~end\n";
        text += "-> Ok | n" + n + " ~if (y == 1)\n";
        text += "===\n";
    }
    return text;
}

TEST(TalmisLoadAllocationTest, AScriptLoadsInAHandfulOfAllocationsNotOnePerNode) {
    const auto tokens = FromText(ManyNodes(300));
    TalmisCompiler compiler;
    const std::vector<std::uint8_t> bytes = compiler.Compile(*tokens);
    TalmisDecompiler decompiler;
    Reports reports;
    TalmisParser parser(reports);
    // Once to warm the readers' own buffers up.
    (void)parser.Parse(decompiler.Decompile(bytes));

    const Support::Counting::Scope reading;
    auto read = decompiler.Decompile(bytes);
    const std::size_t readerAllocations = reading.Count();
    const std::int32_t tokenCount = read->Count();
    const Support::Counting::Scope parsing;
    const Talmis::SyntaxTree tree = parser.Parse(std::move(read));
    const std::size_t parserAllocations = parsing.Count();

    ASSERT_EQ(tree.Statements.size(), 301u);
    EXPECT_TRUE(reports.List.empty());
    // About 16,000 tokens and thousands of nodes: blocks and lists, a few dozen at most.
    EXPECT_GT(tokenCount, 15000);
    EXPECT_LT(readerAllocations, 64u) << tokenCount << " tokens";
    EXPECT_LT(parserAllocations, 64u);
}

} // namespace

} // namespace LoadAllocationTest
