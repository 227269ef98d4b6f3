/*
 * Draws the time left of a mini-game. Initialization places a mark on the bar for each heart time,
 * and every update then sets the fill and empties the marks whose time has passed. The top bar
 * passes both calls on to its timer and remembers the last time it was given. Initialization has
 * to come first, since the fill needs the total time.
 */
#include "Scripts/MiniGames/Framework/MiniGameTopBar_UI.h"

#include "Engine/Scene/RectTransform.h"

ENGINE_REGISTER(MiniGameTimer_UI);
ENGINE_REGISTER(MiniGameTopBar_UI);

void MiniGameTimer_UI::Describe(Schema<MiniGameTimer_UI>& schema) {
    schema.Field("timerHeartTemplate", &MiniGameTimer_UI::timerHeartTemplate)
        .Field("timerFillImage", &MiniGameTimer_UI::timerFillImage);
}

void MiniGameTimer_UI::InitWithHeartTimes(const std::vector<int>& heartTimes, int total) {
    totalTime = total;
    hearts.clear();
    // The total is stored before this exit, so the fill still works without a template for the
    // marks.
    if (!timerHeartTemplate || total <= 0) return;
    // Each mark stands where the fill will end at its time, counted from the side that the fill starts on.
    const Rect bar = GetComponent<RectTransform>()->GetRect();
    const bool fromRight = timerFillImage && timerFillImage->fill == Image::Fill::FromRight;
    for (const int time : heartTimes) {
        const Ref<GameObject> mark = Instantiate(*timerHeartTemplate, GetTransform());
        mark->SetActive(true);
        // With a total of 5000 ms and a bar 200 wide, a heart time of 2000 lies 80 from the
        // starting edge.
        const float along = static_cast<float>(time) / static_cast<float>(totalTime) * bar.width;
        mark->GetTransform().SetLocalPosition({fromRight ? bar.Max().x - along : bar.x + along, 0, 0});
        // The map keeps the first mark of a time, so a repeated time would leave a second mark
        // that is drawn but never emptied.
        hearts.emplace(time, mark);
    }
}

void MiniGameTimer_UI::UpdateWithTimeLeft(int timeLeft) {
    for (const auto& [time, mark] : hearts) {
        if (time <= timeLeft || !mark || mark->GetTransform().ChildCount() == 0) continue;
        const Transform& full = mark->GetTransform().GetChild(0);
        // Only the children of the mark's first child are hidden, so the mark itself stays on the
        // bar. Doing it again on later updates changes nothing.
        for (int i = 0; i < full.ChildCount(); ++i) full.GetChild(i).GetGameObject().SetActive(false);
    }
    if (timerFillImage && totalTime > 0)
        timerFillImage->SetFillAmount(static_cast<float>(timeLeft) / static_cast<float>(totalTime));
}

void MiniGameTopBar_UI::Describe(Schema<MiniGameTopBar_UI>& schema) {
    schema.Field("timer_UI", &MiniGameTopBar_UI::timer_UI);
}

void MiniGameTopBar_UI::InitWithTimes(const std::vector<int>& heartTimes, int totalTime) {
    if (timer_UI) timer_UI->InitWithHeartTimes(heartTimes, totalTime);
}

void MiniGameTopBar_UI::UpdateWithTimeLeft(int time) {
    timeLeft = time;
    if (timer_UI) timer_UI->UpdateWithTimeLeft(time);
}
