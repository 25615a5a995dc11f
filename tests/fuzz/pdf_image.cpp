// The picture readers of the PDF writer: a file as it may come, known by its contents as JPEG, PNG
// or TIFF (or decoded by the kit), and the information arrays of each kind.
#include "fuzz_support.h"
#include "output/pdf_images.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 262144) return -1;
    fuzz::Scratch::folder();
    xb::Runtime rt;
    fuzz::put("PICTURE.IMG", fuzz::bytesOf(data, size));
    xb::recover([] { output::loadPdfPicture("PICTURE.IMG", 1); });
    xb::recover([] { output::jpegInformation("PICTURE.IMG"); });
    xb::recover([] { output::pngInformation("PICTURE.IMG"); });
    xb::recover([] { output::tiffInformation("PICTURE.IMG"); });
    return 0;
}
