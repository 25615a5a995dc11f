// Items of combo boxes and list boxes, check states, and opening addresses with the desktop.
#include "platform/kit/list_controls.h"

#include "platform/kit/qt_side.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QIcon>
#include <QListWidget>
#include <QPixmap>
#include <QSignalBlocker>
#include <QUrl>

namespace kit {

using namespace detail;

namespace {

// The functions below try the handle as a combo box first and then as a list box. A null from both
// means it is neither, and the call changes nothing or gives its empty answer.
QComboBox* combo(Handle h) {
    return widgetOf<QComboBox>(h, Kind::Combo);
}
QListWidget* list(Handle h) {
    return widgetOf<QListWidget>(h, Kind::List);
}

} // namespace

// A negative position, or one beyond the count, appends. The result is the index really used, so
// inserting at -1 into three items returns 3; it is -1 when the handle has no items to hold.
int insertItem(Handle h, const xb::Text& text, int position) {
    if (auto* c = combo(h)) {
        // Holds back the widget's signals until the scope ends, so a change made by the program is
        // not reported as if the user had made it. The other blockers here do the same.
        QSignalBlocker quiet(c);
        int at = position < 0 || position > c->count() ? c->count() : position;
        // An editable combo keeps the text typed in it when the list grows.
        QString typed = c->isEditable() ? c->currentText() : QString();
        int selected = c->currentIndex();
        c->insertItem(at, toQt(text));
        if (c->isEditable()) {
            // Keeps the same item current after the shift: with item 2 selected, an insertion at 1
            // makes it 3, while one at 5 leaves it at 2. The typed text must be put back
            // afterwards, because changing the index overwrites the edit field.
            c->setCurrentIndex(selected >= at && selected >= 0 ? selected + 1 : selected);
            c->setEditText(typed);
        }
        return at;
    }
    if (auto* l = list(h)) {
        QSignalBlocker quiet(l);
        int at = position < 0 || position > l->count() ? l->count() : position;
        l->insertItem(at, toQt(text));
        return at;
    }
    return -1;
}

void removeItem(Handle h, int position) {
    if (auto* c = combo(h); c && position >= 0 && position < c->count()) {
        QSignalBlocker quiet(c);
        c->removeItem(position);
    } else if (auto* l = list(h); l && position >= 0 && position < l->count()) {
        QSignalBlocker quiet(l);
        // takeItem only detaches the item and hands over its ownership, so without the delete it
        // would leak.
        delete l->takeItem(position);
    }
}

void setItemText(Handle h, int position, const xb::Text& text) {
    if (auto* c = combo(h); c && position >= 0 && position < c->count()) {
        QSignalBlocker quiet(c);
        c->setItemText(position, toQt(text));
    } else if (auto* l = list(h); l && position >= 0 && position < l->count()) {
        l->item(position)->setText(toQt(text));
    }
}

void clearItems(Handle h) {
    if (auto* c = combo(h)) {
        QSignalBlocker quiet(c);
        c->clear();
    } else if (auto* l = list(h)) {
        QSignalBlocker quiet(l);
        l->clear();
    }
}

int itemCount(Handle h) {
    if (auto* c = combo(h)) return c->count();
    if (auto* l = list(h)) return l->count();
    return 0;
}

xb::Text itemText(Handle h, int position) {
    if (auto* c = combo(h); c && position >= 0 && position < c->count()) return fromQt(c->itemText(position));
    if (auto* l = list(h); l && position >= 0 && position < l->count())
        return fromQt(l->item(position)->text());
    return {};
}

// Compares without regard to case, from the given index to the end, and does not wrap round to the
// start. With five items and from at 3, only items 3 and 4 are tried. A negative from starts at 0,
// and -1 means no match.
int findItemPrefix(Handle h, const xb::Text& text, int from) {
    const QString want = toQt(text);
    const int n = itemCount(h);
    for (int i = std::max(from, 0); i < n; ++i)
        if (toQt(itemText(h, i)).startsWith(want, Qt::CaseInsensitive)) return i;
    return -1;
}

// A position outside the items clears the current one instead of being ignored, so -1 is the way
// to deselect.
void selectItem(Handle h, int position) {
    if (auto* c = combo(h)) {
        QSignalBlocker quiet(c);
        c->setCurrentIndex(position >= 0 && position < c->count() ? position : -1);
    } else if (auto* l = list(h)) {
        QSignalBlocker quiet(l);
        l->setCurrentRow(position >= 0 && position < l->count() ? position : -1);
    }
}

int selectedItem(Handle h) {
    if (auto* c = combo(h)) return c->currentIndex();
    if (auto* l = list(h)) return l->currentRow();
    return -1;
}

// An empty path or a picture that cannot be loaded leaves the icon null, which removes the one the
// item had. The icon size belongs to the whole control, so the last positive width and height
// apply to all its items. A position out of range changes neither.
void setItemPicture(Handle h, int position, const xb::Text& path, int width, int height) {
    QIcon icon;
    if (!path.empty()) {
        QPixmap picture(toQt(path));
        if (!picture.isNull()) icon = QIcon(picture);
    }
    if (auto* c = combo(h); c && position >= 0 && position < c->count()) {
        if (width > 0 && height > 0) c->setIconSize(QSize(width, height));
        c->setItemIcon(position, icon);
    } else if (auto* l = list(h); l && position >= 0 && position < l->count()) {
        if (width > 0 && height > 0) l->setIconSize(QSize(width, height));
        l->item(position)->setIcon(icon);
    }
}

// Only a combo box has a list to drop down; other handles are ignored.
void showItemList(Handle h, bool show) {
    if (auto* c = combo(h)) {
        if (show)
            c->showPopup();
        else
            c->hidePopup();
    }
}

// State 2 is the partial mark, but only on a check box with three states. On a two-state box or a
// radio button it counts as checked, like any other value but 0.
void setCheckState(Handle h, int state) {
    Record* r = find(h);
    if (!r || (r->kind != Kind::Check && r->kind != Kind::Radio)) return;
    // The cast is unchecked and relies on the kind test above, which lets only check boxes and
    // radio buttons through.
    auto* b = static_cast<QAbstractButton*>(r->widget.data());
    QSignalBlocker quiet(b);
    if (auto* box = qobject_cast<QCheckBox*>(b))
        box->setCheckState(state == 2 && box->isTristate() ? Qt::PartiallyChecked
                           : state                         ? Qt::Checked
                                                           : Qt::Unchecked);
    else
        b->setChecked(state != 0);
}

// Answers in the numbers setCheckState takes, though not always the one given: a 2 set on a
// two-state box reads back as 1.
int checkState(Handle h) {
    Record* r = find(h);
    if (!r || (r->kind != Kind::Check && r->kind != Kind::Radio)) return 0;
    if (auto* box = qobject_cast<QCheckBox*>(r->widget.data()))
        return box->checkState() == Qt::PartiallyChecked ? 2 : box->checkState() == Qt::Checked ? 1 : 0;
    return static_cast<QAbstractButton*>(r->widget.data())->isChecked() ? 1 : 0;
}

namespace {
// While this is empty, addresses go to the desktop; setting an empty function returns to that.
std::function<bool(const xb::Text&)> addressOpener;
} // namespace

void setAddressOpener(std::function<bool(const xb::Text& address)> opener) {
    addressOpener = std::move(opener);
}

// An opener that is set decides alone: its false is returned without trying the desktop.
bool openAddress(const xb::Text& address) {
    if (address.empty()) return false;
    if (addressOpener) return addressOpener(address);
    QString a = toQt(address);
    // An @ without a colon is taken for a mail address lacking its scheme. Anything else goes to
    // fromUserInput, which keeps a scheme that is there and supplies one for a bare host name.
    QUrl url = a.contains('@') && !a.contains(':') ? QUrl("mailto:" + a) : QUrl::fromUserInput(a);
    return url.isValid() && QDesktopServices::openUrl(url);
}

} // namespace kit
