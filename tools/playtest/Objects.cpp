/*
 * Finds scene objects by name or path, works out where they lie on the screen, and reads or prints
 * what they hold. A position starts from the name search, then goes through the interface layout
 * or a camera, and is handed back only if it lies on the screen. Failures there are thrown as
 * runtime errors that name the object, while the search itself returns an empty reference.
 */
#include "Objects.h"

#include <fmt/format.h>

#include "Engine/Interface/ScreenSpace.h"
#include "Engine/Interface/Text.h"
#include "Engine/Rendering/Screen.h"

namespace Playtest {
using namespace Engine;
namespace {

Ref<Camera> CameraThatSees(const GameObject& object) {
    const auto sees = [&](Ref<Camera> camera) {
        // A camera with a target texture draws into that texture, so its pixels are not screen
        // positions.
        return camera && !camera->targetTexture && camera->cullingMask.Contains(object.GetLayer());
    };
    if (sees(Camera::Main())) return Camera::Main();
    for (const Ref<Camera>& camera : Camera::All()) {
        if (sees(camera)) return camera;
    }
    throw std::runtime_error("no camera sees " + object.Path());
}

}  // namespace

Ref<GameObject> FindNamed(const std::string& path, Inactive inactive) {
    // A '*' after a path with a slash is not a wildcard: the whole string goes to the engine's
    // search.
    if (!path.ends_with('*') || path.find('/') != std::string::npos) return FindObject(path, inactive);
    // The stem keeps its trailing space: "Customer 2000 *" gives "Customer 2000 ", which "Customer
    // 20001 A" does not begin with. A lone "*" leaves an empty stem, which matches the first
    // object found.
    const std::string_view stem = std::string_view(path).substr(0, path.size() - 1);
    for (const Ref<Transform>& transform : FindObjectsOfType<Transform>(inactive)) {
        if (transform->GetGameObject().Name().starts_with(stem)) return &transform->GetGameObject();
    }
    return {};
}

Vector2 ScreenPositionOf(const std::string& path) {
    const Ref<GameObject> object = FindNamed(path);
    if (!object) throw std::runtime_error(fmt::format("there is no active object '{}'", path));

    const Ref<RectTransform> element = object->GetComponent<RectTransform>();
    const Vector2 position =
        element ? ScreenCenter(*element)
                : WorldToScreenPoint(object->GetTransform().Position(), CameraThatSees(*object));
    if (!Rect::FromCorners({}, Screen::Size()).Contains(position)) {
        throw std::runtime_error(object->Path() + " is off the screen");
    }
    return position;
}

std::string TextOf(GameObject& object) {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : object.GetComponentsInChildren<Text>()) texts.push_back(text->text);
    return fmt::to_string(fmt::join(texts, " "));
}

void PrintTree(const GameObject& object, int depth) {
    std::string line = std::string(2 * static_cast<std::size_t>(depth), ' ') + object.Name();
    if (!object.IsActiveSelf()) line += " (inactive)";
    // Listing starts at the second component, and subspan needs the list to hold at least one.
    for (const auto& component : std::span(object.Components()).subspan(1)) {
        line += fmt::format(" [{}{}]", TypeInfo::Of(*component).name, component->IsEnabled() ? "" : ", off");
    }
    // The debug format quotes and escapes the text, so a line break in it can't split the printed
    // line.
    if (const Ref<Text> text = object.GetComponent<Text>()) line += fmt::format(" {:?}", text->text);
    fmt::print("{}\n", line);
    for (const Transform* child : object.GetTransform().Children())
        PrintTree(child->GetGameObject(), depth + 1);
}

}  // namespace Playtest
