// The drawing contract as the desktop keeps it: the core decides where a text's lines break, and
// on Qt's own measure it breaks them exactly where Qt's text layout does, so the desktop's look
// stays Qt's; and the skinned buttons take the press where their skin is drawn at every
// density (this test runs again at 1.25, 1.5, 1.75 and 2, see CMakeLists.txt).
#include "control_fixture.h"

#include "controls/skin_button.h"
#include "lang/texts.h"
#include "ui/qt/qt_surface.h"
#include "ui/text_layout.h"

#include <QPainter>
#include <QTextLayout>

namespace vz::test {
namespace {

// The lines QTextLayout makes of a paragraph wrapped at word boundaries in a box `width` wide.
std::vector<std::string> qtLines(const QString& paragraph, const QFont& font, int width) {
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    std::vector<std::string> lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.push_back(paragraph.mid(line.textStart(), line.textLength()).toStdString());
    }
    layout.endLayout();
    return lines;
}

TEST(DrawingContract, TheCoreWrapsWhereQtsTextLayoutWraps) {
    qt::registerFonts();
    std::vector<std::string> texts;
    for (int language : {0, 1})
        for (const std::string& p : text_layout::paragraphs(lang::helpText(language)))
            texts.push_back(p);
    texts.insert(texts.end(), {
                                  "Herceg-Novi and Bosna-i-Hercegovina, Rent-250, 1-2-3",
                                  "either/or, and/or, 1/2, Zagreb/Split/Rijeka",
                                  "Đurđica Šćepan Željko Čedomir Ćiro Šime Žarko",
                                  " Penalty: 15 for a driving without a license.",
                                  "(in brackets) \"quoted words\" end. Next! Yes? Yes: no; 50% of 200",
                                  "Sveučilište Wolfgang-Amadeus-Mozartstraße offf",
                              });
    for (bool bold : {false, true}) {
        Font f;
        f.bold = bold;
        const QFont font = qt::fontFor(f);
        QImage img(10, 10, QImage::Format_RGB32);
        QPainter p(&img);
        qt::QtSurface surface(p);
        const text_layout::Measure advance = [&](std::string_view run) {
            return surface.advance(std::string(run), f);
        };
        for (const std::string& text : texts)
            for (int width : {40, 57, 80, 101, 150, 233, 348}) {
                SCOPED_TRACE(text + " in " + std::to_string(width) + (bold ? ", bold" : ""));
                EXPECT_EQ(text_layout::wrap(text, width, advance),
                          qtLines(QString::fromStdString(text), font, width));
            }
    }
}

class SkinnedPress : public ControlFixture {};

TEST_F(SkinnedPress, TheButtonTakesThePressWhereItsSkinIsDrawn) {
    // The roll button, raised. Where it takes the press is worked out here from the skin's own
    // pictures: a pixel of the plain skin that is not magenta, or, on a screen that shows the
    // double-size skin, any of the pixel's four double-size pixels that is not.
    Control& roll = form.add("Baci_kocke", -1, skin::kKind, centre);
    roll.move(360, 2235, 1935, 375);
    loadKeys(roll, PropertyBag());
    show();
    QWidget* button = w(roll);
    const qreal dpr = button->devicePixelRatioF();
    const QImage plain = qt::artwork("skin_0", 1).convertToFormat(QImage::Format_RGB32);
    const QImage fine = qt::artwork("skin_0", 2).convertToFormat(QImage::Format_RGB32);
    const std::vector<skin::Piece> pieces = skin::pieces(button->width(), skin::kRaised);
    const auto shows = [&](const QImage& skinImage, int scale, int x, int y) {
        bool on = false;
        for (const skin::Piece& p : pieces)
            if (x >= p.x * scale && x < (p.x + p.width) * scale)
                on = (skinImage.pixel(p.from * scale + x - p.x * scale, y) & 0xFFFFFF) != 0xFF00FF;
        return on;
    };
    int onlyDoubleSize = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < button->width(); ++x) {
            bool want = shows(plain, 1, x, y);
            if (!want && dpr > 1) {
                for (int k = 0; k < 4; ++k)
                    want = want || shows(fine, 2, 2 * x + k % 2, 2 * y + k / 2);
                onlyDoubleSize += want ? 1 : 0;
            }
            const QPoint at = button->mapToParent(QPoint(x, y));
            ASSERT_EQ(button->parentWidget()->childAt(at) == button, want) << "pixel " << x << "," << y;
        }
    if (dpr > 1) {
        EXPECT_GT(onlyDoubleSize, 0) << "the round ends reach further than the plain skin's steps";
    }
}

} // namespace
} // namespace vz::test
