#include "Framework/EventSystem/ListenerList.h"

#include <algorithm>

namespace Kvo {
namespace {

/// Holds the plain targets of a raise. Raises nest, so one stack serves them all.
class Pins {
public:
    explicit Pins(const std::vector<AnyDelegate>& listeners) {
        for (const AnyDelegate& listener : listeners) {
            if (listener.HasPlainTarget()) stack.push_back(listener.Pin());
        }
    }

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

void ListenerList::Raise(const void* payload) {
    const std::shared_ptr<const Listeners> current = listeners;
    std::optional<Pins> pins;
    if (hadPlainTargets) pins.emplace(*current);
    for (const AnyDelegate& listener : *current) {
        if (!listener.IsDead()) listener.Call(payload);
    }
}

int ListenerList::Count() const {
    return static_cast<int>(std::ranges::count(*listeners, false, &AnyDelegate::IsDead));
}

ListenerList::Listeners& ListenerList::Edit() {
    if (listeners.use_count() > 1) listeners = std::make_shared<Listeners>(*listeners);
    return *listeners;
}

}  // namespace Kvo
