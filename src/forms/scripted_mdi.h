// TMDI, the scripted MDI form, and VXMDI that makes one.
#pragma once

#include "forms/own_members.h"
#include "platform/xbase/runtime.h"

#include <unordered_map>

namespace script {
class TScript;
}

namespace forms {

class TMdi : public OwnMembers {
public:
    TMdi();

    // aMsgItem keeps the message bar's items, waiting there while the window is not yet activated.
    xb::Field<xb::Value> aKeys, aSize, aSizeRestore, aBrwFocus, aMsgItem, aParam, aSayGroup, aFieldsTable;
    // aTableLink takes one row of six values for each ViewTable call: table name, field list,
    // linked field, local field, bound member name and the opened table.
    xb::Field<xb::Value> aTableLink, aSetKey, nForms, nClrPane, nClrText, cTitle, cVarName, cScript, cOnClose;
    xb::Field<xb::Value> cCancel, cPreSave, cPostSave, cLoad, cOrderBy, cMsgBar;
    xb::Field<xb::Value> oWnd, oDlg, oScript, oControl, oFrom, oFocus, oBrw, oBar, oMenu, oBtnFilter, oDb;
    xb::Field<xb::Value> oTable, oFontBtn, oFontBrw, aScrollSize, oFrmLink, bLostFocus, bGotFocus, bValid;
    // lMsgBar turns true with the first SetMsgItem call, and SetMsg is silent without it;
    // lActivated decides whether a new item is made at once.
    xb::Field<xb::Value> lMsgError, lIsDef, lActivated, lMsgBar, lDesign, lBarDef, lBmpGetBtn, lMdiBar;
    xb::Field<xb::Value> lOpenTableChk, nClrText1, nClrText2, nClrText3, nClrText4, nClrText5;
    xb::Field<xb::Value> cClrText, cClrText1, cClrText2, cClrText3, cClrText4, cClrText5, cTextGroup;
    xb::Field<xb::Value> nClrPane1, nClrPane2, nClrPane3, nOption, nClrPaneBar, lVScroll, lHScroll, cFileEdit;

    xb::Value New(const xb::Value& title, const xb::Value& varName, const xb::Value& fileEdit,
                  const xb::Value& windows, const xb::Value& menu);
    xb::Value Windows(const xb::Value& top, const xb::Value& left, const xb::Value& bottom,
                      const xb::Value& right, const xb::Value& maximize, const xb::Value& menu);
    xb::Value CreateWindow(const xb::Value&, const xb::Value& top, const xb::Value& left,
                           const xb::Value& bottom, const xb::Value& right, const xb::Value& maximize,
                           const xb::Value& menu);
    void SetMenu(const xb::Value& menu);
    xb::Value NewFilter(const xb::Value&);
    bool IsDef(const xb::Value& name);
    void SetScroll(xb::Value vMin, xb::Value vMax, xb::Value hMin, xb::Value hMax);
    xb::Value Activate(xb::Value init, xb::Value valid, xb::Value resized, const xb::Value& errorSystem);
    void GotFocus(const xb::Value& noWindow);
    void LostFocus();
    void MensajeErr(const xb::Value& text, const xb::Value& title);
    bool IsFunction(const xb::Value& name);
    xb::Value Get(const xb::Value& name);
    xb::Value Set(const xb::Value& name, xb::Value value);
    // Stores the item first and looks at lActivated afterwards: before activation the item just
    // waits in aMsgItem, later it goes straight on to the bar through SETMSGBAR_ON.
    void SetMsgItem(const xb::Value& text, const xb::Value& width, const xb::Value& action);
    void SetMsgItemText(const xb::Value& item, const xb::Value& text);
    // Does nothing while lMsgBar is false or the window has no message bar object; the text may be
    // of another type, as it is converted first.
    void SetMsg(const xb::Value& text);
    // Leaves without making a bar when lVScroll is true or aMsgItem is empty or no array. The form
    // holds a reference to itself meanwhile, since the calls go out to other objects.
    void SETMSGBAR_ON();
    xb::Value RunScript(const xb::Value& function, xb::Args rest);
    script::TScript* SetScript(const xb::Value& name);
    xb::Value SETBTNBAR(const xb::Value& height, const xb::Value& width, const xb::Value& bar,
                        const xb::Value& left);
    xb::Value SETTABLE(xb::Value table);
    void SetKey(xb::Value key, xb::Value action);
    void SetDefault();
    // Opens a SELECT on the table and stores the result in a member of the form. A blank field
    // list reads as "*"; with a blank localField the statement carries no condition; a blank
    // variable gives the member the name "O" plus the table's, so table "items" lands in OITEMS.
    xb::Value ViewTable(const xb::Value& table, const xb::Value& fields, const xb::Value& whereField,
                        const xb::Value& localField, xb::Value memberName, const xb::Value& variable);
    void Prepare();
    void End();
    bool ONCLOSE();
    void SetFunction(const xb::Value& name);
    xb::Value BMPGETBTN(const xb::Value& target, const xb::Value& u2, const xb::Value& width);
    xb::Value HandleEvent(xb::Value message, xb::Value wParam, xb::Value lParam);
    // The window's message bar with cMsgBar (the title when empty), made when missing.
    void messageBar();

    xb::Value otherMessage(xb::Symbol* message, xb::Args args);

private:
    bool ended_ = false;
    // The steps of Activate.
    xb::Value hookBlock(const xb::Value& hook);
    xb::Value defaultValid();
    void layoutBar();
    void bindWindowBlocks(const xb::Value& init, const xb::Value& valid, const xb::Value& resized);
    void afterActivation();
    xb::Value runIn(script::TScript& s, const xb::Text& name, xb::Args args);
};

void bindScriptedMdi(xb::Runtime& runtime);

} // namespace forms
