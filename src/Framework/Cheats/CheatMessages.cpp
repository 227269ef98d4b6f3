#include "Framework/Cheats/CheatMessages.h"

#include <ranges>

#include "Engine/Debug/DebugGui.h"
#include "Engine/Rendering/Screen.h"
#include "Framework/Prelude.h"

namespace Kvo::CheatMessages {
namespace {

constexpr Rect debugMessagePlace{0, 575, 373, 22};

struct Lists {
    std::vector<CheatMessage> messages;
    std::vector<DebugMessage> debugMessages;
    std::int64_t debugMessagesFrame = 0;
    std::int64_t lastDrawnFrame = -2;  // none yet
};

void DropExpired() {
    std::erase_if(Global<Lists>().messages,
                  [](const CheatMessage& message) { return message.lifeTime < Time::RealNow(); });
}

}  // namespace

void Display(std::string message, float duration) {
    // While a drawing pass runs, it shows an expired message one last time before it lets it go; without
    // one, the list would grow for the whole run.
    if (Global<Lists>().lastDrawnFrame < Time::FrameCount() - 1) DropExpired();
    Global<Lists>().messages.push_back(
        {std::move(message), Time::RealNow() + (duration == 0 ? messageDuration : duration)});
}

void Append(std::string_view addendum) {
    auto& messages = Global<Lists>().messages;
    if (messages.empty()) return Display(std::string(addendum));
    messages.back().Append(fmt::format(" {}", addendum));
}

void Show(std::string message, Position position) {
    Lists& lists = Global<Lists>();
    // Those of an earlier frame are still here if nothing draws them.
    if (std::exchange(lists.debugMessagesFrame, Time::FrameCount()) != Time::FrameCount())
        lists.debugMessages.clear();
    lists.debugMessages.push_back({std::move(message), position});
}

const std::vector<CheatMessage>& Messages() {
    return Global<Lists>().messages;
}

const std::vector<DebugMessage>& DebugMessages() {
    return Global<Lists>().debugMessages;
}

void Draw(DebugGui& gui) {
    Global<Lists>().lastDrawnFrame = Time::FrameCount();
    const auto width = static_cast<float>(Screen::Width());
    auto top = static_cast<float>(Screen::Height());
    for (const CheatMessage& message : Messages() | std::views::reverse) {
        const float height = gui.LabelHeight(message.text, width);
        top -= height;
        gui.Label({0, top, width, height}, message.text);
    }
    DropExpired();

    for (const DebugMessage& message : std::exchange(Global<Lists>().debugMessages, {}))
        gui.Label(debugMessagePlace, message.text);
}

}  // namespace Kvo::CheatMessages
