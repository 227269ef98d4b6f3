#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "Engine/Platform/Preferences.h"
#include "Framework/Extensions/StringExtensions.h"

namespace Kvo {

/// One stored setting: loaded when first read, and saved at every write. One that is static belongs in a
/// Global, or it would carry its value over into the next engine.
template <class T>
class SavedType {
public:
    using SaveFunction = std::function<void(const std::string& key, const T& value)>;
    using LoadFunction = std::function<T(const std::string& key, const T& defaultValue)>;

    SavedType(std::string key, T defaultValue, SaveFunction save, LoadFunction load)
        : Key(std::move(key)),
          defaultValue(std::move(defaultValue)),
          Save(std::move(save)),
          Load(std::move(load)) {}
    virtual ~SavedType() = default;

    const T& Value() const {
        if (!HasValue()) {
            value = Load(Key, defaultValue);
            SetHasValue(true);
        }
        return value;
    }
    operator T() const { return Value(); }

    void SetValue(T newValue) {
        value = std::move(newValue);
        SetHasValue(true);
        Save(Key, value);
        CommitSave();
    }

    /// Compares the values, whatever the two classes.
    bool Equals(const SavedType& other) const { return Value() == other.Value(); }

    /// The equality of any two objects: a saved value equals only one of its very class.
    template <class Other>
    bool Equals(const Other* other) const {
        if constexpr (std::is_polymorphic_v<Other>) {
            const auto* saved = dynamic_cast<const SavedType*>(other);
            return saved == this || (saved && typeid(*saved) == typeid(*this) && Equals(*saved));
        } else {
            return false;
        }
    }
    std::size_t GetHashCode() const { return std::hash<std::string>()(Key); }

    /// Would it compare the settings or their values? Say which, with Equals or Value.
    bool operator==(const SavedType&) const { throw std::logic_error("Don't use that"); }

    virtual std::string ToString() const { return Key + " " + InGreen(ValueText()); }

    const std::string Key;

protected:
    virtual void CommitSave() {}
    virtual bool HasValue() const { return hasValue; }
    virtual void SetHasValue(bool has) const { hasValue = has; }

    std::string ValueText() const {
        if constexpr (std::is_enum_v<T>) {
            return std::string(EnumName(Value()));
        } else {
            return fmt::to_string(Value());
        }
    }

    const T defaultValue;

private:
    SaveFunction Save;
    LoadFunction Load;
    mutable T value{};
    mutable bool hasValue = false;
};

/// A setting of the whole game rather than of a profile, kept straight in the preferences.
template <class T>
class SavedPlayerData : public SavedType<T> {
public:
    using SavedType<T>::SavedType;

private:
    void CommitSave() override { Preferences::Flush(); }
};

/// Stored as 1 or 0; any other number reads as false.
class SavedBool : public SavedPlayerData<bool> {
public:
    SavedBool(std::string key, bool defaultValue)
        : SavedPlayerData(std::move(key), defaultValue, Preferences::SetInt,
                          [](const std::string& name, bool fallback) {
                              return Preferences::GetInt(name, fallback) == 1;
                          }) {}
};

class SavedInt : public SavedPlayerData<int> {
public:
    SavedInt(std::string key, int defaultValue)
        : SavedPlayerData(std::move(key), defaultValue, Preferences::SetInt, Preferences::GetInt) {}
};

class SavedFloat : public SavedPlayerData<float> {
public:
    SavedFloat(std::string key, float defaultValue)
        : SavedPlayerData(std::move(key), defaultValue, Preferences::SetFloat, Preferences::GetFloat) {}
};

class SavedString : public SavedPlayerData<std::string> {
public:
    SavedString(std::string key, std::string defaultValue)
        : SavedPlayerData(std::move(key), std::move(defaultValue), Preferences::SetString,
                          Preferences::GetString) {}
};

}  // namespace Kvo
