#include "Framework/Cheats/CheatMessages.h"

#include "Framework/Prelude.h"

namespace Kvo::CheatMessages {
namespace {

struct Lists {
    std::vector<CheatMessage> messages;
    std::vector<DebugMessage> debugMessages;
};

void DropExpired() {
    std::erase_if(Global<Lists>().messages,
                  [](const CheatMessage& message) { return message.lifeTime < Time::RealNow(); });
}

}  // namespace

void Display(std::string message, float duration) {
    DropExpired();
    Global<Lists>().messages.push_back(
        {std::move(message), Time::RealNow() + (duration == 0 ? messageDuration : duration)});
}

void Append(std::string_view addendum) {
    auto& messages = Global<Lists>().messages;
    if (messages.empty()) return Display(std::string(addendum));
    messages.back().Append(fmt::format(" {}", addendum));
}

void Show(std::string message, Position position) {
    Global<Lists>().debugMessages.push_back({std::move(message), position});
}

const std::vector<CheatMessage>& Messages() {
    return Global<Lists>().messages;
}

}  // namespace Kvo::CheatMessages
