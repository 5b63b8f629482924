// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// What every generated replica shares: a few helpers over plain Qt Widgets, written as a Qt
// programmer would write them by hand for these windows. Nothing here comes from the window
// library; the replicas link Qt alone, and the Qt-only drawing of the program's icon
// (shell/icons.cpp), so that their windows show the same icon.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace replica {

// Colours as the descriptions write them: red in the lowest byte; a high byte of 0xFF names a
// colour of the desktop's palette.
inline QColor Colour(unsigned value)
{
    if ((value & 0xFF000000u) == 0xFF000000u) {
        const QPalette pal = QApplication::palette();
        switch (value & 0xFF) {
        case 5:
            return pal.color(QPalette::Base);
        case 8:
            return pal.color(QPalette::Text);
        case 18:
            return pal.color(QPalette::ButtonText);
        case 13:
            return pal.color(QPalette::Highlight);
        case 14:
            return pal.color(QPalette::HighlightedText);
        default:
            return pal.color(QPalette::Window);
        }
    }
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// The desktop faces the descriptions name, by Debian's metric-compatible faces, with the Arabic
// face behind them.
inline QFont Font(const char* name, int height, bool bold = false, bool italic = false,
                  bool underline = false, bool strikeOut = false)
{
    QString face = QString::fromUtf8(name).toLower();
    if (face == "ms sans serif" || face == "arial" || face == "microsoft sans serif" ||
        face == "tahoma")
        face = "Liberation Sans";
    else if (face == "times new roman")
        face = "Liberation Serif";
    else if (face == "courier new")
        face = "Liberation Mono";
    else
        face = QString::fromUtf8(name);
    QFont f;
    // a face the machine lacks is drawn in the Arabic face
    f.setFamilies(face == "Liberation Sans" || face == "Liberation Serif" ||
                          face == "Liberation Mono"
                      ? QStringList{face, "Noto Sans Arabic UI"}
                      : QStringList{"Noto Sans Arabic UI"});
    f.setPixelSize(std::max(1, height < 0 ? -height : height * 4 / 5));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStrikeOut(strikeOut);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

inline void SetTextColour(QWidget* w, unsigned colour)
{
    QPalette pal = w->palette();
    const QColor c = Colour(colour);
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Text, c);
    pal.setColor(QPalette::ButtonText, c);
    w->setPalette(pal);
}

inline void Fill(QWidget* w, QPalette::ColorRole role, unsigned colour)
{
    QPalette pal = w->palette();
    pal.setColor(role, Colour(colour));
    w->setPalette(pal);
    if (role == QPalette::Window)
        w->setAutoFillBackground(true);
}

inline QImage Picture(const unsigned char* bytes, int size, const char* format)
{
    QImage image;
    image.loadFromData(bytes, size, format);
    return image;
}

// A top-level window: a menu bar over a client area that keeps the outer size the description
// gives, once the window manager has told its frame.
class Window : public QWidget {
  public:
    Window(int left, int top, int width, int height, bool clientSized, bool fixed, bool placed)
        : QWidget(nullptr, Qt::Window), client(new QWidget(this)), left_(left), top_(top),
          width_(width), height_(height), clientSized_(clientSized), fixed_(fixed), placed_(placed)
    {
        client->setAutoFillBackground(true);
        if (fixed)
            setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    }
    void SetMenuBar(QMenuBar* bar)
    {
        menuBar_ = bar;
        Arrange();
    }
    void Place()
    {
        const QMargins m = FrameMargins();
        applied_ = m;
        const int menu = MenuHeight();
        int cw = clientSized_ ? width_ : width_ - m.left() - m.right();
        int ch = clientSized_ ? height_ + menu : height_ - m.top() - m.bottom();
        cw = std::max(1, cw), ch = std::max(1, ch);
        if (fixed_)
            setFixedSize(cw, ch);
        else
            resize(cw, ch);
        if (placed_)
            move(left_, top_);
    }
    QWidget* client;
    QMdiArea* mdi = nullptr;

  protected:
    bool event(QEvent* e) override
    {
        const bool done = QWidget::event(e);
        if (e->type() == QEvent::Resize)
            Arrange();
        if ((e->type() == QEvent::Move || e->type() == QEvent::Resize ||
             e->type() == QEvent::Expose) &&
            isVisible() && FrameMargins() != applied_)
            Place();
        return done;
    }

  private:
    QMargins FrameMargins() const
    {
        if (!isVisible())
            return applied_;
        const QRect outer = frameGeometry(), inner = geometry();
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                        outer.right() - inner.right(), outer.bottom() - inner.bottom());
    }
    int MenuHeight() const
    {
        if (!menuBar_)
            return 0;
        const int h = menuBar_->heightForWidth(std::max(1, width()));
        return h < 0 ? menuBar_->sizeHint().height() : h;
    }
    void Arrange()
    {
        const int top = MenuHeight();
        if (menuBar_)
            menuBar_->setGeometry(0, 0, width(), top);
        client->setGeometry(0, top, width(), std::max(0, height() - top));
        if (mdi)
            mdi->setGeometry(client->rect());
    }
    QMenuBar* menuBar_ = nullptr;
    QMargins applied_;
    int left_, top_, width_, height_;
    bool clientSized_, fixed_, placed_;
};

// A shape: a filled outline inside its box.
class Shape : public QWidget {
  public:
    enum Kind { Rectangle, Square, RoundRect, RoundSquare, Ellipse, Circle };
    Shape(QWidget* parent, Kind kind, unsigned brush, unsigned pen, int penWidth)
        : QWidget(parent), kind_(kind), brush_(Colour(brush)), pen_(Colour(pen)), width_(penWidth)
    {
    }

  protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        if (width_ > 0) {
            QPen pen(pen_, width_);
            pen.setJoinStyle(Qt::MiterJoin);
            p.setPen(pen);
        } else {
            p.setPen(Qt::NoPen);
        }
        p.setBrush(brush_);
        qreal w = width(), h = height(), x = 0, y = 0;
        if (kind_ == Square || kind_ == RoundSquare || kind_ == Circle) {
            const qreal side = std::min(w, h);
            x = (w - side) / 2, y = (h - side) / 2, w = h = side;
        }
        const qreal inset = width_ / 2.0;
        const QRectF r(x + inset, y + inset, std::max<qreal>(0, w - width_),
                       std::max<qreal>(0, h - width_));
        if (kind_ == RoundRect || kind_ == RoundSquare) {
            p.setRenderHint(QPainter::Antialiasing);
            p.drawRoundedRect(r, std::min(w, h) / 8, std::min(w, h) / 8);
        } else if (kind_ == Ellipse || kind_ == Circle) {
            p.setRenderHint(QPainter::Antialiasing);
            p.drawEllipse(r);
        } else {
            p.drawRect(r);
        }
    }

  private:
    Kind kind_;
    QColor brush_, pen_;
    int width_;
};

// A picture box: its picture at the top left, or stretched over the box.
class Image : public QWidget {
  public:
    Image(QWidget* parent, QImage image, bool stretch)
        : QWidget(parent), image_(std::move(image)), stretch_(stretch)
    {
    }

  protected:
    void paintEvent(QPaintEvent*) override
    {
        if (image_.isNull())
            return;
        QPainter p(this);
        if (stretch_) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(rect(), image_);
        } else {
            p.drawImage(QPoint(0, 0), image_);
        }
    }

  private:
    QImage image_;
    bool stretch_;
};

// A label sized to its caption; right to left it keeps its right edge.
inline void FitLabel(QLabel* label, int left, int top, int width, bool rightToLeft)
{
    const QSize size = label->sizeHint();
    label->setGeometry(rightToLeft ? left + width - size.width() : left, top, size.width(),
                       size.height());
}

// A group box as the desktop draws one: its frame runs through the middle of the caption's
// line, and the caption stands 8 pixels in from the reading start, over the line, on the box's
// colour.
class CaptionBox : public QGroupBox {
  public:
    using QGroupBox::QGroupBox;

  protected:
    void paintEvent(QPaintEvent*) override
    {
        QStyleOptionGroupBox box;
        initStyleOption(&box);
        QStyleOptionFrame frame;
        frame.QStyleOption::operator=(box);
        frame.features = box.features;
        frame.lineWidth = box.lineWidth;
        frame.midLineWidth = box.midLineWidth;
        const QFontMetrics fm = fontMetrics();
        frame.rect = rect().translated(0, (title().isEmpty() ? 0 : fm.height() / 2) - LineRow(frame));
        QPainter p(this);
        style()->drawPrimitive(QStyle::PE_FrameGroupBox, &frame, &p, this);
        if (title().isEmpty())
            return;
        const QRect label = QStyle::visualRect(
            layoutDirection(), rect(), QRect(8, 0, fm.horizontalAdvance(title()) + 4, fm.height()));
        p.fillRect(label, palette().window());
        style()->drawItemText(&p, label, Qt::TextShowMnemonic | Qt::TextDontClip | Qt::AlignCenter,
                              palette(), isEnabled(), title(), QPalette::WindowText);
    }

  private:
    // The row where the style draws the frame's top line in its rectangle.
    int LineRow(QStyleOptionFrame frame) const
    {
        QImage probe(40, frame.rect.height(), QImage::Format_ARGB32_Premultiplied);
        probe.fill(Qt::transparent);
        frame.rect = probe.rect();
        {
            QPainter p(&probe);
            style()->drawPrimitive(QStyle::PE_FrameGroupBox, &frame, &p, this);
        }
        for (int y = 0; y < probe.height(); ++y)
            if (qAlpha(probe.pixel(probe.width() / 2, y)) > 0)
                return y;
        return 0;
    }
};

// Radio buttons in one column below a group's caption line.
inline void ArrangeRadios(QGroupBox* box, const std::vector<QRadioButton*>& buttons,
                          bool rightToLeft)
{
    if (buttons.empty())
        return;
    const int count = int(buttons.size());
    const int top = QFontMetrics(box->font()).height() + 1;
    const int free = std::max(0, box->height() - top - 4);
    const int row = std::max(1, free / count);
    const int width = std::max(1, box->width() - 10);
    for (int i = 0; i < count; ++i)
        buttons[size_t(i)]->setGeometry(rightToLeft ? box->width() - 5 - width : 5,
                                        top + i * row + (free % count) / 2, width, row);
}

// An edit box that selects its whole text when the focus enters it, the window's first
// activation included (Qt alone selects only when the focus comes by the Tab key).
class SelectOnEntry : public QObject {
  public:
    explicit SelectOnEntry(QLineEdit* edit) : QObject(edit), edit_(edit)
    {
        edit->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::FocusIn)
            return false;
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
            reason == Qt::OtherFocusReason || reason == Qt::ShortcutFocusReason ||
            (reason == Qt::ActiveWindowFocusReason && !entered_))
            edit_->selectAll();
        if (reason != Qt::PopupFocusReason)
            entered_ = true;
        return false;
    }

  private:
    QLineEdit* edit_;
    bool entered_ = false;
};

// The toolkit as every program sets it up: our own pixels, the Fusion style, the window font.
inline void Prepare()
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}
inline void Style()
{
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setFont(Font("MS Sans Serif", -11));
}

} // namespace replica
