// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// The edit box: one line of text the user types and a handler reads or writes, which can hide what
// it holds as a password box does. It holds one line only, never a second.
#include <optional>

#include "ui/core/controls.h"
#include "ui/core/dispatch.h"

class QLineEdit;
class QObject;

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
