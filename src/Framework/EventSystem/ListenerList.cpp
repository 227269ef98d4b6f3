#include "Framework/EventSystem/ListenerList.h"

#include <algorithm>
#include <span>

namespace Kvo {
namespace {

/// Holds the plain targets of a raise. Raises nest, so one stack serves them all.
class Pins {
public:
    explicit Pins(std::span<const AnyDelegate> listeners) {
        for (const AnyDelegate& listener : listeners) {
            if (listener.HasPlainTarget()) stack.push_back(listener.Pin());
        }
    }

    Pins(const Pins&) = delete;
    Pins& operator=(const Pins&) = delete;

    ~Pins() {
        // One by one and off the stack first: a released target may raise events of its own.
        while (stack.size() > base) {
            const auto released = std::move(stack.back());
            stack.pop_back();
        }
    }

private:
    struct Stack : std::vector<std::shared_ptr<const void>> {};

    Stack& stack = Global<Stack>();
    std::size_t base = stack.size();
};

}  // namespace

void ListenerList::Add(AnyDelegate listener) {
    Listeners& list = Edit();
    // Many components never unregister; they are dropped here rather than let the list grow.
    if (list.size() == list.capacity()) std::erase_if(list, std::mem_fn(&AnyDelegate::IsDead));
    hadPlainTargets |= listener.HasPlainTarget();
    list.push_back(std::move(listener));
}

void ListenerList::RemoveAll(const AnyDelegate& listener) {
    std::erase(Edit(), listener);
}

void ListenerList::RemoveLast(const AnyDelegate& listener) {
    Listeners& list = Edit();
    const auto last = std::find(list.rbegin(), list.rend(), listener);
    if (last != list.rend()) list.erase(std::next(last).base());
}

void ListenerList::RaisePinned(const void* payload) {
    const Walk walk(*this);
    const Pins pins({walk.first, walk.last});
    CallEach(walk.first, walk.last, payload);
}

void ListenerList::ReleaseRetired() {
    // Freed only once the list is in order again: a listener's closure may raise this event.
    const auto released = std::move(retired);
}

int ListenerList::Count() const {
    return static_cast<int>(std::ranges::count(listeners, false, &AnyDelegate::IsDead));
}

ListenerList::Listeners& ListenerList::Edit() {
    if (walked) {
        // A move hands over the elements where they are, for the raises that walk them.
        Listeners copy = listeners;
        retired.push_back(std::exchange(listeners, std::move(copy)));
        walked = false;
    }
    return listeners;
}

}  // namespace Kvo
