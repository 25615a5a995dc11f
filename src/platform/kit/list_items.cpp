#include "platform/kit/list_items.h"

#include "platform/kit/qt_side.h"

#include <QListWidget>

namespace kit {

namespace {

QListWidget* listOf(Handle h) {
    detail::Record* r = detail::find(h);
    return r && r->kind == detail::Kind::List ? qobject_cast<QListWidget*>(r->widget.data()) : nullptr;
}

} // namespace

void addListItem(Handle h, const xb::Text& text) {
    if (QListWidget* l = listOf(h)) l->addItem(detail::toQt(text));
}

int listItemCount(Handle h) {
    QListWidget* l = listOf(h);
    return l ? l->count() : 0;
}

xb::Text listItemText(Handle h, int index) {
    QListWidget* l = listOf(h);
    QListWidgetItem* item = l ? l->item(index) : nullptr;
    return item ? detail::fromQt(item->text()) : xb::Text();
}

int selectedListItem(Handle h) {
    QListWidget* l = listOf(h);
    return l ? l->currentRow() : -1;
}

void selectListItem(Handle h, int index) {
    QListWidget* l = listOf(h);
    if (!l) return;
    if (index < 0 || index >= l->count())
        l->setCurrentRow(-1);
    else
        l->setCurrentRow(index);
}

} // namespace kit
