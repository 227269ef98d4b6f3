#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Audio/SoundFile.h"

namespace Engine {

/// A cooked sound. Loading it learns no more than its length; it is decoded when a device plays it.
class AudioClip : public Asset {
public:
    static void Describe(Schema<AudioClip>& schema);

    /// In seconds, at pitch 1.
    float Length() const { return length; }

    SoundFile Open() const { return SoundFile(File()); }

private:
    void OnLoaded(const DataNode& source) override;

    float length = 0;
};

}  // namespace Engine
