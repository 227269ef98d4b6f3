#include "Scripts/Characters/Customer/CustomerParameters.h"

void CustomerParameters::Describe(Schema<CustomerParameters>& schema) {
    schema.Field("time", &CustomerParameters::time)
        .Field("initialMood", &CustomerParameters::initialMood)
        .Field("maxMood", &CustomerParameters::maxMood);
}

std::string CustomerParameters::ToString() const {
    return fmt::format("Customer {{Time ={}; mood = {}/{}; {} order(s) }}", time, initialMood, maxMood,
                       GetOrderCount());
}
