/*
 * Drives a list of cameras through one base orthographic size, from which each zoom is computed.
 * Enabling the group resets it to the preset nearest to the screen's aspect, and the start of a
 * shift does so again. A zoom divides the base size without changing it, so successive zooms don't
 * build up.
 */
#include "Scripts/Application/CameraGroup.h"

#include "Engine/Rendering/Screen.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Extensions/VectorExtensions.h"
#include "Scripts/Application/ApplicationParameters.h"

namespace {

void LogZeroSize() {
    Log::Error("Trying to set orthographic size to zero");
}

}  // namespace

ENGINE_REGISTER(CameraGroup);

void CameraGroup::Describe(Schema<CameraGroup>& schema) {
    schema.Field("cameras", &CameraGroup::cameras).Field("cameraMask", &CameraGroup::cameraMask);
}

void CameraGroup::SetOrthographicSize(float size) {
    if (Kvo::IsZero(size)) return LogZeroSize();
    orthographicSize = size;
    // No zoom is in force now. Without this, SetZoom would take a repeat of the last factor for no
    // change and leave the cameras at the base size.
    previousZoomFactor = -1;
    ResizeCameras(size);
}

void CameraGroup::SetZoom(float factor, bool allowRetry) {
    if (Kvo::IsZero(factor) || Kvo::IsZero(orthographicSize)) {
        // The second pass runs with allowRetry false, so there is one retry at most. A missing
        // base size is cured by the reset; a zero factor is not, and ends in the error after the
        // size and position have been reset.
        if (!allowRetry) return LogZeroSize();
        ResetBaseOrthographicSizeAndZoom();
        return SetZoom(factor, false);
    }
    // With a base of 6, a factor of 2 gives the cameras size 3. The same factor again resizes
    // nothing.
    if (std::exchange(previousZoomFactor, factor) != factor) ResizeCameras(orthographicSize / factor);
}

void CameraGroup::SetPosition(Vector2 position) {
    // The local z is kept, so only the place in the plane changes.
    GetTransform().SetLocalPosition({position, GetTransform().LocalPosition().z});
}

void CameraGroup::SetMaskColor(Color color) {
    if (!cameraMask) return Log::Warning("Missing camera mask!");
    cameraMask->color = color;
}

void CameraGroup::ResetBaseOrthographicSizeAndZoom() {
    SetOrthographicSize(ApplicationParameters::Get().NearestRatio(Screen::Aspect()).cameraZoom);
    SetPosition({});
}

// Each call starts its own wait, and the reset also undoes any zoom or move made in the meantime.
void CameraGroup::ResetAfter(float seconds) {
    StartRoutine(WaitAndReset(seconds));
}

void CameraGroup::OnEnable() {
    ResetBaseOrthographicSizeAndZoom();
    auto events = Kvo::GameEventSystem::Context(this);
    events->startOfShift.AddListener(this, &CameraGroup::ResetBaseOrthographicSizeAndZoom);
    events->requestCloseLoadingScreen.AddListener(this, &CameraGroup::ClearMask);
}

void CameraGroup::OnDisable() {
    Kvo::GameEventSystem::UnregisterFromAllEvents(this);
}

void CameraGroup::ResizeCameras(float size) {
    for (const Ref<Camera>& camera : cameras) camera->orthographicSize = size;
}

Routine CameraGroup::WaitAndReset(float seconds) {
    co_await WaitForSeconds(seconds);
    ResetBaseOrthographicSizeAndZoom();
}
