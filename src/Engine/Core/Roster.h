#pragma once

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Core/Prefetch.h"

namespace Engine {

/// The things that a system visits each frame, in the order they joined. Joining, leaving and being
/// passed over take constant time and are safe in the middle of a visit. A member must leave before it
/// is freed: components join in OnEnable and leave in OnDisable.
template <class T>
class Roster {
public:
    void Add(T* member) {
        if (visits == 0 && members.size() > 2 * places.size()) CloseGaps();
        if (places.try_emplace(member, members.size()).second) members.push_back(member);
    }

    void Remove(T* member) {
        if (auto place = places.extract(member)) members[place.mapped()] = nullptr;
    }

    /// Leaves a member out of the visits until it is resumed, keeping its place in the order. Neither
    /// does anything to one that is not a member.
    void Suspend(T* member) {
        if (const auto place = places.find(member); place != places.end()) members[place->second] = nullptr;
    }
    void Resume(T* member) {
        if (const auto place = places.find(member); place != places.end()) members[place->second] = member;
    }

    /// Visits those who were members when the visit began and still are when their turn comes.
    template <class Visit>
    void ForEach(Visit&& visit) {
        struct Visiting {
            int& visits;
            ~Visiting() { --visits; }
        } const visiting{++visits};
        for (std::size_t i = 0, count = members.size(); i < count; ++i) {
            // Members lie scattered in memory: the visit of one is time enough to fetch another.
            if (i + prefetchAhead < count) Prefetch(members[i + prefetchAhead]);
            if (members[i]) visit(*members[i]);
        }
    }

    /// The member of longest standing that is not suspended, if any.
    T* First() const {
        for (T* member : members) {
            if (member) return member;
        }
        return nullptr;
    }

    std::size_t Count() const { return places.size(); }

private:
    void CloseGaps() {
        std::vector<std::pair<std::size_t, T*>> order;
        order.reserve(places.size());
        for (const auto& [member, place] : places) order.emplace_back(place, member);
        std::ranges::sort(order);
        std::vector<T*> closed;
        closed.reserve(order.size());
        for (const auto& [place, member] : order) {
            places[member] = closed.size();
            closed.push_back(members[place] ? member : nullptr);
        }
        members = std::move(closed);
    }

    static constexpr std::size_t prefetchAhead = 4;

    std::vector<T*> members;  // null where one has left or is suspended
    std::unordered_map<T*, std::size_t> places;
    int visits = 0;
};

}  // namespace Engine
