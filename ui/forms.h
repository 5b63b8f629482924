#pragma once
// Windows and the application object that owns them.
#include <vector>

#include "ui/controls.h"

class FormWidget;

class TForm : public TControl {
  public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    const Text& Caption() const { return caption_; }
    void SetCaption(const Text& v);
    // A stored client size: the outer size then follows from the frame the desktop draws.
    Integer ClientWidth() const;
    Integer ClientHeight() const;
    void SetClientWidth(Integer v);
    void SetClientHeight(Integer v);
    void SetBounds(Integer left, Integer top, Integer width, Integer height) override;

    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle v);
    void SetPosition(TPosition v) { position_ = v; }
    TWindowState WindowState() const;
    void SetWindowState(TWindowState v);
    TFormStyle FormStyle() const { return formStyle_; }
    void SetFormStyle(TFormStyle v) { formStyle_ = v; }
    // Stored values with no effect here beyond being kept.
    void SetPixelsPerInch(Integer) {}
    void SetTextHeight(Integer) {}
    void SetOldCreateOrder(bool) {}

    void SetVisible(bool v) override;
    void Close();
    void BringToFront();
    bool Active() const;
    TControl* ActiveControl() const;

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnActivate;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

    // Runs OnCreate once the window and the object around it are complete.
    void DoCreate();
    Text AccessibleCaption() const override { return caption_; }

  protected:
    void ApplyGeometry() override;
    void ApplyColor() override;
    // Ends the building from a description: scales, resolves inherited settings, tab order.
    void Loaded() override;

  private:
    friend class FormWidget;
    void ApplyBorder();
    void ApplyTabOrder();
    void FocusFirstControl();
    void Shown();
    bool CloseRequested();
    void FrameChanged();

    FormWidget* form_;
    Text caption_;
    bool clientSized_ = false;
    Integer clientWidth_ = 0, clientHeight_ = 0;
    TBorderStyle borderStyle_ = bsSizeable;
    TPosition position_ = poDesigned;
    TWindowState windowState_ = wsNormal;
    TFormStyle formStyle_ = fsNormal;
    bool shownOnce_ = false;
    bool userSized_ = false;
};

class TApplication : public TComponent {
  public:
    TApplication();
    ~TApplication() override;

    const Text& Title() const { return title_; }
    void SetTitle(const Text& v) { title_ = v; }
    TForm* MainForm() const { return mainForm_; }

    // Creates a window of class T owned by the application; the first becomes the main window.
    template <class T> void CreateForm(T*& reference)
    {
        reference = new T(this);
        if (!mainForm_)
            mainForm_ = reference;
        reference->DoCreate();
    }
    // Shows the main window and runs the event loop until it closes; returns the exit code.
    int Run();
    void Terminate();
    // Lets waiting events run, as a long handler does to keep its window drawn.
    void ProcessMessages();

  private:
    friend class TForm;
    Text title_;
    TForm* mainForm_ = nullptr;
};

extern TApplication* Application;
