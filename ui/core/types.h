// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// Value types shared by the window and control library: colours, modes, styles and event shapes.
#include <cstdint>
#include <functional>
#include <set>

#include "runtime/types.h"

class TObject;

// A colour: red in the lowest byte, green next, blue in the third. Values with the high byte 0xFF
// name a system colour, which follows the desktop's palette.
using TColor = std::int32_t;
constexpr TColor TColorSystem(int index)
{
    return static_cast<TColor>(0xFF000000u | unsigned(index));
}
constexpr TColor clBtnFace = TColorSystem(15);
constexpr TColor clWindow = TColorSystem(5);
constexpr TColor clWindowText = TColorSystem(8);
constexpr TColor clBtnText = TColorSystem(18);
constexpr TColor clHighlight = TColorSystem(13);
constexpr TColor clHighlightText = TColorSystem(14);
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
// A colour from its three parts; each part keeps only its low byte, so 256 is 0 again.
constexpr TColor RGB(Integer red, Integer green, Integer blue)
{
    return static_cast<TColor>((unsigned(red) & 0xFFu) | (unsigned(green) & 0xFFu) << 8 |
                               (unsigned(blue) & 0xFFu) << 16);
}

enum TBiDiMode { bdLeftToRight, bdRightToLeft };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = std::set<TFontStyle>;
enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TPosition { poDesigned, poDefault, poScreenCenter, poDesktopCenter, poMainFormCenter };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TFontCharset { DEFAULT_CHARSET, ANSI_CHARSET, ARABIC_CHARSET };

enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TShiftFlag { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = std::set<TShiftFlag>;

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift,
                                       Integer X, Integer Y)>;
using TMouseMoveEvent =
    std::function<void(TObject* Sender, TShiftState Shift, Integer X, Integer Y)>;
// A key by its virtual-key code ('A'..'Z', '0'..'9', VK_RETURN ...); a handler may set it to 0.
using Word = std::uint16_t;
using TKeyEvent = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;

constexpr Word VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17,
               VK_MENU = 18, VK_ESCAPE = 27, VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34,
               VK_END = 35, VK_HOME = 36, VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40,
               VK_INSERT = 45, VK_DELETE = 46, VK_F1 = 112;

// A cursor by its number in the screen's table: the standard ones below 1, a program's own above.
using TCursor = Integer;
constexpr TCursor crDefault = 0, crArrow = -2, crCross = -3, crIBeam = -4, crHourGlass = -11,
                  crHandPoint = -21;
