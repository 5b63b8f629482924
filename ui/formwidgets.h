#pragma once
// The widgets of a window: the frame (the top-level widget, or the widget inside a child window of
// a multiple-document window) and the client area below its menu bar. Only ui/ sources include it.
#include <QMargins>
#include <QWidget>

#include "ui/surface.h"

class QMenuBar;
class TForm;

class ClientArea : public QWidget {
  public:
    ClientArea(TForm* form, QWidget* frame);
    CanvasSurface surface;
    // True once something wiped the surface; the next paint runs the paint handler afresh.
    bool wipePending = true;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    TForm* form_;
};

class FormWidget : public QWidget {
  public:
    explicit FormWidget(TForm* form);
    TForm* form_;
    ClientArea* client;
    QMenuBar* menuBar = nullptr;
    // The frame the desktop draws around the client area; zero until a window manager says.
    QMargins Frame() const;
    static inline QMargins lastFrame;
    QMargins appliedFrame;
    void Arrange();

  protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool event(QEvent* e) override;
};
