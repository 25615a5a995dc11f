// Window images to files and the clipboard.
#include "platform/kit/window_image.h"

#include "platform/host/path.h"
#include "platform/kit/qt_side.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPixmap>

namespace kit {

namespace {

QPixmap imageOf(Handle h) {
    // What is waiting is drawn first.
    QApplication::processEvents();
    // Looked up only after the events have run: a handler among them may destroy the window, and a
    // record fetched earlier could then be stale.
    detail::Record* r = detail::find(h);
    if (!r || !r->widget) return {};
    return r->widget->grab();
}

} // namespace

bool saveWindowImage(Handle h, const xb::Text& path, const char* format) {
    const QPixmap image = imageOf(h);
    // Null for a dead handle, and also for a widget of zero size, so no file is written then.
    if (image.isNull()) return false;
    // RGB888 has no alpha channel, so the picture is stored opaque at 24 bits a pixel whatever the
    // format.
    return image.toImage()
        .convertToFormat(QImage::Format_RGB888)
        .save(QString::fromStdString(host::resolve(path.view())), format);
}

bool copyWindowImage(Handle h) {
    const QPixmap image = imageOf(h);
    if (image.isNull()) return false;
    QApplication::clipboard()->setPixmap(image);
    return true;
}

} // namespace kit
