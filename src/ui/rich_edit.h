// TRichEdit: the rich-text field of the script editor, the report viewers and the memo editor, on
// the kit's rich-text window. It loads and saves RTF (our own reader and writer) or plain text,
// formats characters and paragraphs, finds and replaces, prints through the printing layer and
// has its own right-click menu. Indents and tab stops are given in centimetres, font sizes in
// points.
#pragma once

#include "ui/multi_get.h"

namespace ui {

class TRichEdit : public TMultiGet {
public:
    Field<Value> cFile;
    Field<long long> nHandle = 0, nSize = 1048576, nFormat = 2;
    Field<bool> lURL = true;
    Field<long long> nDLLVer = 3;
    Field<bool> lRE30 = true;

    Value New(Args args) override;
    Value ReDefine(Args args);
    void createIn(kit::Handle parentHandle) override;
    Value Initiate(long long dialog) override;
    void Default();

    // Files.
    bool IsRTF(const Value& file);
    Value LoadFile();
    Value LoadRTF(const Value& file);
    Value LoadTxt(const Value& file);
    Value SaveFile();
    Value InsertFile(const Value& file);
    void InsertRTF(const Text& text);
    bool IsModify();
    void SetModify(const Value& on);
    void SetClear();

    // Editing.
    bool CanCopy();
    bool CanCut();
    bool CanDel();
    bool CanPaste();
    bool CanUndo();
    bool CanRedo();
    Value Change() override;
    void ReDo();
    void UnDo() override;
    void Paste(const Value& text) override;
    void LimitText(const Value& size);
    bool OpenLinkAt(long long row, long long col);
    void LimitUnDo(const Value& steps);
    void SetReadOnly(const Value& on);

    // Positions and text.
    long long GetPos();
    void SetPos(const Value& at);
    Value GetSelection();
    void SetSelection(const Value& start, const Value& end);
    bool IsSelection();
    Text GetTextRange(long long start, long long end);
    void GoToLine(long long line);
    Value GetPosFromChar(long long at);

    // Find and replace.
    Value Find(Args args);
    long long ReplaceAll(Args args);
    void ReplaceSel(const Text& text);

    // Characters.
    void SetAttribute(Args args);
    void SetAttribute2(Args args);
    void setEffect(unsigned mask, bool on);
    Value GetCharFormat();
    void SetFontName(const Text& face);
    void SetFontSize(const Value& points);
    void SetTextColor(long long colour);
    long long GetTextColor();
    void SetHighlight(const Value& colour);
    Value GetHighlight();
    void SetBkGndColor(long long colour);
    Value SetCharFormat();
    void SetFont2RTF(const Value& font);
    // Paragraphs.
    void SetAlign(const Value& align);
    long long GetAlign();
    void SetBullet(const Value& on);
    bool GetBullet();
    void SetNumbering(const Value& on);
    bool GetNumbering();
    void SetIndent(const Value& first, const Value& right, const Value& left);
    Value GetIndent();
    void SetTabStop(const Value& cm);
    double GetTabStop();
    void PageSetup(Args args);

    Value Print(Args args);
    Value GetDlgCode(long long key) override;
    Value KeyDown(long long key, long long flags) override;
    Value KeyChar(long long key, long long flags) override;
    Value RButtonDown(long long row, long long col, long long flags) override;
    Value MouseWheel(long long keys, long long delta, long long x, long long y) override;
    Value HandleEvent(long long message, long long wParam, long long lParam) override;
    long long DLLVersion() { return lRE30() ? 30 : 20; }

protected:
    bool rich() const override { return true; }
    void loadBytes(const Text& bytes, bool rtf, bool insert);
    Value margins_; // PageSetup's top, left, bottom, right in millimetres
};

long long font2Rtf(long long height);
long long font2Size(long long height);
long long size2Font(double size);
void bindRichEdit(xb::Runtime& runtime);

} // namespace ui
