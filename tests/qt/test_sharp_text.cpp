// Texts at normal and double density: bold texts are as heavy at double size as at normal
// size, and the marks over Croatian capitals stay whole inside a framed label.
#include "control_fixture.h"

#include "ui/painter.h"
#include "ui/qt/qt_surface.h"

#include <QPainter>

namespace vz::test {
namespace {

// The darkness of an image, in fully black pixels of the layout (a 2x pixel counts a quarter).
double inkOf(const QImage& img, const QRect& devicePart) {
    double ink = 0;
    for (int y = devicePart.top(); y <= devicePart.bottom(); ++y)
        for (int x = devicePart.left(); x <= devicePart.right(); ++x)
            ink += (255 - qGray(img.pixel(x, y))) / 255.0;
    return ink / (img.devicePixelRatio() * img.devicePixelRatio());
}

// `text` drawn black on white, unclipped, in the game's font.
double inkOfText(const QString& text, bool bold, int scale) {
    QImage img(300 * scale, 30 * scale, QImage::Format_RGB32);
    img.setDevicePixelRatio(scale);
    img.fill(Qt::white);
    QPainter p(&img);
    Font f;
    f.bold = bold;
    qt::QtSurface surface(p);
    Painter(surface, {300, 30}).text({0, 8, 300, 22}, text.toStdString(), f, Color{0, 0, 0});
    p.end();
    return inkOf(img, img.rect());
}

TEST(SharpText, BoldIsAsHeavyAtDoubleDensityAsAtNormalAndKeepsTheRegularWidths) {
    qt::registerFonts();
    const QString heading = "Vendaria ZUR v5.26  by the Vendaria ZUR team";
    double weight[3] = {};
    for (int scale : {1, 2}) {
        weight[scale] = inkOfText(heading, true, scale) / inkOfText(heading, false, scale);
        EXPECT_GT(weight[scale], 1.3) << "bold against regular at " << scale << "x";
    }
    EXPECT_NEAR(weight[2], weight[1], 0.2);
    // Every bold text keeps the width the layout was measured with.
    Font bold;
    bold.bold = true;
    EXPECT_NEAR(QFontMetricsF(qt::fontFor(bold)).horizontalAdvance(heading),
                QFontMetricsF(qt::fontFor(Font{})).horizontalAdvance(heading), 2.0);
}

class FramedLabel : public ControlFixture {
  protected:
    Control* label = nullptr;
    FramedLabel() {
        // The chosen-field box of the player's menu: 1215 x 285 twips, framed, bold.
        label = &form.add("Odabir_terena", -1, Kind::Label, centre);
        label->move(2120, 135, 1215, 285);
        label->framed = true;
        label->setBackColor(kWhite);
        label->setForeColor(Color{0, 0, 0});
        show();
    }
    QImage rendered(const std::string& caption, bool bold, int scale) {
        Font f;
        f.bold = bold;
        label->setFont(f);
        label->setCaption(caption);
        QWidget* widget = w(*label);
        QImage img(widget->size() * scale, QImage::Format_RGB32);
        img.setDevicePixelRatio(scale);
        img.fill(Qt::red);
        widget->render(&img);
        return img;
    }
    // The first and last device rows with ink between the frame lines.
    static std::pair<int, int> inkRows(const QImage& img, int scale) {
        int first = -1, last = -1;
        for (int y = scale; y < img.height() - scale; ++y)
            for (int x = 2 * scale; x < img.width() - 2 * scale; ++x)
                if (qGray(img.pixel(x, y)) < 160) {
                    if (first < 0) first = y;
                    last = y;
                    break;
                }
        return {first, last};
    }
};

TEST_F(FramedLabel, MarksOverCapitalsStayWholeInsideTheFrame) {
    struct Case {
        const char* marked;
        const char* plain; // the same letters without their marks
        bool bold;
    };
    const Case cases[] = {
        {"Španjolska", "Spanjolska", true}, // the chosen-field box and the information panels
        {"Švedska", "Svedska", true},
        {"ŠČŽĆ", "SCZC", false}, // a player's name
    };
    for (const Case& k : cases) {
        for (int scale : {1, 2}) {
            SCOPED_TRACE(std::string(k.marked) + " at " + std::to_string(scale) + "x");
            const QImage marked = rendered(k.marked, k.bold, scale);
            const QImage plain = rendered(k.plain, k.bold, scale);
            // The frame is whole and a row of background lies between it and the marks.
            for (int x = 0; x < marked.width() - scale; ++x)
                ASSERT_EQ(QColor(marked.pixel(x, 0)), QColor(Qt::black)) << "frame at " << x;
            for (int x = 2 * scale; x < marked.width() - 2 * scale; ++x)
                ASSERT_GT(qGray(marked.pixel(x, 2 * scale - 1)), 200) << "room under the frame at " << x;
            // The marks are drawn whole: the label gains the ink they have on their own.
            const QString marks = QString::fromUtf8(k.marked), letters = QString::fromUtf8(k.plain);
            const double marksAlone = inkOfText(marks, k.bold, scale) - inkOfText(letters, k.bold, scale);
            const double marksInLabel = inkOf(marked, marked.rect()) - inkOf(plain, plain.rect());
            EXPECT_NEAR(marksInLabel, marksAlone, 0.15 * marksAlone);
            // The letters themselves move down by a pixel at most.
            const auto [plainTop, plainBottom] = inkRows(plain, scale);
            const auto [markedTop, markedBottom] = inkRows(marked, scale);
            EXPECT_LE(markedBottom - plainBottom, scale);
            EXPECT_GE(markedBottom, plainBottom);
            EXPECT_LT(markedTop, plainTop); // the marks rise above the letters
        }
    }
    // Texts without tall marks keep the layout's baseline: 11 pixels below the frame's inside.
    const QImage plain = rendered("Indija", true, 1);
    const auto [top, bottom] = inkRows(plain, 1);
    EXPECT_EQ(bottom, 1 + 11 - 1 + 2); // "j" reaches two rows below the baseline row
    (void)top;
}

} // namespace
} // namespace vz::test
