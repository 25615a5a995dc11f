// Running the sweep's calls in this process: boxes, pickers and print dialogs answered at once,
// modal windows and menus closed soon after they open, a watchdog for calls that never return, and
// the log that names each call before it runs.
#include "platform/host/path.h"
#include "platform/kit/kit.h"
#include "platform/kit/list_controls.h"
#include "platform/kit/menu.h"
#include "platform/kit/message_box.h"
#include "platform/kit/message_loop.h"
#include "platform/kit/pickers.h"
#include "platform/kit/printing.h"
#include "platform/kit/testing/input.h"
#include "sweep.h"
#include "ui/window_table.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <set>
#include <thread>

namespace sweep {

namespace {

std::atomic<long long> running{-1};
std::atomic<long long> startedMs{0};

long long nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The answer a user who declines would give: OK when it is the only button, else Cancel or No.
int decline(unsigned type) {
    switch (type & 0xF) {
    case 0:
        return 1; // OK
    case 2:
        return 3; // Abort
    case 4:
        return 7; // No
    default:
        return 2; // Cancel
    }
}

// Every few milliseconds, inside whatever loop runs: an open menu is closed, a modal window gets
// its close box and, when it stays, its loop is ended as Cancel would end it. The application's
// loop (a first window's Activate) gets the same: the window's close box, then a quit, which the
// next call forgets.
std::set<kit::Handle> askedToClose;
void closeWhatWaits() {
    kit::testing::runLater(40, closeWhatWaits);
    if (kit::loopDepth() == 0) return;
    if (kit::openMenuWindow()) kit::endMenu();
    kit::testing::closeQtDialog();
    std::vector<kit::Handle> modal = kit::testing::modalWindows();
    for (auto it = modal.rbegin(); it != modal.rend(); ++it) {
        if (askedToClose.insert(*it).second)
            kit::testing::closeBox(*it);
        else
            kit::endModal(*it, 2);
    }
    if (!modal.empty()) return;
    const kit::Handle main = ui::applicationWindow();
    if (main && askedToClose.insert(main).second)
        kit::testing::closeBox(main);
    else
        kit::postQuit(0);
}

void answerEverything() {
    kit::start();
    kit::setBoxAnswerer(
        [](const xb::Text&, const xb::Text&, unsigned type) -> std::optional<int> { return decline(type); });
    kit::setFileDialogAnswerer([](const xb::Text&, const xb::Text&, const std::vector<xb::Text>&,
                                  bool) -> std::optional<kit::FileChoice> { return kit::FileChoice{}; });
    kit::setPrintDialogAnswerer(
        [](const xb::Text&, kit::PrinterSetup&) -> std::optional<bool> { return false; });
    kit::setAddressOpener([](const xb::Text&) { return false; }); // nothing is launched
    kit::setMenuShownHook([](kit::Handle) { kit::endMenu(); });
    kit::testing::runLater(40, closeWhatWaits);
}

void watch(std::FILE* log, int limitSeconds) {
    std::thread([log, limitSeconds] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const long long step = running.load();
            if (step >= 0 && nowMs() - startedMs.load() > limitSeconds * 1000LL) {
                std::fprintf(log, "HANG %lld\n", step);
                std::fflush(log);
                std::_Exit(124);
            }
        }
    }).detach();
}

xb::Value make(xb::Runtime& runtime, const xb::Class* klass) {
    return runtime.call(klass->symbol(), {});
}

void callStep(xb::Runtime& runtime, const Step& step) {
    std::vector<xb::Value> args = argumentSets()[step.setIndex].values;
    xb::Value caught;
    switch (step.kind) {
    case Step::Kind::Function:
        xb::quietly([&] { runtime.call(step.name, xb::Args(args)); }, &caught);
        break;
    case Step::Kind::MethodOnNew: {
        xb::Value object = make(runtime, step.klass);
        std::vector<xb::Value> forNew = argumentSets()[step.setIndex].values;
        xb::quietly([&] { runtime.send(object, "New", xb::Args(forNew)); }, &caught);
        xb::quietly([&] { runtime.send(object, step.name, xb::Args(args)); }, &caught);
        break;
    }
    case Step::Kind::MethodOnBare: {
        xb::Value object = make(runtime, step.klass);
        xb::quietly([&] { runtime.send(object, step.name, xb::Args(args)); }, &caught);
        break;
    }
    case Step::Kind::Member: {
        xb::Value object = make(runtime, step.klass);
        xb::quietly([&] { runtime.send(object, step.name, {}); }, &caught);
        xb::Symbol* assign = runtime.symbol("_" + step.name->name.str());
        xb::quietly([&] { runtime.send(object, assign, xb::Args(args)); }, &caught);
        break;
    }
    }
}

} // namespace

void runSteps(xb::Runtime& runtime, const std::vector<Step>& steps, std::size_t first, std::size_t last,
              const std::string& logFile, int limitSeconds, const std::function<void()>& afterQuit) {
    std::FILE* log = std::fopen(logFile.c_str(), "a");
    if (!log) {
        std::fprintf(stderr, "cannot write %s\n", logFile.c_str());
        std::exit(2);
    }
    answerEverything();
    watch(log, limitSeconds);
    const std::string folder = host::currentFolder();
    for (std::size_t n = first; n < last && n < steps.size(); ++n) {
        std::fprintf(log, "%zu %s\n", n, describe(steps[n]).c_str());
        std::fflush(log);
        startedMs = nowMs();
        running = static_cast<long long>(n);
        try {
            callStep(runtime, steps[n]);
        } catch (const xb::Quit&) {
            // By design where the data cannot be reached (and the program cannot go on): no fault.
            std::fprintf(log, "QUIT %zu\n", n);
            kit::testing::forgetQuit();
            if (afterQuit) afterQuit();
        } catch (const std::exception& e) {
            std::fprintf(log, "FAIL %zu C++ exception: %s\n", n, e.what());
        } catch (...) {
            std::fprintf(log, "FAIL %zu C++ exception of another kind\n", n);
        }
        kit::processPending(); // what the call left waiting (paints, posted messages) is its own
        running = -1;
        kit::testing::forgetQuit();
        if (host::currentFolder() != folder) host::enterInstallationFolder(folder);
        runtime.collectIfDue();
    }
    std::fprintf(log, "DONE\n");
    std::fflush(log);
    std::fclose(log);
}

} // namespace sweep
