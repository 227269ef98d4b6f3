#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Engine/Core/Names.h"

namespace Kvo {

/// A field of an object that can be saved. Its class lists them all, in the order they are stored, in
///     std::vector<Kvo::SavedField> SavedFields();
struct SavedField {
    std::string_view name;
    std::variant<bool*, int*, float*> value;
};

class DamagedSave : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An object as it is stored: the name of its class and the values of its fields.
struct SavedRecord {
    struct Member {
        std::string name;
        std::variant<bool, int, float> value;
    };

    template <class T>
    static SavedRecord Of(T object) {
        return {Engine::FullTypeName(typeid(T)), Values(object.SavedFields())};
    }

    /// Throws a DamagedSave unless this is a whole `T`.
    template <class T>
    T As() const {
        T object;
        Fill(Engine::FullTypeName(typeid(T)), object.SavedFields());
        return object;
    }

    std::string className;
    std::vector<Member> members;

private:
    static std::vector<Member> Values(const std::vector<SavedField>& fields);
    void Fill(std::string_view expectedClass, const std::vector<SavedField>& fields) const;
};

}  // namespace Kvo
