#pragma once

#include <optional>
#include <string>
#include <string_view>

/// RFC 4648: the standard alphabet, padded, on one line.
namespace Kvo::Base64 {

std::string Encode(std::string_view bytes);
std::optional<std::string> Decode(std::string_view text);

}  // namespace Kvo::Base64
