#pragma once

#include <memory>
#include <vector>

#include "Framework/Localization/TextKey.h"

class CustomerConstraint;
class LevelCustomerList;
class Location;
struct CustomerParameters;

/// The tuning of one level. The level is known by this asset, and named after it.
class LevelBalancing : public Asset {
public:
    static void Describe(Schema<LevelBalancing>& schema);

    /// The last location of the catalogue that lists this level, if any does.
    AssetPtr<Location> location() const;

    /// The timetable of the loaded scenes, whichever level they are of. All three give none without one.
    Ref<LevelCustomerList> CustomerListHolder() const;
    const std::vector<CustomerParameters>* customerOrderList() const;
    AssetPtr<CustomerConstraint> GetBalancingConstraints() const;

    Kvo::TextKey displayName;
    Kvo::TextKey objectiveDescription;
    int levelNumber = 0;
    bool isChallenge = false;  // its stars count as diamonds
    bool forbidPause = false;
    bool isGameIntro = false;  // cut-scenes only, and no shift
    bool hideTray = false;
    bool showShop = true;
    int traySize = 3;
    std::vector<int> starScore{100, 200, 300};  // the score for each star, rising
    int serviceDuration = 300'000;              // of the shift, in level ms

private:
    mutable std::weak_ptr<const Location> _location;  // weak, since the location holds its levels
    mutable Ref<LevelCustomerList> _customerListHolder;
};
