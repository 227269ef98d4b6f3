#pragma once

#include "Engine/Maths/Vector.h"

namespace Engine {

/// An axis-aligned box.
struct Bounds {
    Vector3 min;
    Vector3 max;

    Vector3 Size() const { return max - min; }
    Vector3 Center() const { return (min + max) / 2.f; }

    void Encapsulate(Vector3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    /// The smallest box that holds this one once it is transformed.
    Bounds Transformed(const Matrix4& matrix) const {
        const Vector3 center = MultiplyPoint(matrix, Center());
        Vector3 reach;
        for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vector3(matrix[axis])) * Size()[axis] / 2.f;
        return {center - reach, center + reach};
    }
};

}  // namespace Engine
