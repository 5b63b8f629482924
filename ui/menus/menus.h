// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// Main menus, context menus and their items. A main menu is its window's menu bar; a context menu
// opens on a right click over the control or window that names it.
#include <vector>

#include "ui/core/classes.h"
#include "ui/core/types.h"
#include "ui/drawing/graphics.h"

class QAction;
class QMenu;
class QMenuBar;
class TImageList;
class TMenu;

class TMenuItem : public TComponent {
  public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;

    const Text& Caption() const { return caption_; }
    // The caption "-" makes the item a separator line.
    void SetCaption(const Text& v);
    void SetShortCut(const Text& v);
    void SetEnabled(bool v);
    void SetVisible(bool v);
    void SetChecked(bool v);
    bool Checked() const;
    // A picture of the item's own, or one of its menu's image list.
    void SetBitmap(const TPictureData& picture);
    void SetImageIndex(Integer v);
    // Sub-items: an item with items opens them as a menu of their own.
    void Add(TMenuItem* item);
    Integer Count() const { return static_cast<Integer>(items_.size()); }
    TMenuItem* Items(Integer index) const { return items_.at(static_cast<size_t>(index)); }
    TMenuItem* Parent() const { return parent_; }
    // Chooses the item as a user would.
    void Click();

    TNotifyEvent OnClick;

    // The library's side: the action that stands for the item in Qt's menus.
    QAction* Action() const { return action_; }

  private:
    friend class TMenu;
    void ApplyIcon();
    void ApplyDirection(bool rightToLeft);
    TMenu* Menu() const;

    Text caption_;
    QAction* action_;
    QMenu* submenu_ = nullptr;
    std::vector<TMenuItem*> items_;
    TMenuItem* parent_ = nullptr;
    TMenu* menu_ = nullptr;
    const TPictureData* bitmap_ = nullptr;
    TPictureData bitmapData_{};
    Integer imageIndex_ = -1;
};

class TMenu : public TComponent {
  public:
    explicit TMenu(TComponent* AOwner) : TComponent(AOwner) {}
    ~TMenu() override;
    // The top-level items, in their order.
    void Add(TMenuItem* item);
    Integer Count() const { return static_cast<Integer>(items_.size()); }
    TMenuItem* Items(Integer index) const { return items_.at(static_cast<size_t>(index)); }
    TImageList* Images() const { return images_; }
    void SetImages(TImageList* images);
    TBiDiMode BiDiMode() const { return bidiMode_; }
    void SetBiDiMode(TBiDiMode v) { bidiMode_ = v, parentBiDiMode_ = false; }
    bool ParentBiDiMode() const { return parentBiDiMode_; }
    void SetParentBiDiMode(bool v) { parentBiDiMode_ = v; }
    // The library's side: the menus the items open read in the direction their menu is shown
    // in, their items aligned, arrows and shortcuts placed by it.
    void ApplyDirection(bool rightToLeft);

  protected:
    std::vector<TMenuItem*> items_;

  private:
    friend class TMenuItem;
    TImageList* images_ = nullptr;
    TBiDiMode bidiMode_ = bdLeftToRight;
    bool parentBiDiMode_ = true;
};

class TMainMenu : public TMenu {
  public:
    using TMenu::TMenu;
    // The library's side: puts the items into a window's menu bar.
    void Fill(QMenuBar* bar) const;
};

class TPopupMenu : public TMenu {
  public:
    using TMenu::TMenu;
    ~TPopupMenu() override;
    // Opens the menu at a point of the screen and returns once it is closed.
    void Popup(Integer x, Integer y);
    bool AutoPopup() const { return autoPopup_; }
    void SetAutoPopup(bool v) { autoPopup_ = v; }
    // The library's side: the menu as Qt shows it; tests open it through this.
    QMenu* Shown() const { return shown_; }

  private:
    bool autoPopup_ = true;
    QMenu* shown_ = nullptr;
};
