// Runs one script case of the script engine (see tests/support/script_cases.h). The information
// and alert boxes still go to standard error, as without a display, and are also kept: BOXES()
// answers the {text, title} of each one shown since it was last asked, and forgets them.
#include "../support/script_cases.h"
#include "core/upcalls.h"

#include <utility>

namespace {

std::vector<std::pair<xb::Text, xb::Text>> shownBoxes;

xb::Value keepBox(xb::Text text, xb::Text title) {
    shownBoxes.emplace_back(text, title);
    return core::upcall::boxWithoutDisplay(text, title);
}

} // namespace

int main(int argc, char** argv) {
    return cases::runCase(argc, argv, [](xb::Runtime& rt) {
        rt.function("MSGINFO", &keepBox);
        rt.function("MSGALERT", &keepBox);
        rt.function("BOXES", [] {
            xb::Array shown;
            for (const auto& [text, title] : shownBoxes)
                shown.append(xb::Value(xb::Array{xb::Value(text), xb::Value(title)}));
            shownBoxes.clear();
            return shown;
        });
    });
}
