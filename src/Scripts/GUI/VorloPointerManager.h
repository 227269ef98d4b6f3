#pragma once

#include "Framework/PointerManager/PointerManager.h"

/// The game's pointer manager. It blocks from the end of a level, or the start of a loading, until the
/// loading screen is asked to close.
class VorloPointerManager : public Kvo::PointerManager {
public:
    enum eVorloBlockedBy { Shop = 16, Cinematic = 32, Loading = 64, Challenge = 128, Tips = 256 };

    std::string GetBlockerList() const override;

private:
    void Awake() override;
    void BlockForLoading() { BlockFor(Loading); }
    void UnblockForLoading() { UnblockFor(Loading); }
};
