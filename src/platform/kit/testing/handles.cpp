#include "platform/kit/testing/handles.h"

#include "platform/kit/qt_side.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>

namespace kit::testing {

std::size_t liveHandles() {
    return detail::table().size();
}

std::size_t liveWidgets() {
    // Widgets are deleted late: what was handed to deleteLater goes first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return static_cast<std::size_t>(QApplication::allWidgets().size());
}

} // namespace kit::testing
