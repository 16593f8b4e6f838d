// property_bag.cpp: a short list of named values; a control has a dozen at most.
#include "controls/property_bag.h"

#include <algorithm>

namespace vz {

const PropertyBag::Value* PropertyBag::find(std::string_view key) const {
    for (const auto& [k, v] : values_)
        if (k == key) return &v;
    return nullptr;
}

PropertyBag& PropertyBag::set(std::string_view key, Value value) {
    for (auto& [k, v] : values_)
        if (k == key) {
            v = std::move(value);
            return *this;
        }
    values_.emplace_back(std::string(key), std::move(value));
    return *this;
}

void PropertyBag::erase(std::string_view key) {
    values_.erase(
        std::remove_if(values_.begin(), values_.end(), [&](const auto& kv) { return kv.first == key; }),
        values_.end());
}

std::vector<std::string> PropertyBag::keys() const {
    std::vector<std::string> out;
    for (const auto& kv : values_)
        out.push_back(kv.first);
    return out;
}

} // namespace vz
