// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "ui/buttons/bitmap_button.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPushButton>

#include "ui/private/qtbridge.h"

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner) {}

void TBitBtn::SetGlyph(const TPictureData& picture)
{
    const QImage image = ToQImage(picture);
    hasGlyph_ = !image.isNull();
    Button()->setIcon(hasGlyph_ ? QIcon(QPixmap::fromImage(image)) : QIcon());
    // At its own size: a glyph taller than the button shows cut.
    Button()->setIconSize(image.size());
}
