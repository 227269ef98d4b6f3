/*
 * Names the tuning fields for the data reader and answers two questions that the asset does not
 * store: which location lists the level, and which timetable is loaded. Both answers are looked up
 * on first use and kept in mutable members, so the const getters can fill them.
 */
#include "Scripts/Levels/LevelBalancing.h"

#include "Engine/Scene/Search.h"
#include "Scripts/Levels/LevelsManifest.h"
#include "Scripts/Shift/LevelCustomerList.h"

ENGINE_REGISTER(LevelBalancing);

void LevelBalancing::Describe(Schema<LevelBalancing>& schema) {
    schema.Field("displayName", &LevelBalancing::displayName)
        .Field("objectiveDescription", &LevelBalancing::objectiveDescription)
        .Field("levelNumber", &LevelBalancing::levelNumber)
        .Field("isChallenge", &LevelBalancing::isChallenge)
        .Field("forbidPause", &LevelBalancing::forbidPause)
        .Field("isGameIntro", &LevelBalancing::isGameIntro)
        .Field("hideTray", &LevelBalancing::hideTray)
        .Field("showShop", &LevelBalancing::showShop)
        .Field("traySize", &LevelBalancing::traySize)
        .Field("starScore", &LevelBalancing::starScore)
        .Field("serviceDuration", &LevelBalancing::serviceDuration);
}

AssetPtr<Location> LevelBalancing::location() const {
    // A pointer that was never set counts as expired too. For a level that no location lists,
    // nothing can be kept, so the catalogue is searched again at each call.
    if (_location.expired()) _location = LevelsManifest::Get().GetLocationAndBalancingIndex(*this).location;
    return _location.lock();
}

Ref<LevelCustomerList> LevelBalancing::CustomerListHolder() const {
    if (!_customerListHolder) _customerListHolder = FindObjectOfType<LevelCustomerList>();
    return _customerListHolder;
}

const std::vector<CustomerParameters>* LevelBalancing::customerOrderList() const {
    const Ref<LevelCustomerList> holder = CustomerListHolder();
    // Points into the holder, so it must not be used after that component is gone.
    return holder ? &holder->customerList : nullptr;
}

AssetPtr<CustomerConstraint> LevelBalancing::GetBalancingConstraints() const {
    const Ref<LevelCustomerList> holder = CustomerListHolder();
    return holder ? holder->balancingConstraint : nullptr;
}
