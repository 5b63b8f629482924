// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// A value the library keeps for each of some widgets, for as long as each widget lives. (A
// dynamic property would do the same, but Qt looks a property up by its name through the
// widget's whole class first, for every widget made and at every lookup.)
#include "ui/private/inside.h"

#include <QHash>
#include <QObject>

template <class T> class WidgetTable {
  public:
    // The one table of its type of value, never freed: a widget may still go after the static
    // objects at the program's end.
    static WidgetTable& Shared()
    {
        static auto* table = new WidgetTable;
        return *table;
    }

    void Set(QObject* widget, T value)
    {
        if (!values_.contains(widget))
            QObject::connect(widget, &QObject::destroyed,
                             [this](QObject* gone) { values_.remove(gone); });
        values_.insert(widget, value);
    }
    // The widget's value, or nullptr when it has none.
    const T* Find(const QObject* widget) const
    {
        const auto found = values_.constFind(widget);
        return found == values_.constEnd() ? nullptr : &*found;
    }

  private:
    QHash<const QObject*, T> values_;
};
