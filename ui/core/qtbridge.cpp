// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "ui/private/qtbridge.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "runtime/cp1256.h"
#include "ui/drawing/graphics.h"

QString ToQString(const Text& text)
{
    const std::size_t end = std::min(text.find('\0'), text.size());
    QString out(static_cast<qsizetype>(end), Qt::Uninitialized);
    QChar* to = out.data();
    // every character of the code page lies in the Basic Multilingual Plane
    for (std::size_t i = 0; i < end; ++i)
        to[i] = QChar(static_cast<char16_t>(Cp1256ToUnicode(static_cast<unsigned char>(text[i]))));
    return out;
}

Text FromQString(const QString& text)
{
    Text out;
    for (char32_t c : text.toUcs4()) {
        const int b = UnicodeToCp1256(c);
        out.push_back(b < 0 ? '?' : static_cast<char>(b));
    }
    return out;
}

QColor ToQColor(TColor color)
{
    const auto u = static_cast<std::uint32_t>(color);
    if ((u & 0xFF000000u) == 0xFF000000u) {
        const QPalette pal = QApplication::palette();
        switch (static_cast<TColor>(u)) {
        case clWindow:
            return pal.color(QPalette::Base);
        case clWindowText:
            return pal.color(QPalette::Text);
        case clBtnText:
            return pal.color(QPalette::ButtonText);
        case clHighlight:
            return pal.color(QPalette::Highlight);
        case clHighlightText:
            return pal.color(QPalette::HighlightedText);
        default:
            return pal.color(QPalette::Window);
        }
    }
    return QColor(int(u & 0xFF), int((u >> 8) & 0xFF), int((u >> 16) & 0xFF));
}

void SetBoxColor(QWidget* box, TColor color)
{
    if (!box->testAttribute(Qt::WA_SetPalette) && color == clWindow)
        return;
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, ToQColor(color));
    box->setPalette(pal);
}

namespace {
// Debian's metric-compatible faces stand in for the desktop fonts the lessons name.
QString LatinFaceFor(const QString& name)
{
    const auto is = [&](const char* face) {
        return name.compare(QLatin1String(face), Qt::CaseInsensitive) == 0;
    };
    if (is("ms sans serif") || is("arial") || is("microsoft sans serif") || is("tahoma"))
        return "Liberation Sans";
    if (is("times new roman"))
        return "Liberation Serif";
    if (is("courier new"))
        return "Liberation Mono";
    return name;
}

// The Liberation faces come with the suite's packages: asking the font database for them would
// read it whole before the first window maps, which the window's first text does later anyway.
bool Installed(const QString& face)
{
    if (face.startsWith("Liberation "))
        return true;
    static QHash<QString, bool> installed;
    auto known = installed.find(face);
    if (known == installed.end())
        known = installed.insert(face, QFontDatabase::hasFamily(face));
    return *known;
}

QStringList FamiliesFor(const QString& name)
{
    // Noto Sans Arabic UI shapes every Arabic letter, so the joining never depends on what
    // fontconfig picks, and it is made for controls: its line is close to the Latin faces' line,
    // where the plain Noto Sans Arabic's is almost twice as tall.
    const QString latin = LatinFaceFor(name);
    // A face this machine lacks ("Andalus") would end in the Arabic face anyway, after a search
    // through every installed face that costs the window a few milliseconds.
    if (!Installed(latin))
        return {"Noto Sans Arabic UI"};
    return {latin, "Noto Sans Arabic UI"};
}
} // namespace

bool FaceInstalled(const TFont& font)
{
    return Installed(LatinFaceFor(ToQString(font.Name())));
}

Integer ScreenLineHeight()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return static_cast<Integer>(std::lround(13.0 * dpi / 96.0));
}

QFont ToQFont(const TFont& font)
{
    QFont f;
    f.setFamilies(FamiliesFor(ToQString(font.Name())));
    const Integer line = ScreenLineHeight();
    // A negative height counts the characters without internal leading, which is Qt's pixel size.
    Integer px = font.Height() < 0 ? -font.Height() : font.Height() * 4 / 5;
    px = std::max<Integer>(1, static_cast<Integer>(std::lround(double(px) * line / 13.0)));
    f.setPixelSize(px);
    f.setBold(font.Style().count(fsBold) > 0);
    f.setItalic(font.Style().count(fsItalic) > 0);
    f.setUnderline(font.Style().count(fsUnderline) > 0);
    f.setStrikeOut(font.Style().count(fsStrikeOut) > 0);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QImage ToQImage(const TPictureData& picture)
{
    QImage image;
    image.loadFromData(picture.bytes, static_cast<int>(picture.size), picture.extension);
    return image;
}
