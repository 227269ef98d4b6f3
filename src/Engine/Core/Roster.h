#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace Engine {

/// The things that a system visits each frame, in the order they joined. Joining and leaving take
/// constant time and are safe in the middle of a visit. A member must leave before it is freed:
/// components join in OnEnable and leave in OnDisable.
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

    /// Visits those who were members when the visit began and still are when their turn comes.
    template <class Visit>
    void ForEach(Visit&& visit) {
        struct Visiting {
            int& visits;
            ~Visiting() { --visits; }
        } const visiting{++visits};
        for (std::size_t i = 0, count = members.size(); i < count; ++i) {
            if (members[i]) visit(*members[i]);
        }
    }

    /// The member of longest standing, if any.
    T* First() const {
        for (T* member : members) {
            if (member) return member;
        }
        return nullptr;
    }

    std::size_t Count() const { return places.size(); }

private:
    void CloseGaps() {
        std::erase(members, nullptr);
        for (std::size_t i = 0; i < members.size(); ++i) places[members[i]] = i;
    }

    std::vector<T*> members;  // null where one has left
    std::unordered_map<T*, std::size_t> places;
    int visits = 0;
};

}  // namespace Engine
