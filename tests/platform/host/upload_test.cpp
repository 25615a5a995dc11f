// Uploads to a real FTP server on the loopback interface (Debian's pyftpdlib), started for each
// test and ended by it.
#include "../../support/ftp_peer.h"
#include "platform/host/upload.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace host;

TEST(Upload, SendsFilesIntoFoldersItMakesAndReplacesOldOnes) {
    hosttest::TempFolder folder;
    testpeer::FtpPeer peer(folder.path() / "served");
    ASSERT_TRUE(peer.running()) << "the FTP peer (python3-pyftpdlib) did not start";
    folder.put("served/www/vxdirapl/pkg_demo/list.txt", "old list");
    folder.put("VXSTD/VXLBX.LBXI", "A:0:14");
    folder.put("VXSTD/list.txt", std::string("new\0list", 8));

    UploadServer server{peer.address(), "uploader", "s3cret"};
    UploadOutcome sent = uploadFiles(server, "www\\vxdirapl\\pkg_demo\\",
                                     {{"vxstd\\vxlbx.lbxi", "vxlbx.lbxi"}, {"VXSTD\\LIST.TXT", "list.txt"}});
    EXPECT_TRUE(sent.ok) << sent.log;
    EXPECT_EQ(folder.read("served/www/vxdirapl/pkg_demo/vxlbx.lbxi"), "A:0:14");
    EXPECT_EQ(folder.read("served/www/vxdirapl/pkg_demo/list.txt"), std::string("new\0list", 8));
    EXPECT_NE(sent.log.find("put list.txt: 8 bytes sent\r\n"), std::string::npos) << sent.log;
}

TEST(Upload, FailuresStopAndNeverShowTheLogin) {
    hosttest::TempFolder folder;
    testpeer::FtpPeer peer(folder.path() / "served");
    ASSERT_TRUE(peer.running()) << "the FTP peer (python3-pyftpdlib) did not start";
    folder.put("a.txt", "a");
    folder.put("b.txt", "b");

    struct Case {
        const char* what;
        UploadServer server;
        std::string folder;
        std::vector<UploadFile> files;
    };
    const std::vector<Case> cases = {
        {"wrong password", {peer.address(), "uploader", "wrong-s3cret"}, "up", {{"a.txt", "a.txt"}}},
        {"missing local file stops the rest",
         {peer.address(), "uploader", "s3cret"},
         "up",
         {{"none.txt", "none.txt"}, {"b.txt", "b.txt"}}},
        {"a folder that climbs out",
         {peer.address(), "uploader", "s3cret"},
         "up\\..\\..",
         {{"a.txt", "a.txt"}}},
        {"no server", {"", "uploader", "s3cret"}, "up", {{"a.txt", "a.txt"}}},
    };
    for (const Case& c : cases) {
        UploadOutcome sent = uploadFiles(c.server, c.folder, c.files);
        EXPECT_FALSE(sent.ok) << c.what;
        EXPECT_FALSE(sent.log.empty()) << c.what;
        EXPECT_EQ(sent.log.find("s3cret"), std::string::npos) << c.what << ": " << sent.log;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "served/up/b.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "served/up/a.txt"));
}

TEST(Upload, NobodyListeningIsAFailure) {
    hosttest::TempFolder folder;
    folder.put("a.txt", "a");
    // Nothing listens on port 1 of the loopback interface.
    UploadServer server{"127.0.0.1:1", "u", "p", 5};
    UploadOutcome sent = uploadFiles(server, "up", {{"a.txt", "a.txt"}});
    EXPECT_FALSE(sent.ok);
    EXPECT_NE(sent.log.find("put a.txt: "), std::string::npos) << sent.log;
}
