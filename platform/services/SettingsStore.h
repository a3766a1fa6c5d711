#pragma once

#include <cstdint>
#include <string>

namespace blockwright {

/// Integers and floats by name, kept from one run to the next. A key that is absent, or holds a value of the
/// other type, reads as 0.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual std::int32_t GetInt(const std::string& key) const = 0;
    virtual float GetFloat(const std::string& key) const = 0;
    virtual void SetInt(const std::string& key, std::int32_t value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
};

}  // namespace blockwright
