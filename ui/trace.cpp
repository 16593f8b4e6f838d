// trace.cpp: property changes as text.
#include "ui/trace.h"

#include "window/picture_stores.h"

namespace vz {

const char* propName(Prop p) {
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
    case Prop::PlayerName:
        return "Imee";
    case Prop::CapitalText:
        return "Kapital_ll";
    case Prop::JailText:
        return "jaile";
    case Prop::MenuTip:
        return "t1";
    case Prop::CapitalTip:
        return "t2";
    case Prop::JailTip:
        return "t3";
    case Prop::CurrentName:
        return "Ime_tekucegg";
    case Prop::FirstDie:
        return "Prva_kockaa";
    case Prop::SecondDie:
        return "Druga_kockaa";
    case Prop::SkinIndex:
        return "indb";
    case Prop::BackStyle:
        return "BackStyle";
    case Prop::BorderStyle:
        return "BorderStyle";
    case Prop::Face:
        return "Face";
    }
    return "?";
}

std::string pictureText(const Picture& p) {
    if (p.empty()) return "None";
    return std::string(storeNames(p.store).name) + "(" + std::to_string(p.index) + ")";
}

std::string propValue(const Control& c, Prop p) {
    auto num = [](double v) { return std::to_string(static_cast<long long>(v)); };
    switch (p) {
    case Prop::Geometry:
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
    case Prop::PlayerName:
        return c.playerName();
    case Prop::CapitalText:
        return c.capitalText();
    case Prop::JailText:
        return c.jailText();
    case Prop::CurrentName:
        return c.currentName();
    case Prop::FirstDie:
        return pictureText(c.firstDie());
    case Prop::SecondDie:
        return pictureText(c.secondDie());
    case Prop::Face:
        return c.face().sunken ? "sunken" : "raised";
    default:
        return "";
    }
}

void TraceObserver::propertyChanged(Control& c, Prop p) {
    std::fprintf(out_, "%s.%s=%s\n", c.fullName().c_str(), propName(p), propValue(c, p).c_str());
    std::fflush(out_);
}

} // namespace vz
