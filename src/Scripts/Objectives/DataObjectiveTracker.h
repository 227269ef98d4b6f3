#pragma once

#include <algorithm>
#include <vector>

#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Prelude.h"

class DataObjective;

/// The rule of a data objective, as design data: it hears the game's events, reports progress through
/// its objective and ends it. Each objective runs a private copy of it, which keeps the run-time state
/// and is reset by InitInternal. It listens under its own name, and runs its routines on its objective,
/// so that they stop with it.
class DataObjectiveTracker : public Asset {
public:
    static void Describe(Schema<DataObjectiveTracker>& schema);

    /// Resets the run-time state, and starts listening.
    virtual void InitInternal() = 0;

    /// Stops listening; a tracker that runs routines stops them as well.
    virtual void ShutDown() { StopListening(); }

    virtual int MaxCount() const { return 0; }

    /// Whether it reports progress on every frame or step, rather than at moments of play.
    virtual bool ProgressesSteadily() const { return false; }

    void Init(Ref<DataObjective> dataObjective);

    /// Shuts down, then ends the objective.
    void End(bool success);

    Ref<DataObjective> owner;

protected:
    Kvo::GameEventSystem::RegisteringContext Listen() { return Kvo::GameEventSystem::Context(this); }
    void StopListening() { Kvo::GameEventSystem::UnregisterFromAllEvents(this); }
    void SetProgress(float progress) const;
};

/// Counts steps up to `maxCount`, and succeeds there.
class CountingDataObjectiveTracker : public DataObjectiveTracker {
public:
    static void Describe(Schema<CountingDataObjectiveTracker>& schema);

    void InitInternal() override { count = 0; }
    int MaxCount() const override { return maxCount; }

    /// The step that reaches the target ends the objective before the progress of 1 is shown.
    virtual void Count(int add);

    int maxCount = 1;
    int count = 0;

protected:
    void OnLoaded(const DataNode& source) override;
};

/// Whether a tracker's list lets the item through: an empty list lets everything through. Upgrades work
/// on copies of design data, which keep the name.
template <class T>
bool ListedOrAny(const std::vector<AssetPtr<T>>& list, const AssetPtr<T>& item) {
    return list.empty() || std::ranges::any_of(list, [&](const AssetPtr<T>& entry) {
               return entry == item || (entry && item && entry->Name() == item->Name());
           });
}
