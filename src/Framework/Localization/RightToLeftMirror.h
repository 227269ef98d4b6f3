#pragma once

#include "Framework/Prelude.h"

namespace Kvo {

/// Lays its interface out as in a mirror while the language reads from the right: every rectangle from
/// its own down swaps left for right, rows run from the right and labels set to one side go to the
/// other, a bar or a slider along a row fills from the right, and a tilt goes the other way. Pictures and
/// words are not turned over. With `turnOver` the object is turned over as a whole instead, pictures and all,
/// about its pivot: for a drawing without words, such as a route. A part below with a mirror of its own
/// is left to it. It follows the changes of language.
class RightToLeftMirror : public Component {
public:
    static void Describe(Schema<RightToLeftMirror>& schema);

private:
    void Awake() override;
    void OnEnable() override { Follow(); }
    void OnDestroy() override;

    void Follow();
    void Mirror(GameObject& object);

    bool turnOver = false;
    bool mirrored = false;
};

}  // namespace Kvo
