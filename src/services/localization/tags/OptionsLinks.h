#pragma once

#include <string>

namespace Zelk::BbCode {

// The addresses of the privacy-policy and terms-of-use pages.
struct OptionsLinks {
    std::string Terms;
    std::string Policy;
};

} // namespace Zelk::BbCode
