/*
 * Loading flattens the tree of groups into a list of faders, parents before children, so that an
 * index stands for a group and the parent links lead up to the master. No level is stepped from
 * frame to frame: a snapshot stores a start and a target in each fader and one clock for the whole
 * mixer, and levels are worked out when asked for. Exposed values are laid over that result. The
 * faders point into the tree, which must stay where it is once loaded.
 */
#include "Engine/Audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Names.h"
#include "Engine/Core/Time.h"

namespace Engine {

ENGINE_REGISTER(AudioMixer);

// Twenty decibels are a factor of ten: -20 gives 0.1, and 0 gives 1.
float MixLevels::Gain() const {
    return volume <= silence ? 0 : std::pow(10.f, volume / 20);
}

void AudioMixer::Overrides::Describe(Schema<Overrides>& schema) {
    schema.Field("volume", &Overrides::volume).Field("lowpass", &Overrides::lowpass);
}

MixLevels AudioMixer::Overrides::Over(MixLevels levels) const {
    return {volume.value_or(levels.volume), lowpass.value_or(levels.lowpass)};
}

void AudioMixer::Group::Describe(Schema<Group>& schema) {
    schema.Field("name", &Group::name)
        .Field("volume", &Group::volume)
        .Field("lowpass", &Group::lowpass)
        .Field("volumeParameter", &Group::volumeParameter)
        .Field("lowpassParameter", &Group::lowpassParameter)
        .Field("children", &Group::children);
}

void AudioMixer::Describe(Schema<AudioMixer>& schema) {
    schema.Field("master", &AudioMixer::master).Field("snapshots", &AudioMixer::snapshots);
}

void AudioMixer::OnLoaded(const DataNode& source) {
    AddFaders(master, std::nullopt);
    const DataNode* written = source.Find("snapshots");
    if (!written) return;
    for (const DataNode& snapshot : written->Entries()) {
        // The index is not wanted here; the call is made for the error it raises at a name that no
        // group has. It searches the faders, so they must be filled first.
        for (const DataNode& group : snapshot.Entries())
            SkipOnError([&] { RequireGroup(group.Key(), group); });
    }
}

void AudioMixer::AddFaders(const Group& group, std::optional<std::size_t> parent) {
    // Kept as a number, because adding the children may reallocate the list.
    const std::size_t index = faders.size();
    faders.push_back({.group = &group, .parent = parent, .from = group, .to = group});
    for (const Group& child : group.children) AddFaders(child, index);
}

std::size_t AudioMixer::RequireGroup(std::string_view groupName, const DataNode& where) const {
    std::vector<std::string> names;
    for (const Fader& fader : faders) names.push_back(fader.group->name);
    const auto found = std::ranges::find(names, groupName);
    if (found == names.end()) where.Fail(UnknownName("mixer group", groupName, names));
    // The names stand in the order of the faders, so the place is the fader's index. Of groups
    // with the same name, the first is found.
    return found - names.begin();
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) const {
    if (!GetFloat(parameter) || !std::isfinite(value)) return false;
    // Goes on past the first match, as several groups may share a parameter.
    for (Fader& fader : faders) {
        if (fader.group->volumeParameter == parameter) fader.exposed.volume = value;
        if (fader.group->lowpassParameter == parameter) fader.exposed.lowpass = value;
    }
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    // A level that is not exposed has an empty parameter name, which an empty request would
    // otherwise match.
    if (parameter.empty()) return std::nullopt;
    for (const Fader& fader : faders) {
        if (fader.group->volumeParameter == parameter) return Levels(fader).volume;
        if (fader.group->lowpassParameter == parameter) return Levels(fader).lowpass;
    }
    return std::nullopt;
}

bool AudioMixer::TransitionTo(const std::string& snapshot, float seconds) const {
    if (!snapshots.contains(snapshot)) return false;
    const auto& changes = snapshots.at(snapshot);
    for (Fader& fader : faders) {
        const auto change = changes.find(fader.group->name);
        // Must come before `to` and the clock change, since Gliding reads them. Interrupted
        // halfway from 0 to -20, a fader sets out again from -10.
        fader.from = Gliding(fader);
        // A group that the snapshot leaves out returns to the levels it was loaded with.
        fader.to = (change == changes.end() ? Overrides() : change->second).Over(*fader.group);
    }
    glideStart = Time::RealNow();
    glideSeconds = seconds;
    return true;
}

MixLevels AudioMixer::Gliding(const Fader& fader) const {
    const auto elapsed = static_cast<float>(Time::RealNow() - glideStart);
    // A glide of zero seconds ends here, ahead of the division.
    if (elapsed >= glideSeconds) return fader.to;
    const float progress = elapsed / glideSeconds;
    return {std::lerp(fader.from.volume, fader.to.volume, progress),
            std::lerp(fader.from.lowpass, fader.to.lowpass, progress)};
}

AudioMixerGroup AudioMixerGroup::Parse(const DataNode& node) {
    AudioMixerGroup group;
    if (node.IsNull()) return group;
    const std::string& path = node.Text();
    const auto slash = path.rfind('/');
    if (slash != std::string::npos) group.mixer = Resources::Load<AudioMixer>(path.substr(0, slash));
    if (!group.mixer) node.Fail("'" + path + "' is not the path of a mixer followed by one of its groups");
    group.index = group.mixer->RequireGroup(path.substr(slash + 1), node);
    return group;
}

MixLevels AudioMixerGroup::Output() const {
    MixLevels output;
    if (!mixer) return output;
    // Tests for a value, not for zero, so the master at index 0 still counts. A group at -6 under
    // a master at -4 comes to -10.
    for (std::optional at = index; at; at = mixer->faders[*at].parent) {
        const MixLevels levels = mixer->Levels(mixer->faders[*at]);
        if (levels.volume <= MixLevels::silence) return levels;
        output.volume += levels.volume;
        output.lowpass = std::min(output.lowpass, levels.lowpass);
    }
    return output;
}

}  // namespace Engine
