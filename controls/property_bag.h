// property_bag.h: the saved properties of one control, as the window's layout keeps them:
// named values, read back with a default when a key is absent. The four custom controls
// load themselves from a bag by their one table of keys (SavedKey, ui/control.h), which the
// trace reads too; the window's control table is written as such bags, so the keys and defaults
// are the ones the game really starts from.
#pragma once

#include "ui/control.h"
#include "ui/drawing.h"

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vz {

class PropertyBag {
  public:
    using Value = vz::Value;

    // The stored value, or `absent` when the key is missing or holds another type.
    template <class T> T read(std::string_view key, const T& absent) const {
        if (const Value* v = find(key))
            if (const T* t = std::get_if<T>(v)) return *t;
        return absent;
    }
    std::string read(std::string_view key, const char* absent) const {
        return read(key, std::string(absent));
    }
    // The same for a value of any type: the stored one when it has the type of `absent`.
    Value readValue(std::string_view key, const Value& absent) const;

    // Stores a value (building a bag by hand, as the control table does).
    PropertyBag& set(std::string_view key, Value value);
    PropertyBag& set(std::string_view key, const char* text) { return set(key, Value(std::string(text))); }

    bool has(std::string_view key) const { return find(key) != nullptr; }
    // Keys in the order they were first written.
    std::vector<std::string> keys() const;
    bool empty() const { return values_.empty(); }

  private:
    const Value* find(std::string_view key) const;

    std::vector<std::pair<std::string, Value>> values_;
};

// Loads a custom control from its saved data by its kind's table of keys, in the table's
// order: every key the data lacks takes its default, a font the container's font.
void loadKeys(Control& c, const PropertyBag& saved, const Font& containerFont = Font{});

// The two style values that the panels and the token keep and never show.
inline constexpr OwnProperty<int> kBackStyle{ownProp(0)};
inline constexpr OwnProperty<int> kBorderStyle{ownProp(1)};

// A place inside a control, in twips relative to its top-left corner.
struct Box {
    double left, top, width, height;
    bool contains(double x, double y) const {
        return x >= left && y >= top && x < left + width && y < top + height;
    }
    // Where it lies on the control in logical pixels, each number rounded on its own.
    drawing::Rect pixels() const { return drawing::pixelsOf(left, top, width, height); }
};

} // namespace vz
