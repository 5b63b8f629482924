// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "ui/menus/menus.h"

#include <QAction>
#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <algorithm>

#include "ui/core/controls.h"
#include "ui/core/dispatch.h"
#include "ui/drawing/imagelist.h"
#include "ui/private/qtbridge.h"

namespace {
// The style lays a right-to-left menu's rows out mirrored (the submenu arrows and the shortcuts
// at the left) but draws each caption from the left of its place, as the application reads; the
// caption is drawn in the menu's own reading order instead, from the right.
class MenuStyle : public QProxyStyle {
  public:
    // Over the application's own style, not the desktop's.
    MenuStyle() : QProxyStyle(QApplication::style()->name()) {}
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element != CE_MenuItem || option->direction != Qt::RightToLeft) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        painter->save();
        painter->setLayoutDirection(Qt::RightToLeft);
        QProxyStyle::drawControl(element, option, painter, widget);
        painter->restore();
    }
};

void SetReading(QMenu* menu, bool rightToLeft)
{
    static MenuStyle* const style = new MenuStyle;
    menu->setStyle(style);
    menu->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

// A menu item's bitmap, decoded when the menu first shows it (or something asks what it holds):
// nothing shows a menu's pictures before the menu opens, so the window maps without them.
class PictureIcon : public QIconEngine {
  public:
    explicit PictureIcon(const TPictureData& picture) : picture_(picture) {}

    void paint(QPainter* p, const QRect& r, QIcon::Mode mode, QIcon::State state) override
    {
        Decoded().paint(p, r, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Decoded().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Decoded().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Decoded().availableSizes(mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return Decoded().pixmap(size, scale, mode, state);
    }
    bool isNull() override { return Decoded().isNull(); }
    QIconEngine* clone() const override { return new PictureIcon(*this); }

  private:
    const QIcon& Decoded()
    {
        if (!decoded_) {
            decoded_ = true;
            const QImage image = ToQImage(picture_);
            if (!image.isNull())
                icon_ = QIcon(QPixmap::fromImage(image));
        }
        return icon_;
    }
    TPictureData picture_;
    QIcon icon_;
    bool decoded_ = false;
};
} // namespace

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner), action_(new QAction)
{
    QObject::connect(action_, &QAction::triggered, [this] { Click(); });
}

TMenuItem::~TMenuItem()
{
    if (parent_) {
        auto& siblings = parent_->items_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    } else if (menu_) {
        auto& siblings = menu_->items_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    for (TMenuItem* item : items_)
        item->parent_ = nullptr;
    delete action_;
    delete submenu_;
}

void TMenuItem::SetCaption(const Text& v)
{
    caption_ = v;
    const bool separator = v == "-";
    action_->setSeparator(separator);
    // Captions show an ampersand as it is; a separator line has no text for a screen reader to
    // speak.
    action_->setText(separator ? QString() : ToQString(v).replace('&', "&&"));
}

void TMenuItem::SetShortCut(const Text& v)
{
    action_->setShortcut(QKeySequence(ToQString(v)));
}

void TMenuItem::SetEnabled(bool v)
{
    action_->setEnabled(v);
}

void TMenuItem::SetVisible(bool v)
{
    action_->setVisible(v);
}

void TMenuItem::SetChecked(bool v)
{
    action_->setCheckable(true);
    action_->setChecked(v);
}

bool TMenuItem::Checked() const
{
    return action_->isChecked();
}

void TMenuItem::SetBitmap(const TPictureData& picture)
{
    bitmapData_ = picture;
    bitmap_ = &bitmapData_;
    ApplyIcon();
}

void TMenuItem::SetImageIndex(Integer v)
{
    imageIndex_ = v;
    ApplyIcon();
}

TMenu* TMenuItem::Menu() const
{
    const TMenuItem* top = this;
    while (top->parent_)
        top = top->parent_;
    return top->menu_;
}

void TMenuItem::ApplyIcon()
{
    QImage image;
    const TMenu* menu = Menu();
    if (imageIndex_ >= 0 && menu && menu->Images())
        image = menu->Images()->Picture(imageIndex_);
    if (!image.isNull())
        action_->setIcon(QIcon(QPixmap::fromImage(image)));
    else
        action_->setIcon(bitmap_ ? QIcon(new PictureIcon(*bitmap_)) : QIcon());
}

void TMenuItem::Add(TMenuItem* item)
{
    item->parent_ = this;
    items_.push_back(item);
    if (!submenu_) {
        submenu_ = new QMenu;
        action_->setMenu(submenu_);
    }
    submenu_->addAction(item->action_);
    item->ApplyIcon();
}

void TMenuItem::ApplyDirection(bool rightToLeft)
{
    if (submenu_)
        SetReading(submenu_, rightToLeft);
    for (TMenuItem* item : items_)
        item->ApplyDirection(rightToLeft);
}

void TMenuItem::Click()
{
    if (OnClick)
        Dispatch([this] { OnClick(this); });
}

TMenu::~TMenu()
{
    for (TMenuItem* item : items_)
        item->menu_ = nullptr;
}

void TMenu::Add(TMenuItem* item)
{
    item->menu_ = this;
    items_.push_back(item);
    item->ApplyIcon();
}

void TMenu::ApplyDirection(bool rightToLeft)
{
    for (TMenuItem* item : items_)
        item->ApplyDirection(rightToLeft);
}

void TMenu::SetImages(TImageList* images)
{
    images_ = images;
    std::vector<TMenuItem*> todo(items_.begin(), items_.end());
    while (!todo.empty()) {
        TMenuItem* item = todo.back();
        todo.pop_back();
        item->ApplyIcon();
        for (Integer i = 0; i < item->Count(); ++i)
            todo.push_back(item->Items(i));
    }
}

void TMainMenu::Fill(QMenuBar* bar) const
{
    bar->clear();
    for (TMenuItem* item : items_)
        bar->addAction(item->Action());
}

TPopupMenu::~TPopupMenu()
{
    delete shown_;
}

void TPopupMenu::Popup(Integer x, Integer y)
{
    if (!shown_) {
        shown_ = new QMenu;
        // The menu looks as the desktop's menus do, also while its window holds it.
        shown_->setFont(QApplication::font(shown_));
        shown_->setPalette(QApplication::palette(shown_));
    }
    shown_->clear();
    // A menu without a reading order of its own reads as the window that holds it.
    TBiDiMode mode = BiDiMode();
    if (ParentBiDiMode())
        if (const auto* owner = dynamic_cast<const TControl*>(Owner()))
            mode = owner->BiDiMode();
    SetReading(shown_, mode == bdRightToLeft);
    ApplyDirection(mode == bdRightToLeft);
    for (TMenuItem* item : items_)
        shown_->addAction(item->Action());
    // While it is open the menu belongs to its window, where a screen reader finds it.
    QWidget* window = nullptr;
    if (const auto* owner = dynamic_cast<const TControl*>(Owner()); owner && owner->Widget())
        window = owner->Widget()->window();
    const Qt::WindowFlags flags = shown_->windowFlags();
    if (window)
        shown_->setParent(window, flags);
    QPointer<QMenu> menu = shown_;
    menu->exec(QPoint(x, y));
    // A handler may have freed the window, and the menu with it.
    if (!menu)
        shown_ = nullptr;
    else if (window)
        shown_->setParent(nullptr, flags);
}
