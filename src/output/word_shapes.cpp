// Shapes of the "Word.Application" stand-in: text boxes, autoshapes, lines and pictures placed on
// the page, with their fill, line and (for text boxes) text frame, whose overflow is measured by
// laying the frame's text out in the kit's fonts; and the page header with shapes of its own.
#include "output/word_objects.h"
#include "platform/host/path.h"

#include <algorithm>
#include <cmath>

namespace output::word {

using xb::automation::wrap;

namespace {

// Script-facing handle on one shape. The app, document and shape references it holds are shared,
// so two handles got through Item for the same shape change the same data, and a handle stays
// usable after Delete has taken the shape out of the document's list.
class ShapeObject : public Served<ShapeObject> {
public:
    ShapeObject(ApplicationRef app, DocumentRef doc, ShapeRef shape)
        : app(std::move(app))
        , doc(std::move(doc))
        , shape(std::move(shape)) {}
    Text typeName() const override { return "Shape"; }
    static const DispatchTable<ShapeObject>& table();
    ApplicationRef app;
    DocumentRef doc;
    ShapeRef shape;
};

// A view on the document's one list of shapes, not a list of its own. The header flag picks which
// half of that list Count and Item look at, and which half a new shape joins.
class ShapesObject : public Served<ShapesObject> {
public:
    ShapesObject(ApplicationRef app, DocumentRef doc, bool header)
        : app(std::move(app))
        , doc(std::move(doc))
        , header(header) {}
    Text typeName() const override { return "Shapes"; }
    static const DispatchTable<ShapesObject>& table();
    ApplicationRef app;
    DocumentRef doc;
    bool header;

    // Common path of the four Add methods: checks the size, builds the shape, anchors it, appends
    // it to the document and returns a handle on it.
    Value add(Shape::Kind kind, int type, double left, double top, double width, double height);
};

// A colour of a fill or line.
class ColorObject : public Served<ColorObject> {
public:
    ColorObject(ShapeRef shape, std::uint32_t* slot)
        : shape(std::move(shape))
        , slot(slot) {}
    Text typeName() const override { return "ColorFormat"; }
    static const DispatchTable<ColorObject>& table();
    ShapeRef shape; // keeps the slot alive
    // Points at a colour field inside the shape itself, so a write through RGB changes the fill or
    // line at once, with nothing to copy back.
    std::uint32_t* slot;
};

// Fill settings of a shape. It holds just the shape, and each read or write goes straight to the
// shape's fill.
class FillObject : public Served<FillObject> {
public:
    explicit FillObject(ShapeRef shape)
        : shape(std::move(shape)) {}
    Text typeName() const override { return "FillFormat"; }
    static const DispatchTable<FillObject>& table();
    ShapeRef shape;
};

class LineObject : public Served<LineObject> {
public:
    explicit LineObject(ShapeRef shape)
        : shape(std::move(shape)) {}
    Text typeName() const override { return "LineFormat"; }
    static const DispatchTable<LineObject>& table();
    ShapeRef shape;
};

// Built solely by the TextFrame property, after it has checked that the shape has a story. The
// members below therefore use the shape's text without testing for null, and any new place that
// creates this object must make the same check.
class TextFrameObject : public Served<TextFrameObject> {
public:
    TextFrameObject(ApplicationRef app, DocumentRef doc, ShapeRef shape)
        : app(std::move(app))
        , doc(std::move(doc))
        , shape(std::move(shape)) {}
    Text typeName() const override { return "TextFrame"; }
    static const DispatchTable<TextFrameObject>& table();
    ApplicationRef app;
    DocumentRef doc;
    ShapeRef shape;
};

// Gives the page header's two sides: its shapes, which live in the document's common list marked
// as header ones, and its text, which is a separate story.
class HeaderFooterObject : public Served<HeaderFooterObject> {
public:
    HeaderFooterObject(ApplicationRef app, DocumentRef doc)
        : app(std::move(app))
        , doc(std::move(doc)) {}
    Text typeName() const override { return "HeaderFooter"; }
    static const DispatchTable<HeaderFooterObject>& table();
    ApplicationRef app;
    DocumentRef doc;
};

// Both ends are allowed: 0 and 1 pass, 1.01 and -0.1 fault. The check runs before the caller
// assigns, so a refused value leaves the shape as it was.
double transparency(const Value& v) {
    const double t = number(v);
    if (t < 0 || t > 1) fault("la transparencia va de 0 a 1"_t);
    return t;
}

// Looks just at whether the file exists at the moment of the call. What the shape then keeps is
// the path, not the picture's contents.
Text pictureFile(const Value& v) {
    Text file = text(v);
    if (!host::fileExists(file.view())) fault("no se encuentra la imagen "_t + file);
    return file;
}

Value ShapesObject::add(Shape::Kind kind, int type, double left, double top, double width, double height) {
    // Lines are let through with negative sizes because their width and height are signed offsets
    // from the start point to the end point. For the other kinds a negative size faults before
    // anything is created, while zero is accepted.
    if (kind != Shape::Kind::Line && (width < 0 || height < 0)) fault("medidas de la forma no válidas"_t);
    auto s = std::make_shared<Shape>();
    s->kind = kind;
    s->type = type;
    s->left = left;
    s->top = top;
    s->width = width;
    s->height = height;
    s->inHeader = header;
    // Anchored where the selection stands in the main text, so that it goes on that page.
    const Selection& sel = app->selection;
    // An anchor needs a position in the main text. When the selection is in another story, such as
    // a text box after Select, its offset means nothing in the body, so the anchor goes at the end
    // of the body instead.
    s->anchor = doc->body->addAnchor(sel.story == doc->body ? sel.start : doc->body->size());
    // Only text boxes get a story. Elsewhere a null text is the sign that a shape cannot hold
    // text: TextFrame faults on it and Select skips it.
    if (kind == Shape::Kind::TextBox) s->text = std::make_shared<Story>();
    if (kind == Shape::Kind::AutoShape) s->fill.fore = 0xFFFFFF;
    // The list and the returned handle share this one shape, so changes made through the handle
    // show in the document. New shapes go last, which fixes their Item number and is what
    // AddPicture relies on.
    doc->shapes.push_back(s);
    doc->saved = false;
    return wrap(std::make_shared<ShapeObject>(app, doc, s));
}

} // namespace

// Makes a new view at each call. This is harmless, as the view keeps no state beyond its
// references and the header flag.
Value shapesObject(const ApplicationRef& app, const DocumentRef& document, bool header) {
    return wrap(std::make_shared<ShapesObject>(app, document, header));
}

Value headerFooterObject(const ApplicationRef& app, const DocumentRef& document) {
    return wrap(std::make_shared<HeaderFooterObject>(app, document));
}

const DispatchTable<ShapesObject>& ShapesObject::table() {
    // The table is built once, on the first call, by running the lambda in place, and is shared by
    // all objects of the class. Entries must therefore take their state from the object passed in
    // and never capture one.
    static const DispatchTable<ShapesObject> t = [] {
        DispatchTable<ShapesObject> d;
        // AddTextbox(Orientation, Left, Top, Width, Height): orientation 1 is horizontal text.
        d.method("AddTextbox", [](ShapesObject& o, Args a) {
            if (number(a[0], 1) != 1) fault("solo hay texto horizontal"_t);
            return o.add(Shape::Kind::TextBox, 1, number(a[1]), number(a[2]), number(a[3]), number(a[4]));
        });
        d.method("AddShape", [](ShapesObject& o, Args a) {
            return o.add(Shape::Kind::AutoShape, int(number(a[0], 1)), number(a[1]), number(a[2]),
                         number(a[3]), number(a[4]));
        });
        d.method("AddLine", [](ShapesObject& o, Args a) {
            const double x1 = number(a[0]), y1 = number(a[1]);
            // Turns two end points into a start and signed offsets. From (100, 50) to (40, 80) it
            // stores left 100, top 50, width -60 and height 30, so the direction of the line is
            // kept.
            return o.add(Shape::Kind::Line, 20, x1, y1, number(a[2]) - x1, number(a[3]) - y1);
        });
        // AddPicture(FileName, LinkToFile, SaveWithDocument, Left, Top, Width, Height).
        d.method("AddPicture", [](ShapesObject& o, Args a) {
            // Checked before the shape is added, so that a missing file faults without leaving an
            // empty rectangle in the document.
            const Text file = pictureFile(a[0]);
            Value made = o.add(Shape::Kind::AutoShape, 1, number(a[3]), number(a[4]), number(a[5], 100),
                               number(a[6], 100));
            // The shape just added is the last in the list, so back() is the picture's own shape.
            // Nothing may be appended between add and these two lines.
            o.doc->shapes.back()->fill.picture = file;
            o.doc->shapes.back()->line.visible = false;
            return made;
        });
        d.property("Count", [](ShapesObject& o, Args) {
            // Each comparison adds 1 or 0. With three body shapes and two header ones, the
            // header's view counts 2.
            double n = 0;
            for (const ShapeRef& s : o.doc->shapes)
                n += s->inHeader == o.header;
            return Value(n);
        });
        d.method("Item", [](ShapesObject& o, Args a) {
            // Numbering starts at 1 and counts just the shapes of this view.
            auto wanted = std::size_t(number(a[0]));
            for (const ShapeRef& s : o.doc->shapes)
                if (s->inHeader == o.header && --wanted == 0)
                    return wrap(std::make_shared<ShapeObject>(o.app, o.doc, s));
            fault("la forma pedida no existe"_t);
        });
        return d;
    }();
    return t;
}

const DispatchTable<ShapeObject>& ShapeObject::table() {
    static const DispatchTable<ShapeObject> t = [] {
        DispatchTable<ShapeObject> d;
        using Measure = double Shape::*;
        // Registers a read and write property for one double field of Shape. The builder may
        // capture the table by reference as it runs only during setup, but the inner lambdas must
        // capture the member pointer by value because they outlive it.
        auto measure = [&d](const char* name, Measure m) {
            d.property(
                name, [m](ShapeObject& o, Args) { return Value((*o.shape).*m); },
                [m](ShapeObject& o, const Value& v) { (*o.shape).*m = number(v); });
        };
        measure("Left", &Shape::left);
        measure("Top", &Shape::top);
        measure("Width", &Shape::width);
        measure("Height", &Shape::height);
        d.property(
            "Rotation", [](ShapeObject& o, Args) { return Value(o.shape->rotation); },
            [](ShapeObject& o, const Value& v) { o.shape->rotation = std::fmod(number(v), 360.0); });
        using Relative = int Shape::*;
        auto relative = [&d](const char* name, Relative m) {
            d.property(
                name, [m](ShapeObject& o, Args) { return Value(double((*o.shape).*m)); },
                [m](ShapeObject& o, const Value& v) {
                    // The fraction is cut off before the range test, so 3.9 is taken as 3 and -0.5
                    // as 0, while 4 faults.
                    const int n = int(number(v));
                    if (n < 0 || n > 3) fault("posición relativa no válida"_t);
                    (*o.shape).*m = n;
                });
        };
        relative("RelativeHorizontalPosition", &Shape::relativeH);
        relative("RelativeVerticalPosition", &Shape::relativeV);
        d.property("Type", [](ShapeObject& o, Args) {
            // 1 an autoshape, 9 a line, 13 a picture, 17 a text box.
            const Shape& s = *o.shape;
            // The kind is tested before the picture, so a text box filled with a picture still
            // answers 17. An autoshape answers 13 as soon as its fill has a picture, whether it
            // came from AddPicture or from UserPicture later.
            return Value(s.kind == Shape::Kind::TextBox ? 17.0
                         : s.kind == Shape::Kind::Line  ? 9.0
                         : s.fill.picture.empty()       ? 1.0
                                                        : 13.0);
        });
        d.property("AutoShapeType", [](ShapeObject& o, Args) { return Value(double(o.shape->type)); });
        d.property("Fill", [](ShapeObject& o, Args) { return wrap(std::make_shared<FillObject>(o.shape)); });
        d.property("Line", [](ShapeObject& o, Args) { return wrap(std::make_shared<LineObject>(o.shape)); });
        d.property("TextFrame", [](ShapeObject& o, Args) {
            if (!o.shape->text) fault("la forma no tiene texto"_t);
            return wrap(std::make_shared<TextFrameObject>(o.app, o.doc, o.shape));
        });
        d.method("Select", [](ShapeObject& o, Args) {
            // Typing then goes into a text box's frame.
            if (o.shape->text) {
                Selection& s = o.app->selection;
                s.story = o.shape->text;
                // Start and end are equal, so nothing is selected and the insertion point stands
                // after the existing text.
                s.start = s.end = o.shape->text->size();
                // An empty story has no character to take formatting from, so its stored look for
                // empty text is used; otherwise typing continues in the look found at the
                // insertion point.
                s.typing =
                    o.shape->text->size() == 0 ? o.shape->text->emptyLook : o.shape->text->lookAt(s.start);
            }
            return Value();
        });
        d.method("Delete", [](ShapeObject& o, Args) {
            auto& all = o.doc->shapes;
            // Compares pointers, so exactly this shape goes, not one with equal measures. Deleting
            // twice is harmless: the second time nothing matches and nothing is erased. The
            // numbers of later shapes in Item move down by one.
            all.erase(std::remove(all.begin(), all.end(), o.shape), all.end());
            return Value();
        });
        return d;
    }();
    return t;
}

const DispatchTable<ColorObject>& ColorObject::table() {
    static const DispatchTable<ColorObject> t = [] {
        DispatchTable<ColorObject> d;
        d.property(
            "RGB", [](ColorObject& o, Args) { return Value(double(*o.slot & 0xFFFFFF)); },
            [](ColorObject& o, const Value& v) { *o.slot = colour(v) == kAutomatic ? 0 : colour(v); });
        return d;
    }();
    return t;
}

const DispatchTable<FillObject>& FillObject::table() {
    static const DispatchTable<FillObject> t = [] {
        DispatchTable<FillObject> d;
        // A colour assigned to ForeColor or BackColor is its RGB.
        d.property(
            "ForeColor",
            [](FillObject& o, Args) {
                // Merely reading ForeColor turns the fill on. A script that sets ForeColor.RGB
                // passes through this getter, and the colour object it receives can write the
                // colour but not the visible flag.
                o.shape->fill.visible = true;
                return wrap(std::make_shared<ColorObject>(o.shape, &o.shape->fill.fore));
            },
            [](FillObject& o, const Value& v) { o.shape->fill.fore = colour(v) & 0xFFFFFF; });
        d.property(
            "BackColor",
            [](FillObject& o, Args) {
                // Unlike ForeColor, getting the back colour leaves the fill's visibility alone.
                return wrap(std::make_shared<ColorObject>(o.shape, &o.shape->fill.back));
            },
            [](FillObject& o, const Value& v) { o.shape->fill.back = colour(v) & 0xFFFFFF; });
        d.property(
            "Transparency", [](FillObject& o, Args) { return Value(o.shape->fill.transparency); },
            [](FillObject& o, const Value& v) { o.shape->fill.transparency = transparency(v); });
        d.property(
            "Visible", [](FillObject& o, Args) { return Value(o.shape->fill.visible); },
            [](FillObject& o, const Value& v) { o.shape->fill.visible = logical(v); });
        d.method("Solid", [](FillObject& o, Args) {
            o.shape->fill.visible = true;
            return Value();
        });
        // A gradient or pattern is drawn in its fore colour.
        d.method("TwoColorGradient", [](FillObject& o, Args a) {
            // The style is checked against 1 to 7 but not stored; what remains of the call is a
            // visible fill.
            if (number(a[0]) < 1 || number(a[0]) > 7) fault("estilo de degradado no válido"_t);
            o.shape->fill.visible = true;
            return Value();
        });
        d.method("Patterned", [](FillObject& o, Args a) {
            if (number(a[0]) < 1 || number(a[0]) > 48) fault("trama no válida"_t);
            o.shape->fill.visible = true;
            return Value();
        });
        // The return type is written out because the body has no return statement to deduce it
        // from.
        d.method("PresetTextured", [](FillObject&, Args) -> Value {
            fault("las texturas predefinidas no están disponibles"_t);
        });
        d.method("UserTextured", [](FillObject& o, Args a) {
            // Stored in the same field as UserPicture, so whichever of the two is called last
            // decides the picture, and the shape keeps no record of which one it was.
            o.shape->fill.picture = pictureFile(a[0]);
            return Value();
        });
        d.method("UserPicture", [](FillObject& o, Args a) {
            o.shape->fill.picture = pictureFile(a[0]);
            return Value();
        });
        return d;
    }();
    return t;
}

const DispatchTable<LineObject>& LineObject::table() {
    static const DispatchTable<LineObject> t = [] {
        DispatchTable<LineObject> d;
        d.property(
            "Weight", [](LineObject& o, Args) { return Value(o.shape->line.weight); },
            [](LineObject& o, const Value& v) {
                // Zero is a valid weight; only negative ones fault, and they leave the old weight
                // in place.
                if (number(v) < 0) fault("el grosor de la línea no puede ser negativo"_t);
                o.shape->line.weight = number(v);
            });
        d.property(
            "ForeColor",
            [](LineObject& o, Args) {
                // Getting a line colour does not make the line visible, in contrast to the fill's
                // ForeColor.
                return wrap(std::make_shared<ColorObject>(o.shape, &o.shape->line.fore));
            },
            [](LineObject& o, const Value& v) { o.shape->line.fore = colour(v) & 0xFFFFFF; });
        d.property(
            "BackColor",
            [](LineObject& o, Args) {
                return wrap(std::make_shared<ColorObject>(o.shape, &o.shape->line.back));
            },
            [](LineObject& o, const Value& v) { o.shape->line.back = colour(v) & 0xFFFFFF; });
        d.property(
            "Transparency", [](LineObject& o, Args) { return Value(o.shape->line.transparency); },
            [](LineObject& o, const Value& v) { o.shape->line.transparency = transparency(v); });
        d.property(
            "Visible", [](LineObject& o, Args) { return Value(o.shape->line.visible); },
            [](LineObject& o, const Value& v) { o.shape->line.visible = logical(v); });
        d.property(
            "DashStyle", [](LineObject& o, Args) { return Value(double(o.shape->line.dash)); },
            [](LineObject& o, const Value& v) {
                // Cut to a whole number first, so 12.7 is accepted as 12 and 0.9 faults as 0.
                const int n = int(number(v));
                if (n < 1 || n > 12) fault("trazo no válido"_t);
                o.shape->line.dash = n;
            });
        d.property(
            "Style", [](LineObject& o, Args) { return Value(double(o.shape->line.style)); },
            [](LineObject& o, const Value& v) {
                const int n = int(number(v));
                if (n < 1 || n > 5) fault("estilo de línea no válido"_t);
                o.shape->line.style = n;
            });
        return d;
    }();
    return t;
}

const DispatchTable<TextFrameObject>& TextFrameObject::table() {
    static const DispatchTable<TextFrameObject> t = [] {
        DispatchTable<TextFrameObject> d;
        d.property("TextRange", [](TextFrameObject& o, Args) {
            // Covers the whole frame, from 0 to the size the text has at the time of the call.
            return rangeObject(o.app, o.shape->text, 0, o.shape->text->size(), true);
        });
        d.property("Overflowing",
                   [](TextFrameObject& o, Args) { return Value(overflowing(*o.shape, o.doc->defaultTab)); });
        d.property("HasText", [](TextFrameObject& o, Args) { return Value(o.shape->text->size() > 0); });
        d.property(
            "VerticalAnchor", [](TextFrameObject& o, Args) { return Value(double(o.shape->vAnchor)); },
            [](TextFrameObject& o, const Value& v) { o.shape->vAnchor = int(number(v)); });
        return d;
    }();
    return t;
}

const DispatchTable<HeaderFooterObject>& HeaderFooterObject::table() {
    static const DispatchTable<HeaderFooterObject> t = [] {
        DispatchTable<HeaderFooterObject> d;
        // The same view class as for the body's shapes, with the flag set: shapes added through it
        // are marked as header ones and do not show in the body's Count or Item.
        d.property("Shapes", [](HeaderFooterObject& o, Args) { return shapesObject(o.app, o.doc, true); });
        d.property("Range", [](HeaderFooterObject& o, Args) {
            // The header's text is a story of its own, so positions in this range count from the
            // start of the header, not of the body.
            return rangeObject(o.app, o.doc->header, 0, o.doc->header->size(), true);
        });
        return d;
    }();
    return t;
}

} // namespace output::word
