// TQUICKBRW and QUICKBRW for scripts, in the class's declaration order; the editor's case of
// PUTPOSTEDIT joins the forms' one.
#include "forms/edit_form.h"
#include "lists/quick_editor.h"
#include "platform/xbase/binding.h"

#include <utility>

namespace lists {

using namespace xb;

// Lets scripts create and drive the quick editor. QUICKBRW makes a TQUICKBRW object and runs its
// New; the class table maps each script name to a C++ member or method, so a script reads and
// changes the same fields that the editor's own code works on.
Value quickBrw(const Value& sql, const Value& name) {
    Ref<TQuickBrw> editor = make<TQuickBrw>();
    return editor->New(sql, name);
}

void bindQuickEditor(Runtime& rt) {
    // The quoted names are what scripts use, so renaming one breaks the scripts that send it,
    // while the C++ side can change freely behind it. The values in defaults stand in for
    // arguments a call leaves out: RunAction does nothing unless its last argument is true, so a
    // script that names just the button still runs it.
    rt.defineClass<TQuickBrw>("TQUICKBRW")
        .member("aVars", &TQuickBrw::aVars)
        .member("aBtnRun", &TQuickBrw::aBtnRun)
        .member("aBtnWhen", &TQuickBrw::aBtnWhen)
        .member("aBtns", &TQuickBrw::aBtns)
        .member("aEditType", &TQuickBrw::aEditType)
        .member("aRecord", &TQuickBrw::aRecord)
        .member("bExport", &TQuickBrw::bExport)
        .member("cSql", &TQuickBrw::cSql)
        .member("cScript", &TQuickBrw::cScript)
        .member("cFileIni", &TQuickBrw::cFileIni)
        .member("cName", &TQuickBrw::cName)
        .member("cPreSave", &TQuickBrw::cPreSave)
        .member("cSave", &TQuickBrw::cSave)
        .member("cCancel", &TQuickBrw::cCancel)
        .member("cView", &TQuickBrw::cView)
        .member("cWhere", &TQuickBrw::cWhere)
        .member("cDataKey", &TQuickBrw::cDataKey)
        .member("nPos", &TQuickBrw::nPos)
        .member("nRowCancel", &TQuickBrw::nRowCancel)
        .member("nLineCancel", &TQuickBrw::nLineCancel)
        .member("oTable", &TQuickBrw::oTable)
        .member("oBrw", &TQuickBrw::oBrw)
        .member("oWnd", &TQuickBrw::oWnd)
        .member("lAutomatic", &TQuickBrw::lAutomatic)
        .member("lAppend", &TQuickBrw::lAppend)
        .member("nOption", &TQuickBrw::nOption)
        .member("oBar", &TQuickBrw::oBar)
        .member("oMsgBar", &TQuickBrw::oMsgBar)
        .member("oFont", &TQuickBrw::oFont)
        .method("New", &TQuickBrw::New)
        .method("SetBar", &TQuickBrw::SetBar)
        .method("RunAction", &TQuickBrw::RunAction, defaults(Value(), true))
        .method("Append", &TQuickBrw::Append, defaults(true))
        .method("Delete", &TQuickBrw::Delete)
        .method("ActivateGets", &TQuickBrw::ActivateGets)
        .method("CheckBtn", &TQuickBrw::CheckBtn)
        .method("Cancel", &TQuickBrw::Cancel, defaults(false))
        .method("Save", &TQuickBrw::Save)
        .method("Move", &TQuickBrw::Move)
        .method("IniFields", &TQuickBrw::IniFields)
        .method("View", &TQuickBrw::View)
        .method("SetRequest", &TQuickBrw::SetRequest)
        .method("Close", &TQuickBrw::Close)
        .method("CheckCol", &TQuickBrw::CheckCol)
        .method("RunScrCol", &TQuickBrw::RunScrCol)
        .method("RunScr", &TQuickBrw::RunScr)
        .method("Add", &TQuickBrw::Add)
        .method("Get", &TQuickBrw::Get)
        .method("Set", &TQuickBrw::Set)
        .method("GetPos", &TQuickBrw::GetPos)
        .method("IsDef", &TQuickBrw::IsDef)
        .method("End", &TQuickBrw::End)
        .otherwise(&TQuickBrw::otherMessage);
    rt.function("QUICKBRW", &quickBrw);
    // The key repeats the class name given to defineClass above, so the two must change together.
    // The handler sets a column's post-edit and validation blocks and returns the column, or NIL
    // when the editor or the column is not found.
    forms::servePutPostEdit("TQUICKBRW", &quickEditorPostEdit);
}

} // namespace lists
