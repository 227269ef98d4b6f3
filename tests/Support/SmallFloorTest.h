#pragma once

#include <fmt/ranges.h>

#include "Engine/Rendering/Camera.h"
#include "Scripts/Characters/Customer/CustomerSpawner.h"
#include "Scripts/Characters/Customer/PersistentCustomer.h"
#include "Support/SmallGameTest.h"

/// An endless shift on a bare floor, whose stations are named after their kinds: Desk, Scale, the
/// self-service Kiosk, Seat1 and Seat2, and a Checkout of two spots unless a test asks for more. Everywhere
/// a heart lasts 1 + 9 seconds.
class SmallFloorTest : public SmallGameTest {
protected:
    explicit SmallFloorTest(int checkoutSpots = 2) {
        secondsPerStep = 0.05f;
        Write("A1.yaml", "{ type: LevelBalancing, showShop: false, serviceDuration: 9000000 }");
        Write("Wait.yaml", R"(
            type: StationParameters
            beforeCustomerMoodDroppingDuration: 1000
            customerMoodDroppingDuration: 9000)");
        Write("Help.yaml", R"(
            type: Treatment
            quickServiceTime: 4000
            heroTimedAnimation: { clip: People/Clips/Work, duration: 500 })");
        Write("Print.yaml", R"(
            type: SelfTreatment
            customerWorkAnimation: { clip: People/Clips/SelfTreatment, duration: 500 })");
        Write("AutoPrint.yaml", "{ extends: Print, IsAutomatic: true }");
        Write("Desk.yaml", "{ extends: Wait, services: [Help] }");
        Write("Scale.yaml", "extends: Desk");
        Write("Kiosk.yaml", "{ extends: Wait, services: [Print, AutoPrint] }");
        Write("Place.template.yaml", R"(
            Pointable: { OnPointerClicked: GameButton.OnClicked }
            Station: { parameters: Wait, customerPoints: [0, -0.3], heroPoints: [0.5, 0] })");
        Write("A.yaml", "{ type: Location, commonScenes: [Levels/Level, Floor], levels: [A1] }");
        // One and a half apart, leftwards from the till.
        std::vector<std::string> line;
        for (int spot = 0; spot < checkoutSpots; ++spot)
            line.push_back(fmt::format("[{}, 0]", -1 - 1.5 * spot));
        Write("Floor.scene.yaml", R"(
            - NavMeshSurface:
              NavmeshGround:
              ProjectedNavmesh: { vertices: [[-9, 1], [9, 1], [9, 8], [-9, 8]] }
            - name: Spawner
              template: Customers/Spawner
              CustomerSpawner: { spawnPoints: [-6, 4], exitPoints: [[7, 4], [5, 2]], angryExitPoints: [-7, 4] }
            - { name: Tilda, template: People/Tilda, position: [0, 4], Hero: { speed: 8 } }
            - { name: Desk, template: Place, position: [-2, 6], Station: { parameters: Desk } }
            - { name: Scale, template: Place, position: [0, 6], Station: { parameters: Scale } }
            - { name: Kiosk, template: Place, position: [2, 6], Station: { parameters: Kiosk } }
            - { name: Seat1, template: Place, position: [-4, 3], WaitingStation: { customerWaitingAnimation: sit } }
            - { name: Seat2, template: Place, position: [-2, 3], WaitingStation: }
            - WaitingRoom: { stations: [/Seat1, /Seat2], extraCustomerPoint: [-5, 5] }
            - name: Checkout
              template: Place
              position: [4, 3]
              CheckoutStation:
                heroCheckoutAnimation: { clip: People/Clips/Counting, duration: 500 }
                customerPoints: [)" + fmt::format("{}", fmt::join(line, ", ")) +
                                      "]");
    }

    /// Starts the shift, with these objects as the level's own.
    void Open(std::string_view level = "- LevelCustomerList:") {
        Write("A1.scene.yaml", level);
        StartShift();
        StepSeconds(1);
    }

    static CustomerParameters Entry(std::string_view fields) {
        return ReadAs<CustomerParameters>(DataNode::Parse(fmt::format("{{ {} }}", fields), "Timetable"));
    }

    static Ref<Customer> Spawn(std::string_view fields) {
        Events().spawnCustomer.Invoke(Entry(fields));
        return CustomerSpawner::Instance()->activeCustomers.back();
    }

    /// A new passenger, once it is asking for its first station.
    Ref<Customer> Seat(std::string_view fields) {
        const Ref<Customer> customer = Spawn(fields);
        StepUntil([&] { return customer->IsAskingForStation(); });
        return customer;
    }

    void TapOn(std::string_view object) {
        Tap(Camera::Main()->WorldToScreenPoint(FindObject(object)->GetTransform().Position()));
    }

    /// Taps the passenger's place and then the station.
    void Send(Ref<Customer> customer, std::string_view station) {
        TapOn(customer->currentStation()->Name());
        TapOn(station);
    }

    /// Sends it there, and has the heroine serve it as soon as it asks.
    void Serve(Ref<Customer> customer, std::string_view station) {
        Send(customer, station);
        StepUntil([&] { return customer->RequiresHero(); });
        TapOn(station);
        StepUntilEvent("customerFinishedWork");
    }

    /// A passenger who has had its order at the kiosk, and stands on that spot of the line.
    Ref<Customer> InLine(int spot) {
        const Ref<Customer> customer = Seat("hearts: 3, orders: [Kiosk]");
        Send(customer, "Kiosk");
        StepUntil([&] { return CheckoutStation::Instance()->Spots()[spot]->occupant == customer; });
        return customer;
    }

    template <class TState>
    void StepUntilState(Ref<Customer> customer) {
        StepUntil([&] { return customer->CurrentState<TState>() != nullptr; });
    }

    int Heard(std::string_view event) const { return static_cast<int>(std::ranges::count(heard, event)); }
};
