#include "script/missing_scripts.h"

#include "platform/host/path.h"
#include "platform/xbase/runtime.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>

namespace script {

namespace {

using Clock = std::filesystem::file_time_type::clock;
using Time = std::filesystem::file_time_type;

// A folder as it was: whether it is there, when its names last changed, and when those of the
// folder holding it did (a folder made, removed or renamed there changes where its name leads).
struct Stamp {
    bool there = false;
    Time modified{};
    Time parentModified{};
    bool operator==(const Stamp&) const = default;
};

struct Missing {
    std::vector<xb::Text> folders;
    std::string from;               // the current folder they were resolved from
    std::vector<std::string> paths; // where each folder's name led when last resolved
    std::vector<Stamp> stamps;
    bool trusted = false; // every folder settled when last looked at
    std::set<std::string> names;
};

Missing& missing() {
    return xb::runtimeState<Missing>();
}

// When the folder's names last changed, from one look at it; Time{} when nothing is there. (A file
// in a folder's place holds no scripts; a folder put there instead is new, and so is its time.)
Time timeOf(const std::filesystem::path& path, bool& there) {
    std::error_code error;
    const Time t = std::filesystem::last_write_time(path, error);
    there = !error;
    return there ? t : Time{};
}

// The folders' stamps; a folder holding several of them is looked at once.
std::vector<Stamp> stampsOf(const std::vector<std::string>& paths) {
    std::vector<Stamp> out;
    out.reserve(paths.size());
    std::vector<std::pair<std::filesystem::path, Time>> parents;
    for (const std::string& path : paths) {
        std::string bare = path;
        while (bare.size() > 1 && bare.back() == '/')
            bare.pop_back();
        const std::filesystem::path folder(bare);
        Stamp s;
        s.modified = timeOf(folder, s.there);
        const std::filesystem::path parent = folder.parent_path();
        auto seen =
            std::find_if(parents.begin(), parents.end(), [&](const auto& p) { return p.first == parent; });
        if (seen == parents.end()) {
            bool parentThere = false;
            parents.emplace_back(parent, timeOf(parent, parentThere));
            seen = parents.end() - 1;
        }
        s.parentModified = seen->second;
        out.push_back(s);
    }
    return out;
}

// A folder's time moves in steps as coarse as its file system keeps: a name added within the same
// step as a look leaves the time as that look saw it. A time with a fraction of a second comes
// from a file system that keeps fine times (a step of a few milliseconds at most); one without may
// come from one that keeps whole seconds or two. Names seen missing in a folder changed more
// recently than its step allows are not kept.
bool settled(const Time& t, const Time& now) {
    if (t == Time{}) return true;
    const auto sinceSecond = t.time_since_epoch() % std::chrono::seconds(1);
    const auto step = sinceSecond != Time::duration::zero() ? std::chrono::milliseconds(50)
                                                            : std::chrono::milliseconds(2500);
    return t < now - step;
}

} // namespace

bool knownMissing(const xb::Text& name, const std::vector<xb::Text>& folders) {
    Missing& m = missing();
    std::vector<Stamp> now;
    const std::string from = host::currentFolder();
    const bool same = folders == m.folders && from == m.from;
    if (same) now = stampsOf(m.paths);
    if (!same || now != m.stamps) {
        // Where each name leads is looked up again (without regard to case) only when a folder
        // changed.
        m.folders = folders;
        m.from = from;
        m.paths.clear();
        for (const xb::Text& folder : folders)
            m.paths.push_back(host::resolve(folder.view()));
        now = stampsOf(m.paths);
        m.stamps = now;
        m.names.clear();
    }
    const Time at = Clock::now();
    m.trusted = true;
    for (const Stamp& s : now)
        if (!settled(s.modified, at) || !settled(s.parentModified, at)) m.trusted = false;
    return m.names.count(name.str()) > 0;
}

void noteMissing(const xb::Text& name) {
    Missing& m = missing();
    if (m.trusted) m.names.insert(name.str());
}

} // namespace script
