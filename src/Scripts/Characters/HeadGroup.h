#pragma once

#include "Engine/Rendering/Renderer.h"
#include "Framework/Prelude.h"

/// Carries a head that is kept outside its skeleton along with one of the bones.
class HeadGroup : public Component {
public:
    static void Describe(Schema<HeadGroup>& schema);

    /// Makes the head's outline as thick as the body's, however the head is scaled.
    void AutoCorrectHeadOutlineWidth();

private:
    void Awake() override;
    void LateUpdate() override;

    Ref<Transform> theParent;
    bool scaleCompensate = false;  // keeps its own scale rather than take the skeleton's
    Ref<Transform> skeletonScaleBone;
    Ref<Renderer> head;  // the outline goes into its own copy of its material
    AssetPtr<Material> bodyMaterial;
};
