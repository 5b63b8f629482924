// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// The window library's side of TPicture: the decoded image to draw, and pictures made from images.
#include "ui/private/inside.h"

#include <QImage>
#include <memory>
#include <string>

#include "ui/drawing/picture.h"

struct TGraphic {
    TGraphicKind kind = TGraphicKind::None;
    QImage image;      // what is drawn; a metafile is drawn at its own size
    std::string bytes; // the file the graphic was read from, written back unchanged
};

const TGraphic* GraphicOf(const TPicture& picture);
void SetGraphic(TPicture& picture, std::shared_ptr<const TGraphic> graphic);

// The image to draw; a null image for an empty picture.
const QImage& PictureImage(const TPicture& picture);
// Makes the picture a bitmap of the image (saved as a 24-bit bitmap file).
void AssignImage(TPicture& picture, const QImage& image);

// The graphic of a file's bytes, its kind given by extension (without the dot, any case).
// Throws EInvalidGraphic for an unknown extension or bytes that are not such a picture.
std::shared_ptr<const TGraphic> DecodeGraphic(const std::string& extension, std::string bytes);
// The bytes of a graphic's file in its own kind.
std::string EncodeGraphic(const TGraphic& graphic);
