#pragma once

#include <memory>
#include <span>

#include "Framework/Prelude.h"

class Customer;
struct CustomerParameters;

/// Waits until as many passengers have left as a timetable lists, counting from when it is made.
class WaitForAllClientExited : public Wait, public std::enable_shared_from_this<WaitForAllClientExited> {
public:
    /// It can't be made inside a registering scope.
    static std::shared_ptr<WaitForAllClientExited> Create(std::span<const CustomerParameters> customerList);
    ~WaitForAllClientExited() override;

    bool KeepWaiting() override { return normalClientCount + persistentClientCount > 0; }

private:
    void OnCustomerExit(Ref<Customer> customer);

    int normalClientCount = 0;
    int persistentClientCount = 0;
};
