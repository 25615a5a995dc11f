// The pickers on Qt's dialogs.
#include "platform/kit/pickers.h"

#include "platform/kit/gdi_objects.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>

namespace kit {

using namespace detail;

namespace {

// A dialog is parented to the top-level window that holds the owner's outer widget. An unknown
// handle, or a record without an outer widget, gives null, and the dialog then opens without a
// parent.
QWidget* ownerWidget(Handle owner) {
    Record* r = find(owner);
    return r && r->outer ? r->outer->window() : nullptr;
}

FileDialogAnswerer fileAnswerer;

} // namespace

bool chooseFont(Handle owner, FontAttributes& wanted, Colour* colour) {
    if (!onScreen()) return false;
    // The attributes become a Qt font by way of a temporary GDI font, so the dialog opens on the
    // same mapping qtFont gives everywhere else. The probe is deleted before the dialog runs,
    // since only the QFont is needed from here on.
    GdiObject probe = createFont(wanted);
    QFont start = qtFont(probe);
    deleteObject(probe);
    bool ok = false;
    QFont chosen = QFontDialog::getFont(&ok, start, ownerWidget(owner));
    if (!ok) return false;
    wanted.face = fromQt(chosen.family());
    // Negative because GDI reads a negative height as the character height, without internal
    // leading. pixelSize() is -1 for a font sized in points, so QFontInfo resolves it: 12 points
    // at 96 dpi gives 16 pixels and a height of -16.
    wanted.height = -(chosen.pixelSize() > 0 ? chosen.pixelSize() : QFontInfo(chosen).pixelSize());
    wanted.weight = int(chosen.weight());
    wanted.italic = chosen.italic();
    wanted.underline = chosen.underline();
    wanted.strikeOut = chosen.strikeOut();
    // Cancelling this second dialog leaves the colour as it was but still counts as a choice,
    // because the font has already been stored.
    if (colour) {
        QColor c = QColorDialog::getColor(toQColor(*colour), ownerWidget(owner));
        if (c.isValid()) *colour = fromQColor(c);
    }
    return true;
}

bool chooseColour(Handle owner, Colour& colour) {
    if (!onScreen()) return false;
    QColor c = QColorDialog::getColor(toQColor(colour), ownerWidget(owner));
    if (!c.isValid()) return false;
    colour = fromQColor(c);
    return true;
}

xb::Text chooseFile(Handle owner, const xb::Text& title, const xb::Text& folder,
                    const std::vector<xb::Text>& filters, bool save) {
    return chooseFileWithFilter(owner, title, folder, filters, save).path;
}

FileChoice chooseFileWithFilter(Handle owner, const xb::Text& title, const xb::Text& start,
                                const std::vector<xb::Text>& filters, bool save) {
    // Asked before the screen check, so an answerer works off screen too.
    if (fileAnswerer)
        if (auto answer = fileAnswerer(title, start, filters, save)) return *answer;
    if (!onScreen()) return {};
    QStringList parts;
    for (const xb::Text& f : filters) {
        QString q = toQt(f);
        int bar = q.indexOf('|');
        // Qt wants the patterns in parentheses, parted by spaces: "Text|*.txt;*.log" becomes "Text
        // (*.txt *.log)". A filter without a bar goes through unchanged.
        parts << (bar < 0 ? q : q.left(bar) + " (" + q.mid(bar + 1).replace(';', ' ') + ")");
    }
    QFileDialog dialog(ownerWidget(owner), toQt(title), toQt(start), parts.join(";;"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    // Two filters may read the same: the first of that name is the one in force.
    const int filter = int(parts.indexOf(dialog.selectedNameFilter())) + 1;
    // The position is counted from 1, so the second filter answers 2. When the name is not in the
    // list, as with no filters at all, indexOf gives -1, the sum is 0, and 1 is answered, keeping
    // 0 for a cancelled dialog.
    return {fromQt(dialog.selectedFiles().first()), filter > 0 ? filter : 1};
}

void setFileDialogAnswerer(FileDialogAnswerer answerer) {
    fileAnswerer = std::move(answerer);
}

} // namespace kit
