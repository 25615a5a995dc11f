/*
 * Ties a callback to a socket through a QSocketNotifier kept in a map under its watch number,
 * counted from 1; 0 is the answer to a negative descriptor.
 */
#include "platform/kit/socket_watch.h"

#include "platform/kit/qt_side.h"

#include <QSocketNotifier>
#include <map>

namespace kit {

namespace {

std::map<int, QSocketNotifier*> watches;
int lastWatch = 0;

} // namespace

int watchSocket(int descriptor, std::function<void()> readable) {
    if (descriptor < 0) return 0;
    start();
    const int id = ++lastWatch;
    auto* notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [id, readable = std::move(readable)] {
        auto it = watches.find(id);
        if (it == watches.end() || detail::exceptionPending()) return;
        // Not again while the callback runs (it may open a loop of its own).
        it->second->setEnabled(false);
        detail::guarded(readable);
        // The callback may have ended its own watch, so the notifier is looked up again by number.
        if (auto again = watches.find(id); again != watches.end()) again->second->setEnabled(true);
    });
    watches[id] = notifier;
    return id;
}

void unwatchSocket(int watch) {
    auto it = watches.find(watch);
    if (it == watches.end()) return;
    it->second->setEnabled(false);
    // Deleted late because this may run inside the notifier's own signal.
    it->second->deleteLater();
    watches.erase(it);
}

} // namespace kit
