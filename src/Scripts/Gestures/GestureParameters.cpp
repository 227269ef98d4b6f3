/*
 * Ties each setting of a gesture to a name in the schema. The names are strings of their own, so
 * renaming a member does not rename its entry, and a new member needs a line here to be known to
 * the schema.
 */
#include "Scripts/Gestures/GestureParameters.h"

void GestureParameters::Describe(Schema<GestureParameters>& schema) {
    schema.Field("gestureType", &GestureParameters::gestureType)
        .Field("repeatCount", &GestureParameters::repeatCount)
        .Field("circleDirection", &GestureParameters::circleDirection)
        .Field("startAngle", &GestureParameters::startAngle)
        .Field("swipeDirection", &GestureParameters::swipeDirection)
        .Field("decreaseSpeed", &GestureParameters::decreaseSpeed)
        .Field("increaseCurve", &GestureParameters::increaseCurve)
        .Field("gameTolerance", &GestureParameters::gameTolerance)
        .Field("heroAnimation", &GestureParameters::heroAnimation)
        .Field("animationProgress", &GestureParameters::animationProgress)
        .Field("autoFinishWhenStuck", &GestureParameters::autoFinishWhenStuck);
}
