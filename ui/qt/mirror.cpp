// mirror.cpp: builds the widgets from the control model and keeps them in step.
#include "ui/qt/mirror.h"

#include "controls/qt/custom_widgets.h"
#include "ui/control_table.h"
#include "ui/qt/pictures.h"
#include "ui/qt/widgets.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRadioButton>
#include <QSignalBlocker>

namespace vz::qt {

namespace {

int px(double twips) {
    return qRound(twips / 15.0);
}

MouseButton buttonOf(Qt::MouseButton b) {
    switch (b) {
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return MouseButton::Left;
    }
}

MouseButton heldOf(Qt::MouseButtons b) {
    if (b & Qt::LeftButton) return MouseButton::Left;
    if (b & Qt::RightButton) return MouseButton::Right;
    if (b & Qt::MiddleButton) return MouseButton::Middle;
    return MouseButton{};
}

// Kinds whose mouse input the mirror turns into model events itself; the others are
// Qt's own input widgets and report through their signals.
bool mouseForwarded(Kind k) {
    switch (k) {
    case Kind::Label:
    case Kind::Image:
    case Kind::PictureBox:
    case Kind::PlayerPanel:
    case Kind::DicePanel:
    case Kind::SkinButton:
        return true;
    default:
        return false;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------

WindowWidget::WindowWidget(Form& form) : QWidget(nullptr), form_(form) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(px(kWindowSize), px(kWindowSize));
    setCursor(handCursor(devicePixelRatioF()));
}

qreal WindowWidget::surfaceRatio() const {
    return devicePixelRatioF() > 1.25 ? 2.0 : 1.0;
}

namespace {

// An overlay with every pixel of the key colour made transparent, made once per picture.
const QImage& keyedImage(const Picture& picture, qreal dpr) {
    static QHash<QString, QImage> cache;
    const QString key = pictureName(picture) + (dpr > 1.25 ? "@2x" : "");
    auto it = cache.find(key);
    if (it != cache.end()) return *it;
    // Loaded on its own, not through the picture cache: only the keyed copy is kept.
    QImage img = artwork(pictureName(picture), dpr > 1.25 ? 2 : 1);
    if (img.isNull()) img = imageFor(picture, dpr);
    img = img.convertToFormat(QImage::Format_ARGB32);
    const QRgb colour = qRgb(kOverlayKey.r, kOverlayKey.g, kOverlayKey.b) & 0xFFFFFF;
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(line[x]) == 0 || (line[x] & 0xFFFFFF) == colour) line[x] = 0;
    }
    return *cache.insert(key, img);
}

QRectF targetOf(const PaintOp& op) {
    const qreal scale = op.pixels ? 1.0 : 1.0 / 15.0;
    return QRectF(op.x * scale, op.y * scale, op.width * scale, op.height * scale);
}

} // namespace

void WindowWidget::paintSurface(QPainter& p, const QRect& clip) const {
    p.fillRect(clip, toQColor(kLightGrey));
    const qreal dpr = surfaceRatio();
    for (const PaintOp& op : form_.surface()) {
        // Pictures are copied unscaled: the sizes of the board strips equal their natural
        // sizes, and the overlays copy the top-left part of their picture.
        const QRectF target = targetOf(op);
        if (!target.intersects(clip)) continue;
        const QImage& img = op.transparentKey ? keyedImage(op.picture, dpr) : imageFor(op.picture, dpr);
        const qreal r = img.devicePixelRatio();
        p.drawImage(target, img, QRectF(0, 0, target.width() * r, target.height() * r));
    }
}

QImage WindowWidget::surface() const {
    const qreal r = surfaceRatio();
    QImage img(size() * r, QImage::Format_RGB32);
    img.setDevicePixelRatio(r);
    QPainter p(&img);
    paintSurface(p, rect());
    return img;
}

void WindowWidget::paintOp(const PaintOp& op) { update(targetOf(op).toAlignedRect()); }

void WindowWidget::replaySurface() { update(); }

bool WindowWidget::event(QEvent* e) {
    // Moved to a screen of another density: the board is painted again in that density.
    bool densityChange = e->type() == QEvent::ScreenChangeInternal;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    densityChange = densityChange || e->type() == QEvent::DevicePixelRatioChange;
#endif
    if (densityChange) {
        replaySurface();
        setCursor(handCursor(devicePixelRatioF()));
    }
    return QWidget::event(e);
}

void WindowWidget::paintEvent(QPaintEvent* e) {
    // The board is painted from the window's record of what was painted on it, so it
    // survives being covered, and switching language back leaves nothing behind.
    QPainter p(this);
    paintSurface(p, e->rect());
    // The thin single-line border of the window.
    p.setPen(QColor(0, 0, 0));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void WindowWidget::closeEvent(QCloseEvent* e) {
    e->ignore();
    form_.closeRequest(); // ends the program at once
}

// ---------------------------------------------------------------------------------------

Mirror::Mirror(Form& form) : form_(form) {
    window_ = new WindowWidget(form_);
    widgets_.insert(&form_.root(), window_);
    controls_.insert(window_, &form_.root());
    // Controls were added to the model parents first, bottom-most first: creating the
    // widgets in the same order gives the same stacking.
    for (const auto& up : form_.all()) {
        Control& c = *up;
        if (c.kind() == Kind::Form) continue;
        QWidget* parent = c.parent() ? widgets_.value(c.parent()) : window_;
        if (c.kind() == Kind::Timer) {
            auto* t = new QTimer(this);
            t->setTimerType(Qt::PreciseTimer);
            connect(t, &QTimer::timeout, this, [this, &c] { form_.tick(c); });
            timers_.insert(&c, t);
            syncTimer(c);
            continue;
        }
        QWidget* w = create(c, parent);
        widgets_.insert(&c, w);
        controls_.insert(w, &c);
        syncAll(c);
    }
    for (const PaintOp& op : form_.surface())
        window_->paintOp(op);
    form_.addObserver(this);
}

Mirror::~Mirror() {
    form_.removeObserver(this);
    delete window_;
}

QWidget* Mirror::widget(std::string_view name, int index) const {
    Control* c = form_.find(name, index);
    return c ? widgets_.value(c) : nullptr;
}

QWidget* Mirror::create(Control& c, QWidget* parent) {
    QWidget* w = nullptr;
    switch (c.kind()) {
    case Kind::Label:
        w = new LabelWidget(c, parent);
        break;
    case Kind::Image:
    case Kind::PictureBox:
        w = new PictureWidget(c, parent);
        break;
    case Kind::Shape:
        w = new ShapeWidget(c, parent);
        break;
    case Kind::OptionButton: {
        auto* r = new QRadioButton(parent);
        r->setAutoExclusive(false);
        connect(r, &QRadioButton::clicked, this, [this, &c, r] {
            form_.click(c);
            QSignalBlocker b(r);
            r->setChecked(c.value()); // the model decides
        });
        w = r;
        break;
    }
    case Kind::CheckBox: {
        auto* b = new QCheckBox(parent);
        connect(b, &QCheckBox::clicked, this, [this, &c, b] {
            form_.click(c);
            QSignalBlocker bl(b);
            b->setChecked(c.value());
        });
        w = b;
        break;
    }
    case Kind::TextBox: {
        auto* e = new QLineEdit(parent);
        connect(e, &QLineEdit::textEdited, this, [this, &c, e](const QString& t) {
            form_.typeText(c, t.toStdString());
            QString model = QString::fromStdString(c.text());
            if (e->text() != model) {
                QSignalBlocker b(e);
                e->setText(model);
            }
        });
        e->installEventFilter(this);
        w = e;
        break;
    }
    case Kind::ComboBox: {
        auto* cb = new QComboBox(parent);
        cb->setEditable(false);
        connect(cb, qOverload<int>(&QComboBox::activated), this, [this, &c, cb](int i) {
            form_.selectListItem(c, i);
            QSignalBlocker b(cb);
            cb->setCurrentIndex(c.listIndex());
        });
        w = cb;
        break;
    }
    case Kind::Frame: {
        w = new FrameWidget(c, parent);
        break;
    }
    case Kind::PlayerPanel:
    case Kind::DicePanel:
    case Kind::Token:
    case Kind::SkinButton:
        w = createCustomWidget(c, parent);
        break;
    default:
        w = new QWidget(parent);
    }
    if (mouseForwarded(c.kind())) {
        w->installEventFilter(this);
        w->setMouseTracking(true);
    }
    return w;
}

void Mirror::syncAll(Control& c) {
    for (Prop p : {Prop::Geometry, Prop::Visible, Prop::Enabled, Prop::Caption, Prop::Text, Prop::ToolTip,
                   Prop::Picture, Prop::BackColor, Prop::ForeColor, Prop::Font, Prop::Value, Prop::List})
        sync(c, p);
}

void Mirror::syncTimer(Control& c) {
    QTimer* t = timers_.value(&c);
    if (!t) return;
    if (c.enabled() && c.interval() > 0) {
        if (!t->isActive() || t->interval() != c.interval()) t->start(c.interval());
    } else {
        t->stop();
    }
}

void Mirror::propertyChanged(Control& c, Prop p) {
    if (c.kind() == Kind::Timer) {
        syncTimer(c);
        return;
    }
    sync(c, p);
}

void Mirror::surfacePainted(const PaintOp& op) {
    window_->paintOp(op);
}

void Mirror::sync(Control& c, Prop p) {
    QWidget* w = widgets_.value(&c);
    if (!w || c.kind() == Kind::Form) return;
    switch (p) {
    case Prop::Geometry:
        w->setGeometry(px(c.left()), px(c.top()), px(c.width()), px(c.height()));
        return;
    case Prop::Visible:
        w->setVisible(c.visible());
        return;
    case Prop::Enabled:
        // The custom panels gate their own click; the token and dice panel only store it.
        if (c.kind() != Kind::PlayerPanel && c.kind() != Kind::DicePanel && c.kind() != Kind::Token)
            w->setEnabled(c.enabled());
        else
            w->update();
        return;
    case Prop::Font:
        w->setFont(fontFor(c.font()));
        break;
    case Prop::ToolTip:
        w->setToolTip(QString::fromStdString(c.toolTip()));
        return;
    default:
        break;
    }
    QSignalBlocker block(w);
    switch (c.kind()) {
    case Kind::Label:
        static_cast<LabelWidget*>(w)->refresh();
        break;
    case Kind::OptionButton:
    case Kind::CheckBox: {
        auto* b = static_cast<QAbstractButton*>(w);
        b->setText(QString::fromStdString(c.caption()));
        b->setChecked(c.value());
        QPalette pal = b->palette();
        pal.setColor(QPalette::Window, toQColor(c.backColor()));
        pal.setColor(QPalette::Active, QPalette::WindowText, toQColor(c.foreColor()));
        pal.setColor(QPalette::Inactive, QPalette::WindowText, toQColor(c.foreColor()));
        // Disabled: the platform's grey, readable on the silver panels.
        pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
        pal.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
        b->setPalette(pal);
        break;
    }
    case Kind::TextBox: {
        auto* e = static_cast<QLineEdit*>(w);
        QString t = QString::fromStdString(c.text());
        if (e->text() != t) e->setText(t);
        break;
    }
    case Kind::ComboBox: {
        auto* cb = static_cast<QComboBox*>(w);
        if (p == Prop::List) {
            cb->clear();
            for (const std::string& item : c.items())
                cb->addItem(QString::fromStdString(item));
        }
        cb->setCurrentIndex(c.listIndex());
        break;
    }
    case Kind::Frame:
        w->update();
        break;
    case Kind::PlayerPanel:
    case Kind::DicePanel:
    case Kind::Token:
    case Kind::SkinButton:
        static_cast<CustomWidget*>(w)->refresh();
        break;
    default:
        w->update();
    }
}

bool Mirror::eventFilter(QObject* o, QEvent* e) {
    Control* c = controls_.value(o);
    if (!c) return false;
    auto* w = static_cast<QWidget*>(o);
    if (c->kind() == Kind::TextBox) {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Backspace) return !form_.keyPress(*c, 8);
            const QString t = k->text();
            if (!t.isEmpty() && t.at(0).isPrint()) {
                // A full box takes no more letters, as a box with its own length limit would.
                // The box has none: a pasted or dropped text reaches the model whole, which
                // drops its line breaks before it cuts the text to the box's length.
                auto* edit = static_cast<QLineEdit*>(w);
                if (c->maxLength() > 0 && !edit->hasSelectedText() &&
                    QString::fromStdString(c->text()).toUcs4().size() >= c->maxLength())
                    return true;
                for (char32_t ch : t.toUcs4())
                    if (!form_.keyPress(*c, ch)) return true; // swallowed
            }
        } else if (e->type() == QEvent::FocusIn) {
            form_.gotFocus(*c);
        }
        return false;
    }
    auto* custom = dynamic_cast<CustomWidget*>(w);
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: { // the second press of a quick double click
        auto* m = static_cast<QMouseEvent*>(e);
        pressed_ = c;
        // The player panel's picture button is a plain push button: its pushed-in look
        // belongs to the widget. The skinned button's look is the model's.
        if (c->kind() == Kind::PlayerPanel && m->button() == Qt::LeftButton && c->usable() &&
            custom->clickableAt(m->position().toPoint())) {
            custom->pressed = true;
            custom->update();
        }
        form_.mouseDown(*c, buttonOf(m->button()), m->position().x() * 15, m->position().y() * 15);
        return true;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        form_.mouseMove(*c, heldOf(m->buttons()), m->position().x() * 15, m->position().y() * 15);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        const QPoint at = m->position().toPoint();
        bool wasPressed = pressed_ == c;
        pressed_ = nullptr;
        bool left = m->button() == Qt::LeftButton;
        bool clicks = false;
        if (c->kind() == Kind::PlayerPanel) {
            // Pressed and released on the picture button.
            clicks = left && custom->pressed && custom->clickableAt(at);
            custom->pressed = false;
            custom->update();
        } else if (c->kind() != Kind::SkinButton) {
            clicks = left && wasPressed && w->rect().contains(at);
        }
        // The skinned button clicks through its release on the model, wherever it is.
        form_.mouseUp(*c, buttonOf(m->button()), m->position().x() * 15, m->position().y() * 15);
        if (clicks) form_.click(*c);
        return true;
    }
    default:
        return false;
    }
}

} // namespace vz::qt
