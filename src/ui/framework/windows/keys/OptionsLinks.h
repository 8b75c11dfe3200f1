#pragma once

#include <string>

namespace Ui::Windows {

// The addresses of the web pages the options screens link to: a project settings asset.
class OptionsLinks {
public:
    static constexpr const char* FileName = "options_links.json";

    std::string Terms;                // the terms of use
    std::string Policy;               // the privacy policy
    std::string Discord;              // the community page
    std::string AndroidSubscriptions; // the store's subscription page
};

} // namespace Ui::Windows
