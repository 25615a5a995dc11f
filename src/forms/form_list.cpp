// The process's list of edit forms, in creation order: {number, public name as given, form}, and
// the functions over it: GETAVXEDIT, CLEARVXEDIT, ISEDTIDRUN, CLOSEALLEDIT and RESTOREEDIT.
#include "core/upcalls.h"
#include "data/values.h"
#include "forms/edit_form.h"
#include "platform/xbase/array.h"
#include "platform/xbase/block.h"

namespace forms {

using namespace xb;

namespace {

VxEdit* formOf(const Value& v) {
    return dynamic_cast<VxEdit*>(v.object());
}

bool windowOpen(VxEdit& form) {
    if (form.ended()) return false;
    Object* w = form.oWnd().object();
    Value h = w ? w->get(runtime().symbol("hWnd")) : Value();
    return h.isNumber() && h.integer() > 0;
}

// Whether a form is still in use: it has not ended, and the windows it made (its window, its
// dialog, or the bar that stands for its dialog) are not all gone. A form made without a window
// (lWnd .F.) is in use until it ends.
bool inUse(VxEdit& form) {
    if (form.ended()) return false;
    bool made = false;
    for (const Value& w : {form.oWnd(), form.oDlg()}) {
        Object* o = w.object();
        if (!o) continue;
        made = true;
        Value h = o->get(runtime().symbol("hWnd"));
        if (h.isNumber() && h.integer() > 0) return true;
    }
    return !made;
}

Text publicNameOf(VxEdit& form) {
    return textOf(form.cVarPublic()).trimmed().upper();
}

// CLEARVXEDIT(): forgets the forms that are no longer in use; a public name that no open form uses
// any more is released, and the open forms are published again.
void clearForms() {
    Array& objects = formObjects();
    Array kept;
    std::vector<Ref<VxEdit>> gone;
    for (const Value& v : objects) {
        VxEdit* f = formOf(v);
        if (!f) continue;
        if (inUse(*f))
            kept.append(v);
        else
            gone.emplace_back(f);
    }
    objects = kept;
    for (Ref<VxEdit>& f : gone) {
        if (f->oDlg().isObject() && core::upcall::defined("KILLCONTROL"))
            data::call("KILLCONTROL", {f->oDlg()});
        f->Release();
        f->aVxEdit = Value(Array{});
        f->aTableLink = Value(Array{});
        const Text name = publicNameOf(*f);
        bool used = false;
        for (const Value& v : kept)
            if (VxEdit* other = formOf(v); other && publicNameOf(*other) == name) used = true;
        if (!used && !name.empty()) runtime().releaseVariable(runtime().symbol(name.view()));
    }
    // The forms closed since the last sweep left the list as they closed: their names go too.
    for (const Text& name : closedFormNames()) {
        bool used = false;
        for (const Value& v : kept)
            if (VxEdit* other = formOf(v); other && publicNameOf(*other) == name) used = true;
        if (!used) runtime().releaseVariable(runtime().symbol(name.view()));
    }
    closedFormNames().clear();
    for (const Value& v : kept)
        if (VxEdit* f = formOf(v)) f->publish();
}

// ISEDTIDRUN(cIdFrm, cVarPublic, aList): whether an open form has that public name and id; its
// window is brought back. An array argument is filled with {public name, id} of every form.
bool isFormRunning(const Value& id, const Value& publicName, const Value& list) {
    const Text wantedId = textOf(id).trimmed().upper(), wantedName = textOf(publicName).trimmed().upper();
    bool found = false;
    for (const Value& row : formList()) {
        VxEdit* f = row.isArray() && row.array().size() >= 3 ? formOf(row.array()[2]) : nullptr;
        if (!f) continue;
        if (list.isArray()) list.array().append(Value(Array{f->cVarPublic(), f->cIdFrm()}));
        if (!found && windowOpen(*f) && publicNameOf(*f) == wantedName &&
            textOf(f->cIdFrm()).trimmed().upper() == wantedId) {
            found = true;
            Ref<VxEdit> held(f);
            if (f->oWnd().isObject()) {
                data::send(f->oWnd(), "Restore");
                data::send(f->oWnd(), "SetFocus");
            }
        }
    }
    return found;
}

// CLOSEALLEDIT(): every form's window closes, whatever its valid says, and the list empties.
void closeAllForms() {
    Array rows = formList().shallowCopy();
    for (const Value& row : rows) {
        VxEdit* f = row.isArray() && row.array().size() >= 3 ? formOf(row.array()[2]) : nullptr;
        if (!f) continue;
        Ref<VxEdit> held(f);
        const Value yes(Block::native([](Args) { return Value(true); }, "{|| .T. }"));
        f->bValid = yes;
        if (Object* w = f->oWnd().object()) {
            w->setOrAdd(runtime().symbol("bValid"), yes);
            data::send(f->oWnd(), "Restore");
            data::send(f->oWnd(), "End");
        }
        f->End();
    }
    formList().clear();
}

} // namespace

void bindFormList(Runtime& rt) {
    rt.function("GETAVXEDIT", [] { return Value(formList()); });
    rt.function("CLEARVXEDIT", &clearForms);
    rt.function("ISEDTIDRUN", &isFormRunning);
    rt.function("CLOSEALLEDIT", &closeAllForms);
    // RESTOREEDIT(nNumEdit, oForm): the form, or the one of that number, takes over.
    rt.function("RESTOREEDIT", [](const Value& number, const Value& form) {
        VxEdit* f = formOf(form);
        if (!f && number.isNumber()) f = formNumbered(number.integer());
        if (f) f->restore();
        return Value(f != nullptr);
    });
}

} // namespace forms
