// The desktop's event-sound setting: the XSettings manager's property read in either byte
// order and refused whole when it is damaged anywhere, and the two places' answers combined.
#include <gtest/gtest.h>

#include "platform/sound_choice.h"

#include <vector>

namespace vz {
namespace {

// An XSettings property as a manager writes it, built setting by setting.
class Property {
  public:
    // Builds the 12-byte header: byte 0 gives the byte order (1 for most significant byte first,
    // else 0) and three zero bytes, then a serial of 7 at bytes 4..7 and the setting count at
    // bytes 8..11, which counted() rewrites after each setting.
    explicit Property(bool bigEndian = false) : big_(bigEndian) {
        bytes_ = {static_cast<std::uint8_t>(big_ ? 1 : 0), 0, 0, 0};
        number(4, 7); // serial
        number(4, 0); // count, set by each setting
        countAt_ = 8;
    }
    // An integer setting is the common head with type 0 followed by its 4-byte value; returning
    // *this lets settings be chained as Usual does.
    Property& integer(const std::string& name, std::uint32_t value) {
        head(0, name);
        number(4, value);
        return counted();
    }
    // A string setting is a head of type 1, a 4-byte length, then the text padded to a multiple of
    // four bytes.
    Property& string(const std::string& name, const std::string& value) {
        head(1, name);
        number(4, static_cast<std::uint32_t>(value.size()));
        text(value);
        return counted();
    }
    // A colour's value is 8 bytes; all 0xFF here, so it reads the same in either byte order.
    Property& colour(const std::string& name) {
        head(2, name);
        bytes_.insert(bytes_.end(), 8, 0xFF);
        return counted();
    }
    // Returns the bytes by value, so a test may alter its copy without touching the builder.
    std::vector<std::uint8_t> bytes() const { return bytes_; }

  private:
    // Writes the low n bytes of v in the property's byte order: for n = 4 and v = 0x0102,
    // little-endian gives 02 01 00 00 and big-endian 00 00 01 02.
    void number(int n, std::uint32_t v) {
        for (int i = 0; i < n; ++i) {
            const int shift = 8 * (big_ ? n - 1 - i : i);
            bytes_.push_back(static_cast<std::uint8_t>(v >> shift));
        }
    }
    // Pads to the next multiple of four: a 5-byte text like "ocean" gets 3 zero bytes, a 12-byte
    // one none.
    void text(const std::string& s) {
        bytes_.insert(bytes_.end(), s.begin(), s.end());
        bytes_.insert(bytes_.end(), (4 - s.size() % 4) % 4, 0);
    }
    // Every setting opens with its type byte, one unused byte, a 2-byte name length, the padded
    // name and a 4-byte serial.
    void head(std::uint8_t type, const std::string& name) {
        bytes_.push_back(type);
        bytes_.push_back(0);
        number(2, static_cast<std::uint32_t>(name.size()));
        text(name);
        number(4, 3); // serial of the last change
    }
    // Bumps the count and rewrites bytes 8..11 in the property's byte order, so the header always
    // matches the settings written so far.
    Property& counted() {
        ++count_;
        for (int i = 0; i < 4; ++i)
            bytes_[countAt_ + i] = static_cast<std::uint8_t>(count_ >> 8 * (big_ ? 3 - i : i));
        return *this;
    }
    // big_ picks the byte order of every number written; countAt_ is where the header's count
    // lives.
    bool big_;
    std::vector<std::uint8_t> bytes_;
    std::size_t countAt_ = 0;
    std::uint32_t count_ = 0;
};

// A desktop's usual property: colours, fonts and numbers around the two sound settings.
Property Usual(bool bigEndian, std::uint32_t eventSounds, const std::string& theme) {
    // The sound settings sit among other kinds, so reading them means stepping over a colour and
    // strings whose padding differs: "Adwaita" takes one pad byte, "Cantarell 11" none.
    Property p(bigEndian);
    p.integer("Net/DoubleClickTime", 400)
        .string("Net/ThemeName", "Adwaita")
        .colour("Gtk/ColorScheme")
        .integer("Net/EnableEventSounds", eventSounds)
        .string("Gtk/FontName", "Cantarell 11")
        .string("Net/SoundThemeName", theme)
        .integer("Xft/DPI", 98304);
    return p;
}

TEST(XSettingsProperty, ReadsBothSoundSettingsInEitherByteOrder) {
    // Each byte order is checked with sounds off and on; 0x10000 has its low two bytes zero, so
    // reading fewer than four bytes of it would wrongly give off.
    for (bool big : {false, true}) {
        SCOPED_TRACE(big ? "most significant byte first" : "least significant byte first");
        auto off = ReadXSettings(Usual(big, 0, "ocean").bytes());
        ASSERT_TRUE(off);
        EXPECT_EQ(off->eventSounds, false);
        EXPECT_EQ(off->themeName, "ocean");
        auto on = ReadXSettings(Usual(big, 1, "freedesktop").bytes());
        ASSERT_TRUE(on);
        EXPECT_EQ(on->eventSounds, true);
        EXPECT_EQ(on->themeName, "freedesktop");
        // Any number but 0 is on, as the desktop's own programs read it.
        EXPECT_EQ(ReadXSettings(Usual(big, 0x10000, "").bytes())->eventSounds, true);
    }
}

TEST(XSettingsProperty, SaysNothingOfWhatItDoesNotHold) {
    // A sound setting that is absent is left empty rather than given a default.
    auto none = ReadXSettings(Property().integer("Net/DoubleClickTime", 400).bytes());
    ASSERT_TRUE(none);
    EXPECT_EQ(none->eventSounds, std::nullopt);
    EXPECT_EQ(none->themeName, std::nullopt);
    // A setting of the wrong type is not the setting.
    auto wrong = ReadXSettings(
        Property().string("Net/EnableEventSounds", "0").integer("Net/SoundThemeName", 1).bytes());
    // The names match but the types are swapped, so neither value is taken.
    ASSERT_TRUE(wrong);
    EXPECT_EQ(wrong->eventSounds, std::nullopt);
    EXPECT_EQ(wrong->themeName, std::nullopt);
}

TEST(XSettingsProperty, ADamagedPropertySaysNothingAtAll) {
    // Each damaged property begins with the setting that turns sounds off, so reading any
    // part of it would silence the bell.
    const std::vector<std::uint8_t> good = Property().integer("Net/EnableEventSounds", 0).bytes();
    // Offsets in the cases follow the builder: count at 8..11, the first setting at 12..47 (its
    // 21-byte name padded to 24), the second's type at 48, its name length at 50..51, the string's
    // length at 76..79 and "ocean" padded to 80..87.
    auto with = [&](auto change) {
        std::vector<std::uint8_t> b =
            Property().integer("Net/EnableEventSounds", 0).string("Net/SoundThemeName", "ocean").bytes();
        change(b);
        return b;
    };
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"an unknown byte order", with([](auto& b) { b[0] = 'l'; })},
        {"the header cut short", std::vector<std::uint8_t>(good.begin(), good.begin() + 10)},
        {"more settings counted than held", with([](auto& b) { b[8] = 3; })},
        {"a setting of an unknown type", with([](auto& b) { b[48] = 3; })},
        {"a name longer than the property", with([](auto& b) { b[50] = 0xFF; })},
        {"a string longer than the property", with([](auto& b) { b[76] = 0x40; })},
        {"a string's padding cut off", with([](auto& b) { b.resize(b.size() - 1); })},
        {"the last value cut off", std::vector<std::uint8_t>(good.begin(), good.end() - 2)},
        {"a count near the largest number", with([](auto& b) { b[11] = 0xFF; })},
    };
    // Each must give no settings at all, not the sounds-off value already read; b[11] = 0xFF makes
    // the little-endian count 0xFF000002 and b[50] = 0xFF a name length of 255.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(ReadXSettings(k.bytes), std::nullopt);
    }
    // The intact one-setting property reads, so each refusal above comes from its damage.
    EXPECT_TRUE(ReadXSettings(good));
}

TEST(SoundChoice, EitherPlaceSayingOffIsQuietAndTheXSessionNamesTheTheme) {
    using S = std::optional<SoundSettings>;
    // none is no answer from a place; empty is an answer holding neither setting, and both leave
    // the choice not quiet with no theme.
    const S none;
    const S empty = SoundSettings{};
    const struct {
        const char* what;
        S gsettings, xsettings;
        bool quiet;
        std::string theme;
    } cases[] = {
        {"nobody to ask", none, none, false, ""},
        {"both hold nothing", empty, empty, false, ""},
        {"GSettings off", SoundSettings{false, "ocean"}, none, true, "ocean"},
        {"XSettings off, GNOME's keys at their defaults", SoundSettings{true, "freedesktop"},
         SoundSettings{false, std::nullopt}, true, "freedesktop"},
        {"GSettings off though the X session says on", SoundSettings{false, {}}, SoundSettings{true, {}},
         true, ""},
        {"both on", SoundSettings{true, "ocean"}, SoundSettings{true, "forest"}, false, "forest"},
        {"the X session names no theme", SoundSettings{true, "ocean"}, SoundSettings{true, {}}, false,
         "ocean"},
        {"the X session names an empty theme", SoundSettings{true, "ocean"}, SoundSettings{true, ""}, false,
         "ocean"},
        {"only the X session", none, SoundSettings{true, "forest"}, false, "forest"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // By the cases, either place's eventSounds of false makes it quiet; the theme comes from
        // the X session when it names a non-empty one, else from GSettings, else stays empty.
        const SoundChoice c = ChooseSound(k.gsettings, k.xsettings);
        EXPECT_EQ(c.quiet, k.quiet);
        EXPECT_EQ(c.theme, k.theme);
    }
}

} // namespace
} // namespace vz
