#pragma once

#include <vector>

#include "Framework/EventSystem/Delegate.h"

namespace Kvo {

/// The listeners of one event, in the order they were added. A raise works on the list as it stood when
/// the raise began, keeps its plain targets alive until it is over, and allocates nothing unless the
/// list is changed meanwhile. The list must outlive its raises.
class ListenerList {
public:
    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    void Add(AnyDelegate listener);
    void RemoveAll(const AnyDelegate& listener);
    void RemoveLast(const AnyDelegate& listener);

    /// Inline, since most events have a listener or two and a raise should cost little more than calls.
    [[gnu::always_inline]] void Raise(const void* payload) {
        if (hadPlainTargets) return RaisePinned(payload);
        const Walk walk(*this);
        CallEach(walk.first, walk.last, payload);
    }

    /// How many listeners a raise would call.
    int Count() const;

private:
    using Listeners = std::vector<AnyDelegate>;

    /// Marks a raise as running for as long as it lasts, however it ends. Flags rather than a count of
    /// raises, so that one raise after another doesn't wait on a value in memory.
    class Walk {
    public:
        [[gnu::always_inline]] explicit Walk(ListenerList& list)
            : list(list),
              first(list.listeners.data()),
              last(first + list.listeners.size()),
              outermost(!list.raising) {
            list.raising = true;
            list.walked = true;
        }

        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

        // Inline on the unwinding path too, or the walk would have to be kept in memory.
        [[gnu::always_inline]] ~Walk() {
            if (!outermost) return;
            list.raising = false;
            list.walked = false;
            if (!list.retired.empty()) list.ReleaseRetired();
        }

        ListenerList& list;
        // The listeners stay where they are when the list is copied.
        const AnyDelegate* const first;
        const AnyDelegate* const last;
        const bool outermost;
    };

    static void CallEach(const AnyDelegate* first, const AnyDelegate* last, const void* payload) {
        for (; first != last; ++first) {
            if (first->IsLive()) [[likely]]
                first->Call(payload);
        }
    }

    void RaisePinned(const void* payload);
    void ReleaseRetired();

    /// The list for changing: a copy, if a running raise may be walking the present one.
    Listeners& Edit();

    Listeners listeners;

    /// The lists that running raises still walk, freed when the last of them ends.
    std::vector<Listeners> retired;
    bool raising = false;
    bool walked = false;  // by a running raise, since the last copy
    bool hadPlainTargets = false;
};

}  // namespace Kvo
