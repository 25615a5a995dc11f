// The script class TPRINTER.
#include "output/printer.h"
#include "platform/xbase/binding.h"

#include <utility>

namespace output {

namespace {

Value newPrinter(TPrinter& p, const Value& document, bool user, bool meta, const Value& model, bool modal) {
    return p.New(document, user, meta, model, modal);
}
// A script can pass eight values: row, col, text, font, width, colour, background mode and pad.
// The two last parameters of TPrinter::Say, report and suffix, are filled with NIL here, so a call
// from a script never carries a report, whereas TReport::Say passes itself in that place.
Value say(TPrinter& p, Args a) {
    return p.Say(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], Value(), Value());
}
// The order is row, col, bitmap, width, height, raster. Width comes before height here, the
// reverse of TReport::SayBitmap, so a call moved from a report to its printer has to swap the two.
Value sayBitmap(TPrinter& p, Args a) {
    return p.SayBitmap(a[0], a[1], a[2], a[3], a[4], a[5]);
}
// Takes its six values in the same order as sayBitmap, with an image in the bitmap's place.
Value sayImage(TPrinter& p, Args a) {
    return p.SayImage(a[0], a[1], a[2], a[3], a[4], a[5]);
}
// The four coordinates go through unconverted, in the order top, left, bottom, right. Centimetres
// or inches have to be turned into pixels beforehand, for example with Cmtr2Pix or Inch2Pix.
Value line(TPrinter& p, Args a) {
    return p.Line(a[0], a[1], a[2], a[3], a[4]);
}
Value box(TPrinter& p, Args a) {
    return p.Box(a[0], a[1], a[2], a[3], a[4]);
}
// The device methods take their Values by value, so this wrapper and the ones like it below own
// their parameters and can move them on without a further copy.
Value fillRect(TPrinter& p, Value rect, Value brush) {
    return p.FillRect(std::move(rect), std::move(brush));
}
Value textWidth(TPrinter& p, Value text, Value font) {
    return p.GetTextWidth(std::move(text), std::move(font));
}
Value textHeight(TPrinter& p, Value text, Value font) {
    return p.GetTextHeight(std::move(text), std::move(font));
}
Value setSize(TPrinter& p, Value width, Value height) {
    return p.SetSize(std::move(width), std::move(height));
}
// SetMapMode needs a mode, but the script's methods such as SetTwipsMode take no argument. Each
// instance of the template fixes one mode at compile time, which gives the table below a separate
// plain function for each name.
template <int Mode> Value mapMode(TPrinter& p) {
    return p.SetMapMode(Mode);
}

} // namespace

// Ties the script's names to the C++ members. Methods whose parameters fit are bound directly, and
// the others go through the wrappers above. A name in quotes is what scripts call, so renaming one
// breaks them even though this still compiles. The defaults stand in for arguments a script leaves
// out: DraftMode() turns draft on and SetCopies() asks for one copy.
void bindPrinterClass(xb::Runtime& rt) {
    rt.defineClass<TPrinter>("TPRINTER")
        .member("oFont", &TPrinter::oFont)
        .member("hDC", &TPrinter::hDC)
        .member("hDCOut", &TPrinter::hDCOut)
        .member("aMeta", &TPrinter::aMeta)
        .member("cDir", &TPrinter::cDir)
        .member("cDocument", &TPrinter::cDocument)
        .member("cModel", &TPrinter::cModel)
        .member("nPage", &TPrinter::nPage)
        .member("nXOffset", &TPrinter::nXOffset)
        .member("nYOffset", &TPrinter::nYOffset)
        .member("nPad", &TPrinter::nPad)
        .member("nOrient", &TPrinter::nOrient)
        .member("lMeta", &TPrinter::lMeta)
        .member("lStarted", &TPrinter::lStarted)
        .member("lModified", &TPrinter::lModified)
        .member("lPrvModal", &TPrinter::lPrvModal)
        .method("New", &newPrinter)
        .method("StartPage", &TPrinter::StartPage)
        .method("EndPage", &TPrinter::EndPage)
        .method("End", &TPrinter::End)
        .method("Say", &say)
        .method("CmSay", &TPrinter::CmSay)
        .method("InchSay", &TPrinter::InchSay)
        .method("SayBitmap", &sayBitmap)
        .method("SayImage", &sayImage)
        .method("SetPos", &TPrinter::SetPos)
        .method("Line", &line)
        .method("Box", &box)
        .method("Cmtr2Pix", &TPrinter::Cmtr2Pix)
        .method("CmRect2Pix", &TPrinter::CmRect2Pix)
        .method("Inch2Pix", &TPrinter::Inch2Pix)
        .method("DraftMode", &TPrinter::DraftMode, xb::defaults(true))
        .method("Pix2Mmtr", &TPrinter::Pix2Mmtr)
        .method("Pix2Inch", &TPrinter::Pix2Inch)
        .method("nVertRes", &TPrinter::nVertRes)
        .method("nHorzRes", &TPrinter::nHorzRes)
        .method("nVertSize", &TPrinter::nVertSize)
        .method("nHorzSize", &TPrinter::nHorzSize)
        .method("nLogPixelX", &TPrinter::nLogPixelX)
        .method("nLogPixelY", &TPrinter::nLogPixelY)
        .method("SetPixelMode", &mapMode<kit::mm::Text>)
        .method("SetTwipsMode", &mapMode<kit::mm::Twips>)
        .method("SetLoInchMode", &mapMode<kit::mm::LoEnglish>)
        .method("SetHiInchMode", &mapMode<kit::mm::HiEnglish>)
        .method("SetLoMetricMode", &mapMode<kit::mm::LoMetric>)
        .method("SetHiMetricMode", &mapMode<kit::mm::HiMetric>)
        .method("SetIsotropicMode", &mapMode<kit::mm::Isotropic>)
        .method("SetAnisotropicMode", &mapMode<kit::mm::Anisotropic>)
        .method("SetWindowExt", &TPrinter::SetWindowExt)
        .method("SetViewPortExt", &TPrinter::SetViewPortExt)
        .method("GetTextWidth", &textWidth)
        .method("GetTextHeight", &textHeight)
        .method("Preview", &TPrinter::Preview)
        .method("FillRect", &fillRect)
        .method("ResetDC", &TPrinter::ResetDC)
        .method("GetOrientation", &TPrinter::GetOrientation)
        .method("SetLandscape", &TPrinter::SetLandscape)
        .method("SetPortrait", &TPrinter::SetPortrait)
        .method("SetCopies", &TPrinter::SetCopies, xb::defaults(1))
        .method("SetSize", &setSize)
        .method("SetPage", &TPrinter::SetPage)
        .method("SetBin", &TPrinter::SetBin)
        .method("GetModel", &TPrinter::GetModel)
        .method("GetDriver", &TPrinter::GetDriver)
        .method("GetPort", &TPrinter::GetPort)
        .method("GetPhySize", &TPrinter::GetPhySize)
        .method("Setup", &TPrinter::Setup)
        .method("Rebuild", &TPrinter::Rebuild)
        .method("SetFont", &TPrinter::SetFont)
        .method("CharSay", &TPrinter::CharSay)
        .method("CharWidth", &TPrinter::CharWidth)
        .method("CharHeight", &TPrinter::CharHeight)
        .method("ImportWMF", &TPrinter::ImportWMF)
        .method("ImportRAW", &TPrinter::ImportRAW)
        .method("PrintWindow", &TPrinter::PrintWindow);
}

// Only forwards to bindPrinterClass, so start-up code needs one of the two names; calling both
// would run the class definition twice.
void bindPrinter(xb::Runtime& runtime) {
    bindPrinterClass(runtime);
}

} // namespace output
