#pragma once

namespace Engine {

template <class T>
class Schema;

/// Root of every class that data can name: components, assets, and values whose class a designer
/// picks. Such a class lists its fields in `static void Describe(Schema<T>&)`; see Assets/Schema.h.
class Described {
public:
    virtual ~Described() = default;
};

}  // namespace Engine
