#pragma once

#include <string>
#include <vector>

#include "Framework/Core/KvoMono.h"
#include "Scripts/Shift/MultipleAppearanceParameters.h"

struct LevelComposition;

/// Makes calls that are wired in data, at fixed, random or recurring times of the shift, in level ms.
class LevelTimeTrigger : public Kvo::KvoMono {
public:
    struct TimeTrigger {
        static void Describe(Schema<TimeTrigger>& schema);

        std::string name = "TimeTrigger";  // for the designer only
        bool timeFromEnding = false;
        Callbacks<> OnReachedLevelTime;
    };

    struct FixedTimeTrigger : TimeTrigger {
        static void Describe(Schema<FixedTimeTrigger>& schema);

        int time = 0;
    };

    struct RandomTimeTrigger : TimeTrigger {
        static void Describe(Schema<RandomTimeTrigger>& schema);

        int from = 0;
        int to = 0;  // never reached
    };

    static void Describe(Schema<LevelTimeTrigger>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStartOfShift(const LevelComposition& level);
    void OnAppearance();

    std::vector<FixedTimeTrigger> fixedTimeTriggers;
    std::vector<RandomTimeTrigger> randomTimeTriggers;
    std::vector<Callbacks<>> multipleAppearenceEvents;  // one for each appearance, round and round
    MultipleAppearanceParameters multipleAppearance;
    int multipleAppearanceIndex = 0;
};
