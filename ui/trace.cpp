// trace.cpp: property changes as text.
#include "ui/trace.h"

namespace vz {

namespace {

// The row of the control's table of keys that names one of its kind's own properties.
const SavedKey* ownRow(const Control& c, Prop p) {
    // Scans the control's key rows in order and returns the first whose prop matches; nullptr when
    // none does, which callers turn into "?" or an empty value.
    for (const SavedKey& row : c.keys())
        if (row.prop == p) return &row;
    return nullptr;
}

} // namespace

// Common properties get fixed names (ToolTip prints as "ToolTipText"); any other prop, such as one
// of a kind's own, takes its name from the control's key table, or "?" when the control has no row
// for it.
const char* propName(const Control& c, Prop p) {
    switch (p) {
    case Prop::Geometry:
        return "Geometry";
    case Prop::Visible:
        return "Visible";
    case Prop::Enabled:
        return "Enabled";
    case Prop::Caption:
        return "Caption";
    case Prop::Text:
        return "Text";
    case Prop::ToolTip:
        return "ToolTipText";
    case Prop::Picture:
        return "Picture";
    case Prop::BackColor:
        return "BackColor";
    case Prop::ForeColor:
        return "ForeColor";
    case Prop::Font:
        return "Font";
    case Prop::Value:
        return "Value";
    case Prop::ListIndex:
        return "ListIndex";
    case Prop::List:
        return "List";
    case Prop::Interval:
        return "Interval";
    default:
        break;
    }
    const SavedKey* row = ownRow(c, p);
    return row ? row->name : "?";
}

std::string propValue(const Control& c, Prop p) {
    // The cast to long long truncates toward zero, so a left of 12.7 prints as "12".
    auto num = [](double v) { return std::to_string(static_cast<long long>(v)); };
    switch (p) {
    case Prop::Geometry:
        // Geometry prints as "left,top,width,height", for example "10,20,300,40".
        return num(c.left()) + "," + num(c.top()) + "," + num(c.width()) + "," + num(c.height());
    case Prop::Visible:
        return c.visible() ? "1" : "0";
    case Prop::Enabled:
        return c.enabled() ? "1" : "0";
    case Prop::Caption:
        return c.caption();
    case Prop::Text:
        return c.text();
    case Prop::ToolTip:
        return c.toolTip();
    case Prop::Picture:
        return pictureText(c.picture());
    case Prop::Value:
        return c.value() ? "1" : "0";
    case Prop::ListIndex:
        return std::to_string(c.listIndex());
    case Prop::Interval:
        return std::to_string(c.interval());
    default:
        break;
    }
    // Props below Prop::Own that the switch does not handle print empty; an own prop is formatted
    // by its row's traceText, and is empty when the row or its formatter is missing.
    if (p < Prop::Own) return ""; // colours, fonts and lists: named only
    const SavedKey* row = ownRow(c, p);
    return row && row->traceText ? row->traceText(c.property(p)) : "";
}

void TraceObserver::propertyChanged(Control& c, Prop p) {
    // Each change writes one line, "fullName.prop=value", and flushes at once so a reader outside
    // the process sees it as it happens.
    std::fprintf(out_, "%s.%s=%s\n", c.fullName().c_str(), propName(c, p), propValue(c, p).c_str());
    std::fflush(out_);
}

} // namespace vz
