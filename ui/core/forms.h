// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// Windows and the application object that owns them. A window is a frame around a client area:
// its menu bar, when it has one, sits above the client, and its controls live in the client.
#include <functional>
#include <vector>

#include "ui/core/controls.h"
#include "ui/drawing/canvas.h"

class FormWidget;
class ClientArea;
class TMainMenu;
class QMdiArea;
class QMdiSubWindow;

class TForm : public TControl {
  public:
    // A window made at run time: complete at once, with the platform's defaults for a new window
    // (320 x 240, a sizeable border, the window colour, placed by the desktop).
    explicit TForm(TComponent* AOwner);
    ~TForm() override;
    // True in a described window whose making runs no handler and shows nothing (formc says so).
    static constexpr bool kQuietWhenMade = false;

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
    TPosition Position() const { return position_; }
    void SetPosition(TPosition v);
    TWindowState WindowState() const;
    void SetWindowState(TWindowState v);
    TFormStyle FormStyle() const { return formStyle_; }
    // A multiple-document main window hosts its child windows in its client; a child window lives
    // inside the main window's client.
    void SetFormStyle(TFormStyle v);
    // The window's menu bar, above the client area.
    TMainMenu* Menu() const { return menu_; }
    void SetMenu(TMainMenu* menu);
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool v) { keyPreview_ = v; }
    // Translucency of the whole window, frame and controls included: 255 is opaque.
    bool AlphaBlend() const { return alphaBlend_; }
    void SetAlphaBlend(bool v);
    Integer AlphaBlendValue() const { return alphaBlendValue_; }
    void SetAlphaBlendValue(Integer v);
    // Stored values with no effect here beyond being kept.
    void SetPixelsPerInch(Integer) {}
    void SetTextHeight(Integer) {}
    void SetOldCreateOrder(bool) {}

    // The window's drawing surface. Outside a paint handler what it draws stays until the window
    // is repainted (resized, restored, or asked by Repaint); inside OnPaint it draws the window.
    TCanvas& Canvas() { return canvas_; }
    // The child windows of a multiple-document main window, front first.
    Integer MDIChildCount() const;
    TForm* MDIChildren(Integer index) const;

    void SetVisible(bool v) override;
    void Close();
    void BringToFront();
    bool Active() const;
    TControl* ActiveControl() const;
    QWidget* ClientWidget() const override;
    // Repaints the client area afresh, wiping what was drawn on it.
    void Invalidate() override;
    void Repaint() override;

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnActivate;
    TNotifyEvent OnPaint;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

    // Runs OnCreate once the window and the object around it are complete.
    void DoCreate();
    Text AccessibleCaption() const override { return caption_; }

  protected:
    // A window built from its description: the description's code sets the stored settings and
    // ends with Loaded().
    struct FromDescription {};
    TForm(TComponent* AOwner, FromDescription);
    void ApplyGeometry() override;
    void ApplyColor() override;
    void ApplyBiDiMode() override;
    // Ends the building: scales, resolves inherited settings, menus and tab order. Every window
    // ends its building here, whether a description or a handler made it.
    void Loaded() override;
    // A child window of a multiple-document window without a context menu opens its main
    // window's, whose client holds it.
    TControl* ContextParent() const override;
    bool PreviewsKeys() const override { return keyPreview_; }
    bool IsFreeSurface(const QWidget* widget) const override { return widget == ClientWidget(); }

  private:
    friend class FormWidget;
    friend class ClientArea;
    friend class TApplication;
    void ApplyBorder();
    void ApplyTabOrder();
    void ApplyMenu();
    void ApplyAlpha();
    void ApplyFormStyle();
    void FocusFirstControl();
    void Shown();
    bool CloseRequested();
    void FrameChanged();
    void FrameMoved();
    void FrameResized();
    bool FrameReported() const;
    void ShowWindow();
    void Paint();
    void Wipe();
    QWidget* Outer() const;
    TForm* MDIParent() const;
    void PlaceCascaded(const TForm* host);
    void HandTheFrontOn();
    int MenuBarHeight() const;

    FormWidget* form_;
    ClientArea* client_;
    QMdiArea* mdiArea_ = nullptr;
    QMdiSubWindow* subWindow_ = nullptr;
    TCanvas canvas_;
    Text caption_;
    bool clientSized_ = false;
    Integer clientWidth_ = 0, clientHeight_ = 0;
    TBorderStyle borderStyle_ = bsSizeable;
    TPosition position_ = poDesigned;
    TWindowState windowState_ = wsNormal;
    TFormStyle formStyle_ = fsNormal;
    TMainMenu* menu_ = nullptr;
    bool keyPreview_ = false;
    bool alphaBlend_ = false;
    Integer alphaBlendValue_ = 255;
    bool shownOnce_ = false;
};

class TApplication : public TComponent {
  public:
    TApplication();
    ~TApplication() override;

    const Text& Title() const { return title_; }
    void SetTitle(const Text& v) { title_ = v; }
    TForm* MainForm() const { return mainForm_; }

    // Creates a window of class T owned by the application; the first becomes the main window.
    // At the program's start a window whose making nobody can see may wait for its main window
    // (see MakeQuietFormsLater).
    template <class T> void CreateForm(T*& reference)
    {
        if (T::kQuietWhenMade && makingLater_ && mainForm_) {
            Wait([this, &reference] { Make(reference); });
            return;
        }
        MakeWaitingForms(); // in their order: this window's making may look at them
        Make(reference);
    }
    // The program's start: the windows made after the main one that run no handler and show
    // nothing when made are made just after the main window is shown, or before the first
    // handler runs, whichever comes first. No handler can tell, and the main window maps sooner.
    void MakeQuietFormsLater();
    // Shows the main window and runs the event loop until it closes; returns the exit code.
    int Run();
    void Terminate();
    // Lets waiting events run, as a long handler does to keep its window drawn.
    void ProcessMessages();
    // Frees every window the application owns; the next window created becomes the main one.
    void DestroyForms();

  private:
    friend class TForm;
    void DestroyUnownedForms();
    template <class T> void Make(T*& reference)
    {
        reference = new T(this);
        if (!mainForm_)
            mainForm_ = reference;
        reference->DoCreate();
    }
    void Wait(std::function<void()> make);
    void MakeWaitingForms();
    bool makingLater_ = false;
    std::vector<std::function<void()>> waiting_;
    Text title_;
    TForm* mainForm_ = nullptr;
    // Windows made with no owner: nothing in the program frees them, so they live until the
    // program ends and the application frees them then.
    std::vector<TForm*> unowned_;
};

extern TApplication* Application;

// The look every program of the library shares, set once the toolkit runs and before the first
// window: the Fusion style, and a control's default font for every widget.
void UseLibraryLook();
