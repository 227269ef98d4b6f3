#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <tuple>

#include "Framework/EventSystem/GameEvent.h"

namespace Kvo {

/// A wait that ends once an event has fired, and keeps the last payload. It listens from its construction
/// until it is disposed or destroyed, or its owner unregisters.
template <class... Payload>
class EventWait : public Wait {
public:
    EventWait(const EventWait&) = delete;
    EventWait& operator=(const EventWait&) = delete;
    ~EventWait() override { Dispose(); }

    bool KeepWaiting() override { return !trigger->triggered; }
    void ResetEvent() { trigger->triggered = false; }

    /// Lets the routine go on as if the event had fired. A wait that keeps a payload has none to give.
    void CancelWait()
        requires(sizeof...(Payload) == 0)
    {
        trigger->triggered = true;
    }

    /// Throws if the event has not fired.
    const auto& GetParam() const
        requires(sizeof...(Payload) > 0)
    {
        return std::get<0>(trigger->param.value());
    }

    void Dispose() {
        if (removeListener) std::exchange(removeListener, nullptr)();
    }

protected:
    EventWait() = default;

    Delegate<Payload...> Listener() const { return {trigger.get(), &Trigger::Fire}; }

    std::function<void()> removeListener;

private:
    /// Shared, because a raise may outlast the routine that holds the wait.
    struct Trigger : std::enable_shared_from_this<Trigger> {
        void Fire(const Payload&... payload) {
            param.emplace(payload...);
            triggered = true;
        }

        std::optional<std::tuple<std::remove_cvref_t<Payload>...>> param;
        bool triggered = false;
    };

    std::shared_ptr<Trigger> trigger = std::make_shared<Trigger>();
};

/// `co_await WaitForEvent(events.loadingScreenOpened, this)`. It can't be made inside a registering scope.
template <class... Payload>
class WaitForEvent final : public EventWait<Payload...> {
public:
    WaitForEvent(GameEvent<Payload...>& myEvent, EventOwner context) {
        myEvent.AddListener(this->Listener(), context);
        this->removeListener = [&myEvent, listener = this->Listener()] { myEvent.RemoveListener(listener); };
    }
};

}  // namespace Kvo
