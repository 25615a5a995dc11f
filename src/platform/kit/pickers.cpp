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

QWidget* ownerWidget(Handle owner) {
    Record* r = find(owner);
    return r && r->outer ? r->outer->window() : nullptr;
}

} // namespace

bool chooseFont(Handle owner, FontAttributes& wanted, Colour* colour) {
    if (!onScreen()) return false;
    GdiObject probe = createFont(wanted);
    QFont start = qtFont(probe);
    deleteObject(probe);
    bool ok = false;
    QFont chosen = QFontDialog::getFont(&ok, start, ownerWidget(owner));
    if (!ok) return false;
    wanted.face = fromQt(chosen.family());
    wanted.height = -(chosen.pixelSize() > 0 ? chosen.pixelSize() : QFontInfo(chosen).pixelSize());
    wanted.weight = int(chosen.weight());
    wanted.italic = chosen.italic();
    wanted.underline = chosen.underline();
    wanted.strikeOut = chosen.strikeOut();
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
    if (!onScreen()) return {};
    QStringList parts;
    for (const xb::Text& f : filters) {
        QString q = toQt(f);
        int bar = q.indexOf('|');
        parts << (bar < 0 ? q : q.left(bar) + " (" + q.mid(bar + 1).replace(';', ' ') + ")");
    }
    QString path =
        save ? QFileDialog::getSaveFileName(ownerWidget(owner), toQt(title), toQt(folder), parts.join(";;"))
             : QFileDialog::getOpenFileName(ownerWidget(owner), toQt(title), toQt(folder), parts.join(";;"));
    return fromQt(path);
}

} // namespace kit
