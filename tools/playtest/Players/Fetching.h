#pragma once

#include <vector>

#include "Chores.h"

namespace Playtest {

/// The taps that put one more of a product on the tray, beginning now, or none if it can't be had now.
/// `ready` tells whether the product is there once they are done; it is not for a product that has yet to
/// cook. This is where a new kind of product button is taught.
std::vector<Target> TapsToGet(const AssetPtr<Product>& product, bool& ready);

/// A crate for each stock that is running out, and a batch for each machine that refills one.
void AddRestocks(std::vector<Chore>& chores);

}  // namespace Playtest
