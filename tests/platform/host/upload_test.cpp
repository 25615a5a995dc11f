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
    // The server's root lies inside the test folder, so what it stored can be read back through
    // folder. Being declared later, the peer is destroyed before the folder is removed.
    testpeer::FtpPeer peer(folder.path() / "served");
    ASSERT_TRUE(peer.running()) << "the FTP peer (python3-pyftpdlib) did not start";
    folder.put("served/www/vxdirapl/pkg_demo/list.txt", "old list");
    folder.put("VXSTD/VXLBX.LBXI", "A:0:14");
    // The length is given because a string made from the literal alone would end at the null byte:
    // 3 + 1 + 4 = 8 bytes.
    folder.put("VXSTD/list.txt", std::string("new\0list", 8));

    UploadServer server{peer.address(), "uploader", "s3cret"};
    // The remote folder comes with backslashes and a closing one, and the local names differ in
    // case from those on disk. Both have to be mapped before anything is sent.
    UploadOutcome sent = uploadFiles(server, "www\\vxdirapl\\pkg_demo\\",
                                     {{"vxstd\\vxlbx.lbxi", "vxlbx.lbxi"}, {"VXSTD\\LIST.TXT", "list.txt"}});
    EXPECT_TRUE(sent.ok) << sent.log;
    EXPECT_EQ(folder.read("served/www/vxdirapl/pkg_demo/vxlbx.lbxi"), "A:0:14");
    EXPECT_EQ(folder.read("served/www/vxdirapl/pkg_demo/list.txt"), std::string("new\0list", 8));
    // The count of 8 shows that the null byte was sent too and did not cut the file short.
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
    // In the second case b.txt exists and could be sent, but it comes after a missing file. Its
    // absence from the server at the end shows that the first failure ended the run.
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
        // The wrong password contains "s3cret" as well, so one search covers both the right and
        // the wrong login.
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
    // The log names the file that failed even when no connection was made, so the user can see
    // what was not sent.
    EXPECT_NE(sent.log.find("put a.txt: "), std::string::npos) << sent.log;
}

TEST(Upload, FtpReplaceMakesEachFolderDeletesTheOldFileAndSendsBinary) {
    hosttest::TempFolder folder;
    testpeer::FtpPeer peer(folder.path() / "served");
    ASSERT_TRUE(peer.running()) << "the FTP peer (python3-pyftpdlib) did not start";
    // www is there already; the old notice is longer than the new one, so a file that were
    // only overwritten would keep its tail.
    folder.put("served/www/vxdirapl/xv60/prod/vxupdate.txt", "an old and much longer notice");
    // 23 bytes: 10 of date, a tab, 8 of time, CR LF, a null and FF. A transfer in text mode could
    // change the line ending, and a string that ends at the null would lose the last two.
    const std::string bytes("01/02/2025\t10:30:05\r\n\0\xff", 23);
    folder.put("VX/VXUPDATE.TXT", bytes);

    UploadServer server{peer.address(), "uploader", "s3cret"};
    // The folders are given as a list of single names, to be made and entered one after the other,
    // not as a path.
    UploadOutcome sent =
        ftpReplaceFiles(server, {"www", "vxdirapl", "xv60", "prod"}, {{"vx\\vxupdate.txt", "vxupdate.txt"}});
    EXPECT_TRUE(sent.ok) << sent.log;
    EXPECT_EQ(folder.read("served/www/vxdirapl/xv60/prod/vxupdate.txt"), bytes);
    // The order matters: the folder is made and entered before the old file is deleted and the new
    // one sent. prod exists already, so a mkdir that the server refuses for that reason must not
    // stop the upload.
    EXPECT_NE(sent.log.find("mkdir prod\r\ncd prod\r\ndel vxupdate.txt\r\nput vxupdate.txt: 23 bytes sent"),
              std::string::npos)
        << sent.log;

    // Here neither the folder nor an old file exists, so having nothing to delete must not count
    // as a failure.
    sent = ftpReplaceFiles(server, {"nuevo"}, {{"vx\\vxupdate.txt", "vxupdate.txt"}});
    EXPECT_TRUE(sent.ok) << sent.log;
    EXPECT_EQ(folder.read("served/nuevo/vxupdate.txt"), bytes);
}

TEST(Upload, FtpReplaceRefusesCommandBreakingNamesAndReportsFailures) {
    hosttest::TempFolder folder;
    testpeer::FtpPeer peer(folder.path() / "served");
    ASSERT_TRUE(peer.running()) << "the FTP peer (python3-pyftpdlib) did not start";
    folder.put("a.txt", "a");
    // A plain file with this name means that the folder can be neither made nor entered.
    folder.put("served/blocked", "a file where a folder should be");
    folder.put("ca.pem", "");
    const UploadServer good{peer.address(), "uploader", "s3cret"};
    UploadServer withCa = good;
    // Apart from this field the server is the same as good, so the certificate file alone must
    // make its case fail, with no fallback to a plain connection.
    withCa.caFile = (folder.path() / "ca.pem").string();

    struct Case {
        const char* what;
        UploadServer server;
        std::vector<std::string> folders;
        std::string remote;
    };
    // FTP commands end at a line break, so a name with one would carry a second command:
    // "www\r\nDELE victim" would go on to delete a file. Such names, and those that climb or hold
    // a separator, must be refused.
    const std::vector<Case> cases = {
        {"a line break in a folder", good, {"www\r\nDELE victim"}, "a.txt"},
        {"a lone line feed in a name", good, {"www"}, "a.txt\nRMD www"},
        {"a folder that climbs", good, {".."}, "a.txt"},
        {"a separator in a folder", good, {"www/../.."}, "a.txt"},
        {"a refused login", {peer.address(), "uploader", "wrong-s3cret"}, {"www"}, "a.txt"},
        {"a folder that cannot be entered", good, {"blocked"}, "a.txt"},
        {"TLS required of a server without it", withCa, {"www"}, "a.txt"},
    };
    // This is the file that the DELE in the first case names. It still has to be there after the
    // loop.
    folder.put("served/victim", "v");
    for (const Case& c : cases) {
        // The local a.txt exists in all these cases, so a failure has to come from the server, the
        // folders or the remote name.
        UploadOutcome sent = ftpReplaceFiles(c.server, c.folders, {{"a.txt", c.remote}});
        EXPECT_FALSE(sent.ok) << c.what;
        EXPECT_FALSE(sent.log.empty()) << c.what;
        EXPECT_EQ(sent.log.find("s3cret"), std::string::npos) << c.what << ": " << sent.log;
    }
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "served/victim"));
    // Several cases name the folder www and the file a.txt, among them the refused login and the
    // TLS one. None of them may leave the file behind.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "served/www/a.txt"));
}
