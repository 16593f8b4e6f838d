// window_controls.cpp: looking the window's controls up once.
#include "window/window_controls.h"

namespace vz {

ControlFamily::ControlFamily(Form& form, std::string_view name, int firstIndex, int lastIndex,
                             int firstNumber)
    : firstIndex_(firstIndex), firstNumber_(firstNumber) {
    // The range is inclusive, so slot 0 holds name(firstIndex).
    for (int i = firstIndex; i <= lastIndex; ++i)
        controls_.push_back(&form.get(name, i));
}

bool ControlFamily::contains(const Control& c) const {
    // The index is taken relative to firstIndex; the address comparison keeps a control of another
    // name with the same index from counting as a member.
    const int at = c.index() - firstIndex_;
    return at >= 0 && at < static_cast<int>(controls_.size()) &&
           controls_[static_cast<std::size_t>(at)] == &c;
}

FieldControlFamily::FieldControlFamily(Form& form, layout::FieldControl sort) {
    // Fields whose name is empty get no lookup and keep nullptr.
    for (int f = 1; f <= kFields; ++f)
        if (std::string_view name = layout::fieldControlName(sort, f); !name.empty())
            controls_[f] = &form.get(name, f);
}

bool FieldControlFamily::contains(const Control& c) const {
    const int f = c.index();
    // A field without a control holds nullptr, which no real control's address equals.
    return f >= 1 && f <= kFields && controls_[f] == &c;
}

} // namespace vz
