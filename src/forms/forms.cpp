#include "forms/forms.h"

#include "forms/edit_form.h"

namespace forms {

void bindForms(xb::Runtime& rt) {
    bindEditForm(rt);
    bindFormList(rt);
    bindMemoStore(rt);
}

} // namespace forms
