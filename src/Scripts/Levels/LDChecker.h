#pragma once

#include "Framework/Core/KvoMono.h"

/// Has the content check look for common mistakes among its descendants.
class LDChecker : public Kvo::KvoMono {
public:
    void SanityCheck() override;
};
