// Runs one script case of the script engine (see tests/support/script_cases.h). The information,
// alert and stop boxes still go to standard error, as without a display, and are also kept:
// BOXES() answers the {text, title} of each one shown since it was last asked, and forgets them.
// TITLEFRAME() stands in for the main frame where only its title matters: each SetText joins
// its aTitles.
#include "../support/script_cases.h"
#include "core/upcalls.h"

#include <utility>

namespace {

std::vector<std::pair<xb::Text, xb::Text>> shownBoxes;

xb::Value keepBox(xb::Text text, xb::Text title) {
    shownBoxes.emplace_back(text, title);
    return core::upcall::boxWithoutDisplay(text, title);
}

class TitleFrame : public xb::Object {
public:
    xb::Field<xb::Array> aTitles = xb::Array{};
    void SetText(xb::Value title) { aTitles().append(title); }
};

} // namespace

int main(int argc, char** argv) {
    return cases::runCase(argc, argv, [](xb::Runtime& rt) {
        rt.function("MSGINFO", &keepBox);
        rt.function("MSGALERT", &keepBox);
        rt.function("MSGSTOP", &keepBox);
        rt.function("BOXES", [] {
            xb::Array shown;
            for (const auto& [text, title] : shownBoxes)
                shown.append(xb::Value(xb::Array{xb::Value(text), xb::Value(title)}));
            shownBoxes.clear();
            return shown;
        });
        rt.defineClass<TitleFrame>("TITLEFRAME")
            .member("aTitles", &TitleFrame::aTitles)
            .method("SetText", &TitleFrame::SetText);
    });
}
