// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// TControl: a visible thing with a place, a size, a font, a colour and a reading direction.
// Places and sizes are pixels at 96 dpi, measured from the parent's client area and never mirrored.
#include <vector>

#include "ui/core/classes.h"
#include "ui/core/types.h"

class QWidget;
class TControl;
class TPopupMenu;

class TFont {
  public:
    TFont() = default;
    // A copy takes the font's parts, never the control the font belongs to: changing the copy
    // (a canvas's font, a font a handler builds) leaves that control alone.
    TFont(const TFont& f) { *this = f; }
    TFont& operator=(const TFont& f)
    {
        name_ = f.name_, height_ = f.height_, color_ = f.color_, style_ = f.style_;
        charset_ = f.charset_;
        return *this;
    }

    const Text& Name() const { return name_; }
    Integer Height() const { return height_; }
    TColor Color() const { return color_; }
    const TFontStyles& Style() const { return style_; }
    TFontCharset Charset() const { return charset_; }
    void SetName(const Text& v) { name_ = v, Changed(); }
    void SetHeight(Integer v) { height_ = v, Changed(); }
    void SetColor(TColor v) { color_ = v, Changed(); }
    void SetStyle(const TFontStyles& v) { style_ = v, Changed(); }
    void SetCharset(TFontCharset v) { charset_ = v, Changed(); }

  private:
    friend class TControl;
    void Changed();

    TControl* owner_ = nullptr;
    Text name_ = "MS Sans Serif";
    Integer height_ = -11;
    TColor color_ = clWindowText;
    TFontStyles style_;
    TFontCharset charset_ = DEFAULT_CHARSET;
};

class TControl : public TComponent {
  public:
    ~TControl() override;

    TControl* Parent() const { return parent_; }
    virtual void SetParent(TControl* parent);
    const std::vector<TControl*>& Controls() const { return children_; }

    Integer Left() const { return left_; }
    Integer Top() const { return top_; }
    Integer Width() const { return width_; }
    Integer Height() const { return height_; }
    void SetLeft(Integer v) { SetBounds(v, top_, width_, height_); }
    void SetTop(Integer v) { SetBounds(left_, v, width_, height_); }
    void SetWidth(Integer v) { SetBounds(left_, top_, v, height_); }
    void SetHeight(Integer v) { SetBounds(left_, top_, width_, v); }
    virtual void SetBounds(Integer left, Integer top, Integer width, Integer height);

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool v);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);

    TColor Color() const { return color_; }
    void SetColor(TColor v);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool v);
    TFont& Font() { return font_; }
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool v);
    // Takes every part of another font, as a font dialog's choice is given to a control.
    void SetFont(const TFont& f);

    TBiDiMode BiDiMode() const { return bidiMode_; }
    // Setting a control's own mode stops it following its parent.
    void SetBiDiMode(TBiDiMode v);
    bool ParentBiDiMode() const { return parentBiDiMode_; }
    void SetParentBiDiMode(bool v);
    bool UseRightToLeftAlignment() const { return bidiMode_ == bdRightToLeft; }

    Integer TabOrder() const { return tabOrder_; }
    void SetTabOrder(Integer v);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool v);
    bool CanFocus() const;
    bool Focused() const;
    void SetFocus();

    Integer Tag() const { return tag_; }
    void SetTag(Integer v) { tag_ = v; }
    virtual void Invalidate();
    virtual void Repaint();
    void Refresh() { Repaint(); }

    // The context menu a right click opens.
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* menu);
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor v);
    void SetHint(const Text& v);
    void SetShowHint(bool v);

    // The events every control has. Each reaches its handler through the one router of the
    // library; coordinates count from the control's client area.
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    // Runs for each typed character before the control takes it; the handler may change the
    // character, and a character of code 0 is dropped.
    TKeyPressEvent OnKeyPress;

    // Called once the form that holds this control has all its stored settings.
    virtual void Loaded();
    // The widget behind the control; only the library and its tests use it.
    QWidget* Widget() const { return widget_; }
    // The widget that holds the control's children: the widget itself, or a window's client area.
    virtual QWidget* ClientWidget() const { return widget_; }
    // The widgets that stand for the control in its window's tab order, in their order: the
    // widget itself when it takes the focus; a radio group's items.
    virtual std::vector<QWidget*> TabWidgets() const;
    // A caption or text that names the control to a screen reader; empty means the instance name.
    virtual Text AccessibleCaption() const { return Text(); }
    // Boxes without a caption of their own (edit, list and combo boxes) are named by the label that
    // describes them; that label gives its caption here.
    virtual bool NamedByLabel() const { return false; }
    void SetAccessibleLabel(const Text& caption);
    void SetName(const Text& name) override;

  protected:
    TControl(TComponent* AOwner, QWidget* widget, bool tabStop);
    // True while the window that holds the control is being built from its description.
    bool IsLoading() const;
    void SetLoading(bool v) { loading_ = v; }
    // Hooks for the kinds: a change of direction, font or colour that the widget must show.
    virtual void ApplyBiDiMode();
    virtual void ApplyFont();
    virtual void ApplyColor();
    virtual void ApplyGeometry();
    void UpdateAccessibility();
    void FontChanged();
    // Kinds whose events arrive at an inner widget (a list's viewport) route that widget too.
    void RouteEventsOf(QWidget* inner);
    // Runs a handler of this control through the dispatch point.
    void Fire(const TNotifyEvent& event);
    // True when a left press and release on the control make its click (labels, panels, shapes);
    // buttons have a click of their own.
    virtual bool ClicksOnRelease() const { return true; }
    // The character a key-press handler left in place of the typed one; edit boxes insert it.
    virtual void InsertTypedCharacter(char) {}
    // Called before a key or a mouse press reaches the widget: what a handler wrote must be
    // there for the user's input to act on.
    virtual void BeforeInput() {}
    // Hooks for the event router, which asks no control for its kind. Enter, typed while the
    // control holds the focus and left by every key handler: true when the control takes it
    // (a button presses itself); false leaves it to the widget.
    virtual bool EnterKey() { return false; }
    // Where a right click goes on when the control has no context menu of its own.
    virtual TControl* ContextParent() const { return parent_; }
    // True for a window that hears its controls' keys before they do (KeyPreview).
    virtual bool PreviewsKeys() const { return false; }
    // True when WIDGET is a free surface of the control, which a right or middle press does not
    // hold: a window's client area.
    virtual bool IsFreeSurface(const QWidget*) const { return false; }

  private:
    friend class TFont;
    friend class TForm;
    friend class EventRouter;
    void InheritFromParent();
    void ScaleBy(Integer numerator, Integer denominator);

    QWidget* widget_;
    TControl* parent_ = nullptr;
    std::vector<TControl*> children_;
    Integer left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true, enabled_ = true;
    TColor color_ = clBtnFace;
    bool parentColor_ = false;
    TFont font_;
    bool parentFont_ = true;
    TBiDiMode bidiMode_ = bdLeftToRight;
    bool parentBiDiMode_ = true;
    Integer tabOrder_ = -1;
    bool tabStop_;
    Integer tag_ = 0;
    bool loading_ = false;
    // Made while its owner was being built from a description, and not loaded yet: it loads with
    // the window it joins.
    bool madeWhileOwnerLoads_ = false;
    // Its places and sizes are this screen's: scaled with its window, or on joining one.
    bool scaled_ = false;
    TPopupMenu* popupMenu_ = nullptr;
    TCursor cursor_ = crDefault;
    bool labelled_ = false;
    Text labelCaption_;
};
