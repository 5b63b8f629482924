// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// The widgets of a window: the frame (the top-level widget, or the widget inside a child window of
// a multiple-document window) and the client area below its menu bar. Only ui/ sources include it.
#include "ui/private/inside.h"

#include <QMargins>
#include <QPoint>
#include <QSize>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "ui/private/surface.h"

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

// The places or sizes a window asked the desktop for lately. The desktop reports each back, some
// a little later; a report of none of them is a move or resize by the user or the window manager.
template <class T> class OwnRequests {
  public:
    void Add(const T& v)
    {
        Prune();
        for (auto& [value, at] : recent_)
            if (value == v) {
                at = std::chrono::steady_clock::now();
                return;
            }
        recent_.push_back({v, std::chrono::steady_clock::now()});
    }
    bool Has(const T& v)
    {
        Prune();
        return std::any_of(recent_.begin(), recent_.end(),
                           [&](const auto& r) { return r.first == v; });
    }
    // The desktop reports in order: once it reports the user's move, those before are all back.
    void Clear() { recent_.clear(); }

  private:
    void Prune()
    {
        const auto old = std::chrono::steady_clock::now() - std::chrono::seconds(5);
        recent_.erase(std::remove_if(recent_.begin(), recent_.end(),
                                     [&](const auto& r) { return r.second < old; }),
                      recent_.end());
    }
    std::vector<std::pair<T, std::chrono::steady_clock::time_point>> recent_;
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
    // Frame positions and client sizes the window asked for.
    OwnRequests<QPoint> ownMoves;
    OwnRequests<QSize> ownSizes;
    void Arrange();

  protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool event(QEvent* e) override;
};
