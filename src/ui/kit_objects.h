// The kit's small objects: rectangles, brushes, pens, cursors, icons, timers and the clipboard.
// Their argument orders are documented in docs/scripting.md.
#pragma once

#include "platform/xbase/runtime.h"

namespace ui {

using xb::Args;
using xb::Field;
using xb::Text;
using xb::Value;

// TRECT(): New(nTop, nLeft, nBottom, nRight), in pixels; Windows rectangles (bottom and right
// exclusive), as GetRect and GetCliRect give them.
class TRect : public xb::Object {
public:
    Field<long long> nTop = 0, nLeft = 0, nBottom = 0, nRight = 0;
    Value New(long long top, long long left, long long bottom, long long right);
    long long nWidth() const { return nRight() - nLeft(); }
    long long nHeight() const { return nBottom() - nTop(); }
};
Value makeRect(long long top, long long left, long long bottom, long long right);

// TBRUSH(): New(nColour, cStyle, cBmpFile): a solid brush of the colour, a hollow one for cStyle
// "NULL" or "HOLLOW", or one that tiles the picture of cBmpFile (cStyle then reads "BITMAP"; a file
// that is missing or no picture leaves the solid brush). Each New is one use; End gives the kit's
// brush back after the last use.
class TBrush : public xb::Object {
public:
    Field<long long> hBrush = 0, nRGBColor = 0, nCount = 0;
    Field<Text> cStyle, cBmpFile;
    Value New(const Value& colour, const Value& style, const Value& file);
    void End();
    // Whether the brush tiles a picture.
    bool picture() const { return hBrush() != 0 && cStyle() == "BITMAP"; }
};

// TPEN(): New(nStyle, nWidth, nColour): style 0 solid, 1 dash, 2 dot, 5 none.
class TPen : public xb::Object {
public:
    Field<long long> hPen = 0, nStyle = 0, nWidth = 1, nColor = 0;
    Value New(const Value& style, const Value& width, const Value& colour);
    void End();
};

// TCURSOR(): New(cName): "ARROW", "IBEAM", "WAIT", "CROSS", "HAND", "SIZEWE", "SIZENS", "SIZEALL",
// "NO", "HELP", or a Windows cursor number; hCursor is the Windows cursor number.
class TCursor : public xb::Object {
public:
    Field<long long> hCursor = 32512;
    Field<Value> cResName;
    Value New(const Value& name);
    void End() {}
};

// TICON(): New(cFile, cResName): an icon from a picture file; a name that is no file is a resource
// name, which the system has none of (hIcon stays 0 and windows keep their own icon).
class TIcon : public xb::Object {
public:
    Field<long long> hIcon = 0;
    Field<Value> cIcoFile, cResName;
    Value New(const Value& file, const Value& resource);
    void End();
    // The picture file's path, "" when the icon has none.
    Text path() const;
};

// TTIMER(): New(nInterval, bAction, oWnd): bAction runs every nInterval milliseconds once
// Activate has started it, also while a modal dialog runs. Without a window the timer is the
// program's own.
class TTimer : public xb::Object {
public:
    Field<long long> nId = 0, nInterval = 0, hWndOwner = 0;
    Field<Value> bAction, oWnd, Cargo;
    Field<bool> lActive = false;
    Value New(const Value& interval, const Value& action, const Value& window);
    void Activate();
    void DeActivate();
    void End();
};
// A started timer (New and Activate) as core's timers ask for one.
Value startTimer(long long milliseconds, const Value& action, const Value& window);
// WM_TIMER for a timer id: runs that timer's action.
Value tickTimer(long long id);

// TCLIPBOARD(): New(nFormat, oWnd), format 1 text: Open, SetText, GetText, Clear, Close, End.
class TClipboard : public xb::Object {
public:
    Field<long long> nFormat = 1;
    Field<Value> oWnd;
    Field<bool> lOpened = false;
    Value New(const Value& format, const Value& window);
    bool Open();
    void Close();
    bool Clear();
    bool SetText(const Text& text);
    Value GetText();
};

void bindKitObjects(xb::Runtime& runtime);

} // namespace ui
