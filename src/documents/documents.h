// The document forms: TDOCENC (a header row in entry controls, with its bar), TDOCGRID (the grids
// of its lines) and TDOCGRIDCOL (their columns), and the functions of their module.
#pragma once

#include "platform/xbase/runtime.h"

namespace documents {

void bindDocuments(xb::Runtime& runtime);

// The module functions, each family bound by the file that holds it.
void bindHeaderFunctions(xb::Runtime& runtime);    // DOCENC, PUTSETKEY, ISFRMIDRUN, GENDATAEDIT
void bindHeaderBarFunctions(xb::Runtime& runtime); // RUNBTN and FRMFINDBLQ for a document
void bindGridFunctions(xb::Runtime& runtime);      // PUTVALID, PUTONEDIT, BRWVIEWDATA and the others
void bindColumnFunctions(xb::Runtime& runtime);    // CTOITEM

// What a bar button shows without its picture: the first word of its tooltip, without the key
// glued on to it ("Imprimir(P)" shows "Imprimir").
xb::Text captionOfTip(const xb::Text& tip);

} // namespace documents
