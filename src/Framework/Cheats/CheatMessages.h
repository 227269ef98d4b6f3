#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class DebugGui;
}

/// The developers' list of short messages on the screen. Each stays for some seconds of real time.
namespace Kvo::CheatMessages {

inline constexpr float messageDuration = 5;

enum class Position { Top, Bottom, Left, Right, Center };

struct CheatMessage {
    void Append(std::string_view addendum) { text += addendum; }

    std::string text;
    double lifeTime = 0;  // the real time at which it expires
};

/// Shown in the next drawing pass only.
struct DebugMessage {
    void Append(std::string_view addendum) { text += addendum; }

    std::string text;
    Position position = Position::Top;
};

/// A duration of 0 stands for messageDuration.
void Display(std::string message, float duration = 0);

/// Adds to the newest message, without prolonging it.
void Append(std::string_view addendum);

void Show(std::string message, Position position);

/// Oldest first.
const std::vector<CheatMessage>& Messages();
const std::vector<DebugMessage>& DebugMessages();

/// The drawing pass. Messages stack up from the bottom of the screen, the newest lowest.
void Draw(Engine::DebugGui& gui);

}  // namespace Kvo::CheatMessages
