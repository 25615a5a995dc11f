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

    xb::Field<xb::Value> aKeys, aSize, aSizeRestore, aBrwFocus, aMsgItem, aParam, aSayGroup, aFieldsTable;
    xb::Field<xb::Value> aTableLink, aSetKey, nForms, nClrPane, nClrText, cTitle, cVarName, cScript, cOnClose;
    xb::Field<xb::Value> cCancel, cPreSave, cPostSave, cLoad, cOrderBy, cMsgBar;
    xb::Field<xb::Value> oWnd, oDlg, oScript, oControl, oFrom, oFocus, oBrw, oBar, oMenu, oBtnFilter, oDb;
    xb::Field<xb::Value> oTable, oFontBtn, oFontBrw, aScrollSize, oFrmLink, bLostFocus, bGotFocus, bValid;
    xb::Field<xb::Value> lMsgError, lIsDef, lActivated, lMsgBar, lDesign, lBarDef, lBmpGetBtn, lMdiBar;
    xb::Field<xb::Value> lOpenTableChk, nClrText1, nClrText2, nClrText3, nClrText4, nClrText5;
    xb::Field<xb::Value> cClrText, cClrText1, cClrText2, cClrText3, cClrText4, cClrText5, cTextGroup;
    xb::Field<xb::Value> nClrPane1, nClrPane2, nClrPane3, nOption, nClrPaneBar, lVScroll, lHScroll, cFileEdit;

    xb::Value New(xb::Value title, xb::Value varName, xb::Value fileEdit, xb::Value windows, xb::Value menu);
    xb::Value Windows(xb::Value top, xb::Value left, xb::Value bottom, xb::Value right, xb::Value maximize,
                      xb::Value menu);
    xb::Value CreateWindow(xb::Value, xb::Value top, xb::Value left, xb::Value bottom, xb::Value right,
                           xb::Value maximize, xb::Value menu);
    void SetMenu(xb::Value menu);
    xb::Value NewFilter(xb::Value);
    bool IsDef(xb::Value name);
    void SetScroll(xb::Value vMin, xb::Value vMax, xb::Value hMin, xb::Value hMax);
    xb::Value Activate(xb::Value init, xb::Value valid, xb::Value resized, xb::Value errorSystem);
    void GotFocus(xb::Value noWindow);
    void LostFocus();
    void MensajeErr(xb::Value text, xb::Value title);
    bool IsFunction(xb::Value name);
    xb::Value Get(xb::Value name);
    xb::Value Set(xb::Value name, xb::Value value);
    void SetMsgItem(xb::Value text, xb::Value width, xb::Value action);
    void SetMsgItemText(xb::Value item, xb::Value text);
    void SetMsg(xb::Value text);
    void SETMSGBAR_ON();
    xb::Value RunScript(xb::Value function, xb::Args rest);
    script::TScript* SetScript(xb::Value name);
    xb::Value SETBTNBAR(xb::Value height, xb::Value width, xb::Value bar, xb::Value left);
    xb::Value SETTABLE(xb::Value table);
    void SetKey(xb::Value key, xb::Value action);
    void SetDefault();
    xb::Value ViewTable(xb::Value table, xb::Value fields, xb::Value whereField, xb::Value localField,
                        xb::Value memberName, xb::Value variable);
    void Prepare();
    void End();
    bool ONCLOSE();
    void SetFunction(xb::Value name);
    xb::Value BMPGETBTN(xb::Value target, xb::Value u2, xb::Value width);
    xb::Value HandleEvent(xb::Value message, xb::Value wParam, xb::Value lParam);
    // The window's message bar with cMsgBar (the title when empty), made when missing.
    void messageBar();

    xb::Value otherMessage(xb::Symbol* message, xb::Args args);

private:
    bool ended_ = false;
    xb::Value runIn(script::TScript& s, const xb::Text& name, xb::Args args);
};

void bindScriptedMdi(xb::Runtime& runtime);

} // namespace forms
