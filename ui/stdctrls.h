/*
 * Gives a program three controls, each holding a bare pointer to a Qt widget class that is only
 * declared here, so this header does not need their definitions. The button and the label answer
 * Caption and AccessibleCaption from their own caption_ field. The edit box has no such field: its
 * reads go through GetText, and a text that has to wait is kept in pending_.
 */
#pragma once
// The standard controls: buttons, edit boxes and labels.
#include <optional>

#include "ui/controls.h"

class QPushButton;
class QLineEdit;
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

class TEdit : public TControl {
  public:
    explicit TEdit(TComponent* AOwner);
    ::Text GetText() const;
    // Lesson code reads the box as Edt_No1->Text().
    ::Text Text() const { return GetText(); }
    // Inside this class the member function Text hides the type of that name, so the type is
    // written ::Text.
    void SetText(const ::Text& v);
    bool ReadOnly() const;
    void SetReadOnly(bool v);
    void SetMaxLength(Integer v);
    Integer SelStart() const;
    void SetSelStart(Integer v);
    void SelectAll();
    void Clear() { SetText(::Text()); }
    // The library's side: a text written while a handler runs reaches the widget here.
    void ShowPendingText() const;

    TNotifyEvent OnChange;

  protected:
    void ApplyBiDiMode() override;
    void ApplyColor() override;
    void InsertTypedCharacter(char ch) override;

  private:
    QLineEdit* edit_;
    // Being optional, it tells no waiting text from a waiting empty one, such as Clear passes to
    // SetText. Mutable because ShowPendingText is const.
    mutable std::optional<::Text> pending_;
    mutable bool showingPending_ = false;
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

  protected:
    void ApplyBiDiMode() override;
    void ApplyFont() override;
    void ApplyColor() override;

  private:
    void FitToCaption();
    void ApplyAlignment();

    QLabel* label_;
    ::Text caption_;
    bool autoSize_ = true;
    bool transparent_ = false;
    TAlignment alignment_ = taLeftJustify;
};
