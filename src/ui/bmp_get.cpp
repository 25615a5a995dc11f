#include "ui/bmp_get.h"

#include "platform/host/path.h"
#include "platform/kit/bitmaps.h"
#include "platform/kit/control_contents.h"
#include "platform/kit/edit_field.h"
#include "platform/kit/messages.h"
#include "platform/kit/window.h"
#include "platform/xbase/block.h"
#include "platform/xbase/setting.h"
#include "ui/values.h"

namespace ui {

using namespace kit;

namespace {

xb::Setting<Value> cFormatoFecha{"cFormatoFecha"}; // the date picture
xb::Setting<Value> lMenuXP{"lMenuXP"};             // owner-drawn menus on

TWindow* windowArg(const Value& v) {
    return v.isObject() ? dynamic_cast<TWindow*>(v.object()) : nullptr;
}

// The key block of a bitmap field: Enter runs the valid block, F6 the action.
Value bmpGetKeys() {
    return Value(xb::Block::native(
        [](Args a) {
            auto* f = a.count() > 2 ? windowArg(a[2]) : nullptr;
            if (!f) return Value();
            xb::Ref<xb::Object> hold(f);
            long long key = a[0].isNumber() ? a[0].integer() : 0;
            if (key == vk::Return && f->bValid.value().isBlock()) f->lValid();
            if (key == vk::F6)
                if (auto* b = dynamic_cast<TBmpGet*>(f); b && b->bAction.value().isBlock())
                    return b->runAction();
            return Value();
        },
        "{|nKey, nFlags, oGet| BmpGetKey( nKey, oGet ) }", {}));
}

} // namespace

bool giveBmpGetKeys(TWindow& field) {
    field.bKeyDown = bmpGetKeys();
    return true;
}

void TBmpGet::storeBitmap(const Value& resName, const Value& file, const Value& action, const Value& cursor) {
    cResName = resName;
    cBmpFile = file;
    bAction = action;
    oBmpCursor = cursor;
}

// New: the 29 arguments of TGet:New, then cResName, cBmpFile, bAction, oCursor.
Value TBmpGet::New(Args a) {
    std::vector<Value> args(a.begin(), a.end());
    args.resize(33);
    // A date without picture takes the installation's date picture; NIL with it is an empty date.
    Value now = args[2].isBlock() ? args[2].block()(xb::Args()) : Value();
    if (!args[6].isText() && now.isDate() && cFormatoFecha.value().isText()) args[6] = cFormatoFecha.value();
    if (now.isNil() && args[2].isBlock() && args[6].isText() && cFormatoFecha.value().isText() &&
        args[6].text() == cFormatoFecha.value().text()) {
        std::vector<Value> empty{Value(xb::Date{})};
        args[2].block()(xb::Args(empty));
    }
    storeBitmap(args[29], args[30], args[31], args[32]);
    Value me = TGet::New(xb::Args(args));
    if (!truth(lMenuXP.value())) giveBmpGetKeys(*this);
    return me;
}

// ReDefine: the 20 arguments of TGet:ReDefine, then cResName, cBmpFile, bAction, oCursor.
Value TBmpGet::ReDefine(Args a) {
    std::vector<Value> args(a.begin(), a.end());
    args.resize(24);
    storeBitmap(args[20], args[21], args[22], args[23]);
    Value me = TGet::ReDefine(xb::Args(args));
    if (!truth(lMenuXP.value())) giveBmpGetKeys(*this);
    return me;
}

void TBmpGet::createIn(kit::Handle parentHandle) {
    TGet::createIn(parentHandle);
    Default();
}

Value TBmpGet::Initiate(long long dialog) {
    TGet::Initiate(dialog);
    Default();
    return Value();
}

Value TBmpGet::runAction() {
    xb::Ref<xb::Object> hold(this);
    return evaluate(bAction.value(), {self(this)});
}

// The picture a name stands for (a script's path, backslashes and all): the file first, then the
// resource name, which is a picture file of the installation too; empty when neither reads.
Text TBmpGet::pictureName() const {
    for (const Value* name : {&cBmpFile.value(), &cResName.value()})
        if (name->isText() && !name->text().empty()) {
            Bitmap b = loadPictureFile(Text(host::resolve(name->text().view())));
            if (!b) continue;
            deleteBitmap(b);
            return name->text();
        }
    return Text();
}

// The button stands at the right edge, inside the field (left for a right-aligned field, nearer
// the edge in a grid's cell editor, clear of a spinner): a borderless button of the picture's
// size, or a small "..." button when no picture reads. It is a child of the field, so a disabled
// field greys it.
void TBmpGet::Default() {
    TGet::Default();
    if (!isWindow(handle()) || windowArg(oBmp.value()) || !bAction.value().isBlock() ||
        !(cResName.value().isText() || cBmpFile.value().isText()))
        return;
    Rect c = clientRect(handle());
    const Text picture = pictureName();
    int width = std::max(8, c.bottom - 2), height = width;
    if (!picture.empty()) {
        Bitmap b = loadPictureFile(Text(host::resolve(picture.view())));
        Point size = bitmapSize(b);
        deleteBitmap(b);
        width = size.x;
        height = std::min(size.y, std::max(8, c.bottom));
        if (size.y > height) width = std::max(8, size.x * height / size.y);
    }
    const int top = std::min(2, std::max(0, (c.bottom - height) / 2));
    int right = 5;
    TWindow* p = parent();
    const bool rightAligned = (windowStyle(handle()) & style::EditRight) != 0;
    if (!rightAligned && p && nHeight({}) > p->nHeight({}) - 5)
        right = 1;
    else if (!rightAligned && spinBar_)
        right = 22;
    const int left = rightAligned ? 2 : c.right - width - right;
    bBmpAction = Value(xb::Block::native(
        [this](Args) {
            xb::Ref<xb::Object> hold(this);
            if (focusedWindow() != handle()) setFocus(handle());
            if (focusedWindow() == handle()) return runAction();
            return Value();
        },
        "{|| oGet:SetFocus(), Eval( oGet:bAction, oGet ) }", {self(this)}));
    Value button = xb::runtime().call("TBUTTON", xb::Args());
    sendTo(*button.object(), "New",
           {Value(static_cast<long long>(top)), Value(static_cast<long long>(left)),
            Value(static_cast<long long>(width)), Value(static_cast<long long>(height)), Value(Text("...")),
            self(this), bBmpAction.value()});
    if (auto* b = windowArg(button)) {
        setClickWithoutFocus(b->handle());
        setWindowStyle(b->handle(), windowStyle(b->handle()) & ~ws::TabStop);
        // The cursor given, as a shape's number or a cursor object; the hand otherwise.
        const Value& cursor = oBmpCursor.value();
        long long shape = 32649;
        if (cursor.isNumber())
            shape = cursor.integer();
        else if (cursor.isObject())
            shape = number(cursor.object()->get(xb::runtime().symbol("hCursor")), 32649);
        setCursorShape(b->handle(), int(shape));
        if (!picture.empty()) {
            setButtonFlat(b->handle(), true);
            setButtonPicture(b->handle(), picture, false, 0);
        }
    }
    oBmp = button;
    // The button keeps its distance from the right edge when the field changes size.
    if (!rightAligned)
        bResized = Value(xb::Block::native(
            [this, right](Args) {
                if (TWindow* b = windowArg(oBmp.value()); b && isWindow(b->handle())) {
                    Rect field = clientRect(handle()), own = windowRect(b->handle());
                    moveWindow(b->handle(), field.right - own.width() - right, own.top, own.width(),
                               own.height());
                }
                return Value();
            },
            "{|| oGet:oBmp:Move( , oGet:nWidth - oGet:oBmp:nWidth - 5 ) }", {self(this)}));
}

Value TBmpGet::KeyDown(long long key, long long flags) {
    if (key == vk::F6 && bAction.value().isBlock()) return runAction();
    return TGet::KeyDown(key, flags);
}

void TBmpGet::SetBitmap(const Value& resName, const Value& file, const Value& action, const Value& cursor) {
    DelBitmap();
    storeBitmap(resName, file, action, cursor);
    Default();
    invalidate(handle());
}

void TBmpGet::DelBitmap() {
    if (TWindow* b = windowArg(oBmp.value())) {
        xb::Ref<xb::Object> hold(b);
        if (isWindow(b->handle())) destroyWindow(b->handle());
    }
    oBmp = Value();
    storeBitmap(Value(), Value(), Value(), Value());
}

namespace {

Value newBmpGet(TBmpGet& g, Args a) {
    return g.New(a);
}
Value redefineBmpGet(TBmpGet& g, Args a) {
    return g.ReDefine(a);
}
Value keyDown(TBmpGet& g, long long key, long long flags) {
    return g.KeyDown(key, flags);
}
Value initiate(TBmpGet& g, long long dialog) {
    return g.Initiate(dialog);
}

} // namespace

void bindBmpGet(xb::Runtime& rt) {
    rt.defineClass<TBmpGet>("TBMPGET", "TGET")
        .member("cResName", &TBmpGet::cResName)
        .member("cBmpFile", &TBmpGet::cBmpFile)
        .member("bAction", &TBmpGet::bAction)
        .member("bBmpAction", &TBmpGet::bBmpAction)
        .member("oBmp", &TBmpGet::oBmp)
        .member("oBmpCursor", &TBmpGet::oBmpCursor)
        .method("New", &newBmpGet)
        .method("ReDefine", &redefineBmpGet)
        .method(
            "ClassName", +[](TBmpGet&) { return Text("TGET"); })
        .method("Default", &TBmpGet::Default)
        .method("Initiate", &initiate)
        .method("KeyDown", &keyDown)
        .method("SetBitmap", &TBmpGet::SetBitmap)
        .method("DelBitmap", &TBmpGet::DelBitmap);
    rt.function("BMPGETKEYDOWN", [](const Value& field) {
        TWindow* w = windowArg(field);
        return w ? giveBmpGetKeys(*w) : false;
    });
}

} // namespace ui
