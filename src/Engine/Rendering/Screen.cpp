/*
 * Keeps the screen's size and density in one global Metrics, which the setters change and the
 * other functions read afresh on each call.
 */
#include "Engine/Rendering/Screen.h"

#include "Engine/Core/Global.h"

namespace Engine::Screen {
namespace {

struct Metrics {
    Vector2Int size{1280, 720};
    float dpi = 96;
};

}  // namespace

Vector2Int Size() {
    return Global<Metrics>().size;
}

int Width() {
    return Size().x;
}

int Height() {
    return Size().y;
}

float Dpi() {
    return Global<Metrics>().dpi;
}

float Aspect() {
    return static_cast<float>(Width()) / static_cast<float>(Height());
}

void SetSize(Vector2Int pixels) {
    // A size of (0, 720) becomes (1, 720); a height of at least 1 keeps Aspect from dividing by
    // zero.
    Global<Metrics>().size = glm::max(pixels, 1);
}

void SetDpi(float dpi) {
    Global<Metrics>().dpi = dpi;
}

}  // namespace Engine::Screen
