// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// TPicture: one graphic, or none. Its kind follows the extension of the file it came from; it is
// written back in that kind whatever name it is saved under.
#include <functional>
#include <memory>

#include "runtime/types.h"
#include "ui/drawing/graphics.h"

struct TGraphic;

class TPicture {
  public:
    TPicture();
    ~TPicture();
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;

    // The kind is chosen by the extension, letter case ignored: jpg, jpeg, bmp, ico, wmf, emf.
    // Any error leaves the picture as it was.
    void LoadFromFile(const Text& fileName);
    // Writes the picture in its own kind; an empty picture writes no file.
    void SaveToFile(const Text& fileName);
    // A picture built into the program; data.extension names its kind as a file's would.
    void LoadFromData(const TPictureData& data);
    // Shares the other picture's graphic.
    void Assign(const TPicture& other);
    void Clear();

    bool Empty() const;
    Integer Width() const;
    Integer Height() const;
    TGraphicKind Kind() const;

    std::function<void()> OnChange; // run after the graphic has changed

  private:
    friend const TGraphic* GraphicOf(const TPicture& picture);
    friend void SetGraphic(TPicture& picture, std::shared_ptr<const TGraphic> graphic);
    std::shared_ptr<const TGraphic> graphic_;
};
