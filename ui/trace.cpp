// trace.cpp: property changes as text.
#include "ui/trace.h"

#include "ui/picture_stores.h"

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
    case Prop::Imee:
        return "Imee";
    case Prop::KapitalLl:
        return "Kapital_ll";
    case Prop::Jaile:
        return "jaile";
    case Prop::T1:
        return "t1";
    case Prop::T2:
        return "t2";
    case Prop::T3:
        return "t3";
    case Prop::ImeTekucegg:
        return "Ime_tekucegg";
    case Prop::PrvaKockaa:
        return "Prva_kockaa";
    case Prop::DrugaKockaa:
        return "Druga_kockaa";
    case Prop::Indb:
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
    case Prop::Imee:
        return c.imee();
    case Prop::KapitalLl:
        return c.kapitalLl();
    case Prop::Jaile:
        return c.jaile();
    case Prop::ImeTekucegg:
        return c.imeTekucegg();
    case Prop::PrvaKockaa:
        return pictureText(c.prvaKockaa());
    case Prop::DrugaKockaa:
        return pictureText(c.drugaKockaa());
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
