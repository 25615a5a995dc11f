// A local FTP server (Debian's pyftpdlib, ftp_peer.py beside this file) serving one folder to the
// login "uploader" / "s3cret" on a free loopback port, for as long as the object lives (a minute
// at most). FTP_PEER_SCRIPT names the server's script.
#pragma once

#include "platform/host/process.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

namespace testpeer {

class FtpPeer {
public:
    explicit FtpPeer(const std::filesystem::path& served)
        : portFile_(served.string() + ".port") {
        std::filesystem::create_directories(served);
        process_ = host::Process::start(
            {TEST_PYTHON, FTP_PEER_SCRIPT, served.string(), portFile_, "uploader", "s3cret", "60"});
        for (int i = 0; i < 200 && !std::filesystem::exists(portFile_); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::ifstream in(portFile_);
        std::getline(in, port_);
    }
    // The server ends when it sees the stop file; the process is then waited for.
    ~FtpPeer() { std::ofstream(portFile_ + ".stop") << "stop"; }
    FtpPeer(const FtpPeer&) = delete;
    FtpPeer& operator=(const FtpPeer&) = delete;

    bool running() const { return process_.has_value() && !port_.empty(); }
    std::string address() const { return "127.0.0.1:" + port_; }

private:
    std::string portFile_;
    std::optional<host::Process> process_;
    std::string port_;
};

} // namespace testpeer
