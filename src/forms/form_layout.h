// Form layout files (.EDT): where each control of a form stands, its colours, font and label text,
// kept outside the form's script. A layout line names a control by its class and by the id that
// AUTOID gives it in creation order; the file is read when the window opens, applied over the
// script's provisional coordinates, and written back when the form closes after design mode.
//
// The line format: fields separated by "|", every written line ending with "|". Line 1 is the
// window; then one line per control (a folder's pages follow the folder's line); then one
// "FONT|{...}" line per font used; optionally "FILERTF|file" naming the form's help text. Fields
// 5 and 6 of a control line hold its rectangle's width and height less one: the applier adds the
// one back, so that a layout saved and opened again stands where it stood.
#pragma once

#include "forms/objects.h"
#include "platform/xbase/runtime.h"

namespace forms {

// The rows of a layout text. FONT and FILERTF rows keep their text; on the others the second to
// the tenth field become numbers. A field that is empty or missing reads as NIL ("empty"), never
// as a zero; with `pad` a short line is filled up to eleven fields with such empty fields.
xb::Array layoutRowsOf(const xb::Text& text, xb::Text& helpFile, bool pad);
// Forgets the rows LOADFILEEDT has read, so that the next read comes from the file.
void clearLayoutCache();

// Small readings of script objects shared by the layout and design code.
namespace layout {
using forms::memberOf;
using forms::sendIf;
using forms::setMemberOf;
long long number(const xb::Value& v, long long fallback = 0);
// The object's class name in upper case ("" for no object).
xb::Text classOf(const xb::Value& object);
bool isFolder(const xb::Value& control);
// The controls of a window, and the pages of a folder, as arrays (empty when none).
xb::Array controlsOf(const xb::Value& window);
xb::Array pagesOf(const xb::Value& folder);
} // namespace layout

void bindFormLayout(xb::Runtime& runtime);
void bindFormDesign(xb::Runtime& runtime);

} // namespace forms
