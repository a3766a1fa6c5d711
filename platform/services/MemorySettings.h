/*
 * Holds settings in a map in which each value is either an integer or a float. Setting a key
 * replaces the old value together with its type, and both getters share one lookup.
 */
#pragma once

#include <map>
#include <variant>

#include "platform/services/SettingsStore.h"

namespace blockwright {

/// A settings store that lasts as long as it lives.
class MemorySettings : public SettingsStore {
public:
    using Value = std::variant<std::int32_t, float>;

    std::map<std::string, Value> Values;

    bool HasKey(const std::string& key) const override { return Values.contains(key); }
    std::int32_t GetInt(const std::string& key) const override { return Get<std::int32_t>(key); }
    float GetFloat(const std::string& key) const override { return Get<float>(key); }
    void SetInt(const std::string& key, std::int32_t value) override { Values[key] = value; }
    void SetFloat(const std::string& key, float value) override { Values[key] = value; }

private:
    // Nothing is converted: after `SetFloat` stores 2.5, `GetInt` on that key finds no integer in
    // the variant and gives 0, not 2.
    template <typename T>
    T Get(const std::string& key) const {
        const auto found = Values.find(key);
        const T* value = found != Values.end() ? std::get_if<T>(&found->second) : nullptr;
        return value != nullptr ? *value : T{};
    }
};

}  // namespace blockwright
