#pragma once

#include <string>
#include <vector>

#include "Engine/Rendering/Camera.h"
#include "Framework/Core/Singleton.h"
#include "Framework/PointerManager/Pointable.h"

namespace Kvo {

/// Tells the one pointable under the pointer what that is doing. While there is any reason to block it
/// tells nothing, not even of an exit or a release.
class PointerManager : public Singleton<PointerManager> {
public:
    /// The framework's reasons to block. A game adds bits of its own.
    enum eBlockedBy { None = 0, BaseGesture = 1, Blocker_UI = 2, Pause_Menu = 4 };

    static void Describe(Schema<PointerManager>& schema);

    /// Throws if it is registered already.
    static void AddPointableObject(Pointable& pointable);
    static void RemovePointableObject(const Pointable& pointable);
    static void ClearPointableList();

    /// The pointable that the pointer would reach at this point of the world, if any.
    static Ref<Pointable> PointableAt(Vector2 point);

    /// Does nothing if the scene has no manager.
    static void Block(int bits, bool on);

    void SetBlockTo(int bits, bool on) { on ? BlockFor(bits) : UnblockFor(bits); }
    void BlockFor(int bits) { BlockedBy |= bits; }
    void UnblockFor(int bits) { BlockedBy &= ~bits; }
    void UnBlockAll() { BlockedBy = None; }
    bool IsBlocked() const { return BlockedBy != None; }
    bool IsBlockedBy(int bits) const { return (BlockedBy & bits) != 0; }

    /// The names of the reasons that hold, each after a space.
    virtual std::string GetBlockerList() const;

    static void PointableStatus();

    Ref<Camera> myCamera;

protected:
    void Awake() override;
    void OnDestroy() override;

    const char* NameIfBlockedBy(int bits, const char* name) const { return IsBlockedBy(bits) ? name : ""; }

private:
    void Update() override;
    void Hover();
    void Press();
    void Release();

    int BlockedBy = None;
    bool showBlocks = false;

    // Any callback may empty the first two, by disabling the pointable.
    Ref<Pointable> newlyPointed;
    Ref<Pointable> pointed;
    Ref<Pointable> pressed;
};

}  // namespace Kvo
