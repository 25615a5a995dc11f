// Environment, machine, programs by argument vector, network and loaded libraries.
#include "platform/host/environment.h"
#include "platform/host/error_number.h"
#include "platform/host/loaded_library.h"
#include "platform/host/network.h"
#include "platform/host/path.h"
#include "platform/host/process.h"
#include "platform/host/text_file.h"
#include "support/temp_folder.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

using namespace host;

TEST(Environment, VariablesAndMachine) {
    // The value holds the single byte F1, which is not valid UTF-8 by itself, and it must come
    // back unchanged under a name in any case.
    ASSERT_EQ(setEnvironmentVariable("BrivantPrueba", std::string_view("valor \xF1")), Ok);
    EXPECT_EQ(environmentVariable("BRIVANTPRUEBA"), "valor \xF1");
    EXPECT_EQ(environmentVariable("brivantprueba"), "valor \xF1");
    // An empty optional removes the variable, so the lookup afterwards finds no value at all
    // rather than an empty one.
    ASSERT_EQ(setEnvironmentVariable("BrivantPrueba", std::nullopt), Ok);
    EXPECT_FALSE(environmentVariable("BRIVANTPRUEBA"));
    // The environment stores NAME=value, so a name with an equals sign in it could not be told
    // from its value.
    EXPECT_EQ(setEnvironmentVariable("A=B", std::string_view("x")), InvalidParameter);

    EXPECT_FALSE(userName().empty());
    EXPECT_FALSE(machineName().empty());
    const std::string temp = tempFolder();
    EXPECT_EQ(temp.front(), '/');
    // The closing slash lets callers append a file name directly.
    EXPECT_EQ(temp.back(), '/');
    EXPECT_TRUE(folderExists(temp));
    EXPECT_TRUE(environmentVariable("TEMP").has_value());
    // A USERNAME set in the real environment wins, and userName() stands in when there is none.
    // The test works out the same choice, so it holds on either kind of machine.
    EXPECT_EQ(environmentVariable("USERNAME").value_or(""),
              std::getenv("USERNAME") ? std::getenv("USERNAME") : userName());
    EXPECT_GT(processId(), 1);
}

TEST(Process, RunsByArgumentVectorWithoutShell) {
    hosttest::TempFolder folder;
    // The two results are separate: error tells whether the program could be run, exitCode what it
    // returned. Here the partner starts well and ends with 7.
    RunResult result = runAndWait({HOST_TEST_PARTNER, "exit", "7"});
    EXPECT_EQ(result.error, Ok);
    EXPECT_EQ(result.exitCode, 7);

    // Arguments arrive as they are: no shell reads quotes, blanks, semicolons or $.
    const std::vector<std::string> tricky = {"a b", "\"q\"", "; rm -rf x", "$HOME", "*", "\xF1"};
    // The partner writes its arguments one a line, so reading the file back shows the vector it
    // received. The relative name also needs the child to run in the current folder of the test.
    std::vector<std::string> command = {HOST_TEST_PARTNER, "write", "args.txt"};
    command.insert(command.end(), tricky.begin(), tricky.end());
    result = runAndWait(command);
    // Stops the test here on failure, because the next check dereferences the lines without
    // looking whether the file could be read.
    ASSERT_EQ(result.exitCode, 0);
    // The program gets UTF-8, as every Linux program expects.
    EXPECT_EQ(*readLines("args.txt"),
              (std::vector<std::string>{"a b", "\"q\"", "; rm -rf x", "$HOME", "*", "\xC3\xB1"}));

    result = runAndWait({"brivant-no-such-program", "x"});
    EXPECT_EQ(result.error, FileNotFound);
    result = runAndWait({"NOWHERE\\PROGRAM.EXE"});
    EXPECT_EQ(result.error, FileNotFound);
    EXPECT_EQ(runAndWait({}).error, InvalidParameter);
}

TEST(Process, StartsDetached) {
    hosttest::TempFolder folder;
    long long id = 0;
    ASSERT_EQ(startDetached({HOST_TEST_PARTNER, "write", folder.path().string() + "/done.txt", "hecho"}, &id),
              Ok);
    EXPECT_GT(id, 0);
    // startDetached does not wait for the program, so the test polls for its file, at most 500
    // times 10 ms, about 5 seconds.
    for (int i = 0; i < 500 && !fileExists("done.txt"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The file can be seen before its line has been written, hence a further pause before reading.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(readLines("done.txt"));
    EXPECT_EQ(*readLines("done.txt"), std::vector<std::string>{"hecho"});
    // Even without waiting for the program, the caller is told that it could not be started.
    EXPECT_EQ(startDetached({"brivant-no-such-program"}), FileNotFound);
}

TEST(Network, HostNames) {
    EXPECT_EQ(lookUpHost("localhost"), "127.0.0.1");
    EXPECT_EQ(lookUpHost("127.0.0.1"), "127.0.0.1");
    EXPECT_EQ(lookUpHost("no-such-host.invalid"), "0.0.0.0");
    EXPECT_EQ(lookUpHost(""), "0.0.0.0");
}

TEST(Network, ConnectSendReceiveAndTimeouts) {
    int error = -1;
    // Port 0 lets the system pick a free port, which server.port() then tells, so the test cannot
    // clash with a port in use.
    Socket server = Socket::listen(0, &error, "127.0.0.1");
    ASSERT_EQ(error, Ok);
    const std::uint16_t port = server.port();
    ASSERT_NE(port, 0);

    Socket idle = server.accept(50, &error);
    EXPECT_EQ(error, SocketTimedOut);
    EXPECT_FALSE(idle.isOpen());

    // The system completes the connection in the listener's queue, so connect can return before
    // accept is called and one thread is enough.
    Socket client = Socket::connect("localhost", port, 2000, &error);
    ASSERT_EQ(error, Ok);
    Socket peer = server.accept(2000, &error);
    ASSERT_EQ(error, Ok);
    EXPECT_EQ(peer.peerAddress(), "127.0.0.1");

    const std::string big(300000, 'z');
    // 300004 bytes may be more than the socket buffers hold, and send could then block until the
    // peer reads. Sending from a second thread keeps the two sides from waiting for each other.
    std::thread sender([&] { EXPECT_EQ(client.send("hola" + big), Ok); });
    std::string got;
    // TCP keeps no message borders, so the parts are joined until the full length is there. With
    // at most 65536 bytes a call, that takes at least 5 calls.
    while (got.size() < 4 + big.size()) {
        const std::string part = peer.receive(65536, 2000, &error);
        ASSERT_EQ(error, Ok);
        // An empty part with Ok means that the peer closed; without this check the loop would then
        // never end.
        ASSERT_FALSE(part.empty());
        got += part;
    }
    sender.join();
    EXPECT_EQ(got, "hola" + big);

    // An empty result means either a timeout or a closed peer, and just the error number tells
    // them apart: SocketTimedOut here, Ok after client.close() below.
    EXPECT_EQ(peer.receive(10, 50, &error), "");
    EXPECT_EQ(error, SocketTimedOut);
    client.close();
    EXPECT_EQ(peer.receive(10, 2000, &error), "");
    EXPECT_EQ(error, Ok) << "the peer closed";

    // With the listener gone its port refuses connections, which has to be told apart from a
    // timeout and from an unknown host.
    server.close();
    Socket refused = Socket::connect("127.0.0.1", port, 2000, &error);
    EXPECT_EQ(error, SocketConnectionRefused);
    EXPECT_FALSE(refused.isOpen());
    Socket::connect("no-such-host.invalid", 80, 2000, &error);
    EXPECT_EQ(error, SocketHostNotFound);
}

TEST(LoadedLibrary, WindowsNamesMapToSharedObjects) {
    hosttest::TempFolder folder;
    // A copy in the installation folder, found case-blind from its Windows name.
    std::filesystem::copy_file(HOST_TEST_MODULE, folder.path() / "qrtestlib.so");
    // The installation folder outlives this test, so the old one is kept and entered again at the
    // end.
    const std::string before = installationFolder();
    ASSERT_EQ(enterInstallationFolder(folder.path().string()), Ok);
    int error = -1;
    LoadedLibrary library = LoadedLibrary::load("QRTESTLIB.DLL", &error);
    ASSERT_EQ(error, Ok);
    EXPECT_EQ(library.path(), folder.path().string() + "/qrtestlib.so");
    // The symbol comes back without a type, so the cast must match the function in module.cpp.
    // That one is extern "C", which keeps its name plain for the lookup.
    auto* answer = reinterpret_cast<int (*)()>(library.symbol("brivantTestAnswer", &error));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
    EXPECT_EQ(library.symbol("FastQRCode", &error), nullptr);
    EXPECT_EQ(error, ProcedureNotFound);

    const LoadedLibrary missing = LoadedLibrary::load("nviewlib.dll", &error);
    EXPECT_EQ(error, ModuleNotFound);
    EXPECT_FALSE(missing.isLoaded());
    // Asking a library that did not load for a symbol gives null, so callers may check the symbol
    // alone.
    EXPECT_EQ(missing.symbol("x", &error), nullptr);
    // A path names the folder to look in.
    std::filesystem::create_directories(folder.path() / "Lib");
    std::filesystem::copy_file(HOST_TEST_MODULE, folder.path() / "Lib" / "libOtra.so");
    // Three mappings at once: the backslash separates folders, LIB matches Lib in any case, and
    // OTRA.DLL is found as libOtra.so with the prefix added.
    EXPECT_TRUE(LoadedLibrary::load("LIB\\OTRA.DLL", &error).isLoaded());

    // A library checked in the installation folder is the one loaded: a file there that does not
    // load is not replaced by the system's library of the same name ("Z.DLL" is the system's
    // libz.so otherwise).
    { std::ofstream(folder.path() / "Z.DLL") << "MZ not a shared object"; }
    EXPECT_TRUE(LoadedLibrary::load("Z.DLL", &error).isLoaded());
    // The same name loaded a moment ago through the wider search. InstallationOnly stays with the
    // text file in the folder, which is no shared object, so the load fails.
    EXPECT_FALSE(LoadedLibrary::load("Z.DLL", &error, LoadedLibrary::Search::InstallationOnly).isLoaded());
    EXPECT_EQ(error, ModuleNotFound);
    EXPECT_EQ(enterInstallationFolder(before), Ok);
}
