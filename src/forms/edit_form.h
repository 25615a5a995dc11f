// VXEDIT: the record edit form. One window that shows and edits one row of one table through a
// TTABLE, laid out from a layout file and completed by the script that created it. Every column of
// the bound table is a member of the form holding the value being edited, with a twin (name + "_")
// holding the value as loaded. Those members, and the controls a script adds, belong to this form
// alone: another form of the same class does not answer them. A message the class does not define
// runs the function of that name in the form's script.
//
// The class is large; its methods live in files named for what they do (edit_form.cpp: creation,
// members, hooks and scripts; the others: table binding and loading, saving, buttons and keys,
// layout and design, linked tables and messages, the window and closing). edit_form_binding.cpp
// registers them all, in the class's declaration order.
#pragma once

#include "forms/objects.h"
#include "forms/own_members.h"
#include "platform/xbase/runtime.h"

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace data {
class TTable;
}

namespace forms {

class VxEdit : public OwnMembers {
public:
    VxEdit();

    // Behaviour switches.
    xb::Field<xb::Value> lAutomatic, lSalir, lChange, lMultiple, lAutoInclude, lCancel, lDlg, lDesign;
    xb::Field<xb::Value> lDialog = xb::Value(false);
    xb::Field<xb::Value> lEdit;
    xb::Field<xb::Value> lFirst = xb::Value(false);
    xb::Field<xb::Value> lSaveHead, lMdi, lActivated, lFound, lMsgError, lErrorSave, lIsDef, lEscClose;
    xb::Field<xb::Value> lMsgBar = xb::Value(false);
    xb::Field<xb::Value> lWnd = xb::Value(true), lPaste = xb::Value(true), lSetDef = xb::Value(true);
    xb::Field<xb::Value> lSavedDsn = xb::Value(false), lBrwCopy = xb::Value(false), lClose = xb::Value(false);
    xb::Field<xb::Value> lSqlBegin = xb::Value(true), lCreaRegIntRef = xb::Value(true);
    xb::Field<xb::Value> lAutoClose = xb::Value(false), lIntRef = xb::Value(true), lMdiBar = xb::Value(false);
    xb::Field<xb::Value> lPrint = xb::Value(true), lFileEdt = xb::Value(false);
    xb::Field<xb::Value> lVScroll = xb::Value(false), lHScroll = xb::Value(false);
    xb::Field<xb::Value> aScrollSize = xb::Value(xb::Array{});

    // Rights (read by the buttons' conditions) and position.
    xb::Field<xb::Value> lInc = xb::Value(true), lCon = xb::Value(true), lMod = xb::Value(true),
                         lEli = xb::Value(true);
    xb::Field<xb::Value> lLock = xb::Value(false), lEof = xb::Value(false), lBof = xb::Value(false);

    // Lists.
    xb::Field<xb::Value> aDataKey = xb::Value(xb::Array{});
    xb::Field<xb::Value> aVars, aIncremental;
    xb::Field<xb::Value> aSetKey = xb::Value(xb::Array{});
    xb::Field<xb::Value> aSayGroup;
    xb::Field<xb::Value> aBtnActive, aRecord, aCopyEdit, aScrollGets, aButtons, aFind, aControls, aLevel;
    xb::Field<xb::Value> aFieldsTable;
    xb::Field<xb::Value> aBrwFocus = xb::Value(xb::Array{}), aTablesH = xb::Value(xb::Array{});
    xb::Field<xb::Value> aValid, aWhen, aItems, aOpcButtons, aEditButtons, aVxEdit, aTableLink, aMemo;
    xb::Field<xb::Value> aRepeatget, aDataTable;
    xb::Field<xb::Value> aMsgItem = xb::Value(xb::Array{});

    // Texts.
    xb::Field<xb::Value> cName = xb::Value(xb::Text());
    xb::Field<xb::Value> cFile, cTitle, cVarPublic, cFileEdit, cScript, cTable, cCancel, cPreSave, cSave;
    xb::Field<xb::Value> cView, cLoad;
    xb::Field<xb::Value> cAfterLoad = xb::Value(xb::Text("AFTERLOAD"));
    xb::Field<xb::Value> cWhere = xb::Value(xb::Text()), cListWhere = xb::Value(xb::Text());
    xb::Field<xb::Value> cDataKey, cPrint, cDelete, cList, cFind, cListTitle, cSqlIni, cSingular, cFileChm;
    xb::Field<xb::Value> cTopic, cFileBmp, cFindNoEnter;
    xb::Field<xb::Value> cScope = xb::Value(xb::Text()), cScopeF = xb::Value(xb::Text()),
                         cIdFrm = xb::Value(xb::Text()), cFieldFile = xb::Value(xb::Text()),
                         cFileRtf = xb::Value(xb::Text());
    xb::Field<xb::Value> cFileRtfOld;
    xb::Field<xb::Value> cNombre = xb::Value(xb::Text());
    xb::Field<xb::Value> cOrderBy, cPrimary, cDesde, cHasta, cActual;
    xb::Field<xb::Value> cFieldAud = xb::Value(xb::Text()), cMsgBar = xb::Value(xb::Text()),
                         cVarName = xb::Value(xb::Text());
    xb::Field<xb::Value> cOnClose = xb::Value(xb::Text("ONCLOSE"));
    xb::Field<xb::Value> cTextGroup = xb::Value(xb::Text()), cKeyAudita = xb::Value(xb::Text()),
                         cFieldRef = xb::Value(xb::Text());
    xb::Field<xb::Value> cBtnList = xb::Value(xb::Text("xbrowse.bmp"));
    xb::Field<xb::Value> cScrFind = xb::Value(xb::Text("DOCFIND"));
    xb::Field<xb::Value> cScopeFind, cSqlFin;

    // Numbers.
    xb::Field<xb::Value> nMode, nMaxButtons;
    xb::Field<xb::Value> nPos = xb::Value(0);
    xb::Field<xb::Value> nOpction; // declared and never used: the edit state is nOption
    xb::Field<xb::Value> nOrder = xb::Value(1);
    xb::Field<xb::Value> nClrPane;
    xb::Field<xb::Value> nFileMain = xb::Value(0), nBtnWidth = xb::Value(40), nBtnHeight = xb::Value(40),
                         nBarHeight = xb::Value(45), nClrPane1 = xb::Value(0), nClrPane2 = xb::Value(0);

    // Objects.
    xb::Field<xb::Value> oDlg, oWnd, oScript, oScroll, oWhere, oBrw, oTable, oToolMsg, oBody, oTmr, oCtrDoc;
    xb::Field<xb::Value> oIntRef, oEditMemo, oEditScr, oFocus, oControl, oBrush, oFrmLnk, oDb, oVxLbx;
    xb::Field<xb::Value> oSayRecord, oAdjustWnd, oBar;

    // Counters.
    xb::Field<xb::Value> nNumLbx, nNumEdit;
    xb::Field<xb::Value> nRecno = xb::Value(0), nRecnoOld = xb::Value(0), nRecCount = xb::Value(0);

    // Hooks as blocks.
    xb::Field<xb::Value> bEnd, bValid, bSet, bInit, bKeyF10, bPostRun, bResized, bLostFocus, bGotFocus;

    // The progress window, a form without a table.
    xb::Field<xb::Value> nRadio = xb::Value(1);
    xb::Field<xb::Value> cText = xb::Value(xb::Text());
    xb::Field<xb::Value> nRecord = xb::Value(0);
    xb::Field<xb::Value> lStop = xb::Value(false);
    xb::Field<xb::Value> oMeter;
    xb::Field<xb::Value> nData = xb::Value(0);
    xb::Field<xb::Value> lStop_ = xb::Value(false), lReset = xb::Value(false);
    xb::Field<xb::Value> oBtnStop;

    // Free slots for scripts.
    xb::Field<xb::Value> uValue1, uValue2, uValue3, uValue4, uValue5;

    // ---- Creation, members, hooks and scripts (edit_form.cpp) ----
    xb::Value New(xb::Value title, const xb::Value& layoutFile, xb::Value publicName,
                  const xb::Value& createWindow, xb::Value dialog, xb::Value parent, const xb::Value& unused7,
                  const xb::Value& unused8);
    xb::Value Add(const xb::Value& name, xb::Value value);
    xb::Value Get(const xb::Value& name);
    xb::Value Set(const xb::Value& name, xb::Value value, const xb::Value& refresh);
    xb::Value VarPut(const xb::Value& name, xb::Value value, const xb::Value& set);
    xb::Value PutVar(const xb::Value& name, xb::Value value, xb::Value control);
    xb::Value GetValue(const xb::Value& fields);
    bool IsDef(const xb::Value& name);
    xb::Value GetPos(const xb::Value& name);
    void Release();
    xb::Value RunScr(xb::Value hook);
    xb::Value RunScript(const xb::Value& function, xb::Value second, xb::Value third);
    void SetDefault();
    xb::Value SetDefValue();
    void Prepare();
    xb::Value SetScript(const xb::Value& name);

    // ---- Table binding and loading (edit_form_table.cpp) ----
    bool SetTable(xb::Value table, const xb::Value& createWindow, const xb::Value& connection);
    void CreateVars(const xb::Value&, const xb::Value&, const xb::Value& state, const xb::Value&,
                    const xb::Value& createWindow, const xb::Value& keep);
    xb::Value Load(const xb::Value& state, const xb::Value& skip);
    void UpdateFromTable(const xb::Value& browse);

    // ---- Saving, cancelling and deleting (edit_form_save.cpp) ----
    bool Save(const xb::Value& stay);
    bool Cancel(const xb::Value& ask, const xb::Value& keep);
    bool DelRecord(const xb::Value& where, const xb::Value&);
    xb::Value Delete(const xb::Value&);
    bool IsSaveHead(const xb::Value& force, const xb::Value& fields);
    bool ValUnique(const xb::Value& key, const xb::Value& fields, const xb::Value& message,
                   const xb::Value& andWhere, const xb::Value& exclude);
    xb::Value Incremental(const xb::Value& field, const xb::Value& zero, const xb::Value& sql,
                          const xb::Value& where, const xb::Value& connection);
    xb::Value ChkIntRef();
    bool SetMemo(const xb::Value& field, const xb::Value& title, xb::Value, xb::Value, xb::Value, xb::Value);
    bool EditMemo();
    xb::Value ApEditMemo();
    bool LockTable();
    bool UnLockTable();
    bool RepeatGet(const xb::Value& fields, const xb::Value& exclude);
    // The column members as the user was shown them: taken by every load, compared by Cancel.
    void takeSnapshot();
    bool changedSinceSnapshot();
    // A new row starts without the memo and file numbers of the row shown before it.
    void clearLinkedNumbers();

    // ---- The window, activation, focus and closing (edit_form_window.cpp) ----
    xb::Value CreateWindow(const xb::Value&, const xb::Value& top, const xb::Value& left,
                           const xb::Value& height, const xb::Value& width);
    void Activate(xb::Value init, xb::Value valid, const xb::Value& errorSystem);
    bool OnClose();
    bool Close();
    void End();
    void GotFocus(const xb::Value& noWindow);
    void LostFocus();
    bool ValidWnd(const xb::Value& valid);
    bool ValidDlg();
    bool OnInit();
    void LinkEdit(xb::Value form);
    void KillEdit(const xb::Value& form);
    void CloseAllEdit();

    // ---- The button bar, keys and the record counter (edit_form_buttons.cpp) ----
    xb::Value DEFBTN();
    xb::Value OpcButtons(const xb::Value& text, xb::Value bitmap, xb::Value action, xb::Value when,
                         const xb::Value& key, xb::Value extra);
    xb::Value EditButtons(xb::Value text, xb::Value bitmap, xb::Value action, xb::Value when,
                          const xb::Value& key);
    xb::Value BtnSetMnu(xb::Value name, xb::Value second, xb::Value third, xb::Value bitmap, xb::Value fifth);
    xb::Value SetKey(xb::Value key, xb::Value action);
    // PUTBAR: the bar of a maintenance form, built from the button table.
    void putBar();
    xb::Value RunBtn(const xb::Value& row, const xb::Value& action);
    bool rowEnabled(const xb::Array& row);
    bool CheckBtn();
    bool RunKey(const xb::Value& key);
    void RECCOUNT(const xb::Value& count);
    void SetColorBar(const xb::Value& text, const xb::Value& pane);
    xb::Value SetBotBar(const xb::Value& width, const xb::Value& height);
    xb::Value SETBTNBAR(const xb::Value& height, const xb::Value& width, const xb::Value& bar,
                        const xb::Value& left);

    // ---- Find, list, print and the field buttons (edit_form_find.cpp) ----
    bool Find();
    bool CancelFind();
    xb::Value Paste();
    xb::Value List(const xb::Value& where);
    xb::Value RUNPRINT();
    // The form's field grid (field_grid.cpp).
    xb::Value ScrollGet(xb::Value table, xb::Value file, const xb::Value& exclude, xb::Value window,
                        const xb::Value& u5, xb::Value font, const xb::Value& style);
    xb::Value ViewDef(const xb::Value&);
    xb::Value MOVETO(xb::Value to);
    bool SetBmp(const xb::Value& field, const xb::Value& title, const xb::Value&, const xb::Value&,
                const xb::Value&, const xb::Value&);
    bool SetAdjuntos(const xb::Value& field, const xb::Value& title, const xb::Value& table,
                     const xb::Value&);
    xb::Value ScrollField(const xb::Value& title);
    // ---- Linked tables, conditions and levels (edit_form_links.cpp) ----
    xb::Value ViewTable(const xb::Value& table, const xb::Value& fields, const xb::Value& whereField,
                        const xb::Value& localField, xb::Value memberName, const xb::Value& variable);
    bool LbxRefresh();
    void BuildLink();
    xb::Value LinkTable(const xb::Value& tableTo, const xb::Value& sql);
    xb::Value GetWhere(const xb::Value& fields, const xb::Value&);
    xb::Value GetWhereMax(const xb::Value& fields, const xb::Value& where, const xb::Value& max);
    xb::Value Level(const xb::Value& key);
    bool SetLevel(const xb::Value& key, const xb::Value& value);

    // ---- Messages and window services (edit_form_messages.cpp) ----
    xb::Value ShowMsg(const xb::Value& text, xb::Value control, const xb::Value& pane, const xb::Value& ink,
                      const xb::Value& top, const xb::Value& left);
    xb::Value MensajeErr(const xb::Value& text, xb::Value control, const xb::Value& pane,
                         const xb::Value& ink, const xb::Value& top, const xb::Value& left);
    void DestroyMsg();
    void SetMsgItem(const xb::Value& text, const xb::Value& width, const xb::Value& action);
    void SetMsgItemText(const xb::Value& item, const xb::Value& text);
    void SetMsg(const xb::Value& text);
    void SETMSGBAR_ON();
    bool SetIcon(const xb::Value& file);
    xb::Value SetTimer(const xb::Value& action, const xb::Value& interval);
    void SETCOLORSAY(const xb::Value& ink, const xb::Value& pane);
    void SetScroll(xb::Value vMin, xb::Value vMax, xb::Value hMin, xb::Value hMax);
    void AdjustWnd(const xb::Value& control);
    xb::Value NewFilter(const xb::Value&, const xb::Value&);
    xb::Value Inspect();

    // RESTOREEDIT: the form published, its script current, the help topic set and F10 bound to it.
    void restore();
    // Whether End has run: the form's window is closed for good.
    bool ended() const { return ended_; }
    // Made as a window (MDI child) rather than as a dialog: each form's own, set by New.
    bool madeAsWindow = true;

    // ---- The progress window (progress_window.cpp) ----
    xb::Value FRMTITLE(const xb::Value& title);
    xb::Value FRMCENTRAR();
    xb::Value FRMSETTOTAL(const xb::Value& total);
    xb::Value FRMSET(const xb::Value& value, const xb::Value& showCount, const xb::Value& after,
                     const xb::Value& text);
    bool FRMTEXT(const xb::Value& text, const xb::Value& after);
    bool FRMSAY(const xb::Value& text, const xb::Value& after);
    void FRMHIDE();
    void FRMSHOW();
    void FRMCLOSE();
    xb::Value HandleEvent(xb::Value message, xb::Value wParam, xb::Value lParam);

    // A message the class does not define: "_X" assigns the form's own member X; any other runs
    // the script's function of that name.
    xb::Value otherMessage(xb::Symbol* message, xb::Args args);

    // The form published again under its public name, as every got-focus and script dispatch does.
    void publish();

    // The edit state: nOption exists once assigned, as the form's own member.
    long long option();
    void setOption(long long value);

    // One close under way (Close, or the window's or dialog's valid): the ONCLOSE hook runs once
    // in it, for whichever step asks first, and the other steps take that answer.
    struct Closing {
        explicit Closing(VxEdit& form);
        ~Closing();
        Closing(const Closing&) = delete;
        Closing& operator=(const Closing&) = delete;
        VxEdit& form;
    };

private:
    bool ended_ = false;
    int closing_ = 0;                  // nested Closing scopes
    std::optional<bool> closeAnswer_;  // the hook's answer in the close under way
    bool scriptButtonsPlaced_ = false; // the script's option and edit buttons are in aButtons
    xb::Array loaded_;                 // the snapshot: {name, value} of each column member
    void focusAfterLoad();
    void showLoadedRow();
    // The steps of SetTable.
    void columnMembers(data::TTable& t);
    void settleTableKey(data::TTable& t, const xb::Value& table);
    // The steps of Load.
    void caption(const xb::Text& text);
    bool readLoadedRow(data::TTable* t);
    std::optional<xb::Value> consultView(data::TTable* t);
    void runLoadHook(data::TTable* t, long long previous);
    void afterLoad(data::TTable* t);
    void captionLoadedState();
    void followRowWithMemo();
    // The steps of Save, over the save under way.
    struct SaveRun;
    void forgetLastKey();
    bool saveHooksAgree();
    void fillSavedRow(SaveRun& run);
    void beginSave(SaveRun& run);
    void findOpeningList(SaveRun& run);
    void saveConditions(SaveRun& run);
    void abandonSave(SaveRun& run, bool rollback);
    void takeBackMemo(SaveRun& run);
    bool writeSavedRow(SaveRun& run);
    bool writeSavedMemo(SaveRun& run);
    void settleSavedRow(SaveRun& run);
    void startNextRow(SaveRun& run);
    void stayOnSavedRow(SaveRun& run);
    bool goOnAfterSave(SaveRun& run);
    void nextMaintenanceRow(SaveRun& run);
    void browseSavedRow(SaveRun& run);
    // The steps of Cancel.
    void leaveEdit();
    bool editChanged();
    bool confirmCancel();
    bool cancelUnchanged(data::TTable* t, bool maintenance);
    void closeEmptyOpeningList();
    xb::Value firstControl(std::initializer_list<const char*> classes);
    bool endDialog();
    // The steps of End.
    void endOwnObjects();
    void leaveFormLists();
    void endGridEdits();
    void endWindow(bool force);
    xb::Value defaultValid();
    xb::Value windowValid(xb::Value valid);
    xb::Value windowInit(long long width, long long height); // the MDI child's on-init, at its laid-out size
    void dialogOnInit(const xb::Value& init);
    void messageBarColours();
    xb::Value messageBarWindow(); // the window at whose foot the message bar stands
    void placeBelowAdjustWnd(long long width, long long height);
    void scroller();
    // The steps of putBar.
    void placeScriptButtons(xb::Array& rows);
    void enableRows(xb::Array& rows);
    void makeBarButtons(const xb::Array& rows, const xb::Value& bar);
    // The steps of Activate. The dialog's place and size as the layout gave them.
    struct Placement {
        long long top, left, width, height;
    };
    Placement prepareActivation();
    xb::Value defaultInit();
    void prepareControls();
    void activateChildWithDialog(const xb::Value& init, const xb::Value& valid, const Placement& place);
    xb::Value fitDialogToChild();
    void activateBareChild(const xb::Value& init, const xb::Value& valid, const Placement& place);
    bool activateDialog(const xb::Value& init, const xb::Value& valid, const Placement& place);
    xb::Value modalDialogValid(const xb::Value& valid);
    xb::Value modalDialogInit(const xb::Value& init, const xb::Value& firstButton, const Placement& place);
    void afterActivation(const xb::Value& publicName, bool modalClosed);
};

// A block over the form that the collector sees through: the form, and whatever else the body
// keeps (`also`), are values the block lists, so a closed form and its window's blocks go together.
xb::Value formBlock(VxEdit& form, std::function<xb::Value(VxEdit&, xb::Args)> body, const char* text,
                    std::vector<xb::Value> also = {});

// The key as the record counter and the moves order it: one column by its own type, several as
// their texts joined; and the comparison of the key with the values given.
xb::Text keyOrder(const std::vector<xb::Text>& names);
xb::Text keyCompare(const std::vector<xb::Text>& names, const xb::Array& values, const char* op);

// A key table's answer to a key: the first entry {key, action} of that key evaluates its action
// with the key (NIL when none has it).
xb::Value runKeyEntry(const xb::Value& keys, const xb::Value& key);

// The " WHERE field=value" of a linked table for its owner's current value (GETWHERE quotes and
// escapes it); nothing when the value is empty.
xb::Text linkCondition(const xb::Text& field, const xb::Value& value);

// The memo link {field, title, .., number, text, description} and the attachments' number follow
// the row now shown: the numbers from the object's members of those fields, none for a new row;
// the memo's texts wait until its editor opens.
void memoFollowsRow(OwnMembers& object, const xb::Value& memo, const xb::Value& fileField,
                    xb::Field<xb::Value>& fileNumber, bool newRow);

// The integrity links into the table whose single field is empty in the object's members: what a
// save must not go on without.
xb::Array missingLinks(OwnMembers& object, const xb::Text& table);

// The forms that exist, in creation order: {number, public name as given, form}.
xb::Array& formList();
// The form of that number, or null.
VxEdit* formNumbered(long long number);
// Every form object made, in creation order, until it closes or CLEARVXEDIT sweeps it.
xb::Array& formObjects();
// The public names of the forms closed since CLEARVXEDIT last ran, which it releases when no open
// form uses them.
std::vector<xb::Text>& closedFormNames();
// The parent that New was given for dialogs.
xb::Value dialogParent();

void bindEditForm(xb::Runtime& runtime);
void bindFormList(xb::Runtime& runtime);       // GETAVXEDIT and the other functions of the form list
void bindMemoStore(xb::Runtime& runtime);      // VXMEMOSAVE, VXMEMOREAD, _VXMEMOEDIT
void bindFormButtons(xb::Runtime& runtime);    // PUTBAR, BUILDRUN, ACTIVATEKEY, RUN_KEY, AJUSTBUTTONS
void bindFormFind(xb::Runtime& runtime);       // FRMFINDBLQ
void bindProgressWindow(xb::Runtime& runtime); // MSGRUNVIEW, VXMSGRUN and the other VXMSG functions
void bindFormServices(xb::Runtime& runtime);   // AJUSTADLG, BUILDBAR, SAYGRUPO, PUTPOSTEDIT
// PUTPOSTEDIT(oBrw, oEditor, nCol, cField) hands the call to the case given for the editor's class
// (or a parent of it); other editors get the forms' own binding of the column.
using PutPostEditCase = xb::Value (*)(const xb::Value& grid, const xb::Value& editor, const xb::Value& column,
                                      const xb::Value& field);
void servePutPostEdit(const char* editorClass, PutPostEditCase handler);
void bindFormMessages(xb::Runtime& runtime); // SETMSGBAR_ON, SETFOCUSGET, DIALOG, VXDIALOGO and the rest
void bindFieldGrid(xb::Runtime& runtime);    // TXSCROLL and SCROLLGET

} // namespace forms
