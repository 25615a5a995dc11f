// The controls the service link's windows make, in pixels, bound to members of their form.
#pragma once

#include "forms/kept_block.h"
#include "platform/xbase/value.h"

#include <functional>
#include <string_view>

namespace services::controls {

// {|u| If(u == NIL, oForm:name, oForm:name := u)}, keeping the form where the collector sees it.
xb::Value memberBlock(const xb::Value& form, std::string_view name);
// A block that runs the body with the values kept (the form, usually) and answers its result.
xb::Value action(const std::function<xb::Value(const forms::Kept&)>& body, const char* source,
                 forms::Kept kept);

xb::Value label(const xb::Value& dialog, long long top, long long left, long long width,
                const xb::Text& text);
xb::Value group(const xb::Value& dialog, long long top, long long left, long long bottom, long long right,
                const xb::Text& text);
// An entry over a member; when is a block (or NIL); a masked one shows its text as asterisks.
xb::Value entry(const xb::Value& dialog, const xb::Value& form, std::string_view member, long long top,
                long long left, long long width, const xb::Text& picture, const xb::Value& when,
                const xb::Value& valid = xb::Value(), bool masked = false);
xb::Value checkBox(const xb::Value& dialog, const xb::Value& form, std::string_view member, long long top,
                   long long left, long long width, const xb::Text& caption, const xb::Value& change,
                   const xb::Value& when);
xb::Value comboBox(const xb::Value& dialog, const xb::Value& form, std::string_view member,
                   const xb::Value& items, long long top, long long left, long long width,
                   const xb::Value& change, const xb::Value& when);
// A read-only multi-line box over a member.
xb::Value memo(const xb::Value& dialog, const xb::Value& form, std::string_view member, long long top,
               long long left, long long width, long long height);

// A bar button with its caption in Tahoma bold -10, grey, and a hand cursor.
xb::Value barButton(const xb::Value& bar, const xb::Text& bitmap, const xb::Text& caption,
                    const xb::Text& toolTip, const xb::Value& action, const xb::Value& when,
                    const xb::Value& font);
// The bar buttons' caption font.
xb::Value captionFont();

} // namespace services::controls
