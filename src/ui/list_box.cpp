#include "ui/list_box.h"

#include "platform/kit/control_contents.h"
#include "platform/kit/messages.h"
#include "platform/kit/window.h"
#include "ui/values.h"

namespace ui {

using namespace kit;

namespace {

std::vector<Text> textsOf(const Value& items) {
    std::vector<Text> out;
    if (items.isArray())
        for (const Value& v : items.array())
            out.push_back(v.isText() ? v.text() : Text());
    return out;
}

} // namespace

Value TListBox::New(Args a) {
    long long top = number(a[0]), left = number(a[1]), width = number(a[2], 120), height = number(a[3], 100);
    setBounds(top, left, width, height);
    bSetGet = a[4];
    aItems = a[5].isArray() ? Value(a[5].array().shallowCopy()) : Value(xb::Array{});
    bChange = a[7];
    bLDblClick = a[8];
    nDlgCode = Value(static_cast<long long>(dlgc::WantArrows));
    std::uint32_t s = ws::Child | ws::Visible | ws::TabStop | ws::Border | ws::VScroll |
                      (a[9].isLogical() && a[9].logical() ? style::ListSort : 0);
    place(a[6], "LISTBOX", s);
    return Value(xb::Ref<xb::Object>(this));
}

void TListBox::createIn(kit::Handle parentHandle) {
    TControl::createIn(parentHandle);
    listSetItems(handle(), textsOf(aItems.value()));
    showValue();
}

// Selects the item that bSetGet holds.
void TListBox::showValue() {
    if (!bSetGet.value().isBlock()) return;
    Value v = bSetGet.value().block()(xb::Args());
    if (v.isNumber()) {
        listSelect(handle(), int(v.integer()) - 1);
        return;
    }
    Text want = v.isText() ? v.text().trimmedRight() : Text();
    for (int i = 0; i < listCount(handle()); ++i)
        if (listItem(handle(), i).trimmedRight() == want) {
            listSelect(handle(), i);
            return;
        }
    listSelect(handle(), -1);
}

Value TListBox::Change() {
    xb::Ref<xb::Object> hold(this);
    const long long pos = GetPos();
    if (bSetGet.value().isBlock()) {
        Value old = bSetGet.value().block()(xb::Args());
        std::vector<Value> a{old.isNumber() ? Value(pos) : Value(GetItem(pos))};
        bSetGet.value().block()(xb::Args(a));
    }
    if (bChange.value().isBlock()) evaluate(bChange.value(), {Value(xb::Ref<xb::Object>(this))});
    return Value();
}

void TListBox::Add(const Text& item, const Value& position) {
    if (!aItems.value().isArray()) aItems = Value(xb::Array{});
    int at = listInsert(handle(), position.isNumber() ? int(position.integer()) - 1 : -1, item);
    auto& items = aItems.value().array().items();
    at = std::clamp(at, 0, int(items.size()));
    items.insert(items.begin() + at, Value(item));
}

void TListBox::Del(const Value& position) {
    if (!aItems.value().isArray()) return;
    long long pos = number(position, GetPos());
    auto& items = aItems.value().array().items();
    if (pos < 1 || pos > static_cast<long long>(items.size())) return;
    listDelete(handle(), int(pos - 1));
    items.erase(items.begin() + (pos - 1));
}

void TListBox::Modify(const Text& item, const Value& position) {
    if (!aItems.value().isArray()) return;
    long long pos = number(position, GetPos());
    auto& items = aItems.value().array().items();
    if (pos < 1 || pos > static_cast<long long>(items.size())) return;
    listSetItem(handle(), int(pos - 1), item);
    items[std::size_t(pos - 1)] = Value(item);
}

void TListBox::Reset() {
    aItems = Value(xb::Array{});
    listSetItems(handle(), {});
}

void TListBox::SetItems(const Value& items) {
    aItems = items.isArray() ? Value(items.array().shallowCopy()) : Value(xb::Array{});
    listSetItems(handle(), textsOf(aItems.value()));
    showValue();
}

Text TListBox::GetItem(long long position) {
    return listItem(handle(), int(position) - 1);
}

long long TListBox::GetPos() {
    return listSelected(handle()) + 1;
}

void TListBox::Select(long long position) {
    listSelect(handle(), int(position) - 1);
    Change();
}

long long TListBox::Len() {
    return listCount(handle());
}

void bindListBox(xb::Runtime& rt) {
    rt.defineClass<TListBox>("TLISTBOX", "TCONTROL")
        .member("aItems", &TListBox::aItems)
        .method("Add", &TListBox::Add)
        .method("Del", &TListBox::Del)
        .method("Modify", &TListBox::Modify)
        .method("Reset", &TListBox::Reset)
        .method("SetItems", &TListBox::SetItems)
        .method("GetItem", &TListBox::GetItem)
        .method("GetPos", &TListBox::GetPos)
        .method("Select", &TListBox::Select)
        .method("Len", &TListBox::Len);
}

} // namespace ui
