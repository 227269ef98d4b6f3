/*
 * Hands a stored objective to the listeners when the button is tapped, so InitWithObjective has to
 * run before OnClic for the event to carry one.
 */
#include "Scripts/Balloons/ObjectiveBallon.h"

#include "Framework/EventSystem/GameEventSystem.h"

ENGINE_REGISTER(ObjectiveBallon);

void ObjectiveBallon::Describe(Schema<ObjectiveBallon>& schema) {
    schema.Inherit<Balloon>().Method("OnClic", &ObjectiveBallon::OnClic);
}

ObjectiveBallon& ObjectiveBallon::InitWithObjective(Ref<BaseObjective> value) {
    objective = std::move(value);
    return *this;
}

void ObjectiveBallon::OnClic() {
    Kvo::GameEventSystem::Events().objectiveClicked.Invoke(objective);
}
