/*
 * Hands the same runtime to the bind function of one form module after another, so a single call
 * to bindForms registers them all.
 */
#include "forms/forms.h"

#include "forms/edit_form.h"
#include "forms/form_layout.h"
#include "forms/scripted_mdi.h"

namespace forms {

void bindForms(xb::Runtime& rt) {
    bindEditForm(rt);
    bindFormList(rt);
    bindFormButtons(rt);
    bindFormFind(rt);
    bindFormMessages(rt);
    bindFormServices(rt);
    bindFormLayout(rt);
    bindFormDesign(rt);
    bindMemoStore(rt);
    bindProgressWindow(rt);
    bindScriptedMdi(rt);
    bindFieldGrid(rt);
}

} // namespace forms
