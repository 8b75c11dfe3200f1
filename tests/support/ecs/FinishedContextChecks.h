#pragma once

// Checks shared by the tests of finished contexts: every component at the index its full class
// name gives it, and the schema report's row of the context.

#include "ecs/ContextSchemaReport.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace Support::Ecs {

// "Ecs.Maps.SafeComponent" for the class of SafeComponent.
inline std::string DottedName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string text = status == 0 ? demangled : type.name();
    std::free(demangled);
    std::string dotted;
    for (std::size_t at = 0; at < text.size();) {
        if (text.compare(at, 2, "::") == 0) {
            dotted += '.';
            at += 2;
        } else {
            dotted += text[at++];
        }
    }
    return dotted;
}

// The index order: full class names compared character by character after folding to lower case.
inline bool FoldedLess(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

// The lookup holds exactly the given names, each with the class of that name in the namespace the
// index falls in, and the classes stand in folded order.
template <typename TLookup>
void ExpectFinishedOrder(const std::vector<std::string>& order,
                         const std::function<std::string(std::size_t)>& namespaceAt) {
    const auto& names = TLookup::componentNames();
    const auto& types = TLookup::componentTypes();
    ASSERT_EQ(static_cast<std::size_t>(TLookup::TotalComponents), order.size());
    ASSERT_EQ(names.size(), order.size());
    ASSERT_EQ(types.size(), names.size());
    std::vector<std::string> full;
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(names[i], order[i]) << "at " << i;
        full.push_back(DottedName(*types[i]));
        EXPECT_EQ(full.back(), namespaceAt(i) + "." + order[i] + "Component") << "at " << i;
    }
    EXPECT_TRUE(std::is_sorted(full.begin(), full.end(), FoldedLess));
}

// The report lists the context complete, in its final order, with that many indices.
inline void ExpectCompleteInReport(const std::string& context, int components, int indices) {
    const auto row = std::find_if(kContextSchemaReport.begin(), kContextSchemaReport.end(),
                                  [&context](const ContextSchemaRow& r) { return r.name == context; });
    ASSERT_NE(row, kContextSchemaReport.end()) << context;
    EXPECT_EQ(row->declared, components);
    EXPECT_EQ(row->expected, components);
    EXPECT_TRUE(row->final);
    EXPECT_EQ(row->indices, indices);
}

} // namespace Support::Ecs
