// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// The push button: a caption on a button that runs its click handler when pressed by the mouse,
// the space bar or Enter while it holds the focus. It draws no picture (see TBitBtn).
#include "ui/core/controls.h"

class QPushButton;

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
    // Enter presses the focused button: while it holds the focus it is the default one.
    bool EnterKey() override
    {
        Click();
        return true;
    }
    QPushButton* Button() const { return button_; }

  private:
    QPushButton* button_;
    Text caption_;
};
