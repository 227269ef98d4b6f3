#pragma once

#include <functional>
#include <string>

#include "Framework/Prelude.h"

// How design tools are to show a field. None of this has any effect on the running game.
namespace Kvo {

/// Shows a field only while a described switch of the same object is on.
struct ConditionalHideAttribute {
    /// Whether to show the field; it is shown if there is no such switch.
    bool GetConditionalHideAttributeResult(const Described& owner) const;

    std::string ConditionalSourceField;
    bool HideInInspector = false;  // rather than grey it
};

/// The same, decided by a described method that takes nothing and returns a bool.
struct ConditionalHideFunctionAttribute {
    /// Whether to show the field. It is shown if there is no such method, no object of the method's class
    /// to ask, or if the method fails.
    bool GetConditionalHideAttributeResult(const TypeInfo& declaringType,
                                           const std::function<Described*()>& instanceProvider) const;

    const MethodInfo* GetInstanceMethod(const TypeInfo& declaringType) const;

    std::string ConditionalMethod;
    bool HideInInspector = false;
};

/// The ends of a range's slider.
struct MinMaxRangeAttribute {
    float minLimit = 0;
    float maxLimit = 0;
};

struct OnCreateAttribute {};

/// A field that is kept in the tools' own preferences.
struct EditorPrefsAttribute {
    std::string label;
    bool showGUI = true;
    std::string onChangeCallback;
};

struct SelectedField {
    int showFor = -1;  // a mask
};

struct FieldSelectorAttribute : SelectedField {
    std::string SelectionFunction;
};

/// How much the tools show.
struct KvoEditorMode {
    enum class Mode { Simplified = 0, LevelDesign = 16, Complete = 128 };

    static KvoEditorMode& Get() { return Global<KvoEditorMode>(); }

    Mode selected = Mode::Complete;
};

}  // namespace Kvo
