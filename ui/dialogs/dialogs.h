// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// Modal boxes and the common dialogs. Boxes are titled with the application title unless they
// name a title of their own; every dialog returns once it is closed.
#include "runtime/types.h"
#include "ui/core/classes.h"
#include "ui/core/controls.h"
#include "ui/core/types.h"

// The plain message box: the text and one OK button, no icon; returns once it is closed.
void ShowMessage(const Text& message);
// The box that reports an error: a stop icon, the text read left to right, one OK button.
void ShowErrorBox(const Text& message);

// The answer a box or dialog was closed with.
enum TModalResult { mrNone, mrOk, mrCancel, mrAbort, mrRetry, mrIgnore, mrYes, mrNo, mrAll };
enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll };
using TMsgDlgButtons = std::set<TMsgDlgBtn>;
const TMsgDlgButtons mbYesNo = {mbYes, mbNo};
const TMsgDlgButtons mbYesNoCancel = {mbYes, mbNo, mbCancel};
const TMsgDlgButtons mbOKCancel = {mbOK, mbCancel};

// A box with the type's icon and title ("Warning", "Error", "Information", "Confirm"; a custom
// box has the application title) and the buttons "&Yes", "&No", "OK", "Cancel"... in that order.
// Escape or the close box answer Cancel, else No, else OK; the answer is returned.
TModalResult MessageDlg(const Text& message, TMsgDlgType type, const TMsgDlgButtons& buttons,
                        Integer helpContext = 0);

// A box with a prompt over one edit line that holds the default text, all of it selected, and
// the buttons OK and Cancel. The line takes at most 255 characters. Returns the edited text after
// OK, the default after Cancel or the close box.
Text InputBox(const Text& caption, const Text& prompt, const Text& defaultText);

// The dialogs that choose a file name. The filter lists kinds as "Name|*.a;*.b|Other|*.c"; the
// first folder, a relative name taken against the current folder, is shown first.
class TOpenDialog : public TComponent {
  public:
    explicit TOpenDialog(TComponent* AOwner) : TComponent(AOwner) {}
    // Shows the dialog; true when the user chose a name, which FileName then holds.
    virtual bool Execute();
    const Text& FileName() const { return fileName_; }
    void SetFileName(const Text& v) { fileName_ = v; }
    const Text& InitialDir() const { return initialDir_; }
    void SetInitialDir(const Text& v) { initialDir_ = v; }
    // Added with a dot to a chosen name that has no extension.
    const Text& DefaultExt() const { return defaultExt_; }
    void SetDefaultExt(const Text& v) { defaultExt_ = v; }
    const Text& Filter() const { return filter_; }
    void SetFilter(const Text& v) { filter_ = v; }
    const Text& Title() const { return title_; }
    void SetTitle(const Text& v) { title_ = v; }

  protected:
    // The dialog saves: a chosen name that exists is taken without a question.
    virtual bool Saving() const { return false; }
    // Shows a picture of the file under the cursor beside the list.
    virtual bool Previews() const { return false; }

  private:
    Text fileName_, initialDir_, defaultExt_, filter_, title_;
};

class TSaveDialog : public TOpenDialog {
  public:
    using TOpenDialog::TOpenDialog;

  protected:
    bool Saving() const override { return true; }
};

// The picture dialogs list every picture kind that pictures read unless a filter is set.
class TOpenPictureDialog : public TOpenDialog {
  public:
    explicit TOpenPictureDialog(TComponent* AOwner);

  protected:
    bool Previews() const override { return true; }
};

class TSavePictureDialog : public TSaveDialog {
  public:
    explicit TSavePictureDialog(TComponent* AOwner);
};

// The font dialog keeps its font between calls: after Cancel it still holds the last choice.
class TFontDialog : public TComponent {
  public:
    explicit TFontDialog(TComponent* AOwner) : TComponent(AOwner) {}
    bool Execute();
    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }

  private:
    TFont font_;
};

// The colour dialog keeps its colour between calls; it starts as black.
class TColorDialog : public TComponent {
  public:
    explicit TColorDialog(TComponent* AOwner) : TComponent(AOwner) {}
    bool Execute();
    TColor Color() const { return color_; }
    void SetColor(TColor v) { color_ = v; }

  private:
    TColor color_ = clBlack;
};
