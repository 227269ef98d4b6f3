/*
 * Blends clips in layers and writes the result to the fields they drive. Add finds or makes the
 * clip's binding, takes the fields over with Drive and gathers weighted changes with Blend;
 * EndLayer folds these into each slot's value, and Write shows it. A layer must be ended before
 * Write, or its changes are not in what is shown. Links refer to slots by index, and slots are
 * only ever appended until Unbind clears them together with the bindings.
 */
#include "Engine/Animation/Pose.h"

#include <fmt/format.h>

#include "Engine/Core/Prefetch.h"
#include "Engine/Scene/GameObject.h"

namespace Engine {
namespace {

using Motion = FieldInfo::Motion;

const glm::bvec4 noChannels(false);
const glm::bvec4 allChannels(true);

/// Of the two quaternions that are this rotation, the one from which the way to `other` is shorter.
Vector4 Facing(Vector4 rotation, Vector4 other) {
    return glm::dot(rotation, other) < 0 ? -rotation : rotation;
}

}  // namespace

void Pose::Add(const AssetPtr<AnimationClip>& clip, float time, float weight) {
    if (!clip || weight <= 0) return;
    const std::vector<Link>& links = BindingOf(clip).links;
    for (auto link = links.begin(); link != links.end();) {
        const Link& first = *link;
        Slot& slot = slots[first.slot];
        // Links are sorted by slot, so this finds all the clip's tracks for one field. They are
        // applied on top of one another and blended once, so that the clip's weight counts once
        // per field.
        const auto end =
            std::find_if(link, links.end(), [&](const Link& next) { return next.slot != first.slot; });
        if (slot.target.Get()) {
            glm::bvec4 channels = noChannels;
            for (auto own = link; own != end; ++own) channels = channels || own->track->channels;
            // Must come before the rest value is used below, because this is what reads it from a
            // field that was free.
            slot.Drive(channels);
            Vector4 keyed = slot.rest;
            for (auto own = link; own != end; ++own) keyed = own->track->Apply(keyed, time);
            slot.Blend(keyed, channels, *std::prev(end)->track, weight);
        }
        link = end;
    }
}

void Pose::EndLayer() {
    for (Slot& slot : slots) {
        if (slot.weight == 0) continue;
        // Every change in a layer is measured from the same value, so the order of clips doesn't
        // matter. From 10, a key of 20 at weight 0.5 and one of 30 at 0.25 add 5 + 5 and give 20.
        slot.value += slot.change;
        // Only values that can't be blended have a lead weight. The heaviest wins if it weighs at
        // least as much as what shows through from beneath: 0.4 of a total of 0.7 beats the
        // remaining 0.3.
        if (slot.leadWeight > 0 && slot.leadWeight >= 1 - slot.weight) {
            slot.value = slot.lead;
            slot.whole = slot.leadWhole;
        }
        slot.weight = slot.leadWeight = 0;
        slot.change = {};
    }
}

// Setting a field can run game code, which may add slots or drop them all: hence the indices.
void Pose::Write(Idle idle) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        // Channels shown last time are included even if nothing drives them now, so that they are
        // put back to rest.
        const glm::bvec4 channels = slot.driven || slot.shown;
        if (channels == noChannels) continue;
        if (slot.driven == noChannels) slot.StartAtRest();
        // With Release, a channel that was let go is written at rest once and then counts as free,
        // so its rest is read anew when next driven. With Keep it stays taken, and rest is shown
        // again on each write.
        slot.shown = idle == Idle::Keep ? channels : slot.driven;
        slot.driven = noChannels;
        // Nothing may use the slot after this, since the field's setter can invalidate the
        // reference.
        slot.Show(channels);
    }
}

void Pose::ReturnToRest() {
    for (Slot& slot : slots) slot.driven = noChannels;
    Write();
}

void Pose::Unbind() {
    // The slots hold the rest values, so the fields must be restored before the slots are cleared.
    ReturnToRest();
    slots.clear();
    bindings.clear();
}

void Pose::Fire(const AssetPtr<AnimationClip>& clip, std::size_t event) {
    // A copy, because the call can run code that changes the bindings.
    const BoundCall call = BindingOf(clip).calls[event];
    call.Invoke();
}

// The other two prefetches walk through these arrays, so this one is of use ahead of them.
void Pose::PrefetchOwn() const {
    Prefetch(slots.data(), slots.size());
    Prefetch(bindings.data(), bindings.size());
}

void Pose::PrefetchTargets() const {
    for (const Binding& binding : bindings) Prefetch(binding.links.data(), binding.links.size());
    // Most targets are transforms, and the size of the others is unknown.
    for (const Slot& slot : slots) {
        slot.target.Prefetch();
        Prefetch(static_cast<const char*>(slot.owner), sizeof(Transform));
    }
}

/// What a pose reads of a track in every frame lies on its first line.
void Pose::PrefetchTracks(const AnimationClip* clip) const {
    const auto binding =
        std::ranges::find(bindings, clip, [](const Binding& known) { return known.clip.get(); });
    if (binding == bindings.end()) return;
    for (const Link& link : binding->links) Prefetch(reinterpret_cast<const char*>(link.track), 64);
}

// The reference holds only until another binding is added or the pose is unbound. A track or event
// that fails is skipped, and the rest of the clip still plays.
const Pose::Binding& Pose::BindingOf(const AssetPtr<AnimationClip>& clip) {
    const auto known = std::ranges::find(bindings, clip, &Binding::clip);
    if (known != bindings.end()) return *known;

    Binding binding{clip};
    for (const ClipTrack& track : clip->Tracks()) {
        SkipOnError([&] {
            if (Object* target = FindTarget(track))
                binding.links.push_back({&track, SlotOf(*target, track.field->name)});
        });
    }
    // Stable, so the tracks of one field are applied in the clip's order.
    std::ranges::stable_sort(binding.links, {}, &Link::slot);
    GameObject* const root = &owner.GetGameObject();
    for (const AnimationClip::Event& event : clip->Events()) {
        // Added before it is bound, to keep the indices in step with the clip's events. If binding
        // fails it has no target, and invoking it does nothing.
        BoundCall& call = binding.calls.emplace_back();
        SkipOnError([&] { call = BoundCall::Bind(event.call, {root, {&root, 1}}, nullptr); });
    }
    return bindings.emplace_back(std::move(binding));
}

/// The path starts at the owner's object, or failing that anywhere below it.
Object* Pose::FindTarget(const ClipTrack& track) const {
    Ref<Transform> place = owner.GetTransform().Find(track.path);
    if (!place) place = owner.GetTransform().Find("**/" + track.path);
    if (place && track.type == &TypeOf<GameObject>()) return &place->GetGameObject();
    if (Component* found = place ? place->GetGameObject().GetComponent(*track.type).Get() : nullptr)
        return found;
    // No link is made for an optional track without a target, and nothing is reported. The
    // failures below end the search and are caught for each track in BindingOf.
    if (track.optional) return nullptr;
    if (place)
        track.source.Fail(fmt::format("{} has no {}", place->GetGameObject().Path(), track.type->name));

    std::vector<std::string> known;
    for (const GameObject* object : owner.GetGameObject().Hierarchy()) known.push_back(object->Name());
    track.source.Fail(owner.GetGameObject().Path() + ": " + UnknownName("object", track.path, known));
}

std::size_t Pose::SlotOf(Object& target, const std::string& fieldName) {
    // Looked up in the target's own type, so tracks of several clips that reach the same field
    // share one slot.
    const FieldInfo* field = TypeInfo::Of(target).FindField(fieldName);
    const auto known = std::ranges::find_if(
        slots, [&](const Slot& slot) { return slot.target.id == target.Id() && slot.field == field; });
    if (known != slots.end()) return known - slots.begin();
    slots.push_back({target.Handle(), WholeObject(target), field});
    return slots.size() - 1;
}

/// Takes the channels into the pose being built, at rest. Those that were free have their rest read now.
void Pose::Slot::Drive(glm::bvec4 channels) {
    // Only linear values have channels that can be driven one by one; a rotation or a swapped
    // value is taken whole.
    if (field->motion != Motion::Linear) channels = allChannels;
    const glm::bvec4 joining = channels && glm::not_(driven);
    if (joining == noChannels) return;

    // A channel that is still shown holds what the last pose wrote, and reading it would make an
    // animated value the new rest. If x is shown and y is free, only y is read.
    if (const glm::bvec4 free = joining && glm::not_(shown); free != noChannels) {
        if (field->motion == Motion::Swap) {
            restWhole = field->getWhole(owner);
        } else if (field->motion == Motion::Rotation) {
            packedRest = field->get(owner);
            rest = {ToEuler(Channels<Quaternion>::Unpack(packedRest)), 0};
        } else {
            packedRest = rest = glm::mix(rest, field->get(owner), free);
        }
    }
    // Must run before the channels are marked as driven: it resets just those that aren't yet, and
    // keeps what earlier layers gave the others.
    StartAtRest();
    driven = driven || channels;
}

void Pose::Slot::StartAtRest() {
    value = glm::mix(packedRest, value, driven);
    if (field->motion == Motion::Swap) whole = nullptr;
}

void Pose::Slot::Blend(Vector4 keyed, glm::bvec4 channels, const ClipTrack& track, float share) {
    if (field->motion == Motion::Rotation) {
        keyed = Channels<Quaternion>::Pack(FromEuler(keyed));
        if (weight == 0) lead = keyed;
        // A quaternion and its negative are the same rotation but would cancel out in a sum, so
        // the value and all keys are turned towards the layer's first rotation.
        value = Facing(value, lead);
        change += (Facing(keyed, lead) - value) * share;
    } else if (field->motion == Motion::Linear) {
        change += (keyed - value) * Vector4(channels) * share;
    } else if (share >= leadWeight) {
        lead = keyed;
        leadWeight = share;
        // For such a track the keyed number is an index into its list of whole values.
        if (!track.wholes.empty()) leadWhole = &track.wholes[static_cast<std::size_t>(keyed.x)];
    }
    weight += share;
}

void Pose::Slot::Show(glm::bvec4 channels) {
    if (!target.Get()) return;
    if (field->motion == Motion::Swap) {
        // Compares pointers with what was shown last, so the setter runs only on a change.
        if (std::exchange(shownWhole, whole) != whole) field->setWhole(owner, whole ? *whole : restWhole);
        return;
    }
    // Read afresh, so that channels the pose doesn't drive keep what other code has put there, and
    // the setter is skipped when nothing changes.
    const Vector4 now = field->get(owner);
    if (const Vector4 next = glm::mix(now, value, channels); next != now) field->set(owner, next);
}

}  // namespace Engine
