// main.cpp: draws all the artwork of Vendaria ZUR into assets/img, at 1x and at 2x.
//
//   artgen [--sources DIR] [--assets DIR] [--preview DIR]
//
// --sources is the node_modules folder with the npm SVG packages, --assets the repository's
// assets folder (fonts are read from assets/fonts, pictures written to assets/img), --preview a
// folder for preview pictures of the assembled board (not part of the game).
#include "board.h"
#include "canvas.h"
#include "pieces.h"

#include "lang/version.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

using namespace artgen;

namespace {

// With scale 1, "dio_0" becomes dio_0.png; any other scale gets the @2x suffix.
QString suffixed(const QString& name, int scale) {
    return scale == 1 ? name + ".png" : name + "@2x.png";
}

// Both faces must load before any drawing, because tahoma() asks for the family by name; a failure
// exits with status 1.
void loadFonts(const QString& fontDir) {
    for (const char* f : {"tahoma.ttf", "tahoma_bold.ttf"}) {
        if (QFontDatabase::addApplicationFont(fontDir + "/" + f) < 0) {
            std::fprintf(stderr, "artgen: cannot load font %s/%s\n", qPrintable(fontDir), f);
            std::exit(1);
        }
    }
}

// The assembled window with a few of the small pictures in place, as a player would see it.
QImage previewWith(const QImage& window, const std::vector<NamedImage>& pieces, int scale) {
    // Painting on img leaves window as it was, because QImage copies detach on write, so the
    // caller can still save the bare board.
    QImage img = window;
    QPainter p(&img);
    // the white centre area
    p.fillRect(QRect(78 * scale, 78 * scale, 547 * scale, 547 * scale), Qt::white);
    // A name not among the pieces gives a null QImage.
    auto find = [&](const QString& n) {
        for (const NamedImage& ni : pieces)
            if (ni.name == n) return ni.image;
        return QImage();
    };
    // title strip on top of the centre area
    const int cx = 78, cy = 78;
    // The middle of the title strip is stretched across the 413 pixels between its left and right
    // ends.
    p.drawImage(QRect((cx + 70) * scale, cy * scale, 413 * scale, 26 * scale), find("title_um"));
    p.drawImage(QPoint(cx, cy) * scale, find("title_ul"));
    p.drawImage(QPoint(cx + 475, cy) * scale, find("title_ur"));
    p.drawImage(QPoint(cx + 436, cy + 3) * scale, find("title_min"));
    p.drawImage(QPoint(cx + 457, cy + 3) * scale, find("title_clos"));
    p.setPen(Qt::white);
    p.setFont(tahoma(13 * scale, true));
    // VZ_VERSION is pasted into the literal, so it has to be a string literal macro.
    p.drawText(QPoint(cx + 73, cy + 17) * scale, "Vendaria ZUR v" VZ_VERSION);
    // dice, tokens, marks, buildings and a button
    for (int i = 1; i <= 6; ++i)
        p.drawImage(QPoint(cx + 20 + 30 * i, cy + 60) * scale, find(QString("zuta_kocka_%1").arg(i)));
    for (int i = 1; i <= 4; ++i) {
        p.drawImage(QPoint(cx + 20 + 22 * i, cy + 100) * scale, find(QString("token_%1").arg(i)));
        p.drawImage(QPoint(cx + 140 + 22 * i, cy + 100) * scale, find(QString("vlasnik_im_%1").arg(i)));
    }
    p.drawImage(QPoint(cx + 250, cy + 100) * scale, find("hipot_im_1"));
    for (int i = 1; i <= 5; ++i) {
        p.drawImage(QPoint(cx + 20 + 45 * i, cy + 130) * scale, find(QString("objekti_h_%1").arg(i)));
        p.drawImage(QPoint(cx + 300 + 16 * i, cy + 100) * scale, find(QString("objekti_v_%1").arg(i)));
    }
    // a skinned button 129 pixels wide, raised and sunken, on silver
    const QImage skin = find("skin_0");
    // look 0 is the raised button and look 1 the sunken one.
    for (int look = 0; look < 2; ++look) {
        const int bx = cx + 20, by = cy + 160 + 30 * look;
        p.fillRect(QRect((bx - 4) * scale, (by - 4) * scale, 137 * scale, 32 * scale), QColor(192, 192, 192));
        QImage btn(129 * scale, 24 * scale, QImage::Format_ARGB32);
        btn.fill(Qt::transparent);
        QPainter bp(&btn);
        // These are the x offsets in the skin of the 15-pixel left cap, the 15-pixel middle tile
        // and the 16-pixel right cap, for each look.
        const int l = look ? 72 : 0, m = look ? 83 : 15, r = look ? 128 : 55;
        bp.drawImage(QPoint(0, 0), skin, QRect(l * scale, 0, 15 * scale, 24 * scale));
        // Nine middle tiles cover x 15 to 150. The right cap at 113 covers their end, and the
        // 129-pixel button clips the rest.
        for (int i = 1; i <= 9; ++i)
            bp.drawImage(QPoint(15 * i * scale, 0), skin, QRect(m * scale, 0, 15 * scale, 24 * scale));
        bp.drawImage(QPoint((129 - 16) * scale, 0), skin, QRect(r * scale, 0, 16 * scale, 24 * scale));
        bp.end();
        // Pixels exactly equal to magenta (255,0,255) become transparent after the parts are
        // painted, so the key colour never reaches the window.
        for (int y = 0; y < btn.height(); ++y)
            for (int x = 0; x < btn.width(); ++x)
                if (btn.pixelColor(x, y) == QColor(255, 0, 255)) btn.setPixelColor(x, y, Qt::transparent);
        p.drawImage(QPoint(bx, by) * scale, btn);
        p.setPen(Qt::black);
        p.setFont(tahoma(11 * scale, false));
        // The label sits one pixel lower on the sunken button.
        p.drawText(QRect(bx * scale, (by + 4 + look) * scale, 129 * scale, 13 * scale), Qt::AlignCenter,
                   "Roll the dices");
    }
    p.drawImage(QPoint(cx + 200, cy + 170) * scale, find("icon"));
    p.drawImage(QPoint(cx + 250, cy + 170) * scale, find("cursor"));
    p.end();
    return img;
}

} // namespace

int main(int argc, char** argv) {
    // Runs without a display by default; a platform set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QString sources = ARTGEN_DEFAULT_SOURCES;
    QString assets = ARTGEN_DEFAULT_ASSETS;
    QString preview;
    const QStringList args = app.arguments();
    // Arguments are read in flag and value pairs; a lone last argument is ignored, and an unknown
    // flag prints the usage and exits with status 2.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == "--sources")
            sources = args[i + 1];
        else if (args[i] == "--assets")
            assets = args[i + 1];
        else if (args[i] == "--preview")
            preview = args[i + 1];
        else {
            std::fprintf(stderr, "usage: artgen [--sources DIR] [--assets DIR] [--preview DIR]\n");
            return 2;
        }
    }
    setSourceDir(sources);
    loadFonts(assets + "/fonts");
    const QString out = assets + "/img";
    QDir().mkpath(out);

    for (int scale : {1, 2}) {
        // The coverage check runs before that scale's files are written, so a failure at 2x still
        // leaves the 1x files already written.
        const QStringList holes = uncoveredDifferences(scale);
        if (!holes.isEmpty()) {
            std::fprintf(stderr, "artgen: Croatian words not covered by a label at %s\n",
                         qPrintable(holes.join(' ')));
            return 1;
        }
        const BoardArt art = makeBoardArt(scale);
        for (int i = 0; i < 8; ++i)
            savePng(art.dio[i], out + "/" + suffixed(QString("dio_%1").arg(i), scale));
        const std::vector<NamedImage> pieces = makePieces(scale);
        for (const NamedImage& ni : pieces)
            savePng(ni.image, out + "/" + suffixed(ni.name, scale));
        // Each language gets board_en or board_hr for the bare board and window_en or window_hr
        // with the pieces in place.
        if (!preview.isEmpty()) {
            QDir().mkpath(preview);
            for (Language l : {Language::English, Language::Croatian}) {
                const QString lang = l == Language::English ? "en" : "hr";
                const QImage win = composeWindow(art, l, scale);
                savePng(win, preview + "/" + suffixed("board_" + lang, scale));
                savePng(previewWith(win, pieces, scale), preview + "/" + suffixed("window_" + lang, scale));
            }
        }
    }
    // The label words are printed to stdout once, after both scales.
    for (const QString& w : labelWords())
        std::printf("%s\n", qPrintable(w));
    return 0;
}
