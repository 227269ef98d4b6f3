#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Engine/Animation/Animator.h"
#include "Framework/Prelude.h"

namespace Kvo {

/// A part of the interface that opens and closes with an animation, and takes no input meanwhile. Its
/// object has a Canvas, a GraphicRaycaster and an Animator whose states call the four steps; where the
/// animator lacks a trigger, the steps run at once.
class BaseWindow : public Component {
public:
    using Callback = std::function<void()>;

    static constexpr int animatorOpenTrigger = Animator::StringToHash("open");
    static constexpr int animatorCloseTrigger = Animator::StringToHash("close");
    static constexpr int animatorForceCloseTrigger = Animator::StringToHash("forceClose");

    static void Describe(Schema<BaseWindow>& schema);
    static std::string_view HashToString(int id);

    /// Each replaces the callback of the last call, also with none. A subclass that overrides one of a
    /// pair keeps the other in sight with `using`.
    virtual void Open() { Open(nullptr); }
    void Open(Callback whenOpened);
    virtual void Close() { Close(nullptr); }
    void Close(Callback whenClosed);

    /// Spares the player the frame in which it is not yet laid out.
    void OpenThenEnableCanvasAtNextFrame();

    /// Deactivates it at once, with no step and no callback.
    void ForceClose();

    virtual void SetVisible(bool visible);
    bool IsVisible() const;

    bool IsOpening() const { return isOpening; }

    /// From Close until it has closed, or is opened again.
    bool IsAskedToClose() const { return askedToClose; }

    bool IsReusable() const { return reuseWindow; }
    const std::string& OverrideParentCanvas() const { return overrideParentCanvas; }

    Ref<Animator> animator();

    /// Each tells whether the animator has that parameter.
    bool SetTrigger(Animator::Id id) { return SetOrResetTrigger(true, id); }
    bool ResetTrigger(Animator::Id id) { return SetOrResetTrigger(false, id); }
    bool SetOrResetTrigger(bool set, Animator::Id id);

    /// Has no effect before the animator's first use.
    void SetAnimSpeed(float speed);
    void SetCancelClose(bool value) { cancelClose = value; }

protected:
    virtual void TrackOpening() {}
    virtual void TrackClosing() {}

    virtual void OnOpening();
    virtual void OnOpened();
    virtual void OnClosing();
    virtual void OnClosed();

    bool reuseWindow = false;          // closing only deactivates it
    std::string overrideParentCanvas;  // names the canvas that it pops up on, if not the main one
    bool cancelClose = false;          // it was opened while it closed

private:
    friend class BaseWindowOpenedState;
    friend class BaseWindowClosedState;

    Routine ShowAtNextFrame();
    void AllowInput(bool allowed);

    Ref<Animator> cachedAnimator;
    Callback onOpened;
    Callback onClosed;
    bool isOpening = false;
    bool isClosing = false;
    bool askedToClose = false;
};

class SubMenuBaseWindow : public BaseWindow {};

/// Goes on the state in which a window opens.
class BaseWindowOpenedState : public StateBehaviour {
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;
    Ref<BaseWindow> WindowOf(const Animator& animator);

    Ref<BaseWindow> window;
};

/// Goes on the state in which a window closes.
class BaseWindowClosedState : public StateBehaviour {
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;

    Ref<BaseWindow> baseWindow;
};

}  // namespace Kvo
