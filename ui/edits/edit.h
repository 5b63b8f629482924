// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// The standard controls: buttons, edit boxes and labels.
#include <optional>

#include "ui/controls.h"
#include "ui/dispatch.h"

class QPushButton;
class QLineEdit;
class QObject;
class QLabel;

class TButton : public TControl {
  public:
    explicit TButton(TComponent* AOwner);
    const Text& Caption() const { return caption_; }
    void SetCaption(const Text& v);
    // Presses the button as a click of the mouse would.
    void Click();
    Text AccessibleCaption() const override { return caption_; }

  protected:
    bool ClicksOnRelease() const override { return false; }
    QPushButton* Button() const { return button_; }

  private:
    QPushButton* button_;
    Text caption_;
};

class TEdit : public TControl, private TParkedWrite {
  public:
    explicit TEdit(TComponent* AOwner);
    ~TEdit() override;
    ::Text GetText() const;
    // Lesson code reads the box as Edt_No1->Text().
    ::Text Text() const { return GetText(); }
    void SetText(const ::Text& v);
    bool ReadOnly() const;
    void SetReadOnly(bool v);
    void SetMaxLength(Integer v);
    // The character shown for each one typed, as a password box hides what it holds; an empty
    // text shows the text itself. The text the box holds stays the typed one.
    const ::Text& PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(const ::Text& v);
    // The selection counts characters from 0; it stays while the focus is elsewhere, so that a
    // button can act on what the box has selected.
    Integer SelStart() const;
    void SetSelStart(Integer v);
    Integer SelLength() const;
    void SetSelLength(Integer v);
    ::Text SelText() const;
    void SelectAll();
    void Clear() { SetText(::Text()); }
    // With AutoSelect (the default) the whole text is selected when the focus comes by the
    // keyboard or by the program, not when a click puts the caret.
    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool v) { autoSelect_ = v; }
    // The system clipboard: copying with nothing selected leaves it as it was; pasting puts its
    // text at the caret in place of the selection, and an empty clipboard changes nothing.
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();

    TNotifyEvent OnChange;

  protected:
    void ApplyBiDiMode() override;
    void ApplyColor() override;
    void InsertTypedCharacter(char ch) override;
    void BeforeInput() override { Shown(); }

  private:
    friend class EditFocus;
    QObject* focusFilter_ = nullptr;
    bool NamedByLabel() const override { return true; }
    // A text written while a handler runs is parked and reaches the widget here, the one way.
    void ShowParked() override;
    // The widget, holding the last text written: members that read or move its text, caret or
    // selection reach it through here, never through edit_.
    QLineEdit* Shown() const;
    bool Hides() const { return !passwordChar_.empty(); }
    void Release(std::optional<::Text>& text) const;
    bool Holds(const ::Text& text) const;
    // What a box that hides its text shows for that many characters.
    ::Text Mask(std::size_t length) const;

    QLineEdit* edit_;
    mutable std::optional<::Text> pending_;
    mutable std::optional<::Text> held_;
    mutable bool showingPending_ = false;
    bool autoSelect_ = true;
    ::Text passwordChar_;
};

class TLabel : public TControl {
  public:
    explicit TLabel(TComponent* AOwner);
    const Text& Caption() const { return caption_; }
    void SetCaption(const Text& v);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);
    void SetAlignment(TAlignment v);
    void SetTransparent(bool v);
    void SetWordWrap(bool v);
    Text AccessibleCaption() const override { return caption_; }
    void Loaded() override;
    // The control the label describes: a screen reader names that control by the caption.
    TControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TControl* v);
    // The control this label names to a screen reader, by its FocusControl or by its place.
    TControl* NamedControl() const { return named_; }
    void NameControl(TControl* control);

  protected:
    void ApplyBiDiMode() override;
    void ApplyFont() override;
    void ApplyColor() override;

  private:
    void FitToCaption();
    void FitStoredWidth(Integer stored);
    void ApplyAlignment();

    TControl* focusControl_ = nullptr;
    TControl* named_ = nullptr;

    QLabel* label_;
    ::Text caption_;
    bool autoSize_ = true;
    bool transparent_ = false;
    TAlignment alignment_ = taLeftJustify;
    // The caption came with the description, and with it its width in the label's own face.
    bool describedCaption_ = false;
    // How much smaller than its stored size the face that stands in for a missing one is drawn.
    double shrink_ = 1.0;
};
