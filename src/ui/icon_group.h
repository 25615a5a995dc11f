// TIconGroup: a group of icons, each with a caption below it and an action, laid out in rows on a
// self-drawn window. A click chooses an icon, a double click or Enter runs its action, and the
// arrow keys, Home and End move the choice. Icons are picture files of any format the kit reads;
// an icon whose file is missing shows a stand-in picture.
#pragma once

#include "platform/kit/bitmaps.h"
#include "ui/control.h"

#include <map>
#include <string>

namespace ui {

class TIconGroup : public TControl {
public:
    TIconGroup() { drawsOwnFocus_ = true; }
    // One row for each icon: {cIcon, cCaption, bAction}.
    Field<Value> aItems;
    Field<long long> nOption = 0; // the chosen icon, from 1; 0 while there is none
    Field<long long> nItemWidth = 76, nItemHeight = 76;
    // Captions can be edited in place: F2, or a click on the caption of the chosen icon, opens a
    // field over it; Enter or leaving it keeps the new text, Esc the old one.
    Field<bool> lEditable = false;
    Field<Value> oEdit; // the open caption field, NIL while none

    Value New(Args args) override;
    long long Add(const Value& icon, const Value& caption, Value action);
    bool Del(long long at);
    void Select(long long at);
    Value Run(const Value& at);
    long long Len();
    Value GetCaption(long long at);
    bool SetCaption(long long at, const Value& caption);
    bool SetIcon(long long at, const Value& icon);
    // Opens the caption field over an icon (the chosen one by default); false when there is none.
    bool EditCaption(const Value& at);
    // Closes the caption field, keeping its text as the caption or not.
    void EndEdit(bool keep);
    // The icon under a point of the client area, from 1; 0 over no icon.
    long long ItemAt(long long row, long long col);

    Value HandleEvent(long long message, long long wParam, long long lParam) override;
    Value GetDlgCode(long long key) override;
    Value KeyDown(long long key, long long flags) override;
    Value LButtonDown(long long row, long long col, long long flags) override;
    Value EraseBkGnd(const Value& dc) override;
    Value Paint() override;
    Value Destroy() override;

private:
    long long editing_ = 0;                       // the icon whose caption is being edited
    std::map<std::string, kit::Bitmap> pictures_; // by resolved file name; 0 for a file that failed
    int columns();
    kit::Rect cell(long long index); // index from 0
    kit::Bitmap picture(const Value& icon);
    void drawItem(kit::Dc dc, kit::Dc measure, long long index, const xb::Array& row);
    void freePictures();
};

// The field that edits a caption in place: Enter and Esc end it, and so does leaving it.
class TIconCaptionEdit : public TControl {
public:
    Field<Value> oGroup;
    Value GetDlgCode(long long key) override;
    Value KeyChar(long long key, long long flags) override;
    Value LostFocus(Value gaining) override;

private:
    TIconGroup* group();
};

void bindIconGroup(xb::Runtime& runtime);

} // namespace ui
