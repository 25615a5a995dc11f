// TGraph's creation, data, fonts, menu and output; the drawing is graph_drawing.cpp's.
#include "ui/graph.h"

#include "platform/host/path.h"
#include "platform/kit/bitmaps.h"
#include "platform/kit/fonts.h"
#include "platform/kit/menu.h"
#include "platform/kit/message_box.h"
#include "platform/kit/messages.h"
#include "platform/kit/pickers.h"
#include "platform/kit/window.h"
#include "platform/kit/window_image.h"
#include "ui/values.h"

#include <algorithm>

namespace ui {

using namespace kit;
using xb::operator""_t;

namespace {

// Sets up and tears down the chart control, keeps its series, runs its right-click menu and sends
// its picture to a file, the clipboard or a printer. Each series list exists twice: aSeries, aData
// and aYVals are what is shown, while aSTemp, aDTemp and aYTemp keep the full set from which a
// selection is cut and later restored. The menu flips fields and then refreshes, so the drawing
// code only reads state. Printing borrows the same fields: it saves them, sets the printer's
// values, paints through PaintIn and puts the screen's values back.
constexpr unsigned kInformationBox = 0x40; // OK with the information icon

// Builds a TFONT object and sends it New with a list of 16 arguments by position; slots 7 and 9 to
// 14 stay empty values. The escapement goes into two slots, 5 and 6. The caller gets what New
// returns, so that is what ends up in aFont.
Value makeFont(const Text& face, long long height, bool bold, long long escapement, const Value& device,
               bool italic = false) {
    Value font = xb::runtime().call("TFONT", xb::Args());
    std::vector<Value> a(16);
    a[0] = Value(face);
    a[1] = Value(0LL);
    a[2] = Value(height);
    a[3] = Value(false);
    a[4] = Value(bold);
    a[5] = Value(escapement);
    a[6] = Value(escapement);
    a[8] = Value(italic);
    a[15] = device;
    return xb::runtime().send(font, "New", xb::Args(a));
}

// The nine fonts: title, value labels, category labels, legends, subtitle, value-axis title
// (written upwards), category-axis title, zero label and pie percentages, value labels.
struct FontPlan {
    long long height;
    bool bold;
    // In Windows' tenths of a degree, so 898 in the table is 89.8 degrees, almost straight up.
    long long escapement;
};
// Positions count from 0 here but from 1 in fontOf, so kFonts[7] is font 8. On screen that font
// takes its height from the argument of makeFonts; its height in this table serves only as the
// fallback in Print.
constexpr FontPlan kFonts[9] = {{-15, true, 0},  {-10, false, 0}, {-10, false, 0},
                                {-10, false, 0}, {-10, true, 0},  {-10, true, 898},
                                {-10, true, 0},  {-11, false, 0}, {-11, true, 0}};

// Menu ids of the pop-up's items.
enum MenuId : int {
    // Ids start at 1 because Windows returns 0 from the menu when nothing is chosen.
    Menu3D = 1,
    MenuTitles,
    MenuXValues,
    MenuYLabels,
    MenuLegends,
    MenuValues,
    MenuXGrid,
    MenuYGrid,
    MenuBorders,
    // The four type ids must stay together and in the order of GraphType, as runMenuChoice works
    // out nType from the distance to this one.
    MenuTypeBar,
    MenuTypeLine,
    MenuTypePoint,
    MenuTypePie,
    MenuSelect,
    MenuRemove,
    MenuCopy
};

} // namespace

// --- creation ---

Value TGraph::New(Args a) {
    const bool pixel = truth(a[7], true);
    const long long row = number(a[0]), col = number(a[1]);
    const long long width = number(a[3], 100), height = number(a[4], 100);
    // Without the pixel flag, row and column are character cells: row 2, column 5 becomes top 28,
    // left 40. Width and height are taken as given in both cases.
    const long long top = pixel ? row : row * 14, left = pixel ? col : col * 8;
    setBounds(top, left, width, height);
    // The title argument is not used: the chart's title starts empty.
    cTitle = Text();
    lDesign = Value(truth(a[6]));
    l3D = truth(a[8], true);
    lxGrid = truth(a[9], true);
    lyGrid = truth(a[10], true);
    lxVal = truth(a[11], true);
    lyVal = truth(a[12], true);
    lPopUp = truth(a[13], false);
    lLegends = truth(a[14], true);
    nType = number(a[15], 1);
    Default();
    makeFonts(-11);
    std::uint32_t style = ws::Child | ws::Visible;
    // A chart in design mode can take the focus by Tab and does not draw over its sibling windows.
    if (truth(a[6])) style |= ws::ClipSiblings | ws::TabStop;
    place(a[2], "TGRAPH", style);
    return self(this);
}

Value TGraph::ReDefine(Args a) {
    cTitle = Text();
    l3D = truth(a[3], true);
    lxGrid = truth(a[4], true);
    lyGrid = truth(a[5], true);
    lxVal = truth(a[6], true);
    lyVal = truth(a[7], true);
    lPopUp = truth(a[8], false);
    lLegends = truth(a[9], true);
    nType = number(a[10], 1);
    Default();
    // The arguments sit at other positions than in New, and font 8 is one unit smaller here, -10
    // against -11.
    makeFonts(-10);
    kitClass_ = "TGRAPH";
    nStyle = Value(static_cast<long long>(ws::Child | ws::Visible));
    return TControl::Redefine(a[0], a[1]);
}

void TGraph::Default() {
    nClrText = Value(0LL);
    nClrPane = Value(15724527LL); // RGB 239, 239, 239
}

Value TGraph::Initiate(long long dialog) {
    TControl::Initiate(dialog);
    // The base call comes first, so that the handle can be tested after it. If nClrPane holds no
    // number, the same grey that Default sets is used.
    if (isWindow(handle())) setBackground(handle(), Colour(number(nClrPane.value(), 15724527)));
    return Value();
}

// Ends the previous set before making the new one, so that calling New or ReDefine again does not
// leave nine fonts behind. Setting fontsMade_ afterwards makes endFonts responsible for the new
// set.
void TGraph::makeFonts(int pieFontHeight) {
    endFonts();
    xb::Array fonts;
    for (int i = 0; i < 9; ++i) {
        const long long height = i == 7 ? pieFontHeight : kFonts[i].height;
        fonts.append(makeFont("Arial", height, kFonts[i].bold, kFonts[i].escapement, Value()));
    }
    aFont = fonts;
    fontsMade_ = true;
}

// Ends the fonts in aFont only while fontsMade_ says the chart made them. The flag is cleared
// before the loop, so a further call, as when both End and Destroy run, does nothing.
void TGraph::endFonts() {
    if (!fontsMade_) return;
    fontsMade_ = false;
    xb::Array fonts = aFont();
    for (std::size_t i = 0; i < fonts.size(); ++i)
        if (fonts[i].isObject()) xb::runtime().send(fonts[i], "End");
}

GdiObject TGraph::fontOf(long long n) const {
    const xb::Array& fonts = aFont();
    // The test for n < 1 is needed besides the size test: 0 would pass the latter, and n - 1 would
    // then index far outside the list.
    if (n < 1 || std::size_t(n) > fonts.size() || !fonts[std::size_t(n - 1)].isObject()) return 0;
    return number(fonts[std::size_t(n - 1)].object()->get(xb::runtime().symbol("hFont")));
}

Value TGraph::Destroy() {
    endFonts();
    DeletePen();
    return TControl::Destroy();
}

Value TGraph::End(Args a) {
    // Keeps the object alive until this method returns, even if closing the window drops the last
    // other reference to it.
    xb::Ref<xb::Object> hold(this);
    // Fonts and pen go before the window is tested, so they are released even when the window no
    // longer exists.
    endFonts();
    DeletePen();
    if (!isWindow(handle())) return Value(true);
    return TControl::End(a);
}

// --- messages ---

Value TGraph::HandleEvent(long long message, long long w, long long l) {
    // A right click is taken over only when lPopUp is set; otherwise it goes on to TControl like
    // any other message.
    if (unsigned(message) == wm::RButtonDown && lPopUp()) {
        xb::Ref<xb::Object> hold(this);
        // The script block gets row, column, key flags and the chart, the row being the high word
        // of l. It may close the window, so the handle is tested before the menu opens.
        evaluate(bRClicked.value(), {Value(highWord(l)), Value(lowWord(l)), Value(w), self(this)});
        if (isWindow(handle())) PopMenu(highWord(l), lowWord(l));
        return Value(0LL);
    }
    return TControl::HandleEvent(message, w, l);
}

Value TGraph::EraseBkGnd(const Value&) {
    return Value(1LL); // Paint covers the whole control
}

void TGraph::Display() {
    Refresh(Value(false));
}

// --- data ---

namespace {
// A list of its own with the same items, so that the shown and the kept lists never share one.
xb::Array copyOf(const xb::Array& list) {
    // The copy is one level deep: adding to or replacing items in one list leaves the other alone,
    // but an item that is itself a list is not duplicated.
    xb::Array out;
    for (std::size_t i = 0; i < list.size(); ++i)
        out.append(list[i]);
    return out;
}
} // namespace

// Adds the serie to the shown and the kept lists alike. Values that are no list become an empty
// one and a legend that is no text becomes empty text, so names and data always grow by one
// together. The result is the length of the shown list, which is the number SelSerie expects as
// long as no selection has shortened that list.
long long TGraph::AddSerie(const Value& values, const Value& legend, const Value& colour) {
    const Value data = values.isArray() ? values : Value(xb::Array{});
    const Value serie(xb::Array{legend.isText() ? legend : Value(Text()), Value(number(colour))});
    // Each list is assigned back: an empty one may have had no storage of its own to append to.
    for (Field<xb::Array>* list : {&aSeries, &aSTemp}) {
        xb::Array items = (*list)();
        items.append(serie);
        *list = items;
    }
    for (Field<xb::Array>* list : {&aData, &aDTemp}) {
        xb::Array items = (*list)();
        items.append(data);
        *list = items;
    }
    return static_cast<long long>(aSeries().size());
}

Value TGraph::SetYVals(const Value& labels) {
    // Taken before the assignment, because the old labels are the method's result.
    Value before(aYVals());
    const xb::Array given = labels.isArray() ? labels.array() : xb::Array{};
    aYVals = copyOf(given);
    aYTemp = copyOf(given);
    return before;
}

void TGraph::SelSerie(const Value& which) {
    // Any logical, false as well as true, brings back all series and labels.
    if (which.isLogical()) {
        aSeries = copyOf(aSTemp());
        aData = copyOf(aDTemp());
        aYVals = copyOf(aYTemp());
        return;
    }
    const long long n = number(which);
    // A number outside the kept series leaves the chart as it is.
    if (n < 1 || std::size_t(n) > aSTemp().size()) return;
    // The cut is made from the kept lists, so SelSerie(3) works right after SelSerie(2). The
    // labels are restored too, which undoes an earlier SelPeriod. Nothing is redrawn here; that is
    // left to the caller.
    aSeries = xb::Array{aSTemp()[std::size_t(n - 1)]};
    aData = xb::Array{aDTemp()[std::size_t(n - 1)]};
    aYVals = copyOf(aYTemp());
}

void TGraph::SelPeriod(long long category) {
    xb::Array data;
    const xb::Array& full = aDTemp();
    for (std::size_t i = 0; i < full.size(); ++i) {
        const xb::Array values = full[i].isArray() ? full[i].array() : xb::Array{};
        // Every serie gets an entry, if only an empty one, so that aData stays in step with
        // aSeries. With kept values {10, 20, 30} and {5, 6}, category 3 gives {30} and {}.
        data.append(category >= 1 && std::size_t(category) <= values.size()
                        ? Value(xb::Array{values[std::size_t(category - 1)]})
                        : Value(xb::Array{}));
    }
    aSeries = copyOf(aSTemp());
    aData = data;
    const xb::Array& labels = aYTemp();
    aYVals = category >= 1 && std::size_t(category) <= labels.size()
                 ? xb::Array{labels[std::size_t(category - 1)]}
                 : xb::Array{};
}

// Counts categories, not values: it is the length of the longest shown serie, so series of 3 and 5
// values give 5, and a chart without data gives 0.
long long TGraph::nMax() const {
    std::size_t longest = 0;
    const xb::Array& data = aData();
    for (std::size_t i = 0; i < data.size(); ++i)
        if (data[i].isArray()) longest = std::max(longest, data[i].array().size());
    return static_cast<long long>(longest);
}

// --- the menu ---

void TGraph::toggle(Field<bool>& flag) {
    flag = !flag();
    Refresh(Value(true));
}

namespace {

unsigned checkedIf(bool on) {
    // mf::String is 0 in Windows, so the result can be combined with other flags, as typeMenu does
    // with mf::Grayed.
    return on ? mf::Checked : mf::String;
}

} // namespace

Text TGraph::inLanguage(const Text& english, const Text& spanish) {
    // Only 1 selects English; every other number, the default 2 included, gives Spanish.
    return nLanguage() == 1 ? english : spanish;
}

// The View submenu: a toggle for each part of the chart, checked while it shows; a pie has no
// axes' parts, and only bars have borders.
kit::Handle TGraph::viewMenu() {
    const bool pie = nType() == Pie;
    Menu view = createPopupMenu();
    appendMenu(view, checkedIf(l3D()), Menu3D, "&3D");
    appendMenu(view, checkedIf(lTitle()), MenuTitles, inLanguage("&Titles"_t, "&Títulos"_t));
    if (!pie) {
        appendMenu(view, checkedIf(lxVal()), MenuXValues, inLanguage("&X Values"_t, "Valores en &X"_t));
        appendMenu(view, checkedIf(lyVal()), MenuYLabels, inLanguage("&Y Labels"_t, "Etiquetas en &Y"_t));
    }
    appendMenu(view, checkedIf(lLegends()), MenuLegends, inLanguage("&Legends"_t, "&Leyendas"_t));
    appendMenu(view, checkedIf(lViewVal()), MenuValues, inLanguage("&Values"_t, "&Valores"_t));
    if (!pie) {
        appendMenu(view, checkedIf(lxGrid()), MenuXGrid, inLanguage("X &Grid"_t, "&Rejilla en X"_t));
        appendMenu(view, checkedIf(lyGrid()), MenuYGrid, inLanguage("Y G&rid"_t, "Re&jilla en Y"_t));
    }
    if (nType() == Bars)
        appendMenu(view, checkedIf(lBorders()), MenuBorders, inLanguage("&Bar border"_t, "&Bordes"_t));
    return view;
}

// The types, the current one checked. Lines and points need two categories to join.
kit::Handle TGraph::typeMenu() {
    Menu types = createPopupMenu();
    const unsigned single = nMax() <= 1 ? mf::Grayed : 0;
    appendMenu(types, checkedIf(nType() == Bars), MenuTypeBar, inLanguage("&Bar"_t, "&Barras"_t));
    appendMenu(types, checkedIf(nType() == Lines) | single, MenuTypeLine, inLanguage("&Line"_t, "&Líneas"_t));
    appendMenu(types, checkedIf(nType() == Points) | single, MenuTypePoint,
               inLanguage("&Point"_t, "&Puntos"_t));
    appendMenu(types, checkedIf(nType() == Pie), MenuTypePie, "P&ie");
    return types;
}

// The background picture: Select is checked while there is none, Remove while there is one.
kit::Handle TGraph::backgroundMenu() {
    // A name whose file has since vanished counts as no picture.
    const bool picture = cBitmap().isText() && host::fileExists(cBitmap().text().view());
    Menu back = createPopupMenu();
    appendMenu(back, checkedIf(!picture), MenuSelect, inLanguage("&Select"_t, "&Selecionar"_t));
    appendMenu(back, checkedIf(picture), MenuRemove, inLanguage("&Remove"_t, "&Remover"_t));
    return back;
}

void TGraph::runMenuChoice(int chosen) {
    // Pairs each View item with the field it flips. A new toggle needs an id in MenuId, an item in
    // viewMenu and an entry here; without the entry the choice falls through to the switch and
    // does nothing.
    static constexpr std::pair<int, Field<bool> TGraph::*> toggles[] = {
        {Menu3D, &TGraph::l3D},        {MenuTitles, &TGraph::lTitle},    {MenuXValues, &TGraph::lxVal},
        {MenuYLabels, &TGraph::lyVal}, {MenuLegends, &TGraph::lLegends}, {MenuValues, &TGraph::lViewVal},
        {MenuXGrid, &TGraph::lxGrid},  {MenuYGrid, &TGraph::lyGrid},     {MenuBorders, &TGraph::lBorders}};
    for (const auto& [id, flag] : toggles) {
        if (chosen != id) continue;
        toggle(this->*flag);
        return;
    }
    switch (chosen) {
    case MenuTypeBar:
    case MenuTypeLine:
    case MenuTypePoint:
    case MenuTypePie:
        // MenuTypePoint is 12 and MenuTypeBar is 10, so choosing Point gives 12 - 10 + 1 = 3,
        // which is Points.
        nType = chosen - MenuTypeBar + 1;
        Refresh(Value(true));
        break;
    case MenuSelect: {
        const Text file =
            chooseFile(handle(), inLanguage("Select background image"_t, "Seleccione imagen de fondo"_t),
                       Text(), {Text("Bitmaps|*.bmp")}, false);
        // An empty name means no file was picked, and the present picture stays.
        if (!file.empty()) {
            cBitmap = Value(file);
            Refresh(Value(true));
        }
        break;
    }
    case MenuRemove:
        cBitmap = Value();
        Refresh(Value(true));
        break;
    case MenuCopy:
        Copy2ClipBoard();
        break;
    default:
        break;
    }
}

Value TGraph::PopMenu(long long row, long long col) {
    // Messages are handled while the menu is open, so the chart could be let go by others before
    // its choice is carried out.
    xb::Ref<xb::Object> hold(this);
    Menu menu = createPopupMenu();
    if (lSelView()) appendMenu(menu, mf::Popup, viewMenu(), inLanguage("&View"_t, "&Ver"_t));
    appendMenu(menu, mf::Popup, typeMenu(), inLanguage("Graph &Type"_t, "Gráfica &tipo"_t));
    if (lSelBack())
        appendMenu(menu, mf::Popup, backgroundMenu(), inLanguage("&Background"_t, "Imagen de &fondo"_t));
    appendMenu(menu, mf::String, MenuCopy, inLanguage("&Copy"_t, "&Copiar"_t));
    // ReturnCommand makes the call wait and return the chosen id, and NoNotify keeps menu messages
    // from the window, so the choice is handled in one place below. The point is x first, hence
    // col before row.
    const int chosen = trackPopupMenu(menu, tpm::ReturnCommand | tpm::NoNotify,
                                      clientToScreen(handle(), {int(col), int(row)}), handle());
    // Windows destroys attached submenus along with their parent, so the three built above need no
    // call of their own.
    destroyMenu(menu);
    // The window may have been closed while the menu was up; the choice is then dropped and 0
    // returned.
    if (!isWindow(handle())) return Value(0LL);
    runMenuChoice(chosen);
    return Value(static_cast<long long>(chosen));
}

// --- output ---

bool TGraph::Save2Bmp(const Text& file) {
    const Text name = file.empty() ? Text("TGraph.Bmp") : file;
    // True only if the image was written and the file can be found afterwards.
    return saveWindowImage(handle(), name, "BMP") && host::fileExists(name.view());
}

void TGraph::Copy2ClipBoard() {
    // When the copy fails, no message is shown.
    if (!copyWindowImage(handle())) return;
    if (nLanguage() == 1)
        messageBox(handle(), "Graph image on clipboard.", "Info", kInformationBox);
    else
        messageBox(handle(), "La imagen ha sido enviada al portapapeles."_t, "Información"_t,
                   kInformationBox);
}

// Print(oPrn, top, left, width, height): the chart on the printer's page at that rectangle, with
// the printer's alignments, its own fonts three units smaller and no background picture.
Value TGraph::Print(Value printer, long long top, long long left, long long width, long long height) {
    xb::Ref<xb::Object> hold(this);
    // Both early returns come before any field is changed, so a refused print leaves nothing to
    // restore.
    if (!printer.isObject()) return Value(false);
    const Dc dc = number(printer.object()->get(xb::runtime().symbol("hDC")));
    if (!dc) return Value(false);
    // From here on the screen's settings are kept in locals. aFont is replaced directly and not
    // through makeFonts, which would end the screen fonts that are needed again afterwards.
    const xb::Array screenFonts = aFont();
    const bool screenFontsMade = fontsMade_;
    const long long right = nTRight(), leftAlign = nTLeft(), centre = nTCent();
    const Value picture = cBitmap();
    xb::Array fonts;
    for (std::size_t i = 0; i < 9; ++i) {
        FontAttributes f;
        if (i < screenFonts.size() && screenFonts[i].isObject())
            f = fontAttributes(number(screenFonts[i].object()->get(xb::runtime().symbol("hFont"))));
        if (f.face.empty()) f = {Text("Arial"), int(kFonts[i].height)};
        // A negative height shrinks towards zero: -15 becomes -12. A positive one goes down, 12 to
        // 9, and not below 1.
        const long long smaller = f.height < 0 ? f.height + 3 : std::max(1, f.height - 3);
        fonts.append(makeFont(f.face, smaller, i == 0 || f.weight >= 700, f.escapement, printer, f.italic));
    }
    aFont = fonts;
    fontsMade_ = true;
    nTRight = 1;
    nTLeft = 0;
    nTCent = 2;
    cBitmap = Value();
    // A printer object in oPrn is what makes printing() true, until it is cleared at the end.
    oPrn = printer;
    dc_ = dc;
    // At 600 dots per inch the chart is drawn about 6.82 times as wide and 6.67 times as high as
    // its screen units.
    scaleX_ = double(deviceCaps(dc, caps::LogPixelsX)) / 88.0;
    scaleY_ = double(deviceCaps(dc, caps::LogPixelsY)) / 90.0;
    // The rectangle is on the page; the printer draws from the corner of what it can print, so
    // its unprintable margins come off the rectangle's place.
    auto margin = [&](std::string_view name) {
        return int(number(printer.object()->get(xb::runtime().symbol(name)), 0));
    };
    const int dx = margin("nXOffset"), dy = margin("nYOffset");
    // With top 100, height 300 and a vertical offset of 20, the rectangle runs from 80 to 380: it
    // moves but keeps its size.
    area_ = Rect{int(top) - dy, int(left) - dx, int(top + height) - dy, int(left + width) - dx};
    PaintIn({});
    dc_ = 0;
    scaleX_ = scaleY_ = 1;
    // Must come before aFont is restored, since it ends whatever aFont holds: here the printer
    // fonts, afterwards it would be the screen's.
    endFonts();
    aFont = screenFonts;
    fontsMade_ = screenFontsMade;
    nTRight = right;
    nTLeft = leftAlign;
    nTCent = centre;
    cBitmap = picture;
    oPrn = Value();
    return Value(true);
}

} // namespace ui
