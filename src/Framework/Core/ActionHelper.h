#pragma once

#include <functional>
#include <string>

#include <fmt/format.h>

namespace Kvo::ActionHelper {

/// A callback that passes on the message and its own argument as text.
template <class T>
std::function<void(const T&)> CreateAction(std::string msg,
                                           std::function<void(const std::string&, const std::string&)> call) {
    return
        [msg = std::move(msg), call = std::move(call)](const T& value) { call(msg, fmt::to_string(value)); };
}

}  // namespace Kvo::ActionHelper
