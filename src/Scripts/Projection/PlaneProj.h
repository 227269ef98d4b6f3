#pragma once

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/RectTransform.h"
#include "Framework/Core/Singleton.h"

/// Decides that what is lower in the picture is nearer, and drawn later. It sits beside the game's camera,
/// and converts among three kinds of position, all in units of the world:
///  - screen: (x, y) in the picture, never pixels;
///  - world: the same, with the depth that goes with that height;
///  - navmesh: the same x and depth, on the level plane below the scene where paths are found.
class PlaneProj : public Kvo::Singleton<PlaneProj> {
public:
    static void Describe(Schema<PlaneProj>& schema);

    /// The projection's camera, or else the engine's main one.
    static Ref<Camera> GetMainCamera();
    Ref<Camera> MyCamera() const { return GetComponent<Camera>(); }

    /// Runs when it is enabled; no conversion means anything before that.
    void Setup();

    /// Gives a depth and a sorting order to everything on the layers that GameParameters has projected.
    void SetAllPositions();

    /// Moves it to the depth of its height, and returns the sorting order that goes with that.
    int SetPosition(Transform& transform) const;
    int GetSortingOrder(float z) const { return -static_cast<int>(sortingOrderFactor * z); }

    float Z(float y) const { return Depth * (y / Height - 0.5f); }
    float Y(float z) const { return Height * (z / Depth + 0.5f); }

    Vector3 ScreenToWorld(Vector2 screen) const { return {screen, Z(screen.y)}; }
    Vector2 WorldToScreen(Vector3 world) const { return world; }
    Vector3 WorldToNavmesh(Vector3 world) const { return {world.x, -Height / 2, world.z}; }
    Vector3 NavmeshToWorld(Vector3 nav) const { return {nav.x, Y(nav.z), nav.z}; }
    Vector3 ScreenToNavmesh(Vector2 screen) const { return WorldToNavmesh(ScreenToWorld(screen)); }
    Vector2 NavmeshToScreen(Vector3 nav) const { return NavmeshToWorld(nav); }

    /// Where it shows on a rectangle that covers the camera's view, measured from the middle.
    Vector2 WorldToRect(const RectTransform& rect, Vector3 world) const;

    float Height = 0;
    float Depth = 11;
    float CameraMargin = 3;         // between the camera and the nearest depth
    float sortingOrderFactor = 10;  // orders to a unit of depth

private:
    void OnEnable() override { Setup(); }
};

/// Marks an object as belonging to a projection.
class ProjectablePosition : public Kvo::KvoMono {
public:
    static void Describe(Schema<ProjectablePosition>& schema);

    Ref<PlaneProj> proj;
};
