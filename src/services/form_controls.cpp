#include "services/form_controls.h"

#include "data/values.h"
#include "forms/objects.h"

#include <vector>

namespace services::controls {

using namespace xb;
using data::call;
using data::send;
using forms::Kept;
using forms::keptBlock;

namespace {

Value made(const char* klass, std::vector<Value> args) {
    return send(call(klass), "New", std::move(args));
}

constexpr long long grey = 0x808080;

} // namespace

Value memberBlock(const Value& form, std::string_view name) {
    const std::string member(name);
    return keptBlock(
        [member](Args a, const Kept& k) {
            if (a.count() > 0 && !a[0].isNil()) forms::setMemberOf(k[0], member, a[0]);
            return forms::memberOf(k[0], member);
        },
        "{|u| If( u == NIL, oForm:uMember, oForm:uMember := u ) }", {form});
}

Value action(const std::function<Value(const Kept&)>& body, const char* source, Kept kept) {
    return keptBlock([body](Args, const Kept& k) { return body(k); }, source, std::move(kept));
}

Value label(const Value& dialog, long long top, long long left, long long width, const Text& text) {
    return made("TSAY", {Value(top), Value(left), Value(width), Value(20LL), Value(text), dialog});
}

Value group(const Value& dialog, long long top, long long left, long long bottom, long long right,
            const Text& text) {
    return made("TGROUP", {Value(top), Value(left), Value(bottom), Value(right), Value(text), dialog});
}

Value entry(const Value& dialog, const Value& form, std::string_view member, long long top, long long left,
            long long width, const Text& picture, const Value& when, const Value& valid, bool masked) {
    std::vector<Value> a(22);
    a[0] = Value(top);
    a[1] = Value(left);
    a[2] = memberBlock(form, member);
    a[3] = dialog;
    a[4] = Value(width);
    a[5] = Value(22LL);
    if (!picture.empty()) a[6] = Value(picture);
    a[7] = valid;
    a[13] = Value(true);
    a[16] = when;
    a[21] = Value(masked);
    return made("TGET", std::move(a));
}

Value checkBox(const Value& dialog, const Value& form, std::string_view member, long long top, long long left,
               long long width, const Text& caption, const Value& change, const Value& when) {
    std::vector<Value> a(18);
    a[0] = Value(top);
    a[1] = Value(left);
    a[2] = Value(caption);
    a[3] = memberBlock(form, member);
    a[4] = dialog;
    a[5] = Value(width);
    a[6] = Value(20LL);
    a[8] = change;
    a[14] = Value(true);
    a[17] = when;
    return made("TCHECKBOX", std::move(a));
}

Value comboBox(const Value& dialog, const Value& form, std::string_view member, const Value& items,
               long long top, long long left, long long width, const Value& change, const Value& when) {
    std::vector<Value> a(17);
    a[0] = Value(top);
    a[1] = Value(left);
    a[2] = memberBlock(form, member);
    a[3] = items;
    a[4] = Value(width);
    a[5] = Value(200LL);
    a[6] = dialog;
    a[8] = change;
    a[12] = Value(true);
    a[16] = when;
    return made("TCOMBOBOX", std::move(a));
}

Value memo(const Value& dialog, const Value& form, std::string_view member, long long top, long long left,
           long long width, long long height) {
    std::vector<Value> a(18);
    a[0] = Value(top);
    a[1] = Value(left);
    a[2] = memberBlock(form, member);
    a[3] = dialog;
    a[4] = Value(width);
    a[5] = Value(height);
    a[11] = Value(true);
    a[17] = Value(true);
    return made("TMULTIGET", std::move(a));
}

Value captionFont() {
    return made("TFONT", {Value("Tahoma"_t), Value(0LL), Value(-10LL), Value(), Value(true)});
}

Value barButton(const Value& bar, const Text& bitmap, const Text& caption, const Text& toolTip,
                const Value& run, const Value& when, const Value& font) {
    Value button = send(call("TBTNBMP"), "NewBar",
                        {Value("BITMAPS\\"_t + bitmap), Value(caption), Value(toolTip), bar, run, when});
    forms::setMemberOf(button, "cMsg", Value(toolTip.empty() ? caption : toolTip));
    if (font.isObject()) forms::sendIf(button, "SetFont", {font});
    forms::setMemberOf(button, "nClrText", Value(grey));
    return button;
}

} // namespace services::controls
