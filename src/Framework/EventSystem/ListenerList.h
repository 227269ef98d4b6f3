#pragma once

#include <memory>
#include <vector>

#include "Framework/EventSystem/Delegate.h"

namespace Kvo {

/// The listeners of one event, in the order they were added. A raise works on the list as it stood when
/// the raise began, keeps its plain targets alive until it is over, and allocates nothing.
class ListenerList {
public:
    void Add(AnyDelegate listener);
    void RemoveAll(const AnyDelegate& listener);
    void RemoveLast(const AnyDelegate& listener);
    void Raise(const void* payload);

    /// How many listeners a raise would call.
    int Count() const;

private:
    using Listeners = std::vector<AnyDelegate>;

    /// The list for changing: a copy, if a raise is using the present one.
    Listeners& Edit();

    std::shared_ptr<Listeners> listeners = std::make_shared<Listeners>();
    bool hadPlainTargets = false;
};

}  // namespace Kvo
