// sound_choice.cpp: the desktop's answers about event sounds, read and combined.
#include "platform/sound_choice.h"

namespace vz {

// Only an explicit off quiets: an unset eventSounds compares unequal to false. The theme goes to
// the first place with a non-empty name, XSettings before GSettings. For example, GSettings naming
// "a" and XSettings naming "" gives theme "a", and neither naming one leaves it empty.
SoundChoice ChooseSound(const std::optional<SoundSettings>& gsettings,
                        const std::optional<SoundSettings>& xsettings) {
    SoundChoice choice;
    for (const auto* place : {&gsettings, &xsettings})
        if (*place && (*place)->eventSounds == false) choice.quiet = true;
    for (const auto* place : {&xsettings, &gsettings}) {
        if (*place && (*place)->themeName && !(*place)->themeName->empty()) {
            choice.theme = *(*place)->themeName;
            break;
        }
    }
    return choice;
}

namespace {

// Walks the property front to back; every read fails once the data runs out.
class Reader {
  public:
    // Reading starts at the first byte; big chooses the order of multi-byte numbers.
    Reader(std::span<const std::uint8_t> data, bool bigEndian) : data_(data), big_(bigEndian) {}

    // Compared against the bytes left rather than as at_ + n, so a huge n cannot wrap past the
    // end.
    bool skip(std::size_t n) {
        if (n > data_.size() - at_) return false;
        at_ += n;
        return true;
    }
    // Takes 1 to 4 bytes as one number; for example, bytes 01 02 read as 0x0102 big-endian and
    // 0x0201 little-endian.
    std::optional<std::uint32_t> number(int bytes) {
        if (static_cast<std::size_t>(bytes) > data_.size() - at_) return std::nullopt;
        std::uint32_t v = 0;
        for (int i = 0; i < bytes; ++i) {
            const std::uint32_t b = data_[at_ + (big_ ? i : bytes - 1 - i)];
            v = v << 8 | b;
        }
        at_ += bytes;
        return v;
    }
    // A text of n bytes and the padding that brings it to a multiple of four.
    std::optional<std::string> text(std::size_t n) {
        // Rounds n up to a multiple of four: 5 becomes 8, 4 stays 4, 0 stays 0; only the n bytes
        // go into the text.
        const std::size_t padded = n + (4 - n % 4) % 4;
        if (padded > data_.size() - at_) return std::nullopt;
        std::string s(reinterpret_cast<const char*>(data_.data() + at_), n);
        at_ += padded;
        return s;
    }

  private:
    std::span<const std::uint8_t> data_;
    bool big_;
    std::size_t at_ = 0;
};

enum SettingType : std::uint32_t { kInteger = 0, kString = 1, kColour = 2 };

} // namespace

std::optional<SoundSettings> ReadXSettings(std::span<const std::uint8_t> property) {
    if (property.empty() || property[0] > 1) return std::nullopt; // 0: least significant byte first
    Reader r(property, property[0] == 1);
    // The four skipped bytes are the byte-order byte and three more; the number read next is a
    // serial, checked for presence and discarded.
    if (!r.skip(4) || !r.number(4)) return std::nullopt; // byte order, unused, serial
    const std::optional<std::uint32_t> count = r.number(4);
    if (!count) return std::nullopt;
    SoundSettings found;
    // The count comes from the data, so a count larger than the entries fails at the first read
    // past the end.
    for (std::uint32_t i = 0; i < *count; ++i) {
        const auto type = r.number(1);
        if (!type || !r.skip(1)) return std::nullopt;
        const auto nameLength = r.number(2);
        if (!nameLength) return std::nullopt;
        const auto name = r.text(*nameLength);
        if (!name || !r.number(4)) return std::nullopt; // the name, the serial of its last change
        switch (*type) {
        case kInteger: {
            const auto value = r.number(4);
            if (!value) return std::nullopt;
            // When a name appears twice, the later entry wins.
            if (*name == "Net/EnableEventSounds") found.eventSounds = *value != 0;
            break;
        }
        case kString: {
            const auto length = r.number(4);
            if (!length) return std::nullopt;
            const auto value = r.text(*length);
            if (!value) return std::nullopt;
            if (*name == "Net/SoundThemeName") found.themeName = *value;
            break;
        }
        case kColour:
            if (!r.skip(8)) return std::nullopt;
            break;
        // An entry of unknown type has no known length, so nothing after it can be found and the
        // whole property is rejected.
        default:
            return std::nullopt;
        }
    }
    return found;
}

} // namespace vz
