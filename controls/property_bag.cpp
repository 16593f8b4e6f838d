// property_bag.cpp: a short list of named values (a control has a dozen at most), and a
// custom control loaded from it and saved into it by its table of keys.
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

PropertyBag::Value PropertyBag::readValue(std::string_view key, const Value& absent) const {
    const Value* v = find(key);
    return v && v->index() == absent.index() ? *v : absent;
}

namespace {

Value defaultOf(const SavedKey& k, const Font& containerFont) {
    return k.prop == Prop::Font ? Value(containerFont) : k.byDefault;
}

} // namespace

void loadKeys(Control& c, const PropertyBag& saved, const Font& containerFont) {
    for (const SavedKey& k : c.keys()) {
        if (k.use == SavedKey::NotSaved) continue;
        if (k.use == SavedKey::LoadWhenPresent && !saved.has(k.name)) continue;
        c.setProperty(k.prop, saved.readValue(k.name, defaultOf(k, containerFont)));
    }
}

std::vector<std::string> PropertyBag::keys() const {
    std::vector<std::string> out;
    for (const auto& kv : values_)
        out.push_back(kv.first);
    return out;
}

} // namespace vz
