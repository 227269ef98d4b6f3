#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Assets/Asset.h"

namespace Engine {

/// What a mixer group does to the sound that passes through it.
struct MixLevels {
    static constexpr float silence = -80;
    static constexpr float openFilter = 22'000;

    /// The volume as a factor; 0 at `silence` and below.
    float Gain() const;

    float volume = 0;            // decibels
    float lowpass = openFilter;  // cut-off in hertz
};

/// A tree of groups, each of which turns down and muffles all that is played through it or below it.
/// The tree never changes, but its levels are live: everyone who holds the mixer moves the same faders.
class AudioMixer : public Asset {
public:
    static void Describe(Schema<AudioMixer>& schema);

    /// Sets an exposed parameter, which snapshots leave alone from then on. False if there is none of
    /// that name, or the value is no finite number.
    bool SetFloat(std::string_view parameter, float value) const;
    std::optional<float> GetFloat(std::string_view parameter) const;

    /// Glides from the present levels to a snapshot's in real seconds. False if there is no such snapshot.
    bool TransitionTo(const std::string& snapshot, float seconds) const;

private:
    friend class AudioMixerGroup;

    /// Levels that take the place of others where they are given.
    struct Overrides {
        static void Describe(Schema<Overrides>& schema);
        MixLevels Over(MixLevels levels) const;

        std::optional<float> volume;
        std::optional<float> lowpass;
    };

    struct Group : MixLevels {
        static void Describe(Schema<Group>& schema);

        std::string name;
        std::string volumeParameter;  // the names under which the levels are exposed, if they are
        std::string lowpassParameter;
        std::vector<Group> children;
    };

    /// The live state of a group.
    struct Fader {
        const Group* group;
        std::optional<std::size_t> parent;
        MixLevels from;
        MixLevels to;
        Overrides exposed;
    };

    void OnLoaded(const DataNode& source) override;
    void AddFaders(const Group& group, std::optional<std::size_t> parent);
    std::size_t RequireGroup(std::string_view groupName, const DataNode& where) const;
    MixLevels Gliding(const Fader& fader) const;
    MixLevels Levels(const Fader& fader) const { return fader.exposed.Over(Gliding(fader)); }

    Group master;
    std::map<std::string, std::map<std::string, Overrides>> snapshots;  // by name, then by group

    mutable std::vector<Fader> faders;
    mutable double glideStart = 0;
    mutable float glideSeconds = 0;
};

/// Refers to one group of a mixer, or to none. Data gives the mixer's path and then the group's name:
/// "Audio/Mixer/Music".
class AudioMixerGroup {
public:
    explicit operator bool() const { return mixer != nullptr; }
    bool operator==(const AudioMixerGroup&) const = default;

    const AssetPtr<AudioMixer>& Mixer() const { return mixer; }

    /// The effect of this group and all above it: volumes add up, and the lowest cut-off counts.
    MixLevels Output() const;

    friend void Read(const DataNode& node, AudioMixerGroup& value, const ReadContext&) {
        value = Parse(node);
    }

private:
    static AudioMixerGroup Parse(const DataNode& node);

    AssetPtr<AudioMixer> mixer;
    std::size_t index = 0;
};

}  // namespace Engine
