#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Engine/Core/Described.h"
#include "Engine/Maths/Vector.h"

namespace Engine {

class Component;
class DataNode;
class GameObject;
class Remap;
struct TypeInfo;

/// What a value is being read for.
struct ReadContext {
    GameObject* object = nullptr;        // where relative references start; none in an asset
    std::span<GameObject* const> roots;  // of the file being read
};

/// A described field. `owner` always points at the whole object whose TypeInfo lists the field.
struct FieldInfo {
    /// How a clip moves the field from key to key.
    enum class Motion { None, Linear, Step, Rotation, Swap };

    std::string name;
    const std::type_info* valueType = nullptr;
    std::function<void(void* owner, const DataNode&, const ReadContext&)> read;
    std::function<void(void* to, const void* from, const Remap&)> copy;

    /// Numbers, switches, vectors, colours and rotations (x, y, z, w) can be moved as up to four floats.
    Motion motion = Motion::None;
    int channels = 0;
    std::function<Vector4(const void* owner)> get;
    std::function<void(void* owner, Vector4)> set;
    Vector4 (*readChannels)(const DataNode&, Vector4 whereUnsaid) = nullptr;

    /// Assets, texts and enumerations are swapped whole. The kinds above can be got and set whole too.
    std::function<std::any(const void* owner)> getWhole;
    std::function<void(void* owner, const std::any&)> setWhole;
    std::any (*readWhole)(const DataNode&) = nullptr;
};

/// A method that data can call by name. It takes one argument at most.
struct MethodInfo {
    template <class... Parameter>
    bool Takes() const {
        return sizeof...(Parameter) == (parameter ? 1 : 0) && ((*parameter == typeid(Parameter)) && ...);
    }

    std::string name;
    const std::type_info* valueType = nullptr;  // of its result
    const std::type_info* parameter = nullptr;  // without const or reference; none if it takes nothing

    /// `argument` holds a value of exactly the parameter's type.
    std::function<std::any(void* owner, const std::any& argument)> invoke;

    /// Null if the parameter is of a type that data can't spell.
    std::any (*readArgument)(const DataNode&, const ReadContext&) = nullptr;
    std::any (*copyArgument)(const std::any&, const Remap&) = nullptr;
};

/// All that the engine knows of a class: the result of its Describe.
struct TypeInfo {
    /// The type of an object that was made through a TypeInfo, or whose class is registered.
    static const TypeInfo& Of(const Described& object);

    /// A registered type by its short name, or by its full name where two share one; else null.
    static const TypeInfo* Find(std::string_view name);

    /// The same, but an unknown name is a ContentError blamed on `where`.
    static const TypeInfo& Require(std::string_view name, const DataNode& where);

    /// Reads "Type.Method".
    static std::pair<const TypeInfo&, const MethodInfo&> RequireTypeAndMethod(const DataNode& name);

    static std::vector<const TypeInfo*> Registered();

    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
    const FieldInfo& RequireField(std::string_view fieldName, const DataNode& where) const;
    const MethodInfo& RequireMethod(std::string_view methodName, const DataNode& where) const;

    /// Reads the entries of a map into the fields, in the order they were described. An unknown or
    /// faulty entry is logged and skipped; the `reserved` keys are somebody else's business.
    void ReadFields(void* owner, const DataNode& map, const ReadContext& context,
                    std::initializer_list<std::string_view> reserved = {}) const;
    void CopyFields(void* to, const void* from, const Remap& remap) const;

    /// A new instance; none if the class is abstract or no `Base`.
    template <class Base>
    std::unique_ptr<Base> Create() const {
        std::unique_ptr<Described> made = create ? create() : nullptr;
        return std::unique_ptr<Base>(dynamic_cast<Base*>(made.get()) ? dynamic_cast<Base*>(made.release())
                                                                     : nullptr);
    }

    const std::type_info* id = nullptr;
    std::string name;
    std::string fullName;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::string fileExtension;  // of an asset that is a cooked file rather than YAML
    bool isComponent = false;
    std::unique_ptr<Described> (*create)() = nullptr;
    bool (*isInstance)(const Described&) = nullptr;
};

/// The `owner` that an object's fields and methods expect.
inline void* WholeObject(Described& object) {
    return dynamic_cast<void*>(&object);
}
inline const void* WholeObject(const Described& object) {
    return dynamic_cast<const void*>(&object);
}

template <class T>
bool IsA(const Described& object) {
    return dynamic_cast<const T*>(&object) != nullptr;
}

}  // namespace Engine
