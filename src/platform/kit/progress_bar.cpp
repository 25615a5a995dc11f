#include "platform/kit/progress_bar.h"

#include "platform/kit/qt_side.h"

#include <QProgressBar>
#include <algorithm>

namespace kit {

namespace {

QProgressBar* barOf(Handle h) {
    detail::Record* r = detail::find(h);
    return r && r->kind == detail::Kind::Progress ? qobject_cast<QProgressBar*>(r->widget.data()) : nullptr;
}

} // namespace

void setProgressTotal(Handle h, int total) {
    QProgressBar* b = barOf(h);
    if (!b) return;
    // A total of 0 would make Qt's bar run as a busy indicator: keep one step, empty.
    b->setRange(0, std::max(total, 1));
    if (total <= 0) b->setValue(0);
}

void setProgressPosition(Handle h, int position) {
    if (QProgressBar* b = barOf(h)) b->setValue(std::clamp(position, b->minimum(), b->maximum()));
}

int progressPosition(Handle h) {
    QProgressBar* b = barOf(h);
    return b ? std::max(b->value(), 0) : 0;
}

void showProgressText(Handle h, bool show) {
    if (QProgressBar* b = barOf(h)) b->setTextVisible(show);
}

} // namespace kit
