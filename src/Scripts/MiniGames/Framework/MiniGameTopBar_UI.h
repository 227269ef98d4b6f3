#pragma once

#include <map>
#include <vector>

#include "Engine/Interface/Image.h"
#include "Framework/Core/KvoMono.h"

/// The timer of a mini-game: a bar that empties, with a heart mark at each heart's time, which empties
/// once the time left falls below it. Marks are never filled again, so a bar serves one play.
class MiniGameTimer_UI : public Kvo::KvoMono {
public:
    static void Describe(Schema<MiniGameTimer_UI>& schema);

    /// Times in ms, distinct.
    void InitWithHeartTimes(const std::vector<int>& heartTimes, int total);
    void UpdateWithTimeLeft(int timeLeft);

    /// The heart marks by their times.
    const std::map<int, Ref<GameObject>>& Hearts() const { return hearts; }

private:
    Ref<GameObject> timerHeartTemplate;
    Ref<Image> timerFillImage;
    std::map<int, Ref<GameObject>> hearts;
    int totalTime = 0;  // ms
};

/// The bar above a mini-game, of which the timer is the part that moves.
class MiniGameTopBar_UI : public Kvo::KvoMono {
public:
    static void Describe(Schema<MiniGameTopBar_UI>& schema);

    void InitWithTimes(const std::vector<int>& heartTimes, int totalTime);
    void UpdateWithTimeLeft(int time);

    Ref<MiniGameTimer_UI> timer_UI;
    int timeLeft = 0;  // ms
};
