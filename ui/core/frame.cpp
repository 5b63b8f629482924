// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// The frame of a window: its widgets, its place and size on the screen, and the fitting of the
// client area to the frame that the desktop's window manager draws.
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

#include "ui/core/dispatch.h"
#include "ui/core/forms.h"
#include "ui/private/formwidgets.h"
#include "ui/private/screen_fit.h"

ClientArea::ClientArea(TForm* form, QWidget* frame) : QWidget(frame), surface(this), form_(form)
{
    setAutoFillBackground(true);
}

void ClientArea::paintEvent(QPaintEvent*)
{
    form_->Paint();
    QPainter p(this);
    surface.PaintOn(p);
}

void ClientArea::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (form_->mdiArea_)
        form_->mdiArea_->setGeometry(rect());
    form_->Wipe();
}

FormWidget::FormWidget(TForm* form)
    : QWidget(nullptr, Qt::Window), form_(form), client(new ClientArea(form, this))
{
    setAttribute(Qt::WA_QuitOnClose, false);
}

QMargins FormWidget::Frame() const
{
    if (!isWindow())
        return QMargins();
    if (!isVisible())
        return lastFrame;
    const QRect outer = frameGeometry(), inner = geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

void FormWidget::Arrange()
{
    const int top = form_->MenuBarHeight();
    if (menuBar && !menuBar->isHidden())
        menuBar->setGeometry(0, 0, width(), top);
    client->setGeometry(0, top, width(), std::max(0, height() - top));
}

void FormWidget::closeEvent(QCloseEvent* e)
{
    if (form_->CloseRequested())
        e->accept();
    else
        e->ignore();
}

void FormWidget::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!e->spontaneous())
        form_->Shown();
}

void FormWidget::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Arrange();
}

void FormWidget::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // Restoring a minimised window repaints it afresh.
    if (e->type() == QEvent::WindowStateChange &&
        (static_cast<QWindowStateChangeEvent*>(e)->oldState() & Qt::WindowMinimized))
        form_->Wipe();
}

bool FormWidget::event(QEvent* e)
{
    const bool handled = QWidget::event(e);
    switch (e->type()) {
    case QEvent::Move:
        form_->FrameMoved();
        form_->FrameChanged();
        break;
    case QEvent::Resize:
        form_->FrameResized();
        form_->FrameChanged();
        break;
    case QEvent::Expose:
    case QEvent::WindowActivate:
        form_->FrameChanged();
        break;
    default:
        break;
    }
    if (e->type() == QEvent::WindowActivate)
        form_->Fire(form_->OnActivate);
    return handled;
}

QWidget* TForm::Outer() const
{
    return subWindow_ ? static_cast<QWidget*>(subWindow_) : form_;
}

int TForm::MenuBarHeight() const
{
    if (!form_->menuBar || form_->menuBar->isHidden())
        return 0;
    const int h = form_->menuBar->heightForWidth(std::max(1, form_->width()));
    return h < 0 ? form_->menuBar->sizeHint().height() : h;
}

Integer TForm::ClientWidth() const
{
    if (!IsLoading())
        return client_->width();
    return clientSized_ ? clientWidth_ : Width();
}

Integer TForm::ClientHeight() const
{
    if (!IsLoading())
        return client_->height();
    return clientSized_ ? clientHeight_ : Height();
}

void TForm::SetClientWidth(Integer v)
{
    clientSized_ = true;
    clientWidth_ = v;
    if (!clientHeight_)
        clientHeight_ = ClientHeight();
    if (!IsLoading())
        ApplyGeometry();
}

void TForm::SetClientHeight(Integer v)
{
    clientSized_ = true;
    clientHeight_ = v;
    if (!clientWidth_)
        clientWidth_ = ClientWidth();
    if (!IsLoading())
        ApplyGeometry();
}

void TForm::SetBounds(Integer left, Integer top, Integer width, Integer height)
{
    if (width != Width() || height != Height())
        clientSized_ = false;
    TControl::SetBounds(left, top, width, height);
}

void TForm::SetPosition(TPosition v)
{
    position_ = v;
    // A hidden window takes its place now, so that it appears there when shown.
    if (!IsLoading())
        ApplyGeometry();
}

void TForm::ApplyGeometry()
{
    if (subWindow_) {
        // A child window stands in its main window's client; its frame is the child frame.
        if (!subWindow_->isMaximized())
            subWindow_->setGeometry(Left(), Top(), Width(), Height());
        return;
    }
    const QMargins m = form_->Frame();
    form_->appliedFrame = m;
    const int menu = MenuBarHeight();
    Integer cw, ch;
    if (clientSized_) {
        cw = clientWidth_, ch = clientHeight_ + menu;
    } else {
        cw = Width() - m.left() - m.right();
        ch = Height() - m.top() - m.bottom();
    }
    cw = std::max<Integer>(1, cw), ch = std::max<Integer>(1, ch);
    form_->ownSizes.Add(QSize(cw, ch));
    if (borderStyle_ == bsSizeable || borderStyle_ == bsSizeToolWin) {
        form_->setMinimumSize(0, 0);
        form_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        form_->resize(cw, ch);
    } else {
        form_->setFixedSize(cw, ch);
    }
    Integer left = Left(), top = Top();
    if (position_ == poScreenCenter || position_ == poDesktopCenter ||
        position_ == poMainFormCenter) {
        if (const QScreen* s = QGuiApplication::primaryScreen()) {
            const QRect r = s->geometry();
            left = r.x() + (r.width() - (cw + m.left() + m.right())) / 2;
            top = r.y() + (r.height() - (ch + m.top() + m.bottom())) / 2;
        }
    }
    if (position_ != poDefault) {
        const QPoint at =
            KeptOnScreen({left, top}, {cw + m.left() + m.right(), ch + m.top() + m.bottom()});
        form_->ownMoves.Add(at);
        form_->move(at);
    }
}

// Whether the desktop's reports of the frame count: those of a window on view in its normal state.
bool TForm::FrameReported() const
{
    return !subWindow_ && form_->isVisible() && form_->windowState() == Qt::WindowNoState;
}

void TForm::FrameMoved()
{
    // The user or the window manager moved the window: Left and Top follow it, so that code
    // moving it starts from where it stands. The reports of the window's own moves, some coming
    // back late, are not taken, or a quick run of moves could end at a stale place.
    if (!FrameReported())
        return;
    const QPoint at = form_->frameGeometry().topLeft();
    if (form_->ownMoves.Has(at))
        return;
    form_->ownMoves.Clear();
    left_ = at.x(), top_ = at.y();
}

void TForm::FrameResized()
{
    // The user or the window manager resized the window: the outer size, and a stored client
    // size, follow it, so that code reading or moving the window keeps the size it has.
    if (!FrameReported())
        return;
    const QSize size = form_->size();
    if (form_->ownSizes.Has(size))
        return;
    form_->ownSizes.Clear();
    const QMargins m = form_->Frame();
    width_ = size.width() + m.left() + m.right();
    height_ = size.height() + m.top() + m.bottom();
    if (clientSized_)
        clientWidth_ = size.width(), clientHeight_ = std::max(0, size.height() - MenuBarHeight());
}

void TForm::FrameChanged()
{
    // The window manager tells its frame only after it has taken the window: the client area is
    // then fitted again so that the frame measures the stored outer size.
    if (!FrameReported())
        return;
    const QMargins m = form_->Frame();
    if (m == form_->appliedFrame)
        return;
    FormWidget::lastFrame = m;
    ApplyGeometry();
}

void TForm::ApplyBorder()
{
    if (subWindow_)
        return;
    Qt::WindowFlags flags = Qt::Window;
    const auto fixed = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint;
    switch (borderStyle_) {
    case bsNone:
        flags |= Qt::FramelessWindowHint;
        break;
    case bsSingle:
        flags |= fixed | Qt::WindowMinimizeButtonHint;
        break;
    case bsDialog:
        flags |= fixed;
        break;
    case bsToolWindow:
    case bsSizeToolWin:
        flags = Qt::Tool;
        break;
    case bsSizeable:
        break;
    }
    const bool visible = form_->isVisible();
    form_->setWindowFlags(flags);
    ApplyGeometry();
    if (visible)
        form_->show();
}

TWindowState TForm::WindowState() const
{
    const QWidget* w = Outer();
    if (w->isMinimized())
        return wsMinimized;
    if (w->isMaximized())
        return wsMaximized;
    return windowState_;
}

void TForm::SetWindowState(TWindowState v)
{
    windowState_ = v;
    QWidget* w = Outer();
    if (!w->isVisible())
        return;
    if (v == wsMinimized)
        w->showMinimized();
    else if (v == wsMaximized)
        w->showMaximized();
    else
        w->showNormal();
}

void TForm::ShowWindow()
{
    QWidget* w = Outer();
    if (subWindow_)
        form_->show();
    if (windowState_ == wsMaximized)
        w->showMaximized();
    else if (windowState_ == wsMinimized)
        w->showMinimized();
    else
        w->show();
    w->raise();
    if (subWindow_)
        subWindow_->mdiArea()->setActiveSubWindow(subWindow_);
    else
        w->activateWindow();
}

void TForm::ApplyAlpha()
{
    Outer()->setWindowOpacity(alphaBlend_ ? alphaBlendValue_ / 255.0 : 1.0);
}

void TForm::SetAlphaBlend(bool v)
{
    alphaBlend_ = v;
    if (!IsLoading())
        ApplyAlpha();
}

void TForm::SetAlphaBlendValue(Integer v)
{
    alphaBlendValue_ = std::clamp<Integer>(v, 0, 255);
    if (!IsLoading())
        ApplyAlpha();
}

void TForm::SetBorderStyle(TBorderStyle v)
{
    borderStyle_ = v;
    if (!IsLoading())
        ApplyBorder();
}
