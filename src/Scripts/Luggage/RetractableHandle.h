#pragma once

#include "Framework/Prelude.h"

/// The handle of a piece of luggage, pulled out while it is carried and pushed in while it stands. It
/// starts pulled out.
class RetractableHandle : public Component {
public:
    static void Describe(Schema<RetractableHandle>& schema);

    bool Retracted() const { return retracted; }

    /// Shows the one model of the handle and hides the other.
    void SetRetracted(bool value);

    Ref<GameObject> openedMesh;
    Ref<GameObject> closedMesh;

private:
    void Awake() override { SetRetracted(false); }

    bool retracted = false;
};
