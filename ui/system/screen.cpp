// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "ui/system/screen.h"

#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <memory>

#include "runtime/textops.h"
#include "ui/private/qtbridge.h"

struct TModule {
    std::map<Text, std::unique_ptr<TCursorData>> cursors; // by the name in upper case
};

struct TCursorData {
    QCursor cursor;
};

namespace {
TModule& OwnModule()
{
    static TModule module;
    return module;
}
} // namespace

const HINSTANCE HInstance = &OwnModule();

void AddCursorResource(const Text& name, const TPictureData& picture, Integer hotX, Integer hotY)
{
    const QImage image = ToQImage(picture);
    if (image.isNull())
        return;
    OwnModule().cursors[UpperCase(name)] =
        std::make_unique<TCursorData>(TCursorData{QCursor(QPixmap::fromImage(image), hotX, hotY)});
}

// Resource names are found without regard to the case of their Latin letters.
HCURSOR LoadCursor(HINSTANCE instance, const char* name)
{
    if (!instance || !name)
        return nullptr;
    const auto it = instance->cursors.find(UpperCase(Text(name)));
    return it == instance->cursors.end() ? nullptr : it->second.get();
}

HCURSOR TScreen::Cursors(TCursor index) const
{
    const auto it = cursors_.find(index);
    return it == cursors_.end() ? nullptr : it->second;
}

void TScreen::SetCursors(TCursor index, HCURSOR cursor)
{
    cursors_.erase(index);
    if (cursor)
        cursors_[index] = cursor;
}

namespace {
TScreen theScreen;
}
TScreen* const Screen = &theScreen;

QCursor ToQCursor(TCursor cursor)
{
    switch (cursor) {
    case crCross:
        return Qt::CrossCursor;
    case crIBeam:
        return Qt::IBeamCursor;
    case crHourGlass:
        return Qt::WaitCursor;
    case crHandPoint:
        return Qt::PointingHandCursor;
    default:
        break;
    }
    // The table answers a number it does not hold with the default arrow.
    if (const HCURSOR own = Screen->Cursors(cursor))
        return own->cursor;
    return Qt::ArrowCursor;
}
