// VXUPLOADFTP end to end: an installation folder packed and sent to a real FTP server on the
// loopback interface, with nothing on disk afterwards that holds the password.
#include "../support/ftp_peer.h"
#include "core/core.h"
#include "core/settings_object.h"
#include "platform/dbf/bind.h"
#include "platform/host/path.h"
#include "platform/xbase/library/library.h"
#include "script/script.h"
#include "script/settings.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>

using namespace xb;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string. Two missing files would therefore compare
// equal, which is why pkg.txt is checked for existence before its two copies are compared.
std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, closed at the end of its statement, so the bytes are on disk when
// this returns.
void put(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// The current folder and the settings object belong to the whole process, not to the runtime, so
// the fixture sets both and puts them back for the tests that follow.
struct UploadFolder : ::testing::Test {
    // Read before the constructor's body runs, which is what moves to another folder.
    fs::path previous = fs::current_path();
    fs::path root;
    Runtime rt;

    UploadFolder() {
        root = fs::temp_directory_path() / ("brivant-upload-" + std::to_string(std::random_device()()));
        fs::create_directories(root / "install");
        // The path is resolved only after the folders are made, because canonical fails on one
        // that does not exist.
        root = fs::canonical(root);
        host::enterInstallationFolder((root / "install").string());
        bindStandardLibrary(rt);
        dbf::bindDbf(rt);
        core::bindCore(rt);
        script::bindScript(rt);
        core::installSettingsObject(rt);
    }
    ~UploadFolder() override {
        // The settings object is let go while the runtime is still alive, since members are
        // destroyed after this body.
        setSettingsObject(Ref<Object>());
        // Step out of the folder before removing it. The error code keeps a failed removal from
        // throwing out of a destructor.
        fs::current_path(previous);
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

TEST_F(UploadFolder, SendsThePackageAndItsListAndKeepsNoPassword) {
    // The server's folder lies beside "install", not in it, so the password search at the end
    // covers just the installation's own files.
    testpeer::FtpPeer peer(root / "served");
    ASSERT_TRUE(peer.running()) << "the FTP peer (python3-pyftpdlib) did not start";
    const fs::path source = root / "install/INST/xv60_demo";
    for (const char* table : {"vxtablas", "vxcampos", "vxcamposop", "vxlink", "vxindex"})
        put(source / "datadbf" / (std::string(table) + ".dbf"), std::string("tabla ") + table);
    // The script and the .VXD file are expected to arrive as they are, while the tables and the
    // .LBXI file arrive zipped.
    put(source / "script/DOWNVXSTD.SCR", "FUNCTION Main()\r\nRETURN .T.");
    put(source / "vxstd/VXLBX.LBXI", "A:0:14");
    put(source / "vxstd/PAQUETE.VXD", "paquete");

    script::settings::cFtpHost.setValue(Value(Text(peer.address())));
    script::settings::cFtpLogin.setValue(Value("uploader"_t));
    script::settings::cFtpPass.setValue(Value("s3cret"_t));
    // The update service's own login is not the FTP account's.
    script::settings::cUrl_.setValue(Value("127.0.0.1:1"_t));
    script::settings::cLogin_.setValue(Value("otro"_t));
    script::settings::cPass_.setValue(Value("otra"_t));
    Value args[] = {Value("PKG"_t), Value("INST\\xv60_demo\\"_t)};
    Value sent = rt.call("VXUPLOADFTP", Args(args, 2));
    // On failure the message shows the upload's own log.
    EXPECT_TRUE(sent.isLogical() && sent.logical()) << readAll(root / "install/PKG.log");

    const fs::path remote = root / "served/www/vxdirapl/xv60_demo";
    for (const char* sent : {"vxtablas.zip", "vxcampos.zip", "vxcamposop.zip", "vxlink.zip", "vxindex.zip",
                             "DOWNVXSTD.SCR", "VXLBX.LBXI.zip", "PAQUETE.VXD", "pkg.txt"})
        EXPECT_TRUE(fs::exists(remote / sent)) << sent;
    EXPECT_EQ(readAll(remote / "PAQUETE.VXD"), "paquete");
    EXPECT_EQ(readAll(remote / "pkg.txt"), readAll(source / "vxstd/pkg.txt"));
    EXPECT_NE(readAll(root / "install/PKG.log").find("put pkg.txt: "), std::string::npos);

    // Reads every regular file left under the installation, the log and the package's list
    // included.
    for (const auto& entry : fs::recursive_directory_iterator(root / "install"))
        if (entry.is_regular_file()) {
            EXPECT_EQ(readAll(entry.path()).find("s3cret"), std::string::npos) << entry.path();
        }
}

} // namespace
