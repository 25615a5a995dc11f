// The process's list of edit forms, in creation order: {number, public name as given, form}.
#include "forms/edit_form.h"

namespace forms {

using namespace xb;

void bindFormList(Runtime& rt) {
    rt.function("GETAVXEDIT", [] { return Value(formList()); });
}

} // namespace forms
