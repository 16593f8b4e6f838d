// control_fixture.h: a small window for the custom controls' tests: one centre area on
// the window, the controls a test adds to it, the Qt mirror, and a sink that counts the
// Click events and can run a handler inside them.
#pragma once

#include "controls/property_bag.h"
#include "ui/control.h"
#include "ui/qt/mirror.h"
#include "ui/qt/pictures.h"
#include "window/control_table.h"
#include "window/picture_stores.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace vz::test {

class ClickRecorder : public EventSink {
  public:
    std::vector<std::string> clicks;
    std::function<void(Control&)> handler;
    void onClick(Control& c) override {
        clicks.push_back(c.fullName());
        if (handler) handler(c);
    }
};

class ControlFixture : public ::testing::Test {
  protected:
    Form form;
    ClickRecorder sink;
    Control* centre = nullptr;
    std::unique_ptr<qt::Mirror> mirror;

    ControlFixture() {
        qt::registerFonts();
        namePictures(); // the window's own pictures
        form.root().move(0, 0, kWindowSize, kWindowSize);
        form.root().setBackColor(kLightGrey);
        centre = &form.add("Podloga", -1, Kind::PictureBox, &form.root());
        centre->move(1166, 1176, 8205, 8205);
        centre->setBackColor(kWhite); // as the window's centre area
        form.setSink(&sink);
    }
    // Builds the widgets once the test has added its controls.
    void show() {
        mirror = std::make_unique<qt::Mirror>(form);
        mirror->window()->show();
    }
    QWidget* w(const Control& c) const { return mirror->widget(c); }
    // What the player sees of a control: the window's rendering around it.
    QImage seen(const Control& c) const {
        QWidget* widget = w(c);
        QRect r(widget->mapTo(mirror->window(), QPoint(0, 0)), widget->size());
        return mirror->window()->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
    }
};

} // namespace vz::test
