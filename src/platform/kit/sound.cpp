#include "platform/kit/sound.h"

#include "platform/kit/qt_side.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace kit {

bool playSound(const xb::Text& path) {
    start();
    const QString file = detail::toQt(path);
    if (!QFileInfo(file).isFile()) return false;
    // One effect at a time: a new sound replaces the one still playing.
    static QSoundEffect* effect = new QSoundEffect();
    effect->setSource(QUrl::fromLocalFile(file));
    effect->play();
    return true;
}

} // namespace kit
