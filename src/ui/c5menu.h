// The owner-drawn menus: TC5MENU (a bar, a pop-up or a window's system menu) and its items
// TMENUITEMC5, measured and painted by us with their own colours, bitmaps, check marks, a
// background bitmap and a logo band.
#pragma once

#include "ui/menu.h"

namespace ui {

class TMenuItemC5 : public ItemBase {
public:
    Field<bool> lAux = false, lPadre = false;
    Field<Text> cWebAction = Text(), cBitmap = Text(), cDisaBmp = Text(), cIcon = Text();
    Field<long long> hDisable = 0, nTextAlign = 0, nItem = 0, nLevel = 0, nHeight = 0, hIcon = 0;
    Field<Value> oFont, nClrText, oCursor;

    // New(cPrompt, cMsg, lChecked, lActive, bAction, cBitmap, cResName, nHelpId, bWhen, lBreak,
    // lHelp, oFont, nTextAlign, nClrText, cIcon, oCursor, cDisaBmp, cWebAction); no arguments
    // make a separator.
    Value New(Args args);
    void Enable() override;
    void Disable() override;
    void SetPrompt(const Text& prompt) override;
    // The serialised form of the item (see menu_record.h).
    Text Save();
    void Load(const Text& record);
    // The entries of a saved record; a loose item (in no menu yet) takes them as they are.
    void loadEntries(const std::vector<std::pair<Text, Value>>& entries, bool loose);
};

class TC5Menu : public MenuBase {
public:
    Field<bool> l3DSel = false, lButtonize = false, lCalend = false, lTitFrom1 = false;
    Field<Value> aBmps, aBrushes, oMenuItemPopup, oFont;
    Field<Text> cBitmap = Text(), cBmpChk = Text(), cBmpLogo = Text(), cSound1 = Text();
    Field<long long> hBmpChk = 0, hBmpPal = 0, hBrush = 0, hLogo = 0, hLogoColor = 0, hSelPen = 0;
    Field<long long> nLogoColor = 0, nClrPane = 0, nClrSelect = 0, nClrText = 0, nClrTxtSel = 0;
    Field<Value> nClrDisa;
    Field<long long> nHItem = 26, nMaxWBmp = 0, nWidth = 0;

    // New(lPopup, oWnd, cBitmap, cBmpLogo, nClrPane, nHItem, cBmpChk, oFont, nClrText, l3DSel,
    // nWidth, lNoChks, nClrSelect, nClrTxtSel, nClrDisa, cSound1, nClrBox, nLogoColor)
    Value New(Args args);
    // NewSys(oWnd, the same further arguments): the window's system menu.
    Value NewSys(Args args);
    void appendToKit(ItemBase& item, int position) override;
    void End() override;
    void Reset();
    void FreeRes();
    long long RegisBmp(const Text& name);
    long long RegisColor(long long colour);
    void SetColor(const Value& text, const Value& pane, const Value& select, const Value& selectedText);
    Text Save();
    void Load(const Text& record);
    // The entries of a saved record: its name, and its items added after those it has.
    void loadEntries(const std::vector<std::pair<Text, Value>>& entries);
    bool isBar() const { return !lPopup() && !lSysMenu(); }

private:
    void settle(Args args, std::size_t first);
};

// What all owner-drawn menus share (class members of TC5MENU).
struct C5Shared {
    xb::Array popups;
    long long hChkSys = 0, hVacio = 0, nClrBox = 0, nAuxLevel = 0;
    bool lNoChks = false;
    Value oFont, oLastItem, oMain;
};
C5Shared& c5Shared();

// The kit font an item is measured and drawn in: its own, its menu's, the menus' shared one.
long long c5Font(TMenuItemC5& item);

void bindC5Painting(xb::Runtime& runtime);

} // namespace ui
