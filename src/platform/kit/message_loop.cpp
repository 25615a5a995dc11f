// Our own message queue, loops and timers, and the one place where handler calls are made.
#include "platform/kit/message_loop.h"

#include "platform/kit/messages.h"
#include "platform/kit/qt_side.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <deque>
#include <exception>
#include <vector>

namespace kit {

namespace {

struct Posted {
    Handle handle;
    unsigned message;
    std::uint64_t wParam;
    std::int64_t lParam;
};

MessageHandler handler;
std::function<void()> idleHandler;
std::exception_ptr pending;
std::deque<Posted> queue;
std::vector<QEventLoop*> loops;
bool quitting = false;
int quitCode = 0;

// Drains our queue whenever Qt's loop (any loop, Qt's own modal ones too) comes round.
class Pump : public QObject {
public:
    bool scheduled = false;
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        scheduled = false;
        drain();
        return true;
    }
    void schedule() {
        if (scheduled) return;
        scheduled = true;
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }
    static void drain() {
        // Only what is waiting now: messages posted while draining wait for the next round.
        std::size_t n = queue.size();
        while (n-- > 0 && !queue.empty()) {
            Posted p = queue.front();
            queue.pop_front();
            if (p.handle == 0 || detail::find(p.handle)) sendMessage(p.handle, p.message, p.wParam, p.lParam);
        }
    }
};

Pump* pump() {
    static Pump* p = [] {
        start();
        auto* made = new Pump();
        // Idle: nothing of ours waits and Qt is about to block. Not inside a pass over pending
        // events (a long script's), and never again from within the handler.
        QObject::connect(
            QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, made, [] {
                static bool running = false;
                if (!idleHandler || running || pending || !queue.empty() || loops.empty() || !loops.back())
                    return;
                running = true;
                detail::guarded(idleHandler);
                running = false;
            });
        return made;
    }();
    return p;
}

struct TimerKey {
    Handle handle;
    int id;
    bool operator<(const TimerKey& o) const { return handle != o.handle ? handle < o.handle : id < o.id; }
};
std::map<TimerKey, QTimer*> timers;

void exitAllLoops() {
    for (QEventLoop* l : loops)
        if (l) l->exit(0);
}

// An exception ends the innermost of our levels (a loop, or a pass over pending events, which is
// a null entry) so that it can be thrown again from there, outside Qt.
void exitInnermost() {
    if (!loops.empty() && loops.back()) loops.back()->exit(0);
}

} // namespace

namespace detail {

std::optional<std::int64_t> deliver(Handle h, unsigned message, std::uint64_t wParam, std::int64_t lParam) {
    if (!handler || pending) return std::nullopt;
    try {
        return handler(h, message, wParam, lParam);
    } catch (...) {
        pending = std::current_exception();
        exitInnermost();
        return std::nullopt;
    }
}

void guarded(const std::function<void()>& callback) {
    if (pending) return;
    try {
        callback();
    } catch (...) {
        pending = std::current_exception();
        exitInnermost();
    }
}

bool exceptionPending() {
    return pending != nullptr;
}

void rethrowPending() {
    if (!pending) return;
    std::exception_ptr e = pending;
    pending = nullptr;
    std::rethrow_exception(e);
}

void dropTimers(Handle h) {
    for (auto it = timers.begin(); it != timers.end();) {
        if (it->first.handle == h) {
            it->second->deleteLater();
            it = timers.erase(it);
        } else {
            ++it;
        }
    }
}

void endLoopOf(Record& r) {
    if (r.modalLoop) r.modalLoop->exit(r.modalResult);
}

void queuePaint(Record& r) {
    if (r.paintQueued) return;
    r.paintQueued = true;
    Handle h = r.handle;
    QTimer::singleShot(0, pump(), [h] {
        if (Record* rec = find(h); rec && rec->paintQueued) updateWindow(h);
    });
}

void deliverPostedBeforeInput() {
    // A handler that posts again each time it runs would hold the keys back for ever: after so
    // many rounds the rest waits for the loop, as it does without input.
    constexpr int rounds = 64;
    for (int i = 0; i < rounds && !queue.empty() && !pending; ++i)
        Pump::drain();
}

void forgetQuit() {
    quitting = false;
    quitCode = 0;
}

} // namespace detail

void setMessageHandler(MessageHandler h) {
    handler = std::move(h);
}

void setIdleHandler(std::function<void()> h) {
    idleHandler = std::move(h);
}

std::optional<std::int64_t> sendMessage(Handle h, unsigned message, std::uint64_t wParam,
                                        std::int64_t lParam) {
    auto answer = detail::deliver(h, message, wParam, lParam);
    if (answer || detail::exceptionPending()) return answer;
    // What Windows does with the messages a window leaves to the default.
    if (message == wm::KeyDown || message == wm::Char) {
        if (detail::Record* r = detail::find(h)) detail::typeIntoWidget(*r, message, wParam);
    } else if (message == wm::Close) {
        destroyWindow(h);
    }
    return answer;
}

void postMessage(Handle h, unsigned message, std::uint64_t wParam, std::int64_t lParam) {
    queue.push_back(Posted{h, message, wParam, lParam});
    pump()->schedule();
}

int runMessageLoop() {
    start();
    if (quitting) return quitCode;
    QEventLoop loop;
    loops.push_back(&loop);
    pump()->schedule();
    loop.exec();
    loops.pop_back();
    detail::rethrowPending();
    return quitCode;
}

int runModal(Handle h, int whenDestroyed) {
    detail::Record* r = detail::find(h);
    if (!r || !r->outer || quitting || pending) return whenDestroyed;
    QEventLoop loop;
    r->modalLoop = &loop;
    r->modalResult = whenDestroyed;
    if (r->outer->isWindow() && !r->outer->isVisible()) r->outer->setWindowModality(Qt::ApplicationModal);
    showWindow(h, sw::Normal);
    loops.push_back(&loop);
    pump()->schedule();
    loop.exec();
    loops.pop_back();
    int result = whenDestroyed;
    if (detail::Record* still = detail::find(h)) {
        still->modalLoop = nullptr;
        result = still->modalResult;
    } else if (auto it = detail::table().find(h); it != detail::table().end()) {
        result = it->second->modalResult;
    }
    detail::rethrowPending();
    return result;
}

void endModal(Handle h, int result) {
    detail::Record* r = detail::find(h);
    if (!r || !r->modalLoop) return;
    r->modalResult = result;
    r->modalLoop->exit(result);
    r->modalLoop = nullptr;
}

void postQuit(int code) {
    quitting = true;
    quitCode = code;
    exitAllLoops();
}

int loopDepth() {
    int n = 0;
    for (QEventLoop* l : loops)
        n += l != nullptr;
    return n;
}

bool runWhile(const std::function<bool()>& waiting) {
    start();
    if (quitting || pending) return false;
    if (!waiting()) return true;
    QEventLoop loop;
    QTimer check;
    check.setInterval(20);
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (!waiting()) loop.exit(0);
    });
    check.start();
    loops.push_back(&loop);
    pump()->schedule();
    loop.exec();
    loops.pop_back();
    check.stop();
    detail::rethrowPending();
    return !quitting;
}

void processPending() {
    start();
    loops.push_back(nullptr);
    QCoreApplication::sendPostedEvents();
    if (!pending) QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (!pending) Pump::drain();
    loops.pop_back();
    detail::rethrowPending();
}

bool setTimer(Handle h, int id, int milliseconds) {
    if (h && !detail::find(h)) return false;
    killTimer(h, id);
    auto* t = new QTimer(pump());
    t->setInterval(std::max(milliseconds, 1));
    QObject::connect(t, &QTimer::timeout, [h, id] {
        if (!h || detail::find(h)) detail::deliver(h, wm::Timer, std::uint64_t(id), 0);
    });
    t->start();
    timers[TimerKey{h, id}] = t;
    return true;
}

void killTimer(Handle h, int id) {
    auto it = timers.find(TimerKey{h, id});
    if (it == timers.end()) return;
    it->second->stop();
    it->second->deleteLater();
    timers.erase(it);
}

bool keyHeld(int virtualKey) {
    // While a key press is delivered its own modifiers count, whatever the keyboard reports.
    Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers() | detail::keyEventModifiers();
    switch (virtualKey) {
    case vk::Shift:
        return m & Qt::ShiftModifier;
    case vk::Control:
        return m & Qt::ControlModifier;
    case vk::Menu:
        return m & Qt::AltModifier;
    default:
        return false;
    }
}

} // namespace kit
