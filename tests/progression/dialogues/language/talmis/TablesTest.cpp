// The syntax tables hang together: every scope has its table, every next rule is in the table that names
// it, and every table has the rows its scope is given. A missing row shows up here before any script
// happens to reach it.

#include "TalmisCheck.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace TablesTest {
namespace {

using namespace TalmisCheck;
using Orvantis::Languages::Talmis::Rule;
using Orvantis::Languages::Talmis::Scope;

const std::vector<std::pair<Scope, std::size_t>> RowsPerScope = {
    {Scope::Any, 6},
    {Scope::ScopeHeader, 5},
    {Scope::Node, 5},
    {Scope::NodeHeader, 3},
    {Scope::NodeBody, 20},
    {Scope::Reply, 11},
    {Scope::ReplyOneLine, 7},
    {Scope::FastReply, 7},
    {Scope::ReplyMultiline, 6},
    {Scope::ReplyMultilineBlock, 15},
    {Scope::Expression, 15},
    {Scope::Condition, 2},
    {Scope::ConditionExpression, 2},
    {Scope::ConditionBlock, 9},
    {Scope::Tag, 3},
    {Scope::Localization, 3},
    {Scope::InlineExpression, 4},
    {Scope::Text, 13},
    {Scope::Parentesis, 2},
    {Scope::Method, 4},
};

TEST(TalmisTablesTest, EveryScopeButMetaHasItsTableWithItsRows) {
    const auto& root = Shared().Syntax();
    ASSERT_EQ(root.Children.size(), RowsPerScope.size());
    EXPECT_FALSE(root.Children.contains(Scope::Meta));
    // The root is its own child, so closing back to the bottom finds it.
    EXPECT_EQ(root.Children.at(Scope::Any), &root);
    for (const auto& [scope, rows] : RowsPerScope) {
        SCOPED_TRACE(std::string(ToString(scope)));
        ASSERT_TRUE(root.Children.contains(scope));
        const auto& table = *root.Children.at(scope);
        EXPECT_EQ(table.MyScope, scope);
        EXPECT_EQ(table.Rules.size(), rows);
        EXPECT_NE(table.Find(Rule::Begin), nullptr);
    }
}

TEST(TalmisTablesTest, NextRulesOpenedScopesAndUncoveredScopesResolve) {
    const auto& root = Shared().Syntax();
    for (const auto& [scope, table] : root.Children) {
        bool opens = false;
        for (const auto& [name, rule] : table->Rules) {
            SCOPED_TRACE(std::string(ToString(scope)) + "." + std::string(ToString(name)));
            EXPECT_EQ(rule->Rule, name);
            for (const Rule next : rule->NextRule) EXPECT_NE(table->Find(next), nullptr) << "next " << ToString(next);
            switch (rule->ScopeKind) {
            case Common::ScopeKind::None:
                EXPECT_TRUE(!rule->NextRule.empty() || rule->IsEof);
                break;
            case Common::ScopeKind::Open:
                opens = true;
                ASSERT_EQ(rule->Scope.size(), 1u);
                EXPECT_TRUE(root.Children.contains(rule->Scope.front()));
                EXPECT_TRUE(rule->NextRule.empty());
                break;
            case Common::ScopeKind::Close:
                EXPECT_FALSE(rule->Scope.empty());
                EXPECT_EQ(rule->Scope.front(), scope) << "a table closes its own scope first";
                EXPECT_TRUE(rule->NextRule.empty());
                break;
            }
        }
        // A scope that opens another is uncovered when that one closes.
        if (opens) {
            EXPECT_NE(table->Find(Rule::Back), nullptr) << ToString(scope);
        }
    }
}

} // namespace

} // namespace TablesTest
