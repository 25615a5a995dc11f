// Text files: CR LF written, CR LF or a lone LF read.
#include "platform/host/text_file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

using namespace host;

TEST(TextFile, WritesCrLf) {
    hosttest::TempFolder folder;
    IoResult result;
    TextWriter writer = TextWriter::create("out.txt", &result);
    ASSERT_TRUE(result);
    writer.writeLine("uno");
    // A lone LF, a CR LF pair and a lone CR each become one CR LF, and the pair is not doubled.
    // "cinco" stays an open line, which the empty writeLine below ends.
    writer.write("dos\ntres\r\ncuatro\rcinco");
    writer.writeLine("");
    writer.writeLine(std::string(70000, 'x')); // more than one buffer
    // Text may still be in the buffer until close, so the file is read back after it, and its
    // result tells whether the last write worked.
    ASSERT_TRUE(writer.close());
    EXPECT_EQ(folder.read("out.txt"),
              "uno\r\ndos\r\ntres\r\ncuatro\r\ncinco\r\n" + std::string(70000, 'x') + "\r\n");

    TextWriter more = TextWriter::appendTo("OUT.TXT", &result);
    ASSERT_TRUE(result);
    more.writeLine("fin");
    ASSERT_TRUE(more.close());
    EXPECT_TRUE(folder.read("out.txt").ends_with("x\r\nfin\r\n"));

    EXPECT_TRUE(writeLines("lines.txt", {"a", "", "b"}));
    EXPECT_EQ(folder.read("lines.txt"), "a\r\n\r\nb\r\n");
    TextWriter nowhere = TextWriter::create("nofolder\\x.txt", &result);
    EXPECT_FALSE(result);
    // A writer that could not be created answers a write with a failure.
    EXPECT_FALSE(nowhere.writeLine("x"));
}

TEST(TextFile, ReadsCrLfAndLoneLf) {
    hosttest::TempFolder folder;
    const std::string longLine(100000, 'y');
    // An empty line counts as a line, and so does the last one, although no line ending follows
    // it.
    folder.put("in.txt", "uno\r\ndos\ntres\r\n\r\n" + longLine + "\nultima");
    const auto lines = readLines("IN.TXT");
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"uno", "dos", "tres", "", longLine, "ultima"}));
    folder.put("empty.txt", "");
    // An empty file gives a list of no lines, unlike a missing file, which gives no list.
    EXPECT_EQ(readLines("empty.txt")->size(), 0u);
    // The closing CR LF ends the line "a" and does not start an empty second one.
    folder.put("one.txt", "a\r\n");
    EXPECT_EQ(*readLines("one.txt"), std::vector<std::string>{"a"});
    IoResult result;
    EXPECT_FALSE(readLines("missing.txt", &result));
    // 2 is the Windows error number for a file not found.
    EXPECT_EQ(result.error, 2);
}
